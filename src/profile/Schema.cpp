/*
 * Brings the tables and indexes of an SQLite file into line with a wanted `Schema`. For each table
 * `sync_table` compares the stored columns with the wanted ones and creates the table, adds
 * columns or rebuilds it. Indexes follow in a second transaction, once the tables are committed.
 * `sync_once` wraps such work so that it runs once per path in this process.
 */
#include "profile/Schema.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "core/Log.h"
#include "profile/Database.h"

namespace vorlane::common::profile {
namespace {

/// What has to agree between a stored column and a wanted one. The default's value need not: some are times.
struct Shape {
    std::string type;
    bool not_null;
    bool has_default;
    bool is_key;

    bool operator==(const Shape&) const = default;
};

using StoredColumns = std::map<std::string, Shape>;

struct SqlType {
    const char* name;
    const char* blank;
};

// The variant's index selects the entry, so a number, held as `int64_t` at index 0, gives INTEGER.
// A new alternative in `Value` needs its entry here at the same position.
SqlType type_of(const Column& column) {
    constexpr SqlType kTypes[] = {{"INTEGER", "0"}, {"TEXT", "''"}, {"BLOB", "x''"}};  // in the order of Value
    return kTypes[column.value.held.index()];
}

// `not_null` is fixed at true because `definition` declares each column NOT NULL; a stored column
// that admits NULL therefore differs and leads to a rebuild.
Shape shape_of(const Column& column) {
    return {type_of(column).name, true, column.default_value.has_value(), column.key != Column::Key::none};
}

std::string definition(const Column& column) {
    std::string text = identifier(column.name) + " " + type_of(column).name;
    if (column.key != Column::Key::none) text += " PRIMARY KEY";
    if (column.key == Column::Key::automatic) text += " AUTOINCREMENT";
    if (column.default_value) text += " DEFAULT " + std::to_string(*column.default_value);
    return text + " NOT NULL";
}

StoredColumns stored_columns(Database& database, const std::string& table) {
    StoredColumns columns;
    // The type is put in upper case so that a column declared as "integer" matches. `pk` is the
    // column's position in the key, counted from 1, and 0 outside it. A table that does not exist
    // yields no rows.
    const char* query = R"(SELECT name, upper(type), "notnull", dflt_value IS NOT NULL, pk FROM pragma_table_info(?))";
    for (const Cells& row : database.execute(query, {table})) {
        columns[row[0].bytes] = {row[1].bytes, row[2].integer != 0, row[3].integer != 0, row[4].integer != 0};
    }
    return columns;
}

// Takes its own copy of `stored`, since matched columns are extracted from it; what remains after
// the loop are the columns that the schema does not name.
bool can_reconcile(const Row& table, StoredColumns stored) {
    for (const Column& column : table.columns) {
        const auto found = stored.extract(column.name);
        // SQLite adds a NOT NULL column only if it has a default.
        if (found ? found.mapped() != shape_of(column) : !column.default_value) return false;
    }
    // Columns of another version may stay, unless our rows could not be inserted without them.
    return std::ranges::none_of(stored, [](const auto& entry) {
        const Shape& other = entry.second;
        return other.is_key || (other.not_null && !other.has_default);
    });
}

void create(Database& database, const std::string& name, const std::vector<Column>& columns) {
    std::string definitions;
    for (const Column& column : columns) append_item(definitions, definition(column));
    database.execute("CREATE TABLE " + identifier(name) + " (" + definitions + ")");
}

/// What a rebuilt row gets where the old one has nothing.
std::string filler(const Column& column) {
    // NULL in an INTEGER PRIMARY KEY makes SQLite choose the next key.
    if (column.key == Column::Key::automatic) return "NULL";
    return column.default_value ? std::to_string(*column.default_value) : type_of(column).blank;
}

// Copies the rows into a new table that then takes the old name. It relies on the caller's
// transaction: a failure at any step leaves the old table as it was. Columns that the schema does
// not name are not carried over, and the old table's indexes go with it, which is why indexes are
// synced after the tables.
void rebuild(Database& database, const Row& table, const StoredColumns& stored) {
    std::string sources;
    for (const Column& column : table.columns) {
        const std::string old_value = stored.contains(column.name) ? identifier(column.name) : "NULL";
        // The INSERT matches by position, so the sources follow the order in which `create` lists
        // the columns. A new INTEGER column without a default becomes `coalesce(NULL, 0)`; a
        // stored one keeps its value unless that is NULL.
        append_item(sources, "coalesce(" + old_value + ", " + filler(column) + ")");
    }
    const std::string name = identifier(table.table);
    create(database, "rebuilt", table.columns);
    database.execute("INSERT INTO rebuilt SELECT " + sources + " FROM " + name);
    database.execute("DROP TABLE " + name);
    database.execute("ALTER TABLE rebuilt RENAME TO " + name);
}

void sync_table(Database& database, const Row& table) {
    const StoredColumns stored = stored_columns(database, table.table);
    if (stored.empty()) return create(database, table.table, table.columns);
    if (!can_reconcile(table, stored)) return rebuild(database, table, stored);
    for (const Column& column : table.columns) {
        if (stored.contains(column.name)) continue;
        // Old rows read the default in the new column; `can_reconcile` has made sure that there is
        // one.
        database.execute("ALTER TABLE " + identifier(table.table) + " ADD COLUMN " + definition(column));
    }
}

void sync_index(Database& database, const Index& index) {
    std::string columns;
    for (const std::string& column : index.columns) append_item(columns, identifier(column));
    const std::string kind = index.unique ? "UNIQUE INDEX" : "INDEX";
    // An existing index is recognised by its name alone, so a change to its columns takes effect
    // only under a new name.
    database.execute("CREATE " + kind + " IF NOT EXISTS " + identifier(index.name) + " ON " + identifier(index.table) +
                     " (" + columns + ")");
}

class InitFlags {
public:
    std::once_flag& of(const std::string& path) {
        const std::lock_guard lock(init_flag_mutex_);
        // The reference outlives the lock: a map's nodes do not move and no entry is erased. The
        // flag is built in place, as it can be neither copied nor moved.
        return init_flags_[path];
    }

private:
    std::mutex init_flag_mutex_;
    std::map<std::string, std::once_flag> init_flags_;
};

}  // namespace

void sync_schema(const std::string& path, const Schema& schema) {
    Database database(path);
    database.transact([&] {
        for (const Row& table : schema.tables) sync_table(database, table);
    });
    // Apart from the tables, which are of use even when old rows stand in the way of a unique index.
    database.transact([&] {
        for (const Index& index : schema.indexes) sync_index(database, index);
    });
}

void sync_once(const std::string& path, const char* owner, const std::function<void()>& sync) {
    static InitFlags flags;
    // Callers with the same path wait until the first has finished; those with other paths do not,
    // because the map's lock covers only the lookup. Paths are compared as text.
    std::call_once(flags.of(path), [&] {
        // An exception that left `call_once` would keep the flag unset and make the next caller
        // try again, so it is caught inside.
        try {
            sync();
        } catch (const std::exception& failure) {
            log::error(true, " **** %s sync schema error: %s", owner, failure.what());
        }
    });
}

}  // namespace vorlane::common::profile
