/*
 * Formats and parses times with the C library's calendar functions, passing instants between them
 * as seconds since the epoch.
 */
#include "core/Time.h"

#include <iomanip>
#include <sstream>

namespace vorlane::time {
namespace {

std::string format_utc(std::time_t seconds, const char* format) {
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[64];
    // strftime returns 0 when the text does not fit, which gives an empty string.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

}  // namespace

std::time_t now_utc() { return std::time(nullptr); }

std::string utc_to_time_string(std::time_t seconds) { return format_utc(seconds, "%Y-%m-%d %H:%M:%S %Z"); }

std::string utc_to_date_string(std::time_t seconds) { return format_utc(seconds, "%Y-%m-%d"); }

std::time_t get_iso8601_time(const std::string& text) {
    std::tm fields{};
    strptime(text.c_str(), "%FT%T%z", &fields);
    const long offset = fields.tm_gmtoff;  // timegm clears it
    // timegm takes the fields as UTC, so the offset comes off: 05:06:07+0100 is 04:06:07 UTC.
    return timegm(&fields) - offset;
}

std::tm convert_iso8601(const std::string& text) {
    const std::time_t seconds = get_iso8601_time(text);
    std::tm fields{};
    // localtime_r need not read the time zone setting by itself.
    tzset();
    localtime_r(&seconds, &fields);
    return fields;
}

std::tm get_time(const std::string& text, bool full_year) {
    std::tm fields{};
    std::istringstream stream(text);
    // Month names are then read in English, whatever the global locale.
    stream.imbue(std::locale::classic());
    stream >> std::get_time(&fields, "%Y-%h-%d %H:%M:%S %Z");
    // Turns 121 into 2021; such fields no longer suit timegm, so get_epoch_time passes false.
    if (full_year) fields.tm_year += 1900;
    return fields;
}

std::time_t get_epoch_time(const std::string& text) {
    std::tm fields = get_time(text, false);
    return timegm(&fields);
}

}  // namespace vorlane::time
