// Antialiased drawing onto a Bitmap, for the art generated at start-up.
//
// Shapes are filled by a scanline rasteriser: each pixel row is sampled on several
// sub-scanlines and every span's horizontal coverage is exact, so edges are smooth
// without per-pixel supersampling. Fills use the non-zero rule unless told otherwise
// (even-odd makes holes without reversing contours). Everything drawn goes through
// `transform`, paints included, and is composited with `blend` and `opacity`.
//
// Limits: no clipping paths (use Blend::Atop to paint inside what is there), no text.
#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Affine2D.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Paint.h"
#include "engine/gfx/Path.h"

namespace engine {

class Canvas {
public:
    enum class FillRule { NonZero, EvenOdd };
    enum class Blend {
        Over,    // ordinary painting
        Atop,    // paints only where the bitmap already has alpha: shading inside a shape
        Behind,  // paints under what is there: outlines and shadows after the fact
        Erase,   // removes alpha: cut-outs
    };

    explicit Canvas(Bitmap& target) : bitmap_(target) {}

    Affine2D transform;
    Blend blend = Blend::Over;
    float opacity = 1;

    Bitmap& bitmap() { return bitmap_; }
    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }

    void Clear(Color c = Color{0, 0, 0, 0});
    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // A line of `width` along every contour: round caps, round joins on the outer side
    // of a turn.
    void Stroke(const Path& path, float width, const Paint& paint);
    // The cartoon look: the shape grown by `outlineWidth`/2 filled with `outline`, then
    // the shape itself over it, so that much outline shows outside.
    void FillOutlined(const Path& path, const Paint& fill, Color outline, float outlineWidth);

    void FillRect(float x, float y, float w, float h, const Paint& paint);
    void FillRoundRect(float x, float y, float w, float h, float r, const Paint& paint);
    void FillCircle(float cx, float cy, float r, const Paint& paint);
    void FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint);
    void FillPolygon(const std::vector<Vec2>& points, const Paint& paint);
    void Line(float x0, float y0, float x1, float y1, float width, const Paint& paint);

    // Paints `color` behind everything drawn so far, over the silhouette grown by
    // `radius` pixels and moved by (dx, dy): a bold outline, or a hard drop shadow.
    // Works in bitmap pixels (ignores `transform`).
    void Halo(float radius, Color color, int dx = 0, int dy = 0);
    // Composites `src` over the bitmap with its top left at (x, y) in bitmap pixels.
    void Draw(const Bitmap& src, int x, int y);

private:
    struct Edge {
        float x, y0, y1, dxdy;
        int dir;
    };
    void Rasterize(const std::vector<Path::Polyline>& contours, const Paint& paint, FillRule rule);
    void AddSpan(float xa, float xb, float weight, int& left, int& right);
    // Premultiplied colour: channels 0..255 already multiplied by alpha 0..1.
    struct Premul {
        float r, g, b, a;
    };
    struct Sampler;
    void ResolveRow(int y, int left, int right, const Sampler& paint);
    // `m` is coverage times opacity.
    void BlendPixel(uint32_t& px, const Premul& src, float m) const;

    Bitmap& bitmap_;
    std::vector<float> cover_;  // per-row coverage deltas, width + 2
    std::vector<Edge> edges_;
    std::vector<size_t> active_;
    std::vector<std::pair<float, int>> crossings_;
};

}  // namespace engine
