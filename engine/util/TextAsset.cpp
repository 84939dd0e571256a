/*
 * Loads a regular file into memory whole and fills the caller's asset only after every check has
 * passed.
 */
#include "engine/util/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

bool ReadTextAsset(const std::string& path, TextAsset& out) {
    std::error_code ec;
    // With the error_code form a missing or unreachable path gives false instead of an exception.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    out.name = std::filesystem::path(path).filename().string();
    out.text = std::move(text);
    return true;
}

}  // namespace engine
