/*
 * Lays out the visible labels of a screen and reports where their text goes wrong. Run first
 * collects each label with its panel, draw item and layout, then judges every label alone (box,
 * screen, line breaks) and last compares labels in pairs. The pairs need the whole list, so
 * overlap faults come after all others. Sizes are in screen pixels, and up to kSlack of overflow
 * or overlap is forgiven.
 */
#include "app/LayoutCheck.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameComposer.h"
#include "engine/gfx/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Rounding of the renderer's whole-pixel placement.
constexpr float kSlack = 1;

// A label ready to be judged. The two pointers are borrowed from the scene, so a Placed must not
// outlive the check.
struct Placed {
    const engine::Text* label;
    const engine::GameObject* panel;
    engine::DrawText item;
    engine::TextLayout layout;
};

// Rounds up, so a fault just over the slack does not read as less than it is; the 0.001 absorbs
// float noise. 3.2 gives "4 px", 3.0004 gives "3 px".
std::string Px(float v) { return std::to_string(int(std::ceil(v - 0.001f))) + " px"; }

// A layer holds panels but shows nothing itself: no graphic of its own.
bool IsLayer(const engine::GameObject& o) { return o.GetComponent<engine::Graphic>() == nullptr; }

// Climbs until the parent is a root without a graphic, or there is no parent. In
// Popups/Shop/Row/Label the answer is Shop when Popups draws nothing, and Popups when it has a
// graphic. A label directly under a layer is its own panel.
const engine::GameObject* PanelOf(const engine::GameObject& label) {
    const engine::GameObject* o = &label;
    while (o->parent() && (o->parent()->parent() || !IsLayer(*o->parent()))) o = o->parent();
    return o;
}

// The worst way a line sticks out of [x0, x1] x [y0, y1], or an empty text.
std::string Overflow(const engine::TextLine& line, float x0, float y0, float x1, float y1, const char* of) {
    if (line.size.y <= 0) return "";
    // Each distance is positive when the line sticks out on that side. For a box from x 10 to 110
    // and a line at 5 that is 120 wide, left is 5 and right is 15, so the right side is reported.
    const std::pair<float, const char*> sides[] = {{x0 - line.topLeft.x, "left"},
                                                   {line.topLeft.x + line.size.x - x1, "right"},
                                                   {y0 - line.topLeft.y, "top"},
                                                   {line.topLeft.y + line.size.y - y1, "bottom"}};
    const auto worst = *std::max_element(std::begin(sides), std::end(sides),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
    if (worst.first <= kSlack) return "";
    return "\"" + line.text + "\" is " + Px(worst.first) + " past the " + worst.second + " of " + of;
}

// Ill-formed UTF-8 gives a negative value, which IsLatinWordChar turns down. Callers pass a line
// that is not empty.
UChar32 FirstCodePoint(const std::string& s) {
    UChar32 c = 0;
    int32_t i = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, int32_t(s.size()), c);
    return c;
}

UChar32 LastCodePoint(const std::string& s) {
    UChar32 c = 0;
    int32_t i = int32_t(s.size());
    U8_PREV(reinterpret_cast<const uint8_t*>(s.data()), 0, i, c);
    return c;
}

// The bound keeps to the Latin blocks, accented letters included. Hangul, kana and Han characters
// lie above it, so a break between two of them is not taken for a cut word.
bool IsLatinWordChar(UChar32 c) { return c > 0 && c < 0x250 && u_isalnum(c); }

bool IsClosing(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER: return true;
        default: return false;
    }
}

// Faults of the breaks between the lines: each line is found in the text after the one
// before; what lies between them was swallowed by the break (spaces) or is a '\n'.
void CheckBreaks(const Placed& p, std::vector<std::string>& faults) {
    // "Hello world" set as "Hello" and "world" leaves the gap " " between the lines, so no word is
    // cut. "Hel" and "lo" leave an empty gap between two Latin letters, which is a fault.
    const std::string& text = p.item.text;
    size_t pos = 0;
    for (size_t i = 0; i < p.layout.lines.size(); ++i) {
        const std::string& line = p.layout.lines[i].text;
        const size_t at = text.find(line, pos);
        if (at == std::string::npos) return;  // not a plain cut of the text; nothing to judge
        const std::string gap = text.substr(pos, at - pos);
        // A line after a '\n' begins where the text asks for it, so only breaks made by the layout
        // are judged.
        const bool wrapped = i > 0 && gap.find('\n') == std::string::npos;
        if (wrapped && !line.empty()) {
            const std::string& before = p.layout.lines[i - 1].text;
            if (gap.empty() && !before.empty() && IsLatinWordChar(LastCodePoint(before)) &&
                IsLatinWordChar(FirstCodePoint(line)))
                faults.push_back("a break cuts the word at \"" + before + "\" | \"" + line + "\"");
            if (IsClosing(FirstCodePoint(line)))
                faults.push_back("the wrapped line \"" + line + "\" starts with closing punctuation");
            // True when the first character takes up all the bytes of the line. A lone "。" is 3
            // bytes of 3 and is reported here as well as for its punctuation.
            if (U8_LENGTH(FirstCodePoint(line)) == int(line.size()))
                faults.push_back("the wrapped line \"" + line + "\" is an orphaned character");
        }
        // Moving past this line keeps a repeated word from being matched at its earlier place.
        pos = at + line.size();
    }
}

// Sets dx and dy to the size of the shared area; a negative value is a gap. Spans 0 to 50 and 40
// to 90 share 10. Both must exceed the slack, so lines that merely touch do not count.
bool Overlap(const engine::TextLine& a, const engine::TextLine& b, float& dx, float& dy) {
    dx = std::min(a.topLeft.x + a.size.x, b.topLeft.x + b.size.x) - std::max(a.topLeft.x, b.topLeft.x);
    dy = std::min(a.topLeft.y + a.size.y, b.topLeft.y + b.size.y) - std::max(a.topLeft.y, b.topLeft.y);
    return dx > kSlack && dy > kSlack;
}

// Compares line by line, not box by box, so boxes may cross as long as their text does not. It
// stops at the first pair that overlaps, and dx and dy describe that pair.
bool LinesOverlap(const Placed& a, const Placed& b, float& dx, float& dy) {
    for (const auto& la : a.layout.lines)
        for (const auto& lb : b.layout.lines)
            if (la.size.y > 0 && lb.size.y > 0 && Overlap(la, lb, dx, dy)) return true;
    return false;
}

// Takes each pair once, naming the earlier label first.
void CheckOverlaps(const std::vector<Placed>& placed, const std::string& prefix, std::vector<std::string>& out) {
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            float dx = 0, dy = 0;
            // Labels of different panels are let through, since a pop-up may cover what lies
            // behind it.
            if (placed[i].panel != placed[j].panel || !LinesOverlap(placed[i], placed[j], dx, dy)) continue;
            out.push_back(prefix + placed[i].label->gameObject().name() + ": overlaps " +
                          placed[j].label->gameObject().name() + " by " + Px(dx) + " x " + Px(dy));
        }
}

}  // namespace

std::vector<std::string> LayoutCheck::Run(const engine::Engine& engine, engine::TextLayouter& layouter,
                                          const std::string& screen, const std::string& language) {
    const std::string prefix = screen + " " + language + " ";
    std::vector<Placed> placed;
    for (engine::GameObject* o : engine::HierarchyOrder::ActiveObjects(engine)) {
        if (!o->GetComponent<engine::RectTransform>()) continue;  // world labels float freely
        for (auto* label : o->GetComponents<engine::Text>()) {
            Placed p{label, PanelOf(*o), {}, {}};
            // The call fills p.item, which the layout below needs; a label for which it returns
            // false is left out of every check, overlaps included.
            if (!label->isActiveAndEnabled() || !engine::FrameComposer::TextItem(*label, p.item)) continue;
            p.layout = layouter.Layout(p.item);
            if (p.layout.fontSize > 0) placed.push_back(std::move(p));
        }
    }
    std::vector<std::string> out;
    constexpr float kW = engine::Camera::kScreenWidth, kH = engine::Camera::kScreenHeight;
    for (const Placed& p : placed) {
        std::vector<std::string> faults;
        const engine::DrawText& d = p.item;
        for (const engine::TextLine& line : p.layout.lines) {
            std::string f =
                Overflow(line, d.topLeft.x, d.topLeft.y, d.topLeft.x + d.size.x, d.topLeft.y + d.size.y, "its box");
            // The screen is tried only when the line fits its box, so one line gives at most one
            // overflow fault.
            if (f.empty()) f = Overflow(line, 0, 0, kW, kH, "the screen");
            if (!f.empty()) faults.push_back(f);
        }
        // This flag comes from the layouter and covers text of any script, while CheckBreaks looks
        // for cut words in Latin only.
        if (p.layout.brokeInsideWord) faults.push_back("a piece with no break allowed is cut between characters");
        CheckBreaks(p, faults);
        for (const std::string& f : faults) {
            std::ostringstream line;
            line << prefix << p.label->gameObject().name() << " (" << p.layout.fontSize << " px): " << f;
            out.push_back(line.str());
        }
    }
    CheckOverlaps(placed, prefix, out);
    return out;
}
