// Draws the interface pictures. Sizes are in screen pixels of the 576 x 1024 layout;
// the UI stretches them to its rectangles. Three kinds:
// - neutral pieces (panel, slot, pill, ribbon, bubble, bars, gauges, glow ring) drawn in
//   white and light grey with dark outlines, for the scene to tint any colour;
// - bases (coloured buttons in three states, round buttons);
// - icons: emblems on transparent ground, to sit on any base.
#pragma once

#include <cstdint>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Canvas.h"

class UiPainter {
public:
    enum class ButtonState { Normal, Pressed, Disabled };
    enum class Icon {
        Shop,
        Trophy,
        Settings,
        Reload,
        Lock,
        Clock,
        Video,
        Boss,
        Tank,
        Critical,
        Invader,
        Rapid,
        Dual,
        Heli,
        Burst,
        Auto
    };
    enum class Edge { None, Top, Bottom };  // which side of a bar meets the screen edge

    // Neutral pieces.
    static engine::Bitmap Neutral(int w, int h, float radius, float rim);
    static engine::Bitmap Bar(int w, int h, Edge screenEdge);
    static engine::Bitmap Ribbon(int w, int h);
    static engine::Bitmap Bubble(int w, int h);
    // A bar's frame and its fill; the fill has the frame's size with the frame's margin
    // left transparent, so both can use one rectangle.
    static engine::Bitmap GaugeBack(int w, int h);
    static engine::Bitmap GaugeFill(int w, int h);
    static engine::Bitmap RingGlow(int size);
    // Bases.
    static engine::Bitmap Button(uint32_t colour, ButtonState state);
    // Round plates; pressed, the plate sinks and darkens; disabled, it turns grey.
    static engine::Bitmap RoundButton(uint32_t face, uint32_t rim, int size, ButtonState state = ButtonState::Normal);
    static engine::Bitmap CloseButton(int size, ButtonState state = ButtonState::Normal);
    // A switch's state lamp: glowing green when on, dark when off.
    static engine::Bitmap Lamp(bool on);
    // Icons and badges.
    static engine::Bitmap MenuIcon(Icon icon, int size);
    static engine::Bitmap AlarmBadge();
    static engine::Bitmap DoubleBadge();
    static engine::Bitmap MagazineShell();
    static engine::Bitmap CardFrame();
    // The back of a card: the frame's gold rim round a starred purple field.
    static engine::Bitmap CardBack();
    static engine::Bitmap CautionStripe();
    static engine::Bitmap TutorialHand();

private:
    static void DrawIcon(engine::Canvas& c, Icon icon, float s);
};
