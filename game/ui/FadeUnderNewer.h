// Of labels that pile up in one place (the floating damage numbers), the newest reads at
// full colour and each older one still showing is darkened, so a fresh number stands out
// of the ones fading beneath it. Only the colour's red, green and blue change: the alpha
// stays with whatever fades the label, and every activation starts from the label's own
// colour again.
//
// The labels share a Newest counter on a common ancestor (the numbers' layer): each
// activation takes the next count, and a label's age is how many came after it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {
class Text;
}

class FadeUnderNewer : public engine::Component {
public:
    // The counter of one pile of labels.
    class Newest : public engine::Component {
    public:
        uint64_t shown = 0;
    };

    static constexpr float kOnceOlder = 0.6f;  // brightness with one newer label shown
    static constexpr float kOlder = 0.42f;     // with two or more

    engine::Text* label = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // How many labels of the pile came after this one's activation.
    uint64_t newer() const { return pile_ ? pile_->shown - mine_ : 0; }

private:
    Newest* pile_ = nullptr;
    uint64_t mine_ = 0;
    engine::Color own_;
    bool ownKept_ = false;
};
