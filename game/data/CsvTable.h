// Shared body of the eight data tables. A table is a scene-wide manager that loads
// its CSV text (file) when it is created; every cell is converted then, once, to the
// kinds its column is declared with, and rows are reached by level in constant time.
//
// A table class derives from CsvTable<Table, Row> and declares its columns once, in
// column order, in a static Columns(column) that calls column(name, &Row::field[, range])
// for each: the name is the CSV's, the field's type (TableValue) gives the kinds the game
// reads it as, the range (ColumnRange) what play needs. The loader and DataChecker both
// work from that list. Column 0 is the key (an IntCell): the level or index of the row.
//
// Load: the first row of the text is a header and is skipped whatever it holds; every
// later row must have at least as many cells as there are columns (extra cells are
// dropped). A short row, or a CSV error, stops the load there: the rows before it stay,
// IsLoaded() stays false and LoadError() names the file and line.
//
// Reads: Value(level, &Row::column) reads the scene's table (Table::Instance(), which logs
// a missing table); Read does the same on one table. A row is found by level when its key
// cell is the decimal text of that level ("12", never "012" or "+12"), the first such in
// table order. A missing row, or a cell that did not convert to the kind read, is a data
// error the delivered tables rule out (check-data tests them): every read of it logs,
// naming table, row and column, and yields nothing, so the caller keeps what it had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/CsvReader.h"
#include "engine/util/TextAsset.h"
#include "game/core/Singleton.h"
#include "game/core/TypeName.h"
#include "game/data/ColumnRange.h"
#include "game/data/TableColumn.h"
#include "game/data/TableValue.h"

template <class Table, class RowType>
class CsvTable : public Singleton<Table> {
public:
    using Row = RowType;

    // The kind a read of a TableValue<Ts...> column yields: T, or the column's only kind.
    template <class T, class... Ts>
    using ReadAs = std::conditional_t<std::is_void_v<T>, typename TableValue<Ts...>::Single, T>;

    engine::TextAsset file;  // the table's CSV text, set by the scene

    void Awake() override { Load(file); }

    // Replaces the rows with those of csv; true when every row loaded.
    bool Load(const engine::TextAsset& csv) {
        rowList_.clear();
        levelIndex_.clear();
        isLoaded_ = false;
        loadError_.clear();
        const std::string fileName = csv.name.empty() ? TypeName<Table>() : csv.name;
        engine::CsvResult parsed = engine::CsvReader::Parse(csv.text);
        const size_t columns = ColumnCount();
        for (size_t r = 1; r < parsed.rows.size(); ++r) {
            const engine::CsvRow& row = parsed.rows[r];
            if (row.cells.size() < columns) {
                return Fail(
                    fileName, row.line,
                    "row has " + std::to_string(row.cells.size()) + " cells, " + std::to_string(columns) + " expected");
            }
            Append(row.cells);
        }
        if (!parsed.ok) return Fail(fileName, parsed.errorLine, parsed.error);
        isLoaded_ = true;
        return true;
    }

    bool IsLoaded() const { return isLoaded_; }
    const std::vector<Row>& GetRowList() const { return rowList_; }
    int32_t NumRows() const { return static_cast<int32_t>(rowList_.size()); }
    // The row at position i (from 0), or nullptr at or beyond NumRows() (or below 0).
    const Row* GetAt(int i) const {
        return i >= 0 && static_cast<size_t>(i) < rowList_.size() ? &rowList_[static_cast<size_t>(i)] : nullptr;
    }
    // Why the last load stopped, e.g. "TankTable.csv line 14: row has 9 cells, 12 expected";
    // empty after a complete load.
    const std::string& LoadError() const { return loadError_; }

    // The row of a level (see Reads above), or nullptr.
    const Row* AtLevel(int32_t level) const {
        auto it = levelIndex_.find(level);
        return it == levelIndex_.end() ? nullptr : &rowList_[it->second];
    }

    // The cell of the row of `level` as T (needed only for a column read several ways);
    // nothing, logged, when the row is missing or the cell is not a T.
    template <class T = void, class... Ts>
    std::optional<ReadAs<T, Ts...>> Read(int32_t level, TableValue<Ts...> Row::*column) const {
        using V = ReadAs<T, Ts...>;
        const Row* row = RowFor(level, column);
        if (!row) return std::nullopt;
        const TableValue<Ts...>& cell = row->*column;
        const std::optional<V>& value = cell.template As<V>();
        if (!value) Fault(level, column, "\"" + cell.text() + "\" is not " + TableKind<V>::kName);
        return value;
    }

    // The text of the cell; nullptr, logged, when the row is missing.
    template <class Cell>
    const std::string* ReadText(int32_t level, Cell Row::*column) const {
        const Row* row = RowFor(level, column);
        return row ? &(row->*column).text() : nullptr;
    }

    // Read and ReadText on the scene's table; nothing when it is missing (logged).
    template <class T = void, class... Ts>
    static std::optional<ReadAs<T, Ts...>> Value(int32_t level, TableValue<Ts...> Row::*column) {
        const Table* table = Table::Instance();
        return table ? table->template Read<T>(level, column) : std::nullopt;
    }
    template <class Cell>
    static const std::string* Text(int32_t level, Cell Row::*column) {
        const Table* table = Table::Instance();
        return table ? table->ReadText(level, column) : nullptr;
    }
    // Rows of the scene's table (its highest level); 0 when the table is missing.
    static int32_t RowCount() {
        const Table* table = Table::Instance();
        return table ? table->NumRows() : 0;
    }

    // The columns as DataChecker checks them, in column order.
    static std::vector<TableColumn> ColumnList() {
        std::vector<TableColumn> list;
        Table::Columns([&list](std::string_view name, auto Row::*field, const ColumnRange& range = {}) {
            using Cell = std::remove_cvref_t<decltype(std::declval<const Row&>().*field)>;
            list.push_back(TableColumn::Of(name, std::type_identity<Cell>{}, range));
        });
        return list;
    }
    static std::vector<std::string_view> ColumnNames() {
        std::vector<std::string_view> names;
        for (const TableColumn& column : ColumnList()) names.push_back(column.name);
        return names;
    }
    static size_t ColumnCount() {
        size_t n = 0;
        Table::Columns([&n](std::string_view, auto Row::*, const ColumnRange& = {}) { ++n; });
        return n;
    }

protected:
    template <class Cell>
    const Row* FindFirst(Cell Row::*field, const std::string& find) const {
        for (const Row& row : rowList_)
            if ((row.*field).text() == find) return &row;
        return nullptr;
    }

    template <class Cell>
    std::vector<const Row*> FindEvery(Cell Row::*field, const std::string& find) const {
        std::vector<const Row*> found;
        for (const Row& row : rowList_)
            if ((row.*field).text() == find) found.push_back(&row);
        return found;
    }

private:
    template <class Cell>
    const Row* RowFor(int32_t level, Cell Row::*column) const {
        const Row* row = AtLevel(level);
        if (!row) Fault(level, column, "no such row");
        return row;
    }

    template <class Cell>
    static std::string_view ColumnName(Cell Row::*column) {
        std::string_view found = "?";
        Table::Columns([&](std::string_view name, auto Row::*field, const ColumnRange& = {}) {
            if constexpr (std::is_same_v<decltype(field), Cell Row::*>)
                if (field == column) found = name;
        });
        return found;
    }

    template <class Cell>
    static void Fault(int32_t level, Cell Row::*column, const std::string& what) {
        engine::Log::Error(TypeName<Table>() + " row " + std::to_string(level) + " column " +
                           std::string(ColumnName(column)) + ": " + what);
    }

    void Append(const std::vector<std::string>& cells) {
        Row row;
        const IntCell* key = nullptr;
        size_t k = 0;
        Table::Columns([&](std::string_view, auto Row::*field, const ColumnRange& = {}) {
            auto& cell = row.*field;
            cell.Set(cells[k]);
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(cell)>, IntCell>)
                if (k == 0) key = &cell;
            ++k;
        });
        // Only a key written as the game writes a level names one; the first row of a level wins.
        const std::optional<int32_t> level = key ? key->As() : std::nullopt;
        if (level && std::to_string(*level) == key->text()) levelIndex_.emplace(*level, rowList_.size());
        rowList_.push_back(std::move(row));
    }

    bool Fail(const std::string& fileName, int line, const std::string& what) {
        loadError_ = fileName + " line " + std::to_string(line) + ": " + what;
        engine::Log::Error(loadError_);
        return false;
    }

    std::vector<Row> rowList_;
    std::unordered_map<int32_t, size_t> levelIndex_;
    bool isLoaded_ = false;
    std::string loadError_;
};

// Declares Find_<column> (first row whose cell text equals find, or nullptr) and
// FindAll_<column> (every such row, in table order) inside a table class.
#define BARRAGE_TABLE_FIND(column)                                                                    \
    const Row* Find_##column(const std::string& find) const { return FindFirst(&Row::column, find); } \
    std::vector<const Row*> FindAll_##column(const std::string& find) const { return FindEvery(&Row::column, find); }
