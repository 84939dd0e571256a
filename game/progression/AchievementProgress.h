// The progress line of an achievement entry: how far the track's level has come toward
// the level of its next claim ("Lv.34 / 35" on a bar), or, once claims wait, how many.
// A complete track hides it. Read every frame from GameManager and the entry's
// AchievementButtonCheck; it changes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class AchievementButtonCheck;

class AchievementProgress : public engine::Component {
public:
    AchievementButtonCheck* check = nullptr;
    engine::GameObject* bar = nullptr;  // hidden once the track is complete
    engine::UIImage* fill = nullptr;
    engine::Text* label = nullptr;
    engine::Color toward, ready;  // the fill's colour on the way, and once claims wait

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    // The track's level now (the one its claims are measured against).
    static int32_t CurrentLevel(const AchievementButtonCheck& check);

private:
    int32_t shownLevel_ = -1, shownClaimed_ = -1, shownLimit_ = -1;  // as last written
};
