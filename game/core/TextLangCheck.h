// On a label's object: fills the label in the player's language before the first frame.
// A tutorial hint (_tuto) also shows its language's companion object and takes that
// language's font size; any other label keeps the font size of the scene.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TextLangCheck : public engine::Component {
public:
    bool _tuto = false;
    std::array<engine::GameObject*, 3> dia{};  // companions: Korean, Japanese, English
    engine::Text* _string = nullptr;
    std::string kr;
    std::string jp;
    std::string etc;

    void Start() override;
};
