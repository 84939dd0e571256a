/*
 * Writes the input as a save file in a temporary folder, opens it as a settings store, reads its
 * entries and writes one value. When the store reports that write as kept, a second open must
 * return it, or the process aborts.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

namespace fs = std::filesystem;

int SaveFile(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        engine::Log::SetQuiet(true);
        return fs::temp_directory_path() / ("barrage-fuzz-save-" + std::to_string(getpid()));
    }();
    // Files left by the previous input, backups included, must not affect this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path save = dir / "save.db";
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the store opens.
    std::ofstream(save, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::SettingsStore::Options options;
    options.backups = true;
    options.busyWaitMs = 0;
    bool kept = false;
    {
        engine::SettingsStore::OpenReport report;
        auto store = engine::SettingsStore::Open(save.string(), &report, options);
        for (const auto& entry : store->All()) store->GetString(entry.key);
        store->SetString("count_coin", "4242");
        kept = report.persistent && !store->writeFailing();
    }
    // Whatever the file held, a write the store took once it was open is there the next time.
    if (kept && engine::SettingsStore::Open(save.string(), nullptr, options)->GetString("count_coin") != "4242")
        std::abort();
    fs::remove_all(dir);
    return 0;
}

}  // namespace fuzz
