// The one font face every label uses, found through fontconfig: one font object for the
// letters and one per outline width, resized on demand.
//
// The face must show Korean, Japanese and English: Noto Sans CJK (one .ttc holding a
// face per region) is asked for by language, the player's own language first so that
// kanji take the Japanese forms on a Japanese device. A face that lacks Hangul or kana
// is passed over; DejaVu Sans (Latin only) is the last resort. When no face opens at
// all, Get returns nullptr and labels are not drawn (logged once).
#pragma once

#include <map>
#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class SdlFontLibrary {
public:
    struct Face {
        std::string path;
        int index = 0;  // face index inside a collection (.ttc)
    };

    // preferredLanguage: "ja" or "ko" puts that region's face first; anything else, Korean.
    explicit SdlFontLibrary(const std::string& preferredLanguage);
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // The face at a pixel size, with an outline of that many pixels (0 = none). There is
    // one object per outline, so the pointer stays the same but its size is only good
    // until the next Get of that outline at another size. A resize clears the object's
    // glyph cache: callers ask only when they render or measure something new (a text
    // cache miss), never per frame. A CJK face at each of twenty sizes held 47 MB.
    TTF_Font* Get(int size, int outline);
    const Face& face() const { return face_; }
    size_t openFonts() const { return fonts_.size(); }

    // What fontconfig offers, in the order tried; used by the constructor.
    static Face FindFace(const std::string& preferredLanguage);

private:
    Face face_;
    struct Opened {
        TTF_Font* font = nullptr;  // nullptr = failed to open
        int size = 0;
    };
    TTF_Font* Open(int size);

    std::map<int, Opened> fonts_;  // outline -> font
    bool reportedFailure_ = false;
};

}  // namespace platform
