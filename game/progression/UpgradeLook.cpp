/*
 * Reduces a level to a number that stands for its picture, so the results of Now for one type
 * before and after a purchase can be compared.
 */
#include "game/progression/UpgradeLook.h"

#include <algorithm>

#include "game/art/InvaderPainter.h"
#include "game/art/TankPainter.h"
#include "game/core/GameManager.h"
#include "game/heli/HeliChanger.h"

int64_t UpgradeLook::Tank(int32_t level) { return TankPainter::Band(level); }

int64_t UpgradeLook::Invader(int32_t level) {
    // Level n shows picture n - 1; levels beyond the pictures keep the last.
    const int index = std::clamp(level, 1, InvaderPainter::kPictures) - 1;
    return InvaderPainter::Key(InvaderPainter::LookFor(index));
}

// Picture 0 is a real picture, so the unlearnt state needs its own key: level 0 gives -1, level 1
// with picture 0 gives 0, and the two differ.
int64_t UpgradeLook::Gunship(int32_t level, int32_t pictureIndex) { return level < 1 ? -1 : pictureIndex; }

int64_t UpgradeLook::Now(UpgradePopUp::PopUpType type) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    switch (type) {
        case UpgradePopUp::PopUpType::Tank: return Tank(gm->_lvTank);
        case UpgradePopUp::PopUpType::Dummy: return Invader(gm->_lvDummy);
        case UpgradePopUp::PopUpType::Heli: {
            const HeliChanger* heli = HeliChanger::Instance();
            return Gunship(gm->_lvHeli, heli ? heli->_imageNo : 0);
        }
    }
    return 0;
}
