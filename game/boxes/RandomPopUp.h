// The prize line of the random-box offer: three times the coin base of the current
// invader level, in the player's language, set each time the offer opens. The label's
// font size is the scene's and stays as it is.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class RandomPopUp : public engine::Component {
public:
    static constexpr uint64_t kPrizeFactor = 3;

    engine::Text* _cost = nullptr;  // the prize line (scene)

    void OnEnable() override;

    // "코인 300 얻기", "コイン300を貰う" or "Earn 300 coins" for the player's language.
    static std::string PrizeLine(uint64_t prize);
};
