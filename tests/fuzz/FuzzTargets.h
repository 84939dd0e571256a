// The fuzz targets: each takes one input of any bytes and must neither crash, nor trip a
// sanitizer, nor break the property it checks (abort() on a broken property, so the
// fuzzer keeps the input). Built two ways: with libFuzzer (clang, -DBARRAGE_FUZZ=ON, one
// binary per target through FuzzEntry.cpp) for fuzzing, and into fuzz_replay (any
// compiler) that runs the kept cases of tests/fuzz/corpus as an ordinary test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// CSV text read as each of the eight tables (the first byte picks which), loaded by the
// table and checked by check-data's rules.
int CsvTables(const uint8_t* data, size_t size);
// A script for `barrage run`, played on a fresh game in memory (from the game scene, past
// the splash) for at most 300 frames.
int Script(const uint8_t* data, size_t size);
// Stored rest times: the decimal text decoded, and any 64-bit moment and offset through the
// stored form and back.
int StoredTime(const uint8_t* data, size_t size);
// A JSON file for `save import`: checked, and when accepted imported, exported and checked
// again (an accepted file must survive the round trip).
int SaveImport(const uint8_t* data, size_t size);

// A save file of any bytes, opened by the store as the game opens it (backups on): no crash,
// and a write the store took once it was open is there when it opens again.
int SaveFile(const uint8_t* data, size_t size);

// The target of a name ("csv_tables", "script", "stored_time", "save_import", "save_file"), or null.
using Target = int (*)(const uint8_t*, size_t);
Target Find(std::string_view name);

}  // namespace fuzz
