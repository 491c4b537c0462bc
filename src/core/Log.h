#pragma once

#include <string>

/// The process-wide log: the file that VORLANE_LOGFILE names, else /tmp/VorlanePluginLog.txt. Any thread may write;
/// lines stay whole. A line that cannot be written is dropped.
namespace vorlane::log {

/// Sends the lines to standard error instead of the file.
extern bool use_console;

/// Takes effect the next time the file is opened.
void setFileName(const std::string& path);
bool open();
void close();

void indent();
void outdent();

[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);
/// As `print`, without the line end.
[[gnu::format(printf, 1, 2)]] void printl(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void warning(bool condition, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void error(bool condition, const char* format, ...);

}  // namespace vorlane::log
