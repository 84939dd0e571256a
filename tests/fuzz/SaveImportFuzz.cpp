/*
 * Fuzzes the save import with a round trip. The input is checked against rules built from the
 * shipped tables; a rejected input ends the run normally, while an accepted one is imported into
 * an empty store, exported and checked again.
 */
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/util/TextAsset.h"
#include "game/save/SaveRules.h"
#include "game/save/SaveTransfer.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

int SaveImport(const uint8_t* data, size_t size) {
    // Built at the first call and shared by later ones; the log is silenced in the same step.
    static const SaveRules rules = [] {
        engine::Log::SetQuiet(true);
        std::map<std::string, engine::TextAsset> tables;
        for (const char* name : {"AchievementTable", "AdLevelTable", "BossTable", "CardTable", "DummyTable",
                                 "HeliTable", "SkillTable", "TankTable"})
            engine::ReadTextAsset(std::string(BARRAGE_ASSETS) + "/tables/" + name + ".csv", tables[name]);
        return SaveRules::ForTables(tables);
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SaveTransfer::Checked checked = SaveTransfer::Check(text, rules);
    if (!checked.ok()) return 0;
    auto store = engine::SettingsStore::Open(":memory:");
    SaveTransfer::Import(*store, checked.entries);
    // What was accepted and written must export to a file that is accepted again, whole.
    const SaveTransfer::Checked again = SaveTransfer::Check(SaveTransfer::Export(*store), rules);
    // Comparing the counts catches an entry dropped or added on the way.
    if (!again.ok() || again.entries.size() != checked.entries.size()) std::abort();
    return 0;
}

}  // namespace fuzz
