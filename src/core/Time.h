#pragma once

#include <ctime>
#include <string>

/// Times are seconds since the epoch. The parsers report no failure: a field that cannot be read stays 0.
namespace vorlane::time {

std::time_t now_utc();

/// "2021-03-04 05:06:07 GMT"
std::string utc_to_time_string(std::time_t seconds);
/// "2021-03-04"
std::string utc_to_date_string(std::time_t seconds);

/// The instant that a text like "2021-03-04T05:06:07+0100" names, whatever the process's time zone.
std::time_t get_iso8601_time(const std::string& text);
/// The same instant as a broken-down local time.
std::tm convert_iso8601(const std::string& text);

/// Reads a text like "2021-Mar-04 05:06:07 UTC". With `full_year` the year field holds the calendar year.
std::tm get_time(const std::string& text, bool full_year = false);
/// `get_time` taken as UTC.
std::time_t get_epoch_time(const std::string& text);

}  // namespace vorlane::time
