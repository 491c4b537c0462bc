#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace vorlane::host {

/// A parameter's value, either numbers or a text: `true`, `12.5`, `{0.5, -1}`, `"half"`.
struct Value {
    Value() = default;
    Value(double number) : numbers{number} {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(std::initializer_list<double> numbers) : numbers(numbers) {}
    Value(std::vector<double> numbers) : numbers(std::move(numbers)) {}
    Value(std::string text) : text(std::move(text)) {}
    Value(const char* text) : text(text) {}

    bool operator==(const Value&) const = default;

    std::vector<double> numbers;
    std::string text;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

/// Values by parameter name, in the order in which they are set.
using Settings = std::vector<std::pair<std::string, Value>>;

}  // namespace vorlane::host
