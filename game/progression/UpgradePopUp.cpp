/*
 * Fills the pop-up from two independent sources each time it is enabled. ShowPicture copies the
 * sprite another component holds at that moment, while ShowTexts looks up the table row for
 * GameManager's level and hands three language versions to TankCommon::TextChange. Either half can
 * give up without stopping the other, so a missing row still lets the new picture appear.
 */
#include "game/progression/UpgradePopUp.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/combat/TargetChanger.h"
#include "game/combat/ThankChanger.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/core/TypeName.h"
#include "game/data/DummyTable.h"
#include "game/data/HeliTable.h"
#include "game/data/TankTable.h"
#include "game/heli/HeliChanger.h"

namespace {

// Japanese and English sizes; 0 keeps the Korean label's own size.
constexpr int32_t kNameSize = 30;
constexpr int32_t kInfoSize = 27;

struct Lines {
    std::string kr, jp, en;
};

struct Texts {
    Lines name, info;
};

// Gives null both when the table has no instance and when the level has no row; only the second
// case is logged. Callers must test the result before they build texts.
template <class Table>
const typename Table::Row* RowAt(int32_t level) {
    const Table* table = Table::Instance();
    if (!table) return nullptr;
    const auto* row = table->AtLevel(level);
    if (!row)
        engine::Log::Error(TypeName<Table>() + " row " + std::to_string(level) + ": no such row (upgrade pop-up)");
    return row;
}

// Name and description of a row with name/info columns in the three languages.
template <class Row>
Texts Described(const Row& row) {
    return {{row.name.text(), row.name_jp.text(), row.name_en.text()},
            {row.info.text(), row.info_jp.text(), row.info_en.text()}};
}

// The tank's description is built from stat cells instead of info columns: cells 10, 5 and 2 give
// the lines "Attack: 10", "Shells: 5" and "Reload: 2s". The cells are joined as text, so they
// appear just as the table writes them.
Texts TankTexts(const TankTableRow& row) {
    const std::string& power = row.power.text();
    const std::string& bullet = row.bullet.text();
    const std::string& reload = row.reloadspeed.text();
    return {{row.name.text(), row.name_jp.text(), row.name_en.text()},
            {"공격력: " + power + "\n포탄수: " + bullet + "\n재장전: " + reload + "초",
             "パワー: " + power + "\n装弾数: " + bullet + "\nリロード: " + reload + "秒",
             "Attack: " + power + "\nShells: " + bullet + "\nReload: " + reload + "s"}};
}

// The sprite of the first renderer of a set, or none.
engine::SpritePtr FirstSprite(const std::vector<engine::SpriteRenderer*>& renderers) {
    return !renderers.empty() && renderers.front() ? renderers.front()->sprite : nullptr;
}

// Sets one unit of size per bitmap pixel, which keeps the picture's proportions. Without a bitmap
// the old size stays.
void SizeToSprite(engine::UIImage& image) {
    engine::RectTransform* rect = image.GetComponent<engine::RectTransform>();
    if (!rect || !image.sprite || !image.sprite->bitmap) return;
    rect->size = {float(image.sprite->bitmap->width), float(image.sprite->bitmap->height)};
}

}  // namespace

void UpgradePopUp::OnEnable() {
    ShowPicture();
    ShowTexts();
}

void UpgradePopUp::ShowPicture() {
    if (!_tankImage) return;
    switch (_popUpType) {
        case PopUpType::Tank: {
            const ThankChanger* dresser = ThankChanger::Instance();
            // Leaves before the sprite is touched, so the previous picture stays when the shop's
            // tank image is absent.
            if (!dresser || !dresser->_upgrade) return;
            _tankImage->sprite = dresser->_upgrade->sprite;
            SizeToSprite(*_tankImage);
            return;
        }
        case PopUpType::Dummy:
            // Only the sprite changes here; the image keeps its present size, as SizeToSprite runs
            // for the tank alone. An empty renderer list gives a null sprite.
            if (const TargetChanger* dresser = TargetChanger::Instance())
                _tankImage->sprite = FirstSprite(dresser->_target);
            return;
        case PopUpType::Heli:
            if (const HeliChanger* dresser = HeliChanger::Instance())
                _tankImage->sprite = FirstSprite(dresser->_target);
            return;
    }
}

void UpgradePopUp::ShowTexts() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    Texts texts;
    switch (_popUpType) {
        case PopUpType::Tank: {
            const TankTableRow* row = RowAt<TankTable>(gm->_lvTank);
            if (!row) return;
            texts = TankTexts(*row);
            break;
        }
        case PopUpType::Dummy: {
            const DummyTableRow* row = RowAt<DummyTable>(gm->_lvDummy);
            if (!row) return;
            texts = Described(*row);
            break;
        }
        case PopUpType::Heli: {
            const HeliTableRow* row = RowAt<HeliTable>(gm->_lvHeli);
            if (!row) return;
            texts = Described(*row);
            break;
        }
        // A scene value outside the enum would otherwise reach TextChange with empty texts.
        default: return;
    }
    TankCommon::TextChange(_tankName, texts.name.kr, 0, texts.name.jp, kNameSize, texts.name.en, kNameSize);
    TankCommon::TextChange(_tankInfo, texts.info.kr, 0, texts.info.jp, kInfoSize, texts.info.en, kInfoSize);
}
