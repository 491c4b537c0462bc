/*
 * Runs SQL through the `sqlite3` program, passing statements and output through files in a
 * temporary folder, and builds SQL text for tests. The schema queries go through the same call
 * operator, so they throw as it does.
 */
#include "support/SqliteShell.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/Error.h"
#include "core/Utils.h"
#include "support/Files.h"

namespace vorlane::test {

std::string SqliteShell::operator()(const std::string& statements) const {
    const TemporaryFolder folder;
    write_file(folder / "in", statements + ";");
    // `-bail` stops at the first error, and the empty init file keeps a user's own settings out.
    // Errors join the output, to become the exception's text. Paths must not contain a single
    // quote.
    const std::string command = message_string("sqlite3 -bail -init /dev/null '%s' <'%s' >'%s' 2>&1", path_.c_str(),
                                               (folder / "in").c_str(), (folder / "out").c_str());
    const int status = std::system(command.c_str());
    std::string output(trim(read_file(folder / "out")));
    if (status != 0) throw std::runtime_error(output);
    std::ranges::replace(output, '\n', ' ');
    return output;
}

// A key column not declared NOT NULL shows both marks, as in "id TEXT key null".
std::string SqliteShell::columns(const std::string& table) const {
    return (*this)(R"(SELECT group_concat(name || ' ' || type || coalesce('=' || dflt_value, '') || iif(pk, ' key', '')
                                          || iif("notnull", '', ' null'), ', ')
                      FROM pragma_table_info(')" +
                   table + "')");
}

// Indexes that SQLite makes itself for constraints have no `sql` and are left out.
std::string SqliteShell::indexes() const {
    return (*this)(R"(SELECT m.name || iif(sql LIKE '%UNIQUE%', ':unique:', ':') || tbl_name
                             || '(' || (SELECT group_concat(name) FROM pragma_index_info(m.name)) || ')'
                      FROM sqlite_master m WHERE type = 'index' AND sql IS NOT NULL)");
}

// For 3, the rows are p1 to p3; 0 drops the condition that ends the recursion.
std::string camera_profiles_as_view(long rows) {
    return "DROP TABLE profiles; CREATE VIEW profiles AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
           "n" +
           (rows ? " WHERE i < " + std::to_string(rows) : "") + ") SELECT " +
           blob_literal("\x81" + packed("id") + packed("p")) +
           " AS data, 'p' || i AS caption, i AS hash, 1 AS is_published, 1 AS is_video_enabled, 13 AS db_version, "
           "'v' AS vendor_id, 'm' AS model_id, 'f' AS format_id FROM n";
}

std::string blob_literal(std::string_view bytes) {
    std::string literal = "x'";
    // As a signed char, 0x81 would print as ffffff81.
    for (const unsigned char byte : bytes) literal += message_string("%02x", byte);
    return literal + "'";
}

// The length sits in the first byte's low five bits: "id" becomes a2 69 64.
std::string packed(std::string_view text) { return static_cast<char>(0xa0 + text.size()) + std::string(text); }

}  // namespace vorlane::test
