/*
 * Defines parameters on an effect descriptor, with one function for each kind, and returns the
 * descriptor for further settings. The number and choice kinds go through `presented`, which
 * applies what they share, and then add their own default, range or flags; the colour kind does
 * without it. Each kind passes through `place`, which ties the parameter to its group and page.
 * Nothing is kept between calls, so a page lists its parameters in the order in which callers
 * define them.
 */
#include "ofx/plugin/Definitions.h"

namespace vorlane::ofx {
namespace {

using Effect = OFX::ImageEffectDescriptor;
using Page = OFX::PageParamDescriptor;
using Parent = const OFX::GroupParamDescriptor;
using Text = const std::string&;

template <class Descriptor>
Descriptor presented(Descriptor param, Text label, Text hint, Page* page, Parent* group, bool evaluate_on_change) {
    param.set_labels(label);
    // An empty hint is not written at all, so the property stays as it was when the parameter was
    // defined.
    if (!hint.empty()) param.set_hint(hint);
    param.set_evaluate_on_change(evaluate_on_change);
    place(param, page, group);
    return param;
}

}  // namespace

void place(OFX::ParamDescriptor& param, Page* page, Parent* group) {
    // The two are independent: with a null page the parameter is still defined, but it is not
    // listed on a page here.
    if (group) param.set_parent(*group);
    if (page) page->add_child(param);
}

OFX::RGBAParamDescriptor define_rgba(Effect& desc, Text name, Text label, Text hint, Page* page, Parent* group,
                                     double value, double display_min, double display_max) {
    auto param = desc.define_param<OFX::RGBAParamDescriptor>(name);
    param.set_label(label);
    param.set_hint(hint);
    // The fourth component is alpha: a `value` of 0.5 gives {0.5, 0.5, 0.5, 1}. Only a display
    // range follows, which shapes the control and does not bound the values that a host may
    // deliver.
    param.set_default({value, value, value, 1});
    param.set_display_range({display_min, display_min, display_min, display_min},
                            {display_max, display_max, display_max, display_max});
    place(param, page, group);
    return param;
}

OFX::StrChoiceParamDescriptor define_string_selector(Effect& desc, Text name, Text label, Text hint, Page* page,
                                                     Parent* group) {
    auto param = presented(desc.define_string_choice(name), label, hint, page, group, true);
    // Unlike `define_selector`, this one takes no keyframes, so one choice holds for all times.
    param.set_animates(false);
    param.set_persistent(false);
    return param;
}

OFX::ChoiceParamDescriptor define_selector(Effect& desc, Text name, Text label, Text hint, Page* page, Parent* group) {
    auto param = presented(desc.define_param<OFX::ChoiceParamDescriptor>(name), label, hint, page, group, true);
    param.set_animates(true);
    param.set_persistent(false);
    param.set_default({0});
    return param;
}

OFX::DoubleParamDescriptor define_slider(Effect& desc, Text name, Text label, Text hint, Page* page, Parent* group,
                                         double value, double min, double max, double increment,
                                         bool evaluate_on_change) {
    auto param =
        presented(desc.define_param<OFX::DoubleParamDescriptor>(name), label, hint, page, group, evaluate_on_change);
    param.set_default({value});
    param.set_range({min}, {max});
    // The control spans the whole accepted range. Nothing here checks that `value` lies between
    // `min` and `max`, so the caller must pass it that way.
    param.set_display_range({min}, {max});
    param.set_increment(increment);
    param.set_double_type(kOfxParamDoubleTypeScale);
    return param;
}

OFX::IntParamDescriptor define_int_slider(Effect& desc, Text name, Text label, Text hint, Page* page, Parent* group,
                                          int value, int min, int max, bool evaluate_on_change) {
    auto param = define_int_value(desc, name, label, hint, page, group, value, evaluate_on_change);
    param.set_range({min}, {max});
    param.set_display_range({min}, {max});
    return param;
}

OFX::IntParamDescriptor define_int_value(Effect& desc, Text name, Text label, Text hint, Page* page, Parent* group,
                                         int value, bool evaluate_on_change) {
    auto param =
        presented(desc.define_param<OFX::IntParamDescriptor>(name), label, hint, page, group, evaluate_on_change);
    param.set_default({value});
    return param;
}

}  // namespace vorlane::ofx
