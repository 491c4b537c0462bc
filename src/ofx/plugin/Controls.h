#pragma once

#include <functional>
#include <optional>
#include <span>

#include "state/State.h"

/// The place in the state that a control feeds, and from which it takes its default.
#define STATE_FIELD(path) \
    [](State & state) -> auto& { return state.path; }

// The words in which a page lists its controls.
namespace vorlane::ofx {

template <class T>
using Field = std::function<T(State&)>;

struct Labels {
    Labels(const char* all) : Labels(all, all, all) {}
    Labels(const char* label, const char* short_label, const char* long_label)
        : label(label), short_label(short_label), long_label(long_label) {}

    const char* label;
    const char* short_label;
    const char* long_label;
};

struct Range {
    double min = 0;
    double max = 0;
};

/// A slider's view of any of the state's value records.
struct SliderValue {
    template <class Record>
    SliderValue(Record& record) : value(record.value), range{record.min, record.max} {}
    SliderValue(State::Threshold& record) : value(record.upper_value), range{record.min, record.max} {}
    SliderValue(float& value) : value(value) {}

    float& value;
    Range range;
};

struct GroupOptions {
    std::optional<bool> open{};  ///< left to the host unless given
    bool hidden = false;
};

struct SliderOptions {
    std::optional<Range> range{};  ///< for a field that has none of its own
    double increment = 1;
    bool hidden = false;
    bool ignored = false;  ///< defined, but never read
};

struct SwitchOptions {
    bool starts_on = false;         ///< even though it is off in the default state
    bool off_when_missing = false;  ///< otherwise an effect without the parameter leaves the field alone
    bool animates = false;
    bool evaluate_on_change = true;
    bool hidden = false;
    bool on_page = true;
};

struct ChoiceOptions {
    std::span<const char* const> names{};
    /// Takes the chosen position. One outside `names`, as a project may hold, arrives as 0.
    std::function<void(State&, int)> apply{};
    int default_position = 0;
    bool first_when_missing = false;  ///< otherwise an effect without the parameter applies nothing
    bool evaluate_on_change = true;
    bool enabled = true;
};

}  // namespace vorlane::ofx
