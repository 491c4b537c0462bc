/*
 * Builds a page of effect controls from a list of declarations and later reads their values into a
 * State. Each add method supplies a definition, which describe replays for the host, and most can
 * also add a reading, which update_state replays for each render. The two lists keep the
 * parameter's name, default and range in one place. Order counts: a group has to be added before
 * the controls that belong in it.
 */
#include "ofx/plugin/ControlPage.h"

#include <algorithm>

namespace vorlane::ofx {
namespace {

constexpr int kShortestPeriod = 1;
constexpr int kLongestPeriod = 120;

void set_labels(OFX::ParamDescriptor& param, const Labels& labels) {
    param.set_labels(labels.label, labels.short_label, labels.long_label);
}

}  // namespace

void ControlPage::describe(OFX::PageParamDescriptor& page, OFX::ImageEffectDescriptor& desc, OFX::ContextEnum) {
    Layout layout{desc, page};
    // Run in the order of the add calls, because a group's definition leaves itself in the layout
    // and the controls after it take it as their parent.
    for (const auto& define : definitions_) define(layout);
}

State ControlPage::update_state(State state, const OFX::RenderArguments& args) {
    // Works on a copy of the caller's state. Fields without a reading keep the value they came
    // with, and if two readings write one field, the later wins.
    for (const auto& read : readings_) read(state, args.time);
    return state;
}

void ControlPage::add_group(const char* name, Labels labels, const char* hint, GroupOptions options) {
    // Captures by copy, since the definition runs after this call has returned. For name and hint
    // that copies only the pointers, so their texts must outlive the page.
    definitions_.push_back([=](Layout& at) {
        // The expand and blur pages have one identifier for their groups; the second joins the first.
        if (const auto defined = at.desc.find_param<OFX::GroupParamDescriptor>(name)) {
            // The group keeps the labels, hint and visibility of its first definition; those given
            // now are dropped.
            at.group = *defined;
            return;
        }
        at.group = at.desc.define_param<OFX::GroupParamDescriptor>(name);
        set_labels(at.group, labels);
        at.group.set_hint(hint);
        at.group.set_secret(options.hidden);
        // Without a choice here the host's own default stands.
        if (options.open) at.group.set_open(*options.open);
    });
}

Declared ControlPage::declared_slider(const Field<SliderValue>& field, const SliderOptions& options) {
    State defaults = default_state();
    const SliderValue initial = field(defaults);
    const Range range = options.range.value_or(initial.range);
    // A field may have its bounds reversed, which would break the slider in a host that clamps.
    const auto [min, max] = std::minmax(range.min, range.max);
    // Reversed bounds of 1 and 0 arrive here as min 0 and max 1. The initial value is passed on as
    // it is.
    return {.min = min, .max = max, .value = initial.value};
}

Slider ControlPage::add_slider(const char* name, const char* label, const char* hint, Field<SliderValue> field,
                               SliderOptions options) {
    const Declared declared = declared_slider(field, options);
    const auto define = [=](Layout& at, const char*) {
        define_slider(at.desc, name, label, hint, &at.page, &at.group, declared.value, declared.min, declared.max,
                      options.increment, true)
            .set_secret(options.hidden);
    };
    const Slider slider(add_param<OFX::DoubleParam>(name, define), declared);
    // Without a parameter no reading is added, so the field keeps the state's value. An ignored
    // slider is still shown, but its value does not reach the state.
    if (slider && !options.ignored) {
        readings_.push_back(
            [=](State& state, OfxTime time) { field(state).value = static_cast<float>(slider.value_at(time)); });
    }
    return slider;
}

void ControlPage::add_period(const char* name, const char* hint, Field<int&> field) {
    State defaults = default_state();
    const int initial = field(defaults);
    const auto param = add_param<OFX::IntParam>(name, [=](Layout& at, const char*) {
        define_int_slider(at.desc, name, "Period", hint, &at.page, &at.group, initial, kShortestPeriod, kLongestPeriod,
                          true);
    });
    // The same bounds as the slider's, applied again on reading through take, since the host's
    // number need not respect them.
    const Declared declared{.min = kShortestPeriod, .max = kLongestPeriod, .value = static_cast<double>(initial)};
    if (param) {
        readings_.push_back([=](State& state, OfxTime time) { field(state) = declared.take(param.value_at(time)); });
    }
}

OFX::BooleanParam ControlPage::add_switch(const char* name, Labels labels, Field<bool&> field, SwitchOptions options) {
    const auto param = add_param<OFX::BooleanParam>(name, [=](Layout& at, const char*) {
        State defaults = default_state();
        auto control = at.desc.define_param<OFX::BooleanParamDescriptor>(name);
        set_labels(control, labels);
        // Either source can switch it on: starts_on wins even over a field whose default is false.
        // The field is tested first because a switch may have none.
        control.set_default({options.starts_on || (field && field(defaults))});
        control.set_evaluate_on_change(options.evaluate_on_change);
        control.set_secret(options.hidden);
        if (!options.animates) control.set_animates(false);
        // Off the page, the switch still belongs to its group.
        place(control, options.on_page ? &at.page : nullptr, &at.group);
    });
    // With off_when_missing the reading is added even without a parameter, so the field is
    // overwritten instead of keeping the state's value.
    if (field && (param || options.off_when_missing)) {
        readings_.push_back([=](State& state, OfxTime time) { field(state) = param.value_at(time); });
    }
    return param;
}

OFX::ChoiceParam ControlPage::add_choice(const char* name, const char* label, const char* hint, ChoiceOptions options) {
    const auto param = add_param<OFX::ChoiceParam>(name, [=](Layout& at, const char*) {
        auto control = define_selector(at.desc, name, label, hint, &at.page, &at.group);
        for (const char* option : options.names) control.append_option(option);
        // A position in names, counted from zero, so reordering the names changes what it selects.
        control.set_default({options.default_position});
        control.set_animates(false);
        control.set_evaluate_on_change(options.evaluate_on_change);
        control.set_enabled(options.enabled);
    });
    if (options.apply && (param || options.first_when_missing)) {
        readings_.push_back([=](State& state, OfxTime time) {
            // The number of names goes along because only positions below it have an option: with
            // three names, 0 to 2.
            options.apply(state, chosen_position(param.value_at(time), static_cast<int>(std::ssize(options.names))));
        });
    }
    return param;
}

// Starts out hidden and adds no reading; the caller gets the parameter back to show it or to
// recognise a press.
OFX::PushButtonParam ControlPage::add_download_button(const char* name) {
    return add_param(name, [=](Layout& at, const char*) {
        auto button = at.desc.define_param<OFX::PushButtonParamDescriptor>(name);
        button.set_labels("Download Profiles");
        button.set_secret(true);
        place(button, &at.page, &at.group);
    });
}

OFX::IntParam ControlPage::add_hash(const char* name, const char* label, bool persistent) {
    return add_param<OFX::IntParam>(name, [=](Layout& at, const char*) {
        // Given no page and made secret below, so it stores a number without showing a control. No
        // reading is added either, so it never reaches the State from here.
        auto hash = define_int_value(at.desc, name, label, "", nullptr, &at.group, 0, true);
        hash.set_script_name(name);
        hash.set_animates(false);
        hash.set_secret(true);
        hash.set_persistent(persistent);
    });
}

void ControlPage::move_together(std::span<Slider> sliders, const std::string& name, OfxTime time) {
    const auto moved = std::ranges::find_if(sliders, [&](const auto& slider) { return slider.is(name); });
    // A name that is not among the sliders changes nothing, so any changed parameter's name may be
    // passed.
    if (moved == sliders.end()) return;

    // Taken into the moved slider's range here, and into each other's as it is written: the host may have left any
    // number in the moved one.
    const double value = moved->value_at(time);
    for (auto& slider : sliders) {
        // The moved slider is left out, so the user's own entry is not written over.
        if (!slider.is(name)) slider.set_value(value);
    }
}

}  // namespace vorlane::ofx
