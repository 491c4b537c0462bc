/*
 * Prints a value's numbers joined by commas, then its text: `{0.5, -1}` gives 0.5,-1.
 */
#include "host/Value.h"

#include <ostream>

namespace vorlane::host {

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    const char* separator = "";
    for (const double number : value.numbers) stream << std::exchange(separator, ",") << number;
    return stream << value.text;
}

}  // namespace vorlane::host
