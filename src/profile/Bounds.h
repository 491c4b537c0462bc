#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

struct sqlite3;

namespace vorlane::common::profile {

/// The most rows that one query yields. A real catalogue holds a few thousand profiles; this leaves room for
/// several times as many.
constexpr size_t kMaxRows = 10'000;

/// Ends a query that sorts its rows: with it SQLite keeps only the rows that a query may yield, not all that it sorts.
std::string within_row_bound();

/// What one statement may still spend, asked by SQLite as it runs.
class Budget {
public:
    /// Gives the next statement its whole budget.
    void renew();

    /// Why SQLite ended the statement, or null when it did not.
    const char* spent() const { return spent_; }

    /// The progress handler of a connection, for a `Budget`.
    static int check(void* budget);

private:
    int64_t steps_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    const char* spent_ = nullptr;
};

/// Bounds a new connection to a file that another program wrote, whatever it holds: the budget of each statement,
/// the sizes of what a statement may make, and temporary storage in memory. Views and triggers are switched off.
/// Only this connection changes: the host may use SQLite too.
void bound(sqlite3* connection, Budget& budget);

/// A statement whose first row, if any, names what the file holds and no catalogue does: a view, a trigger, a
/// virtual table, computed columns, or a long default. Its writers make none of these, and each
/// would let a small file run code or make large values.
extern const char kForeignObjects[];

}  // namespace vorlane::common::profile
