#pragma once

#include <stdexcept>
#include <string>

#include "ofx/api/Core.h"

namespace vorlane::host {

/// An action that the plug-in has answered with a failure.
struct ActionFailed : std::runtime_error {
    ActionFailed(const std::string& action, OfxStatus status)
        : std::runtime_error("the plug-in failed " + action + " with status " + std::to_string(status)),
          status(status) {}

    OfxStatus status;
};

/// Whether the plug-in handled the action. Throws `ActionFailed` when it failed.
inline bool check(const char* action, OfxStatus status) {
    if (status != kOfxStatOK && status != kOfxStatReplyDefault) throw ActionFailed(action, status);
    return status == kOfxStatOK;
}

}  // namespace vorlane::host
