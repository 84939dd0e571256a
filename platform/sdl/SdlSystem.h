// System services on SDL and the C library: the preferred locale's language, the local
// wall clock and its offset from UTC, the screen saver, and full screen.
//
// Full screen follows the player: the game asks for it at every start, so it is only
// honoured when the player chose full screen (--fullscreen); otherwise the request is
// recorded and the window stays as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/system/SystemServices.h"

struct SDL_Window;

namespace platform {

class SdlSystem : public engine::SystemServices {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };

    // window may be null (offscreen). languageOverride, when not empty, is reported as the
    // system language (--lang).
    SdlSystem(SDL_Window* window, const std::string& languageOverride, bool allowFullscreen);

    std::string Language() override;
    int64_t NowLocalTicks() override;
    int64_t UtcOffsetTicks() override;
    void KeepScreenOn(bool on) override;
    void SetResolution(int width, int height, bool fullscreen) override;

    std::optional<Resolution> resolution() const { return resolution_; }

    // The first preferred locale's language, lower case ("ko" from "ko_KR.UTF-8"); empty
    // when there is none or it is no language code ("C", "POSIX").
    static std::string SystemLanguage();
    static std::string NormalizeLanguage(const std::string& code);

private:
    SDL_Window* window_;
    std::string languageOverride_;
    bool allowFullscreen_;
    std::optional<Resolution> resolution_;
};

}  // namespace platform
