// A save as a JSON file, for `barrage save export` and `save import`:
//
//   {"game": "barrage", "save": 1, "keys": [
//     {"key": "adsexp", "kind": "int", "value": 0},
//     {"key": "count_coin", "kind": "string", "value": "1250"},
//     ...]}
//
// Export writes every key of the store with its kind and value, one key a line, sorted.
// Import reads such a file and checks all of it before anything is written: the shape
// above, every key known and listed once, every value of its key's kind and within its
// range (SaveRules), and every key of a set-up save present. The first fault refuses the
// whole file, naming the key and the reason; a message quotes a value only when it is short. An accepted file then
// replaces the save in one transaction: its keys are written, and a key of the store that the file lacks is written as
// never set (0 or ""), which the game reads exactly as a missing key (the store has no delete), so the save reads as
// the file says and nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

class SaveRules;

class SaveTransfer {
public:
    static constexpr int kFormat = 1;  // the "save" member: the file format's version
    // The game's export is about 7 KB, three levels deep: a file beyond these bounds is refused
    // before it is parsed (a hostile file must not take the memory, the time or the stack).
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr int kMaxDepth = 8;

    struct Checked {
        std::vector<engine::SettingsStore::Entry> entries;  // in file order; empty when refused
        std::string error;                                  // "lv_tank: 999 is out of range ..."; empty when accepted
        bool ok() const { return error.empty(); }
    };

    static std::string Export(const engine::SettingsStore& store);
    static Checked Check(std::string_view json, const SaveRules& rules);
    // Writes checked entries over the store in one transaction (see above).
    static void Import(engine::SettingsStore& store, const std::vector<engine::SettingsStore::Entry>& entries);
};
