/*
 * Settles the save's location by falling through three choices: the option, the platform's folder,
 * then memory.
 */
#include "app/SavePath.h"

#include "engine/core/Log.h"
#include "platform/sdl/SdlPlatform.h"

std::string SavePath::For(const AppOptions& o) {
    if (!o.savePath.empty()) return o.savePath;
    const std::string dir = platform::SdlPlatform::PrefPath();
    if (dir.empty()) {
        engine::Log::Error("No folder for the save was found; progress is kept in memory only");
        return ":memory:";
    }
    // No separator is added, so PrefPath has to end with one.
    return dir + "save.db";
}
