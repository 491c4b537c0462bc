/*
 * Gives the library's numeric error codes a standard error category and builds the texts that go
 * with them. `Error` pairs a condition with an optional text of its own, and both printf-style
 * functions share one formatter that works in a fixed buffer.
 */
#include "core/Error.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace vorlane {
namespace {

std::string format_message(const char* format, va_list arguments) {
    char text[1024] = {};
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

}  // namespace

const char* ErrorCategory::name() const noexcept { return "Vorlane"; }

// Compares the numbers alone, so a code of 0 from any category matches `OK`.
bool ErrorCategory::equivalent(const std::error_code& code, int condition) const noexcept {
    return code.value() == condition;
}

// A code without a case of its own, such as `PARSE_ERROR`, reads "Unknown error".
std::string ErrorCategory::message(int code) const {
    switch (code) {
        case CommonError::OK:
            return "OK";
        case CommonError::NOT_SUPPORTED:
            return "Not supported format";
        default:
            return "Unknown error";
    }
}

const std::error_category& error_category() {
    // Categories are compared by address, so there must be a single instance.
    static const ErrorCategory category;
    return category;
}

std::error_condition make_error_condition(CommonError code) { return {code, error_category()}; }

Error::Error(std::error_condition condition, std::string message)
    : condition_(condition), message_(std::move(message)) {}

std::string Error::message() const { return message_.empty() ? condition_.message() : message_; }

std::string message_string(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = format_message(format, arguments);
    va_end(arguments);
    return text;
}

std::string error_string(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = format_message(format, arguments);
    va_end(arguments);
    return "Vorlane error: " + text;
}

}  // namespace vorlane
