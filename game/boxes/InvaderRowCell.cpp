#include "game/boxes/InvaderRowCell.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/data/TableCell.h"

namespace {

std::string StoredLevel(engine::Engine& engine) { return std::to_string(engine.store().GetInt("lv_dummy")); }

}  // namespace

template <>
std::optional<int32_t> InvaderRowCell::Read<int32_t>(engine::Engine& engine, Field field, std::string_view) {
    return TableCell::Int32(&DummyTable::Find_level, StoredLevel(engine), field);
}

template <>
std::optional<int64_t> InvaderRowCell::Read<int64_t>(engine::Engine& engine, Field field, std::string_view) {
    return TableCell::Int64(&DummyTable::Find_level, StoredLevel(engine), field);
}

// Only the prize line reads a cell unsigned, so the conversion lives here.
template <>
std::optional<uint64_t> InvaderRowCell::Read<uint64_t>(engine::Engine& engine, Field field, std::string_view column) {
    const std::string level = StoredLevel(engine);
    const std::string* cell = TableCell::Text(&DummyTable::Find_level, level, field);
    if (!cell) return std::nullopt;
    uint64_t value = 0;
    const char* end = cell->data() + cell->size();
    auto [stop, ec] = std::from_chars(cell->data(), end, value);
    if (ec == std::errc() && stop == end) return value;
    engine::Log::Error("DummyTable row " + level + " column " + std::string(column) + ": \"" + *cell +
                       "\" is not an unsigned 64-bit integer");
    return std::nullopt;
}
