/*
 * Turns a settings store into JSON text, and turns such text back into entries that are checked
 * and then written over a store. Check goes from the cheapest test to the dearest: size, bracket
 * depth, parse, outer shape, each entry, then the required keys. Its entries come back together
 * with an error text, and an empty error is the mark of acceptance. Import tests nothing itself,
 * so it must be given the entries of a Checked whose ok() is true.
 */
#include "game/save/SaveTransfer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <set>

#include "game/save/SaveRules.h"

namespace {

using Entry = engine::SettingsStore::Entry;
using Kind = engine::SettingsStore::Kind;
using nlohmann::json;

// JSON text of a value; bytes that are not UTF-8 (a damaged save's string) become U+FFFD
// rather than throwing.
std::string Text(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// A value for a refusal message: short numbers, words and texts as written, anything else by
// its kind and size, so no message ever serialises a whole value of a hostile file.
std::string Brief(const json& j) {
    if (j.is_object()) return "an object of " + std::to_string(j.size()) + " members";
    if (j.is_array()) return "a list of " + std::to_string(j.size()) + " items";
    // Text keeps the quotes of a JSON string, so the message tells the text "12" from the number
    // 12.
    return SaveRules::Shown(Text(j));
}

// How deep the brackets of text go, outside strings; stops counting once past limit.
int Depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Brackets inside a string do not nest. The escaped flag keeps a \" from ending the string
        // early, which would make the rest of it count as structure.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit settles the answer: with limit 8 the ninth open bracket
            // returns 9, and the rest of the text is not read.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            // A stray closer can take depth below zero. The parser gives up at that same
            // character, so the lower count after it does not matter.
            --depth;
        }
    }
    return deepest;
}

const char* KindName(Kind kind) { return kind == Kind::Int ? "int" : "string"; }

json EntryJson(const Entry& e) {
    json j = {{"key", e.key}, {"kind", KindName(e.kind)}};
    if (e.kind == Kind::Int)
        j["value"] = e.intValue;
    else
        j["value"] = e.stringValue;
    return j;
}

// One entry of "keys" as the store would hold it, or why it cannot be one. The key is
// already known to be a string.
std::string ReadEntry(const json& j, Entry& e) {
    for (const auto& [member, value] : j.items())
        if (member != "key" && member != "kind" && member != "value")
            return "unknown member \"" + SaveRules::Shown(member) + "\"";
    // contains has to come first: operator[] on a const json is undefined for a member that is
    // absent.
    if (!j.contains("kind") || !j["kind"].is_string()) return "no \"kind\" (\"int\" or \"string\")";
    if (!j.contains("value")) return "no \"value\"";
    const std::string kind = j["kind"].get<std::string>();
    const json& value = j["value"];
    if (kind == "int") {
        e.kind = Kind::Int;
        // 1.0 is refused here too, and so is a number too large for 64 bits, which the parser
        // keeps as floating point.
        if (!value.is_number_integer()) return "value " + Brief(value) + " is not an integer";
        // JSON keeps a non-negative integer unsigned and a negative one signed.
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min();
        // 2147483647 passes and 2147483648 does not. Reading both signs as int64_t would turn
        // 18446744073709551615 into -1 and let it through.
        if (!fits) return "value " + Brief(value) + " is not a 32-bit integer";
        e.intValue = int32_t(value.get<int64_t>());
        return {};
    }
    if (kind == "string") {
        e.kind = Kind::String;
        if (!value.is_string()) return "value " + Brief(value) + " is not a string";
        e.stringValue = value.get<std::string>();
        return {};
    }
    return "kind \"" + SaveRules::Shown(kind) + "\" is neither \"int\" nor \"string\"";
}

// Entries already collected are dropped with a refusal, so a caller cannot pick up half a file.
// The error must not be empty, or ok() would read it as accepted.
SaveTransfer::Checked Refuse(std::string error) { return {{}, std::move(error)}; }

}  // namespace

std::string SaveTransfer::Export(const engine::SettingsStore& store) {
    std::string out = "{\"game\": \"barrage\", \"save\": " + std::to_string(kFormat) + ", \"keys\": [";
    const std::vector<Entry> all = store.All();
    for (size_t i = 0; i < all.size(); ++i) out += (i ? ",\n  " : "\n  ") + Text(EntryJson(all[i]));
    return out + "\n]}\n";
}

SaveTransfer::Checked SaveTransfer::Check(std::string_view text, const SaveRules& rules) {
    if (text.size() > kMaxBytes)
        return Refuse("larger than 1 MB (" + std::to_string(text.size()) + " bytes; the game's export is a few KB)");
    if (Depth(text, kMaxDepth) > kMaxDepth)
        return Refuse("nested deeper than " + std::to_string(kMaxDepth) + " levels (the game's export has 3)");
    // The last argument turns exceptions off: bad text gives a discarded value, tested next.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return Refuse("not JSON (or cut short)");
    // The object test guards value(), which throws on other types. An absent member reads as null
    // and so differs from the expected one.
    if (!doc.is_object() || doc.value("game", json()) != "barrage")
        return Refuse("not a Barrage save (no \"game\": \"barrage\")");
    if (doc.value("save", json()) != kFormat)
        return Refuse("\"save\" is not " + std::to_string(kFormat) + ", the only format this game reads");
    for (const auto& [member, value] : doc.items())
        if (member != "game" && member != "save" && member != "keys")
            return Refuse("unknown member \"" + SaveRules::Shown(member) + "\"");
    if (!doc.contains("keys") || !doc["keys"].is_array()) return Refuse("no \"keys\" list");

    Checked checked;
    std::set<std::string> seen;
    for (const json& item : doc["keys"]) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string())
            return Refuse("an item of \"keys\" has no \"key\" text: " + Brief(item));
        Entry e;
        e.key = item["key"].get<std::string>();
        const std::string name = SaveRules::Shown(e.key);
        // seen holds its own copy of the key, because e is moved away below and the required keys
        // are looked up in seen afterwards.
        if (!seen.insert(e.key).second) return Refuse(name + ": listed twice");
        if (std::string why = ReadEntry(item, e); !why.empty()) return Refuse(name + ": " + why);
        if (std::optional<std::string> why = rules.Check(e)) return Refuse(name + ": " + *why);
        checked.entries.push_back(std::move(e));
    }
    for (const std::string& key : rules.Required())
        if (!seen.count(key)) return Refuse(key + ": missing (a set-up save holds every first-run key)");
    return checked;
}

void SaveTransfer::Import(engine::SettingsStore& store, const std::vector<Entry>& entries) {
    std::set<std::string> inFile;
    for (const Entry& e : entries) inFile.insert(e.key);
    // Lives to the end of the function, so the clearing and the writing belong to the same
    // transaction.
    engine::SettingsStore::Transaction transaction(store);
    for (const Entry& old : store.All()) {
        if (inFile.count(old.key)) continue;
        if (old.kind == Kind::Int)
            store.SetInt(old.key, 0);
        else
            store.SetString(old.key, "");
    }
    for (const Entry& e : entries) {
        if (e.kind == Kind::Int)
            store.SetInt(e.key, e.intValue);
        else
            store.SetString(e.key, e.stringValue);
    }
}
