/*
 * Fills the resource folders with sprites whose bitmaps are deferred: each carries its size and a
 * paint function, and no pixel is drawn while Build() runs. Tanks, targets and disabled buttons
 * that look alike share one bitmap through a shared_ptr, so one painting serves several sprites.
 * The single sprites come from one list, Singles(), which both BuildSingles() and Names() walk, so
 * a new entry there is registered and listed together. The muzzle helpers turn painter
 * coordinates, where y grows downward, into world units around a sprite's pivot, and must use the
 * same scales as the pictures.
 */
#include "game/art/ArtFactory.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "game/art/HeliPainter.h"
#include "game/art/InvaderPainter.h"
#include "game/art/ItemPainter.h"
#include "game/art/ScenePainter.h"
#include "game/art/TankPainter.h"
#include "game/art/UiPainter.h"

using engine::Bitmap;
using engine::Resources;
using engine::Sprite;
using engine::Vec2;

namespace {

using BitmapPtr = std::shared_ptr<const Bitmap>;

// `name` becomes part of the sprite names: "green" gives "button_green", "button_green_pressed"
// and "button_green_disabled".
struct ButtonColour {
    const char* name;
    uint32_t rgb;
};
const ButtonColour kButtonColours[] = {
    {"green", 0x3FB34D}, {"blue", 0x3E8EDE}, {"orange", 0xF28C28}, {"red", 0xE2473A}, {"purple", 0x8E5CD9},
};

// `digits` feeds the `*` in the format: ("tank_", 7, 3) gives "tank_007", and a number with more
// digits is kept whole. The buffer cuts the result at 31 characters, so prefixes have to stay
// short.
std::string Numbered(const char* prefix, int n, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%0*d", prefix, digits, n);
    return buf;
}

// Wraps the bitmap in a new Sprite. Several sprites may hold the same bitmap, since pivot and
// scale belong to the sprite: BuildTanks() registers one picture twice with different pivots.
void Add(Resources& res, const std::string& folder, const std::string& name, BitmapPtr bitmap,
         float ppu = ArtFactory::kPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->bitmap = std::move(bitmap);
    sprite->pixelsPerUnit = ppu;
    sprite->pivot = pivot;
    res.AddSprite(folder, std::move(sprite));
}

// A w x h picture painted when it is first shown.
BitmapPtr Later(int w, int h, std::function<Bitmap()> paint) {
    // The size is stated here, ahead of the painting, so it has to agree with the bitmap `paint`
    // returns later. The closure outlives the caller's locals, which is why callers capture by
    // value.
    return std::make_shared<const Bitmap>(Bitmap::Deferred(w, h, std::move(paint)));
}

// Where the tracks meet the ground, under the hull's middle, as a 0..1 pivot.
Vec2 TankPivot() {
    // The painter measures y downward from the top and the pivot counts upward from the bottom,
    // hence kDesignHeight - kGroundY.
    return {TankPainter::kBodyCentreX / TankPainter::kDesignWidth,
            (TankPainter::kDesignHeight - TankPainter::kGroundY) / TankPainter::kDesignHeight};
}

}  // namespace

void ArtFactory::Build(Resources& res) {
    BuildTanks(res);
    BuildTargets(res);
    BuildHelis(res);
    BuildSingles(res);
}

void ArtFactory::BuildTanks(Resources& res) {
    // One painting per band, one copy per rank with its stars; three levels share a rank.
    BitmapPtr base, ranked;
    // -1 stands for "nothing made yet", so level 1 starts both pictures.
    int baseBand = -1, rankedKey = -1;
    for (int level = 1; level <= kTankLevels; ++level) {
        // Band and rank packed into one number, for example band 2, rank 3 gives 19. A rank has to
        // stay below 8, or it could equal a rank of the next band and keep the old band's picture.
        const int band = TankPainter::Band(level), key = band * 8 + TankPainter::Rank(level);
        const float scale = TankPainter::Scale(level);
        const int w = int(std::ceil(TankPainter::kDesignWidth * scale)),
                  h = int(std::ceil(TankPainter::kDesignHeight * scale));
        if (band != baseBand) {
            // `level` is the first level of the band here, and the whole band shares the painting
            // made for it. The stars are added later, on a copy.
            base = Later(w, h, [w, h, scale, level] {
                Bitmap b(w, h);
                engine::Canvas canvas(b);
                canvas.transform = engine::Affine2D::Scale(scale, scale);
                TankPainter::PaintInto(canvas, level, false);
                return b;
            });
            baseBand = band;
        }
        if (key != rankedKey) {
            // The band's painting is kept while a rank of it waits; it is no sprite itself.
            ranked = Later(w, h, [base, level] {
                // The base is painted first because the rank is drawn on a copy of its pixels. The
                // copy keeps the base free of stars for the band's other ranks. If the base cannot
                // be painted, the result is an empty bitmap.
                if (!base->Paint()) return Bitmap();
                Bitmap copy = *base;
                TankPainter::AddRank(copy, level);
                return copy;
            });
            rankedKey = key;
        }
        // Both sprites hold the same bitmap. The "Tank" one stands on its tracks, while the
        // "TargetUI" one keeps the default centre pivot.
        Add(res, "Tank", Numbered("tank_", level, 3), ranked, kPixelsPerUnit, TankPivot());
        Add(res, "TargetUI", Numbered("tankui_", level, 3), ranked);
    }
}

void ArtFactory::BuildTargets(Resources& res) {
    std::map<uint32_t, BitmapPtr> painted;
    for (int i = 0; i < kTargetPictures; ++i) {
        const InvaderPainter::Look look = InvaderPainter::LookFor(i);
        // A new key inserts an empty pointer, which the next line fills; an equal look later finds
        // the bitmap already there. Only the key is compared, so looks that differ need different
        // keys.
        BitmapPtr& bmp = painted[InvaderPainter::Key(look)];
        if (!bmp) bmp = Later(kTargetSize, kTargetSize, [look] { return InvaderPainter::Paint(look); });
        Add(res, "Target", Numbered("target_", i + 1, 3), bmp);
    }
}

void ArtFactory::BuildHelis(Resources& res) {
    for (int i = 0; i < kHeliPictures; ++i) {
        Add(res, "Heli", Numbered("heli_", i + 1, 1),
            Later(kHeliWidth, kHeliHeight, [i] { return HeliPainter::Paint(i); }));
    }
}

void ArtFactory::BuildSingles(Resources& res) {
    std::map<std::string, BitmapPtr> made;
    for (const Single& e : Singles()) {
        // A shared entry must stand after the one it names in the list: `made` holds just the
        // entries already passed, and at() throws for a missing name. The sharing entry's own size
        // and paint function are not used.
        BitmapPtr bmp = e.sameAs.empty() ? Later(e.width, e.height, e.make) : made.at(e.sameAs);
        made[e.name] = bmp;
        Add(res, e.folder, e.name, bmp, e.pixelsPerUnit);
    }
}

std::vector<ArtFactory::Single> ArtFactory::Singles() {
    using U = UiPainter;
    using I = ItemPainter;
    // `ppu` sets the world size: 512 pixels at 51.2 per unit make a backdrop strip 10 units wide,
    // and 256 at 25.6 make the sky 10 x 10.
    const auto world = [](std::string name, int w, int h, std::function<Bitmap()> make, float ppu = kPixelsPerUnit) {
        return Single{std::move(name), kWorldFolder, ppu, w, h, std::move(make), {}};
    };
    const auto ui = [](std::string name, int w, int h, std::function<Bitmap()> make) {
        return Single{std::move(name), kUiFolder, kPixelsPerUnit, w, h, std::move(make), {}};
    };
    std::vector<Single> all{
        world("shell", 44, 22, [] { return I::Shell(false); }),
        world("shell_big", 72, 36, [] { return I::Shell(true); }),
        world("rocket_small", 56, 18, [] { return I::Rocket(false); }),
        world("rocket_big", 84, 28, [] { return I::Rocket(true); }),
        world("muzzle_flash", 72, 48, I::MuzzleFlash),
        world("smoke", 72, 64, I::GunSmoke),
        world("explosion", 112, 112, I::Explosion),
        world("box_coin", 72, 72, [] { return I::Box(I::BoxKind::Coin); }),
        world("box_dia", 72, 72, [] { return I::Box(I::BoxKind::Dia); }),
        world("box_random", 72, 72, [] { return I::Box(I::BoxKind::Random); }),
        world("pickup_coin", 64, 64, [] { return I::Pickup(false); }),
        world("pickup_dia", 64, 64, [] { return I::Pickup(true); }),
        world("sky", 256, 256, ScenePainter::Sky, 25.6f),
        world("cloud", 160, 80, ScenePainter::Cloud),
        world("hills_far", 512, 123, ScenePainter::HillsFar, kBackdropPixelsPerUnit),
        world("hills_near", 512, 82, ScenePainter::HillsNear, kBackdropPixelsPerUnit),
        world("ground", 512, 358, ScenePainter::Ground, kBackdropPixelsPerUnit),
        ui("panel", 256, 256, [] { return U::Neutral(256, 256, 28, 8); }),
        ui("slot", 160, 160, [] { return U::Neutral(160, 160, 18, 5); }),
        ui("pill", 128, 48, [] { return U::Neutral(128, 48, 22, 4); }),
        ui("ribbon", 320, 64, [] { return U::Ribbon(320, 64); }),
        ui("bubble", 256, 96, [] { return U::Bubble(256, 96); }),
        ui("bar_top", 576, 120, [] { return U::Bar(576, 120, U::Edge::Top); }),
        ui("bar_bottom", 576, 140, [] { return U::Bar(576, 140, U::Edge::Bottom); }),
        ui("gauge_back", 256, 32, [] { return U::GaugeBack(256, 32); }),
        ui("gauge_fill", 256, 32, [] { return U::GaugeFill(256, 32); }),
        ui("ring_glow", 160, 160, [] { return U::RingGlow(160); }),
    };
    // Every colour has its own face; the disabled look is one grey button for all.
    std::string disabled;
    for (const ButtonColour& b : kButtonColours) {
        const std::string name = std::string("button_") + b.name;
        // Copied so that the closures own the colour when they run, long after this loop.
        const uint32_t rgb = b.rgb;
        all.push_back(ui(name, 200, 84, [rgb] { return U::Button(rgb, U::ButtonState::Normal); }));
        all.push_back(ui(name + "_pressed", 200, 84, [rgb] { return U::Button(rgb, U::ButtonState::Pressed); }));
        all.push_back(ui(name + "_disabled", 200, 84, [] { return U::Button(0, U::ButtonState::Disabled); }));
        // The first colour's disabled button keeps its paint function; the later ones only point
        // to its name. It is pushed before them, as BuildSingles() needs.
        if (disabled.empty()) {
            disabled = all.back().name;
        } else {
            all.back().sameAs = disabled;
        }
    }
    // Round plates, each with its pressed and disabled look.
    for (const U::ButtonState state : {U::ButtonState::Normal, U::ButtonState::Pressed, U::ButtonState::Disabled}) {
        const std::string suffix = state == U::ButtonState::Pressed    ? "_pressed"
                                   : state == U::ButtonState::Disabled ? "_disabled"
                                                                       : "";
        all.push_back(
            ui("button_round" + suffix, 112, 112, [state] { return U::RoundButton(0x3E6FD0, 0xEEF2FA, 112, state); }));
        all.push_back(
            ui("button_skill" + suffix, 112, 112, [state] { return U::RoundButton(0x2A3A6E, 0xFFC928, 112, state); }));
        all.push_back(ui("button_close" + suffix, 72, 72, [state] { return U::CloseButton(72, state); }));
    }
    all.push_back(ui("lamp_on", 48, 48, [] { return U::Lamp(true); }));
    all.push_back(ui("lamp_off", 48, 48, [] { return U::Lamp(false); }));
    all.push_back(ui("icon_coin", 64, 64, [] { return I::Coin(64); }));
    all.push_back(ui("icon_dia", 64, 64, [] { return I::Gem(64); }));
    const std::pair<const char*, U::Icon> icons[] = {
        {"icon_shop", U::Icon::Shop},       {"icon_trophy", U::Icon::Trophy}, {"icon_settings", U::Icon::Settings},
        {"icon_boss", U::Icon::Boss},       {"icon_tank", U::Icon::Tank},     {"icon_critical", U::Icon::Critical},
        {"icon_invader", U::Icon::Invader}, {"icon_rapid", U::Icon::Rapid},   {"icon_dual", U::Icon::Dual},
        {"icon_heli", U::Icon::Heli},       {"icon_burst", U::Icon::Burst},   {"icon_auto", U::Icon::Auto},
        {"icon_lock", U::Icon::Lock},       {"icon_clock", U::Icon::Clock},   {"icon_video", U::Icon::Video},
        {"icon_reload", U::Icon::Reload},
    };
    for (const auto& [name, kind] : icons) {
        // A plain copy, because `kind` is a structured binding into a local array that is gone by
        // the time the icon is painted.
        const U::Icon k = kind;
        all.push_back(ui(name, 64, 64, [k] { return U::MenuIcon(k, 64); }));
    }
    all.push_back(ui("badge_alarm", 34, 34, U::AlarmBadge));
    all.push_back(ui("badge_x2", 72, 48, U::DoubleBadge));
    all.push_back(ui("shell_icon", 18, 44, U::MagazineShell));
    all.push_back(ui("hand", 96, 112, U::TutorialHand));
    all.push_back(ui("card_frame", 200, 280, U::CardFrame));
    all.push_back(ui("card_back", 200, 280, U::CardBack));
    all.push_back(ui("caution_stripe", 256, 40, U::CautionStripe));
    all.push_back(ui("logo_studio", 400, 400, ScenePainter::StudioLogo));
    all.push_back(ui("logo_game", 400, 300, ScenePainter::GameLogo));
    all.push_back(ui("title_bg", 360, 640, ScenePainter::TitleBackground));
    all.push_back(ui("title_logo", 480, 240, ScenePainter::TitleLogo));
    return all;
}

engine::SpritePtr ArtFactory::Get(const Resources& res, const std::string& name) {
    // "UI" is searched first, so a name present in both folders gives the UI sprite.
    if (engine::SpritePtr s = res.FindSprite(kUiFolder, name)) return s;
    return res.FindSprite(kWorldFolder, name);
}

std::vector<std::string> ArtFactory::Names() {
    std::vector<std::string> names;
    // Builds the list only for its names; the paint functions in it are not run.
    for (const Single& e : Singles()) names.push_back(e.name);
    return names;
}

Vec2 ArtFactory::TankMuzzle(int tankLevel) {
    const Vec2 tip = TankPainter::MuzzleDesign(tankLevel);
    // World units per design unit at this level's size. The subtraction below is turned round for
    // y, so a tip above the ground line gives a positive height.
    const float s = TankPainter::Scale(tankLevel) / kPixelsPerUnit;
    return {(tip.x - TankPainter::kBodyCentreX) * s, (TankPainter::kGroundY - tip.y) * s};
}

Vec2 ArtFactory::HeliGunMuzzle() {
    // Measured from the centre pivot: the tip (154, 63) in the 160 x 90 box at scale 1.1 gives (74
    // * 0.011, -18 * 0.011), which is 0.814 units right of the centre and 0.198 below it.
    const Vec2 tip = HeliPainter::GunMuzzleDesign();
    const float s = HeliPainter::kScale / kPixelsPerUnit;
    return {(tip.x - HeliPainter::kDesignWidth / 2) * s, (HeliPainter::kDesignHeight / 2 - tip.y) * s};
}
