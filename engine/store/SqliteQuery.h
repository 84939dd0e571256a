// One SQLite statement run from start to end, for the store's set-up, checks and
// transactions (the hot write path keeps its own prepared statement).
#pragma once

#include <sqlite3.h>

#include <string>

namespace engine {

class SqliteQuery {
public:
    SqliteQuery(sqlite3* db, const char* sql) : db_(db) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~SqliteQuery() { sqlite3_finalize(stmt_); }
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    // True while there is a row; after false, failed() tells an error from the end.
    bool Next() {
        if (!stmt_) return false;
        rc_ = sqlite3_step(stmt_);
        return rc_ == SQLITE_ROW;
    }
    bool failed() const { return rc_ != SQLITE_OK && rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    // SQLite's result code of the last step (or of the prepare when that failed).
    int code() const { return rc_; }
    std::string error() const { return sqlite3_errmsg(db_); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    int Int(int column) const { return sqlite3_column_int(stmt_, column); }
    int Type(int column) const { return sqlite3_column_type(stmt_, column); }
    sqlite3_int64 Int64(int column) const { return sqlite3_column_int64(stmt_, column); }
    sqlite3_value* Value(int column) const { return sqlite3_column_value(stmt_, column); }

    // Runs a statement that returns nothing of interest; SQLITE_OK or the failing code.
    static int Run(sqlite3* db, const char* sql) {
        SqliteQuery q(db, sql);
        while (q.Next()) {}
        return q.failed() ? q.code() : SQLITE_OK;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

}  // namespace engine
