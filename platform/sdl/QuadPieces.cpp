/*
 * Treats each axis alone and then pairs the results: Wrap splits an axis at the texture's seam,
 * Cut trims the horizontal spans to the filled part, and Split makes one piece from each pair of
 * spans.
 */
#include "platform/sdl/QuadPieces.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<QuadPieces::Span> QuadPieces::Wrap(float offset) {
    // floor makes negative offsets wrap too: -0.25 gives f = 0.75, so the first quarter of the
    // quad shows texture 0.75..1 and the rest 0..0.75.
    const float f = offset - std::floor(offset);  // sampled at frac(u + offset)
    // A tiny negative offset can round f up to 1; it counts as no shift.
    if (f <= 0 || f >= 1) return {{0, 1, 0, 1}};
    return {{0, 1 - f, f, 1}, {1 - f, 1, 0, f}};
}

std::vector<QuadPieces::Span> QuadPieces::Cut(const std::vector<Span>& spans, float limit) {
    std::vector<Span> kept;
    for (Span s : spans) {
        if (s.dst0 >= limit) continue;
        if (s.dst1 > limit) {
            // Spans are not scaled, so both sides lose the same length: {0.25, 1, 0, 0.75} cut at
            // 0.5 ends at src1 = 0.25.
            s.src1 = s.src0 + (limit - s.dst0);
            s.dst1 = limit;
        }
        kept.push_back(s);
    }
    return kept;
}

std::vector<QuadPiece> QuadPieces::Split(engine::Vec2 textureOffset, float fillAmount) {
    const float fill = std::clamp(fillAmount, 0.f, 1.f);
    std::vector<QuadPiece> pieces;
    if (fill <= 0) return pieces;
    // v points up in texture space and rows run down, hence the minus.
    for (const Span& y : Wrap(-textureOffset.y))
        for (const Span& x : Cut(Wrap(textureOffset.x), fill))
            pieces.push_back({x.dst0, y.dst0, x.dst1, y.dst1, x.src0, y.src0, x.src1, y.src1});
    return pieces;
}

}  // namespace platform
