/*
 * Holds a parameter's value and turns a user's entry into one. The table of kinds decides how many
 * numbers a type has, whether they are whole and whether it is a text, and the default, the checks
 * and the messages follow from it. `interpret` checks an entry but stores nothing, while `store`
 * keeps what it gets without a check, so a caller that wants both calls them in that order. The
 * lock covers the stored value and the keys.
 */
#include "host/Parameter.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace vorlane::host {
namespace {

// A kind with no components and no text has no value at all, as with groups, pages and buttons.
struct Kind {
    std::string_view type;
    int components = 0;
    bool whole = false;
    bool text = false;
};

constexpr Kind kKinds[] = {
    {.type = kOfxParamTypeInteger, .components = 1, .whole = true},
    {.type = kOfxParamTypeBoolean, .components = 1, .whole = true},
    {.type = kOfxParamTypeChoice, .components = 1, .whole = true},
    {.type = kOfxParamTypeDouble, .components = 1},
    {.type = kOfxParamTypeDouble2D, .components = 2},
    {.type = kOfxParamTypeRGBA, .components = 4},
    {.type = kOfxParamTypeString, .text = true},
    {.type = kOfxParamTypeStrChoice, .text = true},
    {.type = kOfxParamTypeGroup},
    {.type = kOfxParamTypePage},
    {.type = kOfxParamTypePushButton},
};

const Kind& kind_of(const std::string& type) {
    const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
    // Reached from the constructor through `initial_properties`, so an unknown type never becomes
    // a parameter.
    if (kind == std::end(kKinds)) throw std::invalid_argument("there is no parameter type " + type);
    return *kind;
}

PropertySet::Lists initial_properties(const std::string& name, const std::string& type) {
    PropertySet::Lists lists = {
        {kOfxPropName, {name}},
        {kOfxPropLabel, {name}},
        {kOfxParamPropType, {type}},
        {kOfxParamPropSecret, {0}},
        {kOfxParamPropEnabled, {1}},
        {kOfxParamPropAnimates, {1}},
        {kOfxParamPropPersistant, {1}},
        {kOfxParamPropEvaluateOnChange, {1}},
        {kOfxParamPropHasHostOverlayHandle, {0}},
        {kOfxParamPropChoiceOption, {}},
        {kOfxParamPropChoiceEnum, {}},
        {kOfxParamPropPageChild, {}},
    };
    const Kind& kind = kind_of(type);
    PropertySet::List& initial = lists[kOfxParamPropDefault];
    // The default gets one zero for each component, an int for whole kinds and a double otherwise:
    // a 2D double starts as 0.0, 0.0.
    for (int i = 0; i < kind.components; ++i) kind.whole ? initial.emplace_back(0) : initial.emplace_back(0.0);
    if (kind.text) initial.emplace_back("");
    return lists;
}

/// None when the entry is not a list of numbers.
std::vector<double> numbers_of(const Value& entry) {
    // Numbers already in the entry come first and those read from its text follow. "0.5,-1" gives
    // 0.5 and -1, while "0.5,x", "1,,2" and " 1" give none, since each field must parse to its end
    // and no blanks are skipped. A comma at the very end adds no field, so "1," gives 1.
    std::vector<double> numbers = entry.numbers;
    std::istringstream fields(entry.text);
    for (std::string field; std::getline(fields, field, ',');) {
        const char* end = field.data() + field.size();
        const auto [stop, error] = std::from_chars(field.data(), end, numbers.emplace_back());
        if (error != std::errc{} || stop != end) return {};
    }
    return numbers;
}

bool is_choice(const Parameter& parameter) {
    return parameter.type == kOfxParamTypeChoice || parameter.type == kOfxParamTypeStrChoice;
}

std::optional<Value> interpret_switch(const Value& entry) {
    // Only a single 0 or 1 counts as a number here: "1.0" is true, but "2" matches neither line
    // and is refused.
    if (entry == "true" || Value(numbers_of(entry)) == 1) return true;
    if (entry == "false" || Value(numbers_of(entry)) == 0) return false;
    return {};
}

std::optional<Value> interpret_choice(const Parameter& parameter, const Value& entry) {
    const auto options = parameter.options();
    const auto stored = parameter.properties.all<std::string>(kOfxParamPropChoiceEnum);
    // A text choice keeps the stored text of an option, a plain choice its position.
    const auto value_at = [&](int position) { return parameter.is_text() ? Value(stored.at(position)) : position; };

    // An option may look like a number, so texts come before positions.
    for (const auto* texts : {&stored, &options}) {
        for (int i = 0; i < std::ssize(*texts); ++i) {
            // The first match wins, and stored values are tried before shown options. With the
            // options "1" and "2", the text "1" gives position 0, not position 1.
            if (entry == (*texts)[i]) return value_at(i);
        }
    }
    for (int i = 0; i < std::ssize(options); ++i) {
        if (Value(numbers_of(entry)) == i) return value_at(i);
    }
    return {};
}

std::optional<Value> interpret_numbers(const Parameter& parameter, const Value& entry) {
    const std::vector<double> numbers = numbers_of(entry);
    const std::vector<double> least = parameter.properties.numbers(kOfxParamPropMin);
    const std::vector<double> most = parameter.properties.numbers(kOfxParamPropMax);
    if (numbers.empty() || std::ssize(numbers) != parameter.components()) return {};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const double number = numbers[i];
        // The int range also shuts out infinities, which equal their own truncation, and it keeps
        // the later cast to int in the parameter suite defined. NaN fails the first comparison.
        const bool whole = number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX;
        if (parameter.is_whole() ? !whole : !std::isfinite(number)) return {};
        // Limits are inclusive and go by component; a component beyond the end of a limit list has
        // no limit.
        if ((i < least.size() && number < least[i]) || (i < most.size() && number > most[i])) return {};
    }
    return numbers;
}

}  // namespace

// The initialisers read the constructor's arguments, not the members of the same names. They are
// copied and not moved, because `initial_properties` still needs them.
Parameter::Parameter(Effect& effect, std::string name, std::string type, bool classic)
    : effect(effect), name(name), type(type), properties(initial_properties(name, type), classic) {}

// The properties, and so the default, come from the descriptor, but a value or keys stored there
// do not.
Parameter::Parameter(Effect& effect, const Parameter& descriptor)
    : effect(effect), name(descriptor.name), type(descriptor.type), properties(descriptor.properties) {}

Value Parameter::value(OfxTime time) const {
    const std::scoped_lock lock(mutex_);
    if (!keys_.empty()) {
        // `upper_bound` finds the first key after the time, so the one before it holds. With keys
        // at 10 and 20, time 15 gives the key at 10, time 20 the key at 20, and time 5 the key at
        // 10, as nothing comes earlier.
        const auto next = keys_.upper_bound(time);
        return (next == keys_.begin() ? next : std::prev(next))->second;
    }
    if (value_) return *value_;
    // The default is read at each call, so a change to it shows until something is stored.
    if (is_text()) return properties.get<std::string>(kOfxParamPropDefault);
    return properties.numbers(kOfxParamPropDefault);
}

void Parameter::store(Value value, std::optional<OfxTime> time) {
    const std::scoped_lock lock(mutex_);
    if (time) {
        keys_[*time] = std::move(value);
    } else {
        // A value without a time replaces the animation: a key left here would hide it, since
        // `value` looks at keys first.
        keys_.clear();
        value_ = std::move(value);
    }
}

// Freezes the parameter at what it holds at time 0. `value` has released the mutex before `store`
// locks it; holding it around both would deadlock, as the mutex is not recursive.
void Parameter::delete_keys() { store(value()); }

Value Parameter::interpret(const Value& entry) const {
    if (type == kOfxParamTypeString) return entry;
    // Kinds without a value end up in `interpret_numbers`, which refuses them because no entry has
    // the right count of numbers.
    const std::optional<Value> value = type == kOfxParamTypeBoolean ? interpret_switch(entry)
                                       : is_choice(*this)           ? interpret_choice(*this, entry)
                                                                    : interpret_numbers(*this, entry);
    if (value) return *value;
    std::ostringstream message;
    message << "bad value \"" << entry << "\" for " << name << ": it takes " << accepted();
    throw std::invalid_argument(message.str());
}

std::string Parameter::accepted() const {
    if (!has_value()) return "no value";
    if (type == kOfxParamTypeString) return "a text";
    if (type == kOfxParamTypeBoolean) return "0 or 1";

    std::ostringstream text;
    if (is_choice(*this)) {
        int position = 0;
        for (const std::string& option : options()) {
            // Two options A and B read as: 0 "A", 1 "B".
            text << (position ? ", " : "") << position << " \"" << option << '"';
            ++position;
        }
        return position ? text.str() : "nothing yet";
    }
    if (components() > 1) {
        text << components() << " numbers with commas between";
    } else {
        text << (is_whole() ? "a whole number" : "a number");
    }
    // The limits are named only when both exist, and for several components the first one's stand
    // for the rest.
    if (properties.has(kOfxParamPropMin) && properties.has(kOfxParamPropMax)) {
        text << " from " << properties.numbers(kOfxParamPropMin)[0] << " to "
             << properties.numbers(kOfxParamPropMax)[0];
    }
    return text.str();
}

int Parameter::components() const { return kind_of(type).components; }
bool Parameter::is_whole() const { return kind_of(type).whole; }
bool Parameter::is_text() const { return kind_of(type).text; }

}  // namespace vorlane::host
