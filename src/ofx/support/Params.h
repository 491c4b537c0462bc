#pragma once

#include <string>
#include <string_view>

#include "ofx/support/ParamProperties.h"

namespace OFX {

/// A parameter of an instance. One that the effect lacks is false: it reads as 0 or empty, and ignores every write.
class Param : public ParamProperties {
public:
    Param() = default;
    Param(OfxParamSetHandle params, const std::string& name);

    explicit operator bool() const { return handle_ != nullptr; }

    /// Whether this is the parameter that a change names.
    bool is(std::string_view name) const { return handle_ && name == name_; }

    void delete_all_keys();

protected:
    OfxParamHandle handle_ = nullptr;
};

/// The host reports a write as a change, possibly before the write has returned.
template <class T>
class ValueParam : public Param {
public:
    using Param::Param;

    T value() const;
    T value_at(OfxTime time) const;
    void set_value(const T& value);
};

using PushButtonParam = Param;
using BooleanParam = ValueParam<bool>;
using IntParam = ValueParam<int>;
using DoubleParam = ValueParam<double>;
using Double2DParam = ValueParam<OfxPointD>;
using StringParam = ValueParam<std::string>;

/// The value is the position of the chosen option.
class ChoiceParam : public ValueParam<int> {
public:
    using ValueParam::ValueParam;

    int option_count() const { return properties_.size(kOfxParamPropChoiceOption); }
    std::string option(int position) const { return properties_.get<std::string>(kOfxParamPropChoiceOption, position); }

    void clear_options() { properties_.clear(kOfxParamPropChoiceOption); }
    void append_option(const std::string& text) { properties_.append(kOfxParamPropChoiceOption, text); }
    void set_option(int position, const std::string& text) {
        properties_.set(kOfxParamPropChoiceOption, text, position);
    }
    void set_default(int position) { properties_.set(kOfxParamPropDefault, position); }
};

}  // namespace OFX
