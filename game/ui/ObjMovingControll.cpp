#include "game/ui/ObjMovingControll.h"

#include <cmath>

#include "engine/core/Engine.h"

void ObjMovingControll::OnEnable() { index = 0; }

void ObjMovingControll::FixedUpdate() {
    const float d = engine().time().fixedDeltaTime;
    index += d;  // the cosine takes the already advanced time
    transform().TranslateLocalY(d * amplitude * goY * std::cos(index * omega));
}
