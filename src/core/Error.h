#pragma once

#include <string>
#include <system_error>

#include <tl/expected.hpp>

namespace nonstd = tl;

namespace vorlane {

enum CommonError : int {
    OK = 0,
    NOT_SUPPORTED = 300,  ///< an unsupported format or input, or an application that cannot be started
    EXCEPTION = 400,      ///< an exception caught while loading, storing or launching
    NOT_FOUND = 502,
    OUT_OF_RANGE = 503,
    PARSE_ERROR = 504,    ///< cannot be parsed or written, or is read-only
    NO_PERMISSION = 505,  ///< no access, or a folder that cannot be created
};

}  // namespace vorlane

template <>
struct std::is_error_condition_enum<vorlane::CommonError> : std::true_type {};

namespace vorlane {

class ErrorCategory : public std::error_category {
public:
    using std::error_category::equivalent;

    const char* name() const noexcept override;
    bool equivalent(const std::error_code& code, int condition) const noexcept override;
    std::string message(int code) const override;
};

const std::error_category& error_category();
std::error_condition make_error_condition(CommonError code);

/// The result of an operation that can fail. It is true when it reports a failure.
class Error {
public:
    explicit Error(std::error_condition condition = CommonError::OK, std::string message = {});

    int value() const { return condition_.value(); }
    explicit operator bool() const { return value() != CommonError::OK; }

    /// The error's own text, or the category's text for its code when it has none.
    std::string message() const;

private:
    std::error_condition condition_;
    std::string message_;
};

/// Formats like printf and cuts the result after 1023 characters.
[[gnu::format(printf, 1, 2)]] std::string message_string(const char* format, ...);

/// `message_string` behind "Vorlane error: ".
[[gnu::format(printf, 1, 2)]] std::string error_string(const char* format, ...);

}  // namespace vorlane
