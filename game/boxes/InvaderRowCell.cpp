#include "game/boxes/InvaderRowCell.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/data/TableCell.h"

namespace {

// GameManager's level, which loading brought into the table's range; the store's key
// only where no GameManager exists.
int32_t InvaderLevel(engine::Engine& engine) {
    if (const GameManager* gm = GameManager::InstanceIfAny()) return gm->_lvDummy;
    return engine.store().GetInt("lv_dummy");
}

}  // namespace

template <class T>
std::optional<T> InvaderRowCell::Read(engine::Engine& engine, Field field, std::string_view) {
    return TableCell::As<T>(&DummyTable::Find_level, std::to_string(InvaderLevel(engine)), field);
}

template std::optional<int32_t> InvaderRowCell::Read<int32_t>(engine::Engine&, Field, std::string_view);
template std::optional<int64_t> InvaderRowCell::Read<int64_t>(engine::Engine&, Field, std::string_view);
template std::optional<uint64_t> InvaderRowCell::Read<uint64_t>(engine::Engine&, Field, std::string_view);
