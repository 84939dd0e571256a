/*
 * Picks one font file and face index when the library is built, then opens fonts from it as sizes
 * and outlines are asked for. FindFace queries fontconfig by language and takes the first match
 * whose characters cover the game's scripts. Get keeps one entry per outline width in fonts_,
 * calls Open the first time a width is seen, and resizes that font afterwards. Every font is
 * closed in the destructor, which must run before TTF_Quit.
 */
#include "platform/sdl/SdlFontLibrary.h"

#include <SDL2/SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr const char* kDejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kMaxSize = 400;
#ifdef __EMSCRIPTEN__
constexpr const char* kWebFontPath = "/fonts/barrage-cjk.otf";
#endif

#ifndef __EMSCRIPTEN__
// 'A', Hangul GA, hiragana A, kanji "day": the face must carry all of them.
bool CoversGameScripts(FcPattern* font) {
    // The set belongs to the pattern, so it is not freed here.
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : {FcChar32('A'), FcChar32(0xAC00), FcChar32(0x3042), FcChar32(0x65E5)})
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

// The best match for a fontconfig pattern, and whether it covers all three languages.
std::optional<std::pair<SdlFontLibrary::Face, bool>> Match(const std::string& pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return std::nullopt;
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!found) return std::nullopt;
    std::optional<std::pair<SdlFontLibrary::Face, bool>> face;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // Face copies the path into its own string, because `file` points into `found`, destroyed
        // just below.
        face =
            std::make_pair(SdlFontLibrary::Face{reinterpret_cast<const char*>(file), index}, CoversGameScripts(found));
    }
    FcPatternDestroy(found);
    return face;
}

#endif

}  // namespace

SdlFontLibrary::Face SdlFontLibrary::FindFace(const std::string& preferredLanguage) {
#ifdef __EMSCRIPTEN__
    // The page carries one face, the CJK font cut down to the game's own characters.
    (void)preferredLanguage;
    return Face{kWebFontPath, 0};
#else
    std::vector<std::string> languages = {"ko", "ja"};
    if (preferredLanguage == "ja") std::swap(languages[0], languages[1]);
    for (const std::string& lang : languages) {
        auto match = Match(":lang=" + lang);
        // Fontconfig returns its closest font even when none supports the language, so the
        // coverage flag decides.
        if (match && match->second) return match->first;
    }
    engine::Log::Error("no font with Korean and Japanese found (fonts-noto-cjk); using DejaVu Sans");
    // Coverage is ignored here: some face is better than none. The fixed path serves only when
    // fontconfig returns nothing.
    if (auto match = Match("DejaVu Sans")) return match->first;
    return Face{kDejaVuPath, 0};
#endif
}

SdlFontLibrary::SdlFontLibrary(const std::string& preferredLanguage) : face_(FindFace(preferredLanguage)) {
    engine::Log::Info("font: " + face_.path + " #" + std::to_string(face_.index));
}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [outline, opened] : fonts_)
        if (opened.font) TTF_CloseFont(opened.font);
}

TTF_Font* SdlFontLibrary::Open(int size) {
    TTF_Font* font = TTF_OpenFontIndex(face_.path.c_str(), size, face_.index);
    // The fallback changes face_ for good, so it is tried only before any entry exists; later it
    // would mix two faces between letters and outlines.
    if (!font && fonts_.empty() && face_.path != kDejaVuPath) {
        engine::Log::Error("cannot open font " + face_.path + ": " + TTF_GetError() + "; using DejaVu Sans");
        face_ = Face{kDejaVuPath, 0};
        font = TTF_OpenFontIndex(face_.path.c_str(), size, face_.index);
    }
    if (!font && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Error("cannot open font " + face_.path + ": " + TTF_GetError() + "; labels are not drawn");
    }
    return font;
}

TTF_Font* SdlFontLibrary::Get(int size, int outline) {
    size = std::clamp(size, 1, kMaxSize);
    outline = std::max(outline, 0);
    auto it = fonts_.find(outline);
    if (it == fonts_.end()) {
        TTF_Font* font = Open(size);
        if (font) TTF_SetFontOutline(font, outline);
        // A failed open is stored too, as nullptr, so later calls for this outline return at once
        // without trying the file again.
        it = fonts_.emplace(outline, Opened{font, size}).first;
    }
    Opened& opened = it->second;
    if (opened.font && opened.size != size) {
        if (TTF_SetFontSize(opened.font, size) != 0) {
            engine::Log::Error(std::string("cannot resize font to ") + std::to_string(size) + ": " + TTF_GetError());
            // The recorded size stays as it was, so the next Get at this size tries the resize
            // again.
            return nullptr;
        }
        opened.size = size;
    }
    return opened.font;
}

}  // namespace platform
