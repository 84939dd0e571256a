// `barrage save export FILE` and `barrage save import FILE`: the save as JSON and back
// (SaveTransfer), on the default save or the one --save names.
//
// Export refuses to run while another copy of the game holds the save, and when the save
// cannot be read as it is; it writes FILE through a temporary file, so a failed export
// leaves no half file. Import checks the whole file and the game's tables first and
// refuses with the key and the reason, leaving the save untouched; it refuses while
// another copy of the game holds the save. An accepted file replaces the save in one
// transaction after a copy of the old save is kept beside it ("<save>.before-import-...");
// the save is then read back and compared with the file, so success is only claimed for
// what is really on disk.
#pragma once

#include <string>

#include "app/AppOptions.h"

class SaveCommand {
public:
    // Exit codes: 0 done, 1 refused or failed (the reason on stderr).
    static int Export(const AppOptions& options);
    static int Import(const AppOptions& options, const std::string& assetsDir);
};
