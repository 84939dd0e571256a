// What a save file may hold, and how every connection to one is opened. A save is data,
// never code: a file shared between players could carry triggers, views, CHECKs or other
// tables that would run against the player (discard writes, reset values, stall each
// write). Every connection is hardened (defensive mode, schema not trusted, no triggers, no
// views), and a file is accepted only when its schema is exactly the game's: the prefs
// table and the index of its primary key. From any other file the rows of a plain prefs
// table can still be read as data, to carry them into a clean file.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SaveSchema {
public:
    static constexpr const char* kCreateTable =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','string')), value)";

    // One row of a prefs table, its cells as SQLite holds them.
    struct Row {
        std::string key, kind;
        std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)> value{nullptr, sqlite3_value_free};
    };

    // sqlite3_open_v2 with the defences set before the first read; *db is set even on a
    // failure (SQLite's rule), for its message.
    static int Open(const std::string& name, int flags, sqlite3** db);
    static void Harden(sqlite3* db);

    // Empty when the schema is exactly the game's or the file has no schema at all (a new
    // file); else what is foreign, in words. *code is SQLite's answer when the schema cannot
    // be read (SQLITE_OK otherwise).
    static std::string Foreign(sqlite3* db, int* code);
    // True when sqlite_schema is empty.
    static bool Empty(sqlite3* db);
    // The rows of prefs when it is a plain table with key, kind and value columns (no
    // generated column, not virtual); false when there is no such table or it cannot be read.
    static bool ReadRows(sqlite3* db, std::vector<Row>* rows);
    // Inserts rows into the game's own prefs table of db (rows of a kind the game does not
    // know, or a key seen before, are left out); the number written, or -1 on a failure.
    static int WriteRows(sqlite3* db, const std::vector<Row>& rows);
};

}  // namespace engine
