#pragma once

#include <string>
#include <string_view>

namespace vorlane::test {

/// A database as another program sees it: through the `sqlite3` shell.
class SqliteShell {
public:
    explicit SqliteShell(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    /// Runs the statements and returns their rows like "1|a 2|b". Throws when one fails.
    std::string operator()(const std::string& statements) const;

    /// Like "id TEXT key, count INTEGER=0, note TEXT null".
    std::string columns(const std::string& table) const;

    /// Like "idx_a:table(x) idx_b:unique:table(x,y)", in the order of their creation.
    std::string indexes() const;

private:
    std::string path_;
};

/// Statements that make the camera profiles a view of so many rows, or of rows without end for 0, as a file that
/// another program wrote can hold.
std::string camera_profiles_as_view(long rows);

/// The bytes as an SQL literal.
std::string blob_literal(std::string_view bytes);

/// MessagePack for a text of up to 31 bytes, made without the JSON library.
std::string packed(std::string_view text);

}  // namespace vorlane::test
