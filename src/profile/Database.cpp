/*
 * Runs SQL on one SQLite connection under a `Budget` and reports failures as `DatabaseError`. The
 * constructor bounds the connection before its first statement, then refuses a file with foreign
 * objects. `store` and `transact` build on `execute`, which renews the budget for each statement.
 */
#include "profile/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "core/Error.h"

namespace vorlane::common::profile {
namespace {

struct Binder {
    SQLite::Statement& statement;
    int position;

    void operator()(const auto& value) const { statement.bind(position, value); }
    // Overload resolution prefers this to the template for a `Blob`; numbers and text take the
    // other.
    void operator()(const Blob& bytes) const { statement.bind(position, bytes.data(), static_cast<int>(bytes.size())); }
};

}  // namespace

Database::Database(const std::string& path) try
    : budget_(std::make_unique<Budget>()),
      connection_(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    bound(connection_->getHandle(), *budget_);
    const auto foreign = execute(kForeignObjects);
    if (!foreign.empty()) throw DatabaseError("refused for its " + foreign[0][0].bytes + " " + foreign[0][1].bytes);
} catch (const SQLite::Exception& failure) {
    throw DatabaseError(failure.what());
}

// Defined here because `SQLite::Database` is incomplete in the header. The members go in reverse
// order, so the connection closes while its budget still exists.
Database::~Database() = default;

std::vector<Cells> Database::execute(const std::string& text, const std::vector<Value>& values) try {
    budget_->renew();
    SQLite::Statement statement(*connection_, text);
    int position = 0;
    for (const Value& value : values) std::visit(Binder{statement, ++position}, value.held);

    std::vector<Cells> rows;
    while (statement.executeStep()) {
        // Checked before the row is added: 10,000 rows pass, and a step to row 10,001 throws
        // instead of cutting the result short.
        if (rows.size() == kMaxRows) throw DatabaseError(message_string("query yields more than %zu rows", kMaxRows));
        Cells& row = rows.emplace_back();
        for (int i = 0; i < statement.getColumnCount(); ++i) {
            const SQLite::Column column = statement.getColumn(i);
            // An integer 7 becomes 7 and "7"; NULL becomes 0 and no bytes.
            row.push_back({column.getInt64(), column.getString()});
        }
    }
    return rows;
} catch (const SQLite::Exception& failure) {
    throw DatabaseError(budget_->spent() ? budget_->spent() : failure.what());
}

void Database::store(const Row& row, const std::string& verb) {
    std::string names, marks;
    std::vector<Value> values;
    for (const Column& column : row.columns) {
        // SQLite assigns an automatic key itself when the statement leaves it out. Names, marks
        // and values skip it together and so stay in step: an automatic `a` with plain `b` and `c`
        // gives `("b", "c") VALUES (?, ?)`.
        if (column.key == Column::Key::automatic) continue;
        append_item(names, identifier(column.name));
        append_item(marks, "?");
        values.push_back(column.value);
    }
    execute(verb + " INTO " + identifier(row.table) + " (" + names + ") VALUES (" + marks + ")", values);
}

void Database::transact(const std::function<void()>& work) {
    // Nested calls can share the name, since SQLite resolves it to the innermost savepoint. The
    // outermost release commits.
    execute("SAVEPOINT work");
    try {
        work();
        execute("RELEASE work");
    } catch (...) {
        // This fails when SQLite has already rolled back by itself, as on a full disk.
        budget_->renew();
        // `ROLLBACK TO` leaves the savepoint open, hence the release. `tryExec` returns a code and
        // does not throw, so the caller gets the original exception.
        connection_->tryExec("ROLLBACK TO work; RELEASE work");
        throw;
    }
}

std::string identifier(const std::string& name) { return '"' + name + '"'; }

void append_item(std::string& list, const std::string& item) {
    if (!list.empty()) list += ", ";
    list += item;
}

}  // namespace vorlane::common::profile
