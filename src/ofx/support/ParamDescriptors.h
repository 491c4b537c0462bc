/*
 * Wraps the host's parameter descriptors in typed setters, which an effect calls while it
 * describes itself. Nothing but the name is kept here: every setter writes straight through the
 * property set to the host's object. Descriptors refer to each other by name, so a group's or
 * page's link to a parameter is a string property. Types with a value build on one template, which
 * fixes the component type and count.
 */
#pragma once

#include <array>
#include <string>

#include "ofx/api/Names.h"
#include "ofx/support/ParamProperties.h"

namespace OFX {

class GroupParamDescriptor;

class ParamDescriptor : public ParamProperties {
public:
    using ParamProperties::ParamProperties;

    void set_label(const std::string& label) { properties_.set(kOfxPropLabel, label); }
    void set_labels(const std::string& all) { set_labels(all, all, all); }
    void set_labels(const std::string& label, const std::string& short_label, const std::string& long_label) {
        properties_.set_labels(label, short_label, long_label);
    }
    // Defined below, because it needs the complete group class.
    void set_parent(const GroupParamDescriptor& group);
    void set_script_name(const std::string& name) { properties_.set(kOfxParamPropScriptName, name); }
    void set_animates(bool animates) { properties_.set(kOfxParamPropAnimates, animates); }
    /// Whether a change makes the host render again.
    void set_evaluate_on_change(bool evaluate) { properties_.set(kOfxParamPropEvaluateOnChange, evaluate); }
    /// Whether the host saves the value with its project.
    void set_persistent(bool persistent) { properties_.set(kOfxParamPropPersistant, persistent); }
};

class GroupParamDescriptor : public ParamDescriptor {
public:
    static constexpr const char* kType = kOfxParamTypeGroup;
    using ParamDescriptor::ParamDescriptor;

    void set_open(bool open) { properties_.set(kOfxParamPropGroupOpen, open); }
};

// `inline` is required: the body stands outside the class in a header that several sources may
// include.
inline void ParamDescriptor::set_parent(const GroupParamDescriptor& group) {
    properties_.set(kOfxParamPropParent, group.name());
}

class PageParamDescriptor : public ParamDescriptor {
public:
    static constexpr const char* kType = kOfxParamTypePage;
    using ParamDescriptor::ParamDescriptor;

    // Adds at the end of the list, so the order of the calls is the order of the children.
    void add_child(const ParamDescriptor& child) { properties_.append(kOfxParamPropPageChild, child.name()); }
};

// A button has no value, so it derives from the plain descriptor and offers no default or range.
class PushButtonParamDescriptor : public ParamDescriptor {
public:
    static constexpr const char* kType = kOfxParamTypePushButton;
    using ParamDescriptor::ParamDescriptor;
};

/// A parameter whose value has `N` components of the type `T`.
template <const char* Type, class T, size_t N = 1>
class ValueParamDescriptor : public ParamDescriptor {
public:
    // `Type` must be a named constant with static storage, since a string literal cannot be a
    // template argument.
    static constexpr const char* kType = Type;
    using Value = std::array<T, N>;
    using ParamDescriptor::ParamDescriptor;

    // Component i goes to element i: an RGBA default of {0.1, 0.2, 0.3, 1.0} writes 0.1 to element
    // 0 and 1.0 to element 3.
    void set_default(const Value& value) { properties_.set_all(kOfxParamPropDefault, value); }

    // The two ends are written as given, without a check that `min` lies below `max`.
    void set_range(const Value& min, const Value& max) {
        properties_.set_all(kOfxParamPropMin, min);
        properties_.set_all(kOfxParamPropMax, max);
    }

    /// The ends of the slider.
    void set_display_range(const Value& min, const Value& max) {
        properties_.set_all(kOfxParamPropDisplayMin, min);
        properties_.set_all(kOfxParamPropDisplayMax, max);
    }
};

using BooleanParamDescriptor = ValueParamDescriptor<kOfxParamTypeBoolean, bool>;
using IntParamDescriptor = ValueParamDescriptor<kOfxParamTypeInteger, int>;
using StringParamDescriptor = ValueParamDescriptor<kOfxParamTypeString, std::string>;
using RGBAParamDescriptor = ValueParamDescriptor<kOfxParamTypeRGBA, double, 4>;

class DoubleParamDescriptor : public ValueParamDescriptor<kOfxParamTypeDouble, double> {
public:
    using ValueParamDescriptor::ValueParamDescriptor;

    // The step by which the host's control changes the value.
    void set_increment(double increment) { properties_.set(kOfxParamPropIncrement, increment); }
    void set_double_type(const char* type) { properties_.set(kOfxParamPropDoubleType, type); }
};

class Double2DParamDescriptor : public ValueParamDescriptor<kOfxParamTypeDouble2D, double, 2> {
public:
    using ValueParamDescriptor::ValueParamDescriptor;

    void set_double_type(const char* type) { properties_.set(kOfxParamPropDoubleType, type); }
    // Says how the host reads the default: in canonical coordinates, or normalised, where 0.5 is
    // half the project's size.
    void set_default_coordinates(const char* system) { properties_.set(kOfxParamPropDefaultCoordinateSystem, system); }
    // This is only a request; `has_host_overlay_handle` tells whether the host can fulfil it.
    void set_use_host_overlay_handle(bool use) { properties_.set(kOfxParamPropUseHostOverlayHandle, use); }
};

class ChoiceParamDescriptor : public ValueParamDescriptor<kOfxParamTypeChoice, int> {
public:
    using ValueParamDescriptor::ValueParamDescriptor;

    // Positions count from 0 in the order of the calls. After the options "A", "B" and "C", a
    // default of {1} chooses "B".
    void append_option(const std::string& text) { properties_.append(kOfxParamPropChoiceOption, text); }
};

}  // namespace OFX
