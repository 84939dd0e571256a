// A text delivered with the game (a table's CSV text, for one). name is what errors
// call it, normally the file name ("TankTable.csv").
#pragma once

#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

// Reads the file at path whole, bytes unchanged; name becomes the file's name without
// its folder. Returns false (out untouched) when the file cannot be opened or read.
bool ReadTextAsset(const std::string& path, TextAsset& out);

}  // namespace engine
