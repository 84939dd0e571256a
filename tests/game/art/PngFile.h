// Test-only PNG writer for looking at generated art: uncompressed deflate (stored
// blocks), so it needs no zlib. Not part of the engine on purpose.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace testing_png {

// Bitwise CRC-32, low bit first. The inversion on entry and exit lets a returned value be passed
// back as `crc` to continue over more data; no bytes with the default start give 0.
inline uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // The subtraction makes a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// High byte first, as PNG fields and the zlib checksum need: 0x01020304 appends 1, 2, 3, 4.
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

// `type` must hold at least four characters. The length counts the body alone, while the CRC
// covers type and body.
inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    Put32(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32(out, Crc32(typed.data(), typed.size()));
}

// Writes the bitmap as an 8-bit RGBA PNG; false when the file cannot be written.
inline bool Write(const std::string& path, const engine::Bitmap& bmp) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(bmp.height) * (size_t(bmp.width) * 4 + 1));
    for (int y = 0; y < bmp.height; ++y) {
        // Each row starts with filter type 0, unfiltered; this is the extra byte per row in the
        // reserve.
        raw.push_back(0);
        for (int x = 0; x < bmp.width; ++x) {
            const uint32_t p = bmp.at(x, y);
            for (int s = 24; s >= 0; s -= 8) raw.push_back(uint8_t(p >> s));
        }
    }
    std::vector<uint8_t> z{0x78, 0x01};
    uint32_t a = 1, b = 0;
    // Adler-32 runs over the uncompressed bytes, not the block headers, and closes the stream.
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the
    // second marked final. The `pos == 0` test still gives an empty image one final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + len >= raw.size() ? 1 : 0);
        z.push_back(uint8_t(len));
        z.push_back(uint8_t(len >> 8));
        // The length is repeated inverted, low byte first; decoders reject a block where the two
        // disagree.
        z.push_back(uint8_t(~len));
        z.push_back(uint8_t(~len >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + len));
        if (raw.empty()) break;
    }
    Put32(z, (b << 16) | a);
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, uint32_t(bmp.width));
    Put32(ihdr, uint32_t(bmp.height));
    // Eight bits per channel, colour type 6 (RGBA), default compression and filtering, no
    // interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(f);
}

}  // namespace testing_png
