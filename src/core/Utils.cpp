/*
 * Offers small helpers for trimming text, drawing random numbers and percent-encoding text for
 * URLs.
 */
#include "core/Utils.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace vorlane {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = "\t\n\v\r ";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The result points into the caller's text and must not outlive it. A last non-blank exists,
    // since a first one was found.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int random(int min, int max) {
    static std::once_flag seeded;
    // Seeds once per process, even when several threads call at the same time.
    std::call_once(seeded, [] { std::srand(static_cast<unsigned>(std::time(nullptr))); });
    // Also keeps the divisor below positive: a `max` of `min` - 1 would make it 0.
    if (max < min) return min;
    // Counts in 64 bits, because the range from 0 to INT_MAX has one value more than an int can
    // hold.
    return static_cast<int>(min + std::rand() % (int64_t{max} - min + 1));
}

}  // namespace vorlane

namespace vorlane::url {
namespace {

/// Not `isalnum`, which follows the host's locale.
bool is_unreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string encode(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative and would index outside the digits. Byte 233 gives 14 and
        // 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (is_unreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
        } else if (i + 2 < text.size()) {
            // "%2F" gives 16 * 2 | 15 = 47, which is "/".
            decoded += static_cast<char>(16 * from_hex(text[i + 1]) | from_hex(text[i + 2]));
            i += 2;
        }
    }
    return decoded;
}

char from_hex(char digit) {
    const auto byte = static_cast<unsigned char>(digit);
    // Lower-casing lets both cases share one formula: "F" gives 'f' - 'a' + 10 = 15.
    return static_cast<char>(std::isdigit(byte) ? byte - '0' : std::tolower(byte) - 'a' + 10);
}

}  // namespace vorlane::url
