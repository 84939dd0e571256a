// Keeps the reward panel after a boss victory filled whatever has happened on it. While
// no card and no consolation shows, a face-down card waits in the card's place. While any
// draw button is left, what was drawn shows at the top with the buttons below it; once
// none is left (a won draw hides them all), it moves to the middle of the panel. The two
// diamond buttons say what they do: a first draw for diamonds until a draw has been made
// on this panel, a draw again after one.
//
// Placement only: which button draws what stays with RewordControl and the scene.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class RewordControl;

class RewardPanelLayout : public engine::Component {
public:
    using Words = std::array<std::string, 3>;  // Korean, Japanese, English
    struct Caption {
        engine::Text* label = nullptr;
        Words first;  // before any draw on this panel
        Words again;  // after one
    };

    RewordControl* reward = nullptr;
    engine::GameObject* waitingCard = nullptr;
    std::array<Caption, 2> diaCaptions;
    float topY = 0;          // the card's and the consolation's place under the buttons' rule
    float middleTop = 0;     // where the free space below the hint begins
    float middleBottom = 0;  // and where it ends (above the OK button)

    void OnEnable() override;
    void Update() override;

    // Whether a draw was made on the panel since it opened (a draw button used up).
    bool Drawn() const;

private:
    void Arrange();
    void Place(engine::GameObject* view, bool middle) const;
    int shownCaptions_ = -1;  // 0 first, 1 again, -1 not written yet
};
