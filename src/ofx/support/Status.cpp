/*
 * Turns the suites' status codes into C++ exceptions with readable texts.
 */
#include "ofx/support/Status.h"

#include <string>

namespace OFX {
namespace {

std::string name_of(OfxStatus status) {
    // The index is the status code itself, so the order matters: 11 gives "kOfxStatErrValue".
    constexpr const char* kNames[] = {
        "OK",        "Failed",    "ErrFatal",    "ErrUnknown",   "ErrMissingHostFeature", "ErrUnsupported",
        "ErrExists", "ErrFormat", "ErrMemory",   "ErrBadHandle", "ErrBadIndex",           "ErrValue",
        "ReplyYes",  "ReplyNo",   "ReplyDefault"};
    // Codes outside the table keep their number: 1001 gives "OpenFX status 1001".
    if (status < 0 || status >= std::ssize(kNames)) return "OpenFX status " + std::to_string(status);
    return std::string("kOfxStat") + kNames[status];
}

}  // namespace

StatusError::StatusError(OfxStatus status) : std::runtime_error(name_of(status)), status_(status) {}

void throw_status(OfxStatus status) {
    if (status == kOfxStatErrMemory) throw std::bad_alloc();
    throw StatusError(status);
}

void check(OfxStatus status) {
    if (status != kOfxStatOK) throw_status(status);
}

}  // namespace OFX
