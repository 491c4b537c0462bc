#pragma once

#include <string>
#include <utility>

#include "ofx/api/Properties.h"
#include "ofx/support/PropertySet.h"

namespace OFX {

/// What the descriptor of a parameter and the parameter of an instance have in common. Both are views of an object
/// that the host owns, and may be copied freely.
class ParamProperties {
public:
    ParamProperties() = default;
    ParamProperties(std::string name, PropertySet properties) : name_(std::move(name)), properties_(properties) {}

    const std::string& name() const { return name_; }

    bool is_secret() const { return properties_.get_or(kOfxParamPropSecret, false); }
    bool is_enabled() const { return properties_.get_or(kOfxParamPropEnabled, true); }
    /// Whether the host can draw a handle of its own for the parameter in the viewer.
    bool has_host_overlay_handle() const { return properties_.get_or(kOfxParamPropHasHostOverlayHandle, false); }

    /// A secret parameter is not shown.
    void set_secret(bool secret) { properties_.set(kOfxParamPropSecret, secret); }
    /// A disabled parameter is shown but cannot be edited.
    void set_enabled(bool enabled) { properties_.set(kOfxParamPropEnabled, enabled); }
    void set_hint(const std::string& hint) { properties_.set(kOfxParamPropHint, hint); }

protected:
    std::string name_;
    PropertySet properties_;
};

}  // namespace OFX
