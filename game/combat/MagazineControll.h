// The row of shell icons under the tank: icon i shows exactly while i is below the
// number of shells left, so 0 or less (a shotgun shot can leave -1) hides them all and
// a count above the number of icons shows them all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class MagazineControll : public engine::Component {
public:
    std::vector<engine::GameObject*> _bullet;  // the icons, in display order

    void BulletControll(int32_t num);
};
