/*
 * Matches a target name exactly against a fixed list; a new target needs its own line in Find.
 */
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

Target Find(std::string_view name) {
    if (name == "csv_tables") return &CsvTables;
    if (name == "script") return &Script;
    if (name == "stored_time") return &StoredTime;
    if (name == "save_import") return &SaveImport;
    if (name == "save_file") return &SaveFile;
    return nullptr;
}

}  // namespace fuzz
