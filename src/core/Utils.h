#pragma once

#include <string>
#include <string_view>

namespace vorlane {

/// The text without the tabs, line ends and blanks around it. A form feed stays.
std::string_view trim(std::string_view text);

/// A number from `min` to `max`, both included, of the C library's generator.
int random(int min, int max);

}  // namespace vorlane

namespace vorlane::url {

/// Percent-encodes all but the unreserved characters of RFC 3986.
std::string encode(std::string_view text);

/// Undoes percent-encoding and reads "+" as a blank.
std::string decode(std::string_view text);

/// The value of a hexadecimal digit, unchecked.
char from_hex(char digit);

}  // namespace vorlane::url
