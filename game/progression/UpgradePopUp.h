// The pop-up that presents a new level after an upgrade of the tank, the invader or the
// gunship: the level's picture, its name and a short description, in the player's
// language. It only reads, each time it becomes active: the level from GameManager, the
// level's table row, and the picture the game shows right then (the shop's tank picture,
// the invader's and the gunship's renderers). It therefore shows the new level only when
// it opens after the upgrade has updated them.
//
// Font sizes: in Japanese and English the name is set to 30 and the description to 27;
// in Korean both keep the sizes the scene gave them, even after another language set them.
// A missing table row (a data error, logged) leaves the texts as they were.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

class UpgradePopUp : public engine::Component {
public:
    enum class PopUpType : int32_t { Tank = 0, Dummy = 1, Heli = 2 };

    // Scene values.
    PopUpType _popUpType = PopUpType::Tank;
    engine::UIImage* _tankImage = nullptr;  // the new level's picture
    engine::Text* _tankName = nullptr;      // its name
    engine::Text* _tankInfo = nullptr;      // its description

    void OnEnable() override;

private:
    void ShowPicture();
    void ShowTexts();
};
