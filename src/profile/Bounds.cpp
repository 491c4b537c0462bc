#include "profile/Bounds.h"

#include <sqlite3.h>

#include "profile/Database.h"

namespace vorlane::common::profile {
namespace {

// A query of ours over 10,000 profiles, more than a real catalogue holds, takes about 150,000 of SQLite's steps (13
// to 15 a row, a few for a row that it passes over) and some 40 ms. Five million steps are over 30 times that and take
// SQLite about 0.1 s. The deadline catches what the steps do not count, such as long values or a slow disk, and still
// leaves a busy machine 25 times the time of such a query.
constexpr int kStepsBetweenChecks = 1000;
constexpr int64_t kStepsPerStatement = 5'000'000;
constexpr auto kTimePerStatement = std::chrono::seconds(1);

struct Limit {
    int id;
    int value;
};

// Each with room for what our writers make. A record of a profile takes less than a kilobyte, with a path of at most
// 4 KB. So a query that sorts holds at most 10,001 rows of at most 64 KB, and only a file of some 650 MB can give it
// that many: a catalogue computes no values.
constexpr Limit kLimits[] = {
    {SQLITE_LIMIT_LENGTH, 64 << 10},      // a value, or a row
    {SQLITE_LIMIT_SQL_LENGTH, 64 << 10},  // ours take at most a few kilobytes
    {SQLITE_LIMIT_COLUMN, 128},           // our tables have at most 15
    {SQLITE_LIMIT_EXPR_DEPTH, 64},
    {SQLITE_LIMIT_COMPOUND_SELECT, 4},
    {SQLITE_LIMIT_VDBE_OP, 25'000},  // ours compile to a few hundred instructions
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 64},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 128},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

struct Setting {
    int option;
    int value;
};

constexpr Setting kSettings[] = {
    {SQLITE_DBCONFIG_DEFENSIVE, 1},
    {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
    // With both off, SQLite refuses to read a view and writes past a trigger as if it were not there.
    {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
    {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
};

void check(int status) {
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));
}

void run(sqlite3* connection, const char* statement) {
    check(sqlite3_exec(connection, statement, nullptr, nullptr, nullptr));
}

}  // namespace

std::string within_row_bound() { return " LIMIT " + std::to_string(kMaxRows + 1); }

void Budget::renew() {
    steps_ = kStepsPerStatement;
    deadline_ = std::chrono::steady_clock::now() + kTimePerStatement;
    spent_ = nullptr;
}

int Budget::check(void* budget) {
    Budget& self = *static_cast<Budget*>(budget);
    self.steps_ -= kStepsBetweenChecks;
    if (self.steps_ < 0) self.spent_ = "query ended: more work than any catalogue needs";
    if (std::chrono::steady_clock::now() > self.deadline_) self.spent_ = "query ended: it took longer than a second";
    return self.spent_ != nullptr;
}

void bound(sqlite3* connection, Budget& budget) {
    for (const Setting& setting : kSettings) {
        check(sqlite3_db_config(connection, setting.option, setting.value, static_cast<int*>(nullptr)));
    }
    for (const Limit& limit : kLimits) sqlite3_limit(connection, limit.id, limit.value);
    budget.renew();
    sqlite3_progress_handler(connection, kStepsBetweenChecks, &Budget::check, &budget);
    // In memory, the sorter and temporary tables grow no file. They hold no more than the budget of a statement lets
    // it gather, and a sorted list no more than the rows that it may yield.
    run(connection, "PRAGMA temp_store = MEMORY");
    run(connection, "PRAGMA cell_size_check = ON");
}

// A column's default comes back whole for every row stored before the column was added, so that a long one, written
// once, may make each of a query's rows as large as SQLite allows. Our writers give only numbers; SQLite computes no
// function for such rows.
const char kForeignObjects[] = R"(
    SELECT CASE WHEN type NOT IN ('table', 'index') THEN type WHEN rootpage = 0 THEN 'virtual table'
                WHEN EXISTS (SELECT 1 FROM pragma_table_xinfo(object.name) WHERE hidden > 1)
                    THEN 'table with computed columns'
                ELSE 'table with long defaults' END, name
    FROM sqlite_schema object
    WHERE type NOT IN ('table', 'index') OR
          (type = 'table' AND (rootpage = 0 OR EXISTS (SELECT 1 FROM pragma_table_xinfo(object.name)
                                                       WHERE hidden > 1 OR length(dflt_value) > 32)))
    LIMIT 1)";

}  // namespace vorlane::common::profile
