// What a frame shows, in screen space and drawing order, for a backend to draw.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Sprite.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct DrawQuad {
    SpritePtr sprite;    // none = a plain rectangle of colour
    Vec2 center;         // screen pixels
    Vec2 size;           // screen pixels, before rotation
    float rotation = 0;  // degrees, counter-clockwise on screen
    Color color;
    bool flipX = false;
    Vec2 textureOffset;    // repeat offset in texture units
    float fillAmount = 1;  // horizontal fill from the left, 0..1
};

struct DrawText {
    std::string text;  // UTF-8
    Vec2 topLeft;      // screen pixels of the label's rectangle
    Vec2 size;
    int fontSize = 24;
    int minFontSize = 0;  // > 0 and below fontSize: shrink to fit the rectangle, down to this
    Color color;
    bool outline = false;
    Color outlineColor = Color::Black();
    TextAlign align = TextAlign::Center;
};

struct DrawItem {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    DrawQuad quad;
    DrawText text;
};

struct DrawList {
    Color clearColor;
    std::vector<DrawItem> items;
};

class TextLayouter;

// The backend's drawing contract.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Present(const DrawList& list) = 0;
    // Saves the last presented frame as PNG, scaled down to `width` pixels across when
    // that is above 0 and below the screen's; false (and a log line) when it cannot.
    virtual bool SaveScreenshot(const std::string& path, int width = 0) = 0;
    // Lays labels out as this renderer draws them; nullptr when it draws no text.
    virtual TextLayouter* textLayouter() { return nullptr; }
};

}  // namespace engine
