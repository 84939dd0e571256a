#include "app/SaveCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/GameRuntime.h"
#include "app/SaveNotice.h"
#include "app/SavePath.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/util/TextAsset.h"
#include "game/save/SaveRules.h"
#include "game/save/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using Store = engine::SettingsStore;
using Problem = Store::Problem;

// Returns the exit code, so that a caller can tell the reason and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "barrage: " << message << "\n";
    return 1;
}

bool InMemory(const std::string& path) { return path == ":memory:"; }

// The store, or null with the reason told when the command cannot use it.
std::unique_ptr<Store> OpenSave(const std::string& path, const std::string& action, bool allowDamaged) {
    Store::OpenReport report;
    std::unique_ptr<Store> store = Store::Open(path, &report, Store::Options{});
    switch (report.problem) {
        case Problem::None:
        case Problem::Missing:  // only with backups, which the commands leave to the game
        case Problem::Older: return store;
        case Problem::SecondCopy:
            Fail(path + ": another copy of the game has this save open; close it, then " + action + " again");
            return nullptr;
        case Problem::Damaged:
            std::cerr << "barrage: " << SaveNotice::ForOpen(report, true).en << "\n";
            if (allowDamaged) return store;
            return nullptr;
        case Problem::ReadOnly:
            if (action == "export") return store;
            [[fallthrough]];
        default: Fail(path + ": " + SaveNotice::ForOpen(report, true).en); return nullptr;
    }
}

// At most one byte past SaveTransfer's limit: a larger file (or an endless one, a device)
// is refused by the check without ever being held in memory whole.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.resize(SaveTransfer::kMaxBytes + 1);
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    return !in.bad();
}

// Through a temporary file beside it, so FILE is either the whole export or as it was.
bool WriteFile(const std::string& path, const std::string& text, std::string* error) {
    // In the same folder, and so normally on the same filesystem, which rename needs to replace
    // the target in one step.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may not have reached the file yet; flushing first lets a full disk show in
        // the test below. The block then closes the stream before the rename.
        out.flush();
        if (!out) {
            *error = "cannot write " + temp;
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        *error = "cannot replace " + path + ": " + ec.message();
        // Reuses ec, so the message above has to be built before this call.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // False on an error too, as when the export file does not exist yet, so a new file name
    // passes.
    return fs::equivalent(a, b, ec);
}

// A file that lives beside the save and belongs to it: SQLite's journal files, the game's
// lock, the backups and the copies kept for the player. Writing an export there would be lost
// when the store closes (-wal) or would replace what the save relies on.
bool BelongsToSave(const std::string& save, const std::string& file) {
    std::error_code ec;
    const fs::path s = fs::weakly_canonical(fs::absolute(save, ec), ec);
    const fs::path f = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (s.parent_path() != f.parent_path()) return false;
    const std::string base = s.filename().string(), name = f.filename().string();
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lock"})
        if (name == base + suffix) return true;
    for (const char* word : {".backup-", ".broken-", ".before-"})
        if (name.rfind(base + word, 0) == 0) return true;
    return false;
}

// True when the save holds exactly the file's entries (a key the file lacks reads as never set).
bool HoldsExactly(const Store& store, const std::vector<Store::Entry>& entries) {
    size_t matched = 0;
    for (const Store::Entry& e : entries) {
        const bool same = e.kind == Store::Kind::Int ? store.HasKey(e.key) && store.GetInt(e.key) == e.intValue
                                                     : store.GetString(e.key) == e.stringValue;
        if (!same) return false;
        ++matched;
    }
    for (const Store::Entry& e : store.All()) {
        const bool unset = e.kind == Store::Kind::Int ? e.intValue == 0 : e.stringValue.empty();
        const bool listed =
            std::any_of(entries.begin(), entries.end(), [&](const Store::Entry& f) { return f.key == e.key; });
        if (!listed && !unset) return false;
    }
    return matched == entries.size();
}

}  // namespace

int SaveCommand::Export(const AppOptions& o) {
    engine::Log::SetQuiet(true);  // standard output says what was done; errors still reach stderr
    const std::string path = SavePath::For(o);
    std::error_code ec;
    if (!InMemory(path) && !fs::exists(path, ec)) return Fail(path + ": no save there (nothing to export)");
    if (!InMemory(path) && SameFile(path, o.saveFile))
        return Fail(o.saveFile + " is the save itself; name another file");
    if (!InMemory(path) && BelongsToSave(path, o.saveFile))
        return Fail(o.saveFile + " belongs to the save (its journal, its lock or a backup); name another file");
    std::unique_ptr<Store> store = OpenSave(path, "export", false);
    if (!store) return 1;
    std::string error;
    if (!WriteFile(o.saveFile, SaveTransfer::Export(*store), &error)) return Fail(error);
    std::cout << "barrage: exported " << store->All().size() << " keys of " << path << " to " << o.saveFile << "\n";
    return 0;
}

int SaveCommand::Import(const AppOptions& o, const std::string& assetsDir) {
    engine::Log::SetQuiet(true);
    std::string text;
    // The file, the tables and the entries are all checked before the save is opened, so a failure
    // up to that point cannot touch it.
    if (!ReadFile(o.saveFile, text)) return Fail("cannot read " + o.saveFile);
    std::map<std::string, engine::TextAsset> tables;
    std::vector<std::string> faults;
    if (!GameRuntime::ReadTables(assetsDir + "/tables", tables, &faults)) {
        for (const std::string& f : faults) std::cerr << f << "\n";
        return Fail("the game's tables are broken; nothing imported");
    }
    const SaveTransfer::Checked checked = SaveTransfer::Check(text, SaveRules::ForTables(tables));
    if (!checked.ok()) return Fail(o.saveFile + ": " + checked.error + "; the save is untouched");

    const std::string path = SavePath::For(o);
    std::string kept;
    {
        std::unique_ptr<Store> store = OpenSave(path, "import", true);
        if (!store) return Fail("nothing imported; the save is untouched");
        // The copy has to come before Import changes the store; an empty store has nothing worth
        // keeping.
        if (!store->empty()) kept = store->KeepCopy("before-import");
        SaveTransfer::Import(*store, checked.entries);
    }  // closing the store writes what is still waiting, one last try
    // The block above has closed its store, so this second open shows what reached the file. A
    // save in memory is gone with its store and cannot be read back.
    if (!InMemory(path)) {
        std::unique_ptr<Store> check = OpenSave(path, "import", false);
        if (!check || !HoldsExactly(*check, checked.entries))
            return Fail(path + ": the import could not be written; the save holds what it held before");
    }
    std::cout << "barrage: imported " << checked.entries.size() << " keys from " << o.saveFile << " into " << path;
    if (!kept.empty()) std::cout << "; the previous save is kept as " << kept;
    std::cout << "\n";
    return 0;
}
