/*
 * Runs the schema synchroniser against a real SQLite file in a temporary folder and compares the
 * rows, columns and indexes that result, all as text. The fixture holds the wanted schema, so a
 * test only prepares a table that deviates from it, calls sync() and looks again through the same
 * shell. The last test leaves SQL aside and covers the wrapper that limits synchronising to one
 * run per path.
 */
#include <gmock/gmock.h>

#include "profile/Database.h"
#include "profile/Schema.h"
#include "support/Files.h"
#include "support/SqliteShell.h"

namespace vorlane::common::profile {
namespace {

// The layout a rebuilt table must end with: the declared columns in their declared order, with 7
// as the default of rank.
constexpr char kColumns[] = "index INTEGER key, name TEXT, data BLOB, rank INTEGER=7";

class SchemaSync : public testing::Test {
protected:
    // The wanted schema is one table and one unique index on its name column.
    void sync() {
        const Row table{
            "things",
            {{"index", 0, {}, Column::Key::automatic}, {"name", std::string()}, {"data", Blob()}, {"rank", 0, 7}}};
        sync_schema(sql.path(), {{table}, {{"idx_name", "things", {"name"}, true}}});
    }

    // Must stay above sql, which opens a file inside this folder and is destroyed before it.
    test::TemporaryFolder folder;
    test::SqliteShell sql{folder / "test.db"};
};

TEST_F(SchemaSync, AddsWhatIsMissingAndKeepsAnotherVersionsColumn) {
    sql(R"(CREATE TABLE things ("index" integer PRIMARY KEY NOT NULL, name text NOT NULL, data blob NOT NULL, note TEXT);
           INSERT INTO things VALUES (4, 'a', 'bytes', 'theirs'))");
    sync();
    // The second run meets a table that already fits and must leave it as it is.
    sync();
    EXPECT_EQ(sql("SELECT name, data, note, rank FROM things"), "a|bytes|theirs|7");
    EXPECT_EQ(sql.indexes(), "idx_name:unique:things(name)");
}

TEST_F(SchemaSync, RebuildsWithItsRowsATableThatAddingCannotMend) {
    // The first table lacks data and rank, which come back empty and as 7. In the second, values
    // are matched by column name and not by place, the text '3' becomes 3, nulls become empty or
    // the default, and the missing index is numbered from 1. The third has a required extra column
    // without a default, so it is dropped, unlike the nullable note above.
    const struct {
        const char* columns;
        const char* values;
        const char* rebuilt;
    } cases[] = {
        {R"("index" INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL)", "(4, 'a')", "4|a||7"},
        {"rank TEXT, data BLOB, name TEXT", "('3', 'x', 'a'), (NULL, NULL, 'b')", "1|a|x|3 2|b||7"},
        {R"("index" INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL, old TEXT NOT NULL)",
         "(2, 'a', 'x', 'would block our inserts')", "2|a|x|7"},
    };
    for (const auto& [columns, values, rebuilt] : cases) {
        SCOPED_TRACE(columns);
        // Dropping the table drops its indexes too. The new idx_name is not unique, so the sync
        // has to replace it although the name is already taken.
        sql(std::string("DROP TABLE IF EXISTS things; CREATE TABLE things (") + columns +
            "); CREATE INDEX idx_name ON things (name); INSERT INTO things VALUES " + values);
        sync();
        EXPECT_EQ(sql.columns("things"), kColumns);
        EXPECT_EQ(sql("SELECT * FROM things"), rebuilt);
        EXPECT_EQ(sql.indexes(), "idx_name:unique:things(name)");
    }
}

TEST_F(SchemaSync, FailsRatherThanLoseARow) {
    // Key 1 occurs twice, so the rows cannot move into a table with a primary key. The old rows
    // must remain, and sqlite_master may list nothing but the old table.
    sql(R"(CREATE TABLE things ("index" INTEGER, name TEXT); INSERT INTO things VALUES (1, 'a'), (1, 'b'))");
    EXPECT_THROW(sync(), DatabaseError);
    EXPECT_EQ(sql("SELECT * FROM things; SELECT name FROM sqlite_master"), "1|a 1|b things");

    // Now the keys differ but the names clash, so only the unique index fails. The four columns
    // read back show that the table change made before it is kept.
    sql("DELETE FROM things; INSERT INTO things VALUES (1, 'a'), (2, 'a')");
    EXPECT_THROW(sync(), DatabaseError);
    EXPECT_EQ(sql("SELECT * FROM things"), "1|a||7 2|a||7");
}

TEST_F(SchemaSync, RunsOnceForEachPathEvenWhenItFails) {
    int runs = 0;
    for (const char* name : {"a", "b", "a"}) {
        // The exception must not leave sync_once, or the loop would end at "a". The third call
        // repeats a path that failed and is skipped, hence two runs.
        sync_once(folder / name, "Owner", [&] {
            ++runs;
            throw std::runtime_error("no luck");
        });
    }
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(test::logged(), testing::HasSubstr("ERROR :  **** Owner sync schema error: no luck\n"));
}

}  // namespace
}  // namespace vorlane::common::profile
