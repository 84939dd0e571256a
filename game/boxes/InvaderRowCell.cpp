#include "game/boxes/InvaderRowCell.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/data/TableCell.h"

template <class T>
std::optional<T> InvaderRowCell::Read(engine::Engine& engine, Field field, std::string_view) {
    return TableCell::As<T>(&DummyTable::Find_level, std::to_string(engine.store().GetInt("lv_dummy")), field);
}

template std::optional<int32_t> InvaderRowCell::Read<int32_t>(engine::Engine&, Field, std::string_view);
template std::optional<int64_t> InvaderRowCell::Read<int64_t>(engine::Engine&, Field, std::string_view);
template std::optional<uint64_t> InvaderRowCell::Read<uint64_t>(engine::Engine&, Field, std::string_view);
