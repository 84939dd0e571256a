/*
 * Opens connections with their defences on, judges whether a schema is the game's, and carries
 * rows from a rejected file to a clean one. Foreign compares the schema entry by entry, and Empty
 * tells a new file from a finished one, since Foreign accepts both. ReadRows takes rows as data
 * from a table Foreign may have refused, and WriteRows inserts them elsewhere in one transaction.
 * The functions share no state beyond the connection passed in.
 */
#include "engine/store/SaveSchema.h"

#include "engine/store/SqliteQuery.h"

namespace engine {

namespace {

// The name SQLite gives the automatic index behind the TEXT primary key of prefs.
constexpr const char* kPrimaryKeyIndex = "sqlite_autoindex_prefs_1";

}  // namespace

int SaveSchema::Open(const std::string& name, int flags, sqlite3** db) {
    // SQLite reads the file lazily, so hardening right after the open still precedes the parsing
    // of its schema.
    const int rc = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
    if (rc == SQLITE_OK) Harden(*db);
    return rc;
}

void SaveSchema::Harden(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

std::string SaveSchema::Foreign(sqlite3* db, int* code) {
    *code = SQLITE_OK;
    SqliteQuery q(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema");
    bool table = false, index = false;
    std::string foreign;
    while (q.Next()) {
        const std::string type = q.Text(0), name = q.Text(1), owner = q.Text(2);
        // The SQL text must match kCreateTable exactly; a prefs table with even different spacing
        // is foreign.
        if (type == "table" && name == "prefs" && q.Text(3) == kCreateTable && !table) {
            // SQLite stores no SQL for an automatic index, so a NULL there tells it from one made
            // by CREATE INDEX.
            table = true;
        } else if (type == "index" && name == kPrimaryKeyIndex && owner == "prefs" && q.Type(3) == SQLITE_NULL &&
                   !index) {
            index = true;
        } else if (foreign.empty()) {
            foreign = type + " " + name + (name == "prefs" && type == "table" ? " of another shape" : "");
        }
    }
    // Checked before the flags, which mean nothing if the loop ended early on an error.
    if (q.failed()) {
        *code = q.code();
        return "cannot be read";
    }
    if (!foreign.empty()) return "holds " + foreign;
    // Both present is the game's schema and both absent is a new file; just one of them is
    // neither.
    if (table != index) return table ? "has no index of the prefs key" : "has no prefs table";
    return {};
}

// A failed query also answers false, so an unreadable file is not taken for a new one.
bool SaveSchema::Empty(sqlite3* db) {
    SqliteQuery q(db, "SELECT count(*) FROM sqlite_schema");
    return q.Next() && q.Int(0) == 0;
}

bool SaveSchema::ReadRows(sqlite3* db, std::vector<Row>* rows) {
    {
        SqliteQuery plain(db,
                          "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs' "
                          "AND sql NOT LIKE 'CREATE VIRTUAL%'");
        if (!plain.Next() || plain.Int(0) != 1) return false;
    }
    {
        // Generated columns are computed as they are read: nothing of the file's may run.
        SqliteQuery columns(db, "PRAGMA table_xinfo(prefs)");
        int found = 0;
        while (columns.Next()) {
            // Column 6 is "hidden": nonzero for generated columns and hidden ones of virtual
            // tables.
            if (columns.Int(6) != 0) return false;
            const std::string name = columns.Text(1);
            found += name == "key" || name == "kind" || name == "value";
        }
        if (columns.failed() || found != 3) return false;
    }
    SqliteQuery q(db, "SELECT key, kind, value FROM prefs");
    while (q.Next()) {
        Row row;
        row.key = q.Text(0);
        row.kind = q.Text(1);
        // The column's value lasts only until the next step, so the row owns a duplicate.
        row.value.reset(sqlite3_value_dup(q.Value(2)));
        rows->push_back(std::move(row));
    }
    // After a read error the rows gathered so far stay in *rows.
    return !q.failed();
}

int SaveSchema::WriteRows(sqlite3* db, const std::vector<Row>& rows) {
    // IMMEDIATE takes the write lock now, so a busy database fails before any insert.
    if (SqliteQuery::Run(db, "BEGIN IMMEDIATE") != SQLITE_OK) return -1;
    int written = 0;
    {
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(insert);
            SqliteQuery::Run(db, "ROLLBACK");
            return -1;
        }
        for (const Row& row : rows) {
            sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, row.kind.data(), static_cast<int>(row.kind.size()), SQLITE_STATIC);
            sqlite3_bind_value(insert, 3, row.value.get());
            const int rc = sqlite3_step(insert);
            sqlite3_reset(insert);
            if (rc != SQLITE_DONE) {
                written = -1;
                break;
            }
            // An ignored row adds 0: three rows with one repeated key give 2.
            written += sqlite3_changes(db);
        }
        sqlite3_finalize(insert);
    }
    // A failed COMMIT can leave the transaction open, so it is rolled back too.
    if (written < 0 || SqliteQuery::Run(db, "COMMIT") != SQLITE_OK) {
        SqliteQuery::Run(db, "ROLLBACK");
        return -1;
    }
    return written;
}

}  // namespace engine
