// libFuzzer's entry for one target; BARRAGE_FUZZ_TARGET names it (fuzz::CsvTables, ...).
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return BARRAGE_FUZZ_TARGET(data, size); }
