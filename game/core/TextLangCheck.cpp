/*
 * Start asks for the language index once, so text, companion and font size all follow the same
 * language.
 */
#include "game/core/TextLangCheck.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/TankCommon.h"

void TextLangCheck::Start() {
    static constexpr int kTutoSizes[3] = {30, 28, 27};  // Korean, Japanese, English
    const int index = TankCommon::LanguageIndex();
    const std::string* texts[3] = {&kr, &jp, &etc};
    if (_string) _string->text = *texts[index];
    // Plain labels stop here; a Japanese hint goes on to dia[1] and size 28.
    if (!_tuto) return;
    if (engine::GameObject* companion = dia[size_t(index)]) companion->SetActive(true);
    if (_string) _string->FixFontSize(kTutoSizes[index]);
}
