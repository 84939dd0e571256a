// barrage-icon OUTDIR SIZE...: paints the application icon at each size and writes
// OUTDIR/barrage-SIZE.png. Run by the build; the install puts the files in hicolor.
#include <iostream>
#include <string>

#include "game/art/IconPainter.h"
#include "platform/sdl/SdlPngWriter.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: barrage-icon OUTDIR SIZE...\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const std::string path = dir + "/barrage-" + std::to_string(size) + ".png";
        std::string error;
        if (size <= 0) error = "the size must be a positive number of pixels";
        if (!error.empty() || !platform::SdlPngWriter::Save(IconPainter::Paint(size), path, &error)) {
            std::cerr << "barrage-icon: cannot write " << path << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
