#include "ofx/support/StrChoice.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace OFX {
namespace {

/// The values of each stand-in, by parameter name. The host has no property that would carry them from the descriptor
/// to the instances.
class StandIns {
public:
    using Values = std::optional<std::vector<std::string>>;

    // Returns a copy, so the caller can use it after the lock is released. An unknown name yields
    // no list.
    Values get(const std::string& name) {
        const std::lock_guard lock(mutex_);
        return values_[name];
    }

    void set(const std::string& name, Values values) {
        const std::lock_guard lock(mutex_);
        values_[name] = std::move(values);
    }

private:
    std::mutex mutex_;
    std::map<std::string, Values> values_;
};

StandIns& stand_ins() {
    static StandIns stand_ins;
    return stand_ins;
}

}  // namespace

StrChoiceParamDescriptor::StrChoiceParamDescriptor(std::string name, PropertySet properties, bool is_stand_in)
    : ParamDescriptor(std::move(name), properties), is_stand_in_(is_stand_in) {
    // Starts an empty list, so describing a parameter again does not double its values. `nullopt`
    // marks a real string choice.
    stand_ins().set(name_, is_stand_in ? StandIns::Values(std::in_place) : std::nullopt);
}

void StrChoiceParamDescriptor::append_option(const std::string& value, const std::string& text) {
    properties_.append(kOfxParamPropChoiceOption, text);
    if (!is_stand_in_) return properties_.append(kOfxParamPropChoiceEnum, value);

    auto values = stand_ins().get(name_).value();
    values.push_back(value);
    stand_ins().set(name_, std::move(values));
}

void StrChoiceParamDescriptor::set_default(const std::string& value) {
    if (!is_stand_in_) return properties_.set(kOfxParamPropDefault, value);

    const auto values = stand_ins().get(name_).value();
    // The host needs a position here: with the values "a", "b" and "c", a default of "b" becomes
    // 1.
    properties_.set(kOfxParamPropDefault, static_cast<int>(std::ranges::find(values, value) - values.begin()));
}

// `text_` and `position_` view the same host parameter; `value` reads just the one that fits its
// type.
StrChoiceParam::StrChoiceParam(OfxParamSetHandle params, const std::string& name)
    : Param(params, name), text_(params, name), position_(params, name), stand_in_values_(stand_ins().get(name)) {}

std::string StrChoiceParam::value() const {
    if (!*this || !stand_in_values_) return text_.value();

    // Being unsigned, a position of -1 becomes a huge number, so the one comparison below rejects
    // both ends.
    const size_t position = position_.value();
    return position < stand_in_values_->size() ? (*stand_in_values_)[position] : "";
}

}  // namespace OFX
