// The splash of scene 0: both logos fade in (1 per second) until past 0.9, hold for a
// second, fade out (1.5 per second) and then the routine "LoadTitle" loads scene 1.
// Each phase is left once, in order.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class UIImage;
}

class LoadScene : public engine::Component {
public:
    enum class LoadState : int32_t { Begin = 0, Apper = 1, Disapper = 2, Complite = 3 };

    engine::UIImage* logo1 = nullptr;
    engine::UIImage* logo2 = nullptr;  // always as transparent as logo1

    void Update() override;

    LoadState state() const { return _state; }

private:
    void ShowLogos();

    LoadState _state = LoadState::Begin;
    float alpha = 0;
    float time = 0;  // seconds spent holding
};
