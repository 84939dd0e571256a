// Shows the language version of an object before the first frame. It only activates;
// the other two versions stay as the scene has them (normally inactive).
#pragma once

#include "engine/core/Component.h"

class ButtonChanger : public engine::Component {
public:
    engine::GameObject* kr = nullptr;
    engine::GameObject* jp = nullptr;
    engine::GameObject* en = nullptr;

    void Start() override;
};
