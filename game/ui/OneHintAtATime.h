// Of a set of hint bubbles, only the newest shows: when this one shows, the others of the
// set are put away (each is a one-time hint, already counted as shown), so two bubbles
// never talk over each other.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class OneHintAtATime : public engine::Component {
public:
    std::vector<engine::GameObject*> others;

    void OnEnable() override;
};
