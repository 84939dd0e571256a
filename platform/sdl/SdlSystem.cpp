/*
 * Answers the engine's questions about language and time from SDL and the C library, and passes on
 * its screen saver and full screen requests. The override, normalized once in the constructor,
 * wins over the locale. Both time methods go through one helper that reads the clock once per
 * call, so a local time is built from a UTC time and an offset of the same instant.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <chrono>
#include <ctime>

#include "platform/ClockTicks.h"

namespace platform {

namespace {

struct LocalNow {
    int64_t utcTicks = 0;  // since 0001-01-01 UTC
    int64_t offsetTicks = 0;
};

LocalNow Now() {
    using namespace std::chrono;
    const auto sinceUnix =
        duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(system_clock::now().time_since_epoch());
    const std::time_t seconds = std::time_t(sinceUnix.count() / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: two hours ahead gives 7200 *
    // kTicksPerSecond, which is added to UTC to get local time.
    return LocalNow{kUnixEpochTicks + sinceUnix.count(), int64_t(local.tm_gmtoff) * kTicksPerSecond};
}

}  // namespace

SdlSystem::SdlSystem(SDL_Window* window, const std::string& languageOverride, bool allowFullscreen)
    : window_(window), languageOverride_(NormalizeLanguage(languageOverride)), allowFullscreen_(allowFullscreen) {}

// Keeps the letters before the first separator, so "EN-us" gives "en". A digit before it ("e1") or
// a wrong length ("english") gives an empty string. The casts matter because isalpha and tolower
// are undefined for negative char values.
std::string SdlSystem::NormalizeLanguage(const std::string& code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        lang += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return (lang.size() == 2 || lang.size() == 3) ? lang : "";
}

std::string SdlSystem::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    // SDL ends the list with an entry whose language is null, hence the check. The string is
    // copied out before the list is freed.
    std::string lang = locales[0].language ? NormalizeLanguage(locales[0].language) : "";
    SDL_free(locales);
    return lang;
}

// Asked afresh every time: the player may change the device's language while it runs.
std::string SdlSystem::Language() { return languageOverride_.empty() ? SystemLanguage() : languageOverride_; }

int64_t SdlSystem::NowLocalTicks() {
    const LocalNow now = Now();
    return now.utcTicks + now.offsetTicks;
}

int64_t SdlSystem::UtcOffsetTicks() { return Now().offsetTicks; }

void SdlSystem::KeepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlSystem::SetResolution(int width, int height, bool fullscreen) {
    // The window already shows the 576 x 1024 screen at any size, so only full screen acts.
    resolution_ = Resolution{width, height, fullscreen};
    // This kind of full screen keeps the desktop's own mode, so width and height are recorded but
    // not passed to SDL; 0 returns to a window.
    if (window_ && allowFullscreen_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace platform
