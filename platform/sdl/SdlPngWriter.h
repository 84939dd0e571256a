// Writes a bitmap as a compressed PNG file through SDL_image (libpng), for the icons
// the build paints. Needs no window and no SDL_Init.
#pragma once

#include <string>

#include "engine/gfx/Bitmap.h"

namespace platform {

class SdlPngWriter {
public:
    // False, with the reason in `error`, when the file cannot be written.
    static bool Save(const engine::Bitmap& bitmap, const std::string& path, std::string* error);
};

}  // namespace platform
