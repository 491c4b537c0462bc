#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/Bounds.h"
#include "profile/Table.h"

namespace SQLite {
class Database;
}

namespace vorlane::common::profile {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a query's result, read both ways: SQLite lets any column hold any type.
struct Cell {
    int64_t integer;
    std::string bytes;
};

using Cells = std::vector<Cell>;

/// A connection to an SQLite file, which is made when it is missing. Every failure throws `DatabaseError`, a locked
/// file at once: a host's thread must not wait for another process. Whatever the file holds, a statement ends within
/// its budget and yields at most `kMaxRows` rows, or fails; a file that holds more than tables and indexes is refused.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();

    /// Runs one statement with the values bound to its "?" marks and returns the rows that it yields.
    std::vector<Cells> execute(const std::string& statement, const std::vector<Value>& values = {});

    /// `verb` is "INSERT" or one of its kin, such as "REPLACE".
    void store(const Row& row, const std::string& verb = "INSERT");

    /// Keeps all that `work` writes or, when it throws, nothing. Transactions may nest.
    void transact(const std::function<void()>& work);

private:
    std::unique_ptr<Budget> budget_;  // where SQLite finds it, whatever becomes of this object
    std::unique_ptr<SQLite::Database> connection_;
};

/// A table's or column's name as a statement spells it; "index" is a keyword.
std::string identifier(const std::string& name);

/// Adds an item to a list separated by commas.
void append_item(std::string& list, const std::string& item);

}  // namespace vorlane::common::profile
