#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vorlane::common::profile {

using Blob = std::vector<uint8_t>;

/// What a statement can be given. SQLite keeps a 64-bit unsigned number bit for bit as a signed one.
struct Value {
    Value(std::integral auto number) : held(static_cast<int64_t>(number)) {}
    Value(std::string text) : held(std::move(text)) {}
    Value(Blob bytes) : held(std::move(bytes)) {}

    std::variant<int64_t, std::string, Blob> held;
};

/// A column, never NULL, with the value that one row has in it. The value's type is the column's.
struct Column {
    enum class Key { none, primary, automatic };

    std::string name;
    Value value;
    std::optional<int64_t> default_value = {};
    Key key = Key::none;
};

/// One row of a table. Any row, a blank one too, also describes the table.
struct Row {
    std::string table;
    std::vector<Column> columns;
};

}  // namespace vorlane::common::profile
