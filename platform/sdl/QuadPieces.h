// Splits a textured quad into the pieces a blitter can draw when the texture is
// scrolled (repeat wrap) and / or filled only partly from the left. Each axis splits at
// most once where the wrapped texture seams, so a quad yields 0 to 4 pieces.
//
// Coordinates are fractions 0..1 of the quad (dst) and of the texture (src), both from
// the top left. The texture offset is in texture units with v up, as a material's
// offset is: a positive y offset moves the picture down on screen.
#pragma once

#include <vector>

#include "engine/core/Types.h"

namespace platform {

struct QuadPiece {
    float dstX0 = 0, dstY0 = 0, dstX1 = 1, dstY1 = 1;
    float srcX0 = 0, srcY0 = 0, srcX1 = 1, srcY1 = 1;
};

class QuadPieces {
public:
    static std::vector<QuadPiece> Split(engine::Vec2 textureOffset, float fillAmount);

private:
    struct Span {
        float dst0, dst1, src0, src1;
    };
    // The spans of one axis for a wrap offset already in top-left terms.
    static std::vector<Span> Wrap(float offset);
    static std::vector<Span> Cut(const std::vector<Span>& spans, float limit);
};

}  // namespace platform
