#pragma once

#include <stdexcept>

#include "ofx/api/Core.h"

namespace OFX {

/// A failure with a status for the host. Its text is the status's name, such as "kOfxStatErrValue".
class StatusError : public std::runtime_error {
public:
    explicit StatusError(OfxStatus status);

    OfxStatus status() const { return status_; }

private:
    OfxStatus status_;
};

/// Throws std::bad_alloc for `kOfxStatErrMemory` and a `StatusError` for any other status.
[[noreturn]] void throw_status(OfxStatus status);

/// Throws unless a suite's function answered `kOfxStatOK`.
void check(OfxStatus status);

/// Runs an action and turns what it throws into a status, since no exception may reach the host.
template <class Action>
OfxStatus status_of(const Action& action) noexcept {
    try {
        return action();
    } catch (const StatusError& error) {
        return error.status();
    } catch (const std::bad_alloc&) {
        return kOfxStatErrMemory;
    } catch (...) {
        return kOfxStatFailed;
    }
}

}  // namespace OFX
