#include "game/boxes/InvaderRowCell.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/data/RememberedCells.h"

namespace {

// GameManager's level, which loading brought into the table's range; the store's key
// only where no GameManager exists.
int32_t InvaderLevel(engine::Engine& engine) {
    if (const GameManager* gm = GameManager::InstanceIfAny()) return gm->_lvDummy;
    return engine.store().GetInt("lv_dummy");
}

}  // namespace

// Every box and pickup reads its amount as it appears: remembered for the level.
template <class T>
std::optional<T> InvaderRowCell::Read(engine::Engine& engine, Field field, std::string_view) {
    static RememberedCells<T, DummyTable> cells;
    return cells.At(field, InvaderLevel(engine));
}

template std::optional<int32_t> InvaderRowCell::Read<int32_t>(engine::Engine&, Field, std::string_view);
template std::optional<int64_t> InvaderRowCell::Read<int64_t>(engine::Engine&, Field, std::string_view);
template std::optional<uint64_t> InvaderRowCell::Read<uint64_t>(engine::Engine&, Field, std::string_view);
