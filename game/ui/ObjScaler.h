// Each time its object becomes active: scale 2 below tank level 84, else 4.
#pragma once

#include "engine/core/Component.h"

class ObjScaler : public engine::Component {
public:
    void OnEnable() override;
};
