// Shared body of the eight data tables. A table is a scene-wide manager that loads
// its CSV text (file) when it is created and then answers lookups by column value.
// Cells stay text; readers convert them where they use them.
//
// A table class derives from CsvTable<Table, Row>, lists its columns in kColumns (name
// and Row field, in column order) and declares one Find_/FindAll_ pair per column with
// BARRAGE_TABLE_FIND. Column 0 is the key: Find_ on it goes through an index built at
// load time (cell text -> first row with it), which answers exactly what the scan
// would: the first row in table order whose cell equals the argument byte for byte.
//
// Load: the first row of the text is a header and is skipped whatever it holds; every
// later row must have at least as many cells as there are columns (extra cells are
// dropped). A short row, or a CSV error, stops the load there: the rows before it stay,
// IsLoaded() stays false and LoadError() names the file and line.
//
// Every load gets a number of its own (loadSerial(), counted over every load of the same
// table class in the process), so a reader that remembers a converted cell knows when the
// rows it came from were replaced, by another load or by another scene's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/CsvReader.h"
#include "engine/util/TextAsset.h"
#include "game/core/Singleton.h"
#include "game/core/TypeName.h"

// One column of a table: its name and the field of the row that holds it.
template <class Row>
struct CsvColumn {
    std::string_view name;
    std::string Row::*field;
};

template <class Table, class RowType>
class CsvTable : public Singleton<Table> {
public:
    using Row = RowType;

    engine::TextAsset file;  // the table's CSV text, set by the scene

    void Awake() override { Load(file); }

    // Replaces the rows with those of csv; true when every row loaded.
    bool Load(const engine::TextAsset& csv) {
        loadSerial_ = ++loads_;
        rowList_.clear();
        keyIndex_.clear();
        isLoaded_ = false;
        loadError_.clear();
        const std::string fileName = csv.name.empty() ? TypeName<Table>() : csv.name;
        engine::CsvResult parsed = engine::CsvReader::Parse(csv.text);
        for (size_t r = 1; r < parsed.rows.size(); ++r) {
            const engine::CsvRow& row = parsed.rows[r];
            if (row.cells.size() < Table::kColumns.size()) {
                return Fail(fileName, row.line,
                            "row has " + std::to_string(row.cells.size()) + " cells, " +
                                std::to_string(Table::kColumns.size()) + " expected");
            }
            Append(row.cells);
        }
        if (!parsed.ok) return Fail(fileName, parsed.errorLine, parsed.error);
        isLoaded_ = true;
        return true;
    }

    bool IsLoaded() const { return isLoaded_; }
    // Which load the rows come from; 0 before the first.
    uint64_t loadSerial() const { return loadSerial_; }
    const std::vector<Row>& GetRowList() const { return rowList_; }
    int32_t NumRows() const { return static_cast<int32_t>(rowList_.size()); }
    // The row at position i (from 0), or nullptr at or beyond NumRows() (or below 0).
    const Row* GetAt(int i) const {
        return i >= 0 && static_cast<size_t>(i) < rowList_.size() ? &rowList_[static_cast<size_t>(i)] : nullptr;
    }
    // Why the last load stopped, e.g. "TankTable.csv line 14: row has 9 cells, 12 expected";
    // empty after a complete load.
    const std::string& LoadError() const { return loadError_; }

    static std::vector<std::string_view> ColumnNames() {
        std::vector<std::string_view> names;
        names.reserve(Table::kColumns.size());
        for (const auto& column : Table::kColumns) names.push_back(column.name);
        return names;
    }

protected:
    const Row* FindFirst(std::string Row::*field, const std::string& find) const {
        if (field == KeyField()) {
            auto it = keyIndex_.find(find);
            return it == keyIndex_.end() ? nullptr : &rowList_[it->second];
        }
        for (const Row& row : rowList_)
            if (row.*field == find) return &row;
        return nullptr;
    }

    std::vector<const Row*> FindEvery(std::string Row::*field, const std::string& find) const {
        std::vector<const Row*> found;
        for (const Row& row : rowList_)
            if (row.*field == find) found.push_back(&row);
        return found;
    }

private:
    static std::string Row::*KeyField() { return Table::kColumns[0].field; }

    void Append(const std::vector<std::string>& cells) {
        Row row;
        for (size_t k = 0; k < Table::kColumns.size(); ++k) row.*(Table::kColumns[k].field) = cells[k];
        keyIndex_.emplace(row.*KeyField(), rowList_.size());  // keeps the first row of a key
        rowList_.push_back(std::move(row));
    }

    bool Fail(const std::string& fileName, int line, const std::string& what) {
        loadError_ = fileName + " line " + std::to_string(line) + ": " + what;
        engine::Log::Error(loadError_);
        return false;
    }

    std::vector<Row> rowList_;
    std::unordered_map<std::string, size_t> keyIndex_;
    bool isLoaded_ = false;
    std::string loadError_;
    uint64_t loadSerial_ = 0;
    static inline uint64_t loads_ = 0;
};

// Declares Find_<column> (first row whose cell equals find, or nullptr) and
// FindAll_<column> (every such row, in table order) inside a table class.
#define BARRAGE_TABLE_FIND(column)                                                   \
    const Row* Find_##column(const std::string& find) const {                        \
        return FindFirst(&Row::column, find);                                        \
    }                                                                                \
    std::vector<const Row*> FindAll_##column(const std::string& find) const {        \
        return FindEvery(&Row::column, find);                                        \
    }
