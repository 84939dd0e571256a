// The layout check of a screen: every visible screen label, laid out as the renderer
// draws it, must lie inside its own rectangle and inside the screen, no two visible
// labels of one panel may overlap, no line break may cut a Latin word, and no wrapped
// line may start with closing punctuation (Unicode line-break classes CL, CP, EX, IS,
// NS: 」 。 、 ！ ) and the like) or hold one character alone. A panel is the object a label belongs to under a
// top layer of the scene (a root object, or a child of one that has no picture of its
// own, such as "Hud" and "Popups"): a pop-up, the top bar, the bottom bar.
//
// One line per fault: "<screen> <language> <label>: <what>", the overflow in pixels.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class TextLayouter;
}  // namespace engine

class LayoutCheck {
public:
    static std::vector<std::string> Run(const engine::Engine& engine, engine::TextLayouter& layouter,
                                        const std::string& screen, const std::string& language);
};
