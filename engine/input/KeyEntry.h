// One thing the player typed: a run of text, a Backspace or an Enter. A frame's entries
// are kept in the order they were typed, so "abc" then Backspace leaves "ab" however
// fast they came (a frame holding both must not apply the deletion first).
#pragma once

#include <string>

namespace engine {

struct KeyEntry {
    enum class Kind { Text, Backspace, Enter };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8, for Kind::Text

    static KeyEntry Typed(std::string utf8) { return {Kind::Text, std::move(utf8)}; }
    static KeyEntry Of(Kind kind) { return {kind, {}}; }
    bool operator==(const KeyEntry&) const = default;
};

}  // namespace engine
