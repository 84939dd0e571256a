// Text input with per-character validation: every typed character passes through
// onValidateInput (text so far, insert position, character) and is replaced by its
// result; a result of 0 drops the character.
//
// Focus: at most one field of the engine has it. ActivateInputField gives it to this
// field (the scene binds a click on the field to it); the engine hands each frame's
// typing (engine::Input) to Focused(), and the script driver types into it directly. A field loses focus when it is
// switched off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyEntry.h"

#include "engine/core/Component.h"

namespace engine {

class Engine;
class Text;

class InputField : public Component {
public:
    std::string text;               // UTF-8
    Text* textComponent = nullptr;  // shows the text
    std::function<char32_t(const std::string&, int, char32_t)> onValidateInput;

    void Type(const std::string& utf8);  // the player types these characters
    void Backspace();                    // removes the last character
    // A frame's typing, in the order typed; Enter ends the entry (the focus goes, and
    // what follows it in the frame goes nowhere).
    void Apply(const std::vector<KeyEntry>& keys);
    void SetText(const std::string& utf8);

    void ActivateInputField();  // takes the focus from every other field
    void DeactivateInputField();
    bool isFocused() const { return focused_; }
    // The active field holding the focus, or nullptr.
    static InputField* Focused(const Engine& engine);

    void OnDisable() override { focused_ = false; }

private:
    void Show();
    bool focused_ = false;
};

}  // namespace engine
