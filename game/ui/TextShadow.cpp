/*
 * Copies the source label's text, when it differs, and its scaled alpha onto its own Text.
 */
#include "game/ui/TextShadow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TextShadow::Follow() {
    auto* own = GetComponent<engine::Text>();
    if (!own || !source) return;
    if (own->text != source->text) own->text = source->text;
    own->color.a = source->color.a * opacity;
}
