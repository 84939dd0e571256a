// The animation controllers of the scenes, built in code. World controllers move in
// world units, UI controllers in pixels. Offsets are relative to where the object
// stood when its Animator woke, so an animated object must not be moved by anything
// else: moving objects (boxes, shells) carry their animation on a child.
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

class SceneAnims {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;

    // Tank: "Idle"; trigger "Fire" plays a short recoil ("Fire") and returns.
    static Controller TankRecoil();
    // Target: "Target_Idle"; triggers "Hit" (shake), "Die" (flash and pop) and
    // "Destroy", which ends in "Target_Destroy" (sinks and fades) and stays there.
    static Controller Target();
    // Box visual: "Box_Idle" bobbing; trigger "disapper" starts a fast blinking fade.
    static Controller BoxFloat();
    // Explosion puff and muzzle smoke: play once on every activation.
    static Controller Puff();
    static Controller Smoke();
    // Floating damage number: pops and rises (its fading is DamageControll's).
    static Controller DamageRise();
    // Coin or diamond pickup: rises and fades out; its label fades along.
    static Controller PickupRise();
    static Controller PickupFade();
    // A panel opening: it drops in from a little above and settles with a small bounce;
    // its dimmer fades in to `alpha`. Both play once each time the panel shows.
    static Controller PanelDrop();
    static Controller DimIn(float alpha);
    // A "+N" of a payment: rises 40 pixels into its counter, then fades.
    static Controller PaidRise();
    // The back of a won card turning edge-on, uncovering the card's face.
    static Controller CardTurn();
    // UI loops: a blinking alpha (down to `lowest`), a pulsing scale, a tapping hand.
    static Controller Blink(float period = 1.2f, float lowest = 0.2f);
    static Controller Pulse();
    static Controller TapHand();
};
