/*
 * Formats messages in printf style and writes each as one line to standard error, through a helper
 * that both entry points share.
 */
#include "ofx/support/Log.h"

#include <cstdarg>
#include <cstdio>

namespace OFX::Log {
namespace {

#ifdef VORLANE_OFX_TRACE
constexpr bool kTraces = true;
#else
constexpr bool kTraces = false;
#endif

void write(const char* prefix, const char* format, va_list arguments) {
    if (!kTraces) return;
    // `vsnprintf` cuts a longer message at 1023 characters and still ends it with a null.
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::fprintf(stderr, "%s%s\n", prefix, line);
}

}  // namespace

void print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("", format, arguments);
    va_end(arguments);
}

void error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("ERROR : ", format, arguments);
    va_end(arguments);
}

}  // namespace OFX::Log
