/*
 * Writes stamped, indented lines to one stream shared by the whole process. The public functions
 * pack their arguments and pass them to write, which holds the mutex for the whole line. The file
 * is opened on first need, and the file name, the handle and the indentation are shared by all
 * threads.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "core/Time.h"

namespace vorlane::log {
namespace {

const char* initial_file_name() {
    const char* name = std::getenv("VORLANE_LOGFILE");
    return name ? name : "/tmp/VorlanePluginLog.txt";
}

// Constant-initialised, so it can be locked even while other static objects are being constructed.
std::mutex gMutex;
// Made before and destroyed after every other static object, since those may log.
[[gnu::init_priority(101)]] std::string gLogFileName = initial_file_name();
std::FILE* gLogFP = nullptr;
int gIndent = 0;

/// Call with the mutex held.
std::FILE* stream() {
    if (use_console) return stderr;
    // "e": an application started from this process must not inherit the file.
    if (!gLogFP) gLogFP = std::fopen(gLogFileName.c_str(), "a+e");
    // A failed open leaves the handle null, so the next call tries again.
    return gLogFP;
}

void write(const char* prefix, const char* line_end, const char* format, va_list arguments) {
    const std::lock_guard lock(gMutex);
    std::FILE* file = stream();
    if (!file) return;
    const std::string stamp = time::utc_to_time_string(time::now_utc());
    // A depth of 2 gives 8 spaces. The floor of 0 matters because printf takes a negative width as
    // left alignment, so -1 would still pad by 4.
    std::fprintf(file, "%*s[%s] %s", 4 * std::max(gIndent, 0), "", stamp.c_str(), prefix);
    std::vfprintf(file, format, arguments);
    std::fputs(line_end, file);
    // Hands each line to the system at once, so it outlives a crash of the process.
    std::fflush(file);
}

}  // namespace

bool use_console = false;

// A file that is already open stays in use until close().
void setFileName(const std::string& path) {
    const std::lock_guard lock(gMutex);
    gLogFileName = path;
}

// With use_console set, this succeeds without opening the file.
bool open() {
    const std::lock_guard lock(gMutex);
    return stream() != nullptr;
}

// Logging may go on: the next line reopens the file and appends.
void close() {
    const std::lock_guard lock(gMutex);
    if (gLogFP) std::fclose(gLogFP);
    gLogFP = nullptr;
}

void indent() {
    const std::lock_guard lock(gMutex);
    ++gIndent;
}

// The depth may fall below 0; a surplus call then cancels a later indent().
void outdent() {
    const std::lock_guard lock(gMutex);
    --gIndent;
}

void print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("INFO: ", "\n", format, arguments);
    va_end(arguments);
}

// Each call writes its own stamp and prefix, even in the middle of a line.
void printl(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("INFO: ", "", format, arguments);
    va_end(arguments);
}

void warning(bool condition, const char* format, ...) {
    if (!condition) return;
    va_list arguments;
    va_start(arguments, format);
    write("WARNING: ", "\n", format, arguments);
    va_end(arguments);
}

void error(bool condition, const char* format, ...) {
    if (!condition) return;
    va_list arguments;
    va_start(arguments, format);
    write("ERROR : ", "\n", format, arguments);
    va_end(arguments);
}

}  // namespace vorlane::log
