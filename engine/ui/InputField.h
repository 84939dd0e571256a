// Text input with per-character validation: every typed character passes through
// onValidateInput (text so far, insert position, character) and is replaced by its
// result; a result of 0 drops the character.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Text;

class InputField : public Component {
public:
    std::string text;               // UTF-8
    Text* textComponent = nullptr;  // shows the text
    std::function<char32_t(const std::string&, int, char32_t)> onValidateInput;

    void Type(const std::string& utf8);  // the player types these characters
    void SetText(const std::string& utf8);
};

}  // namespace engine
