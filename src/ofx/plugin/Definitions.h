#pragma once

#include <string>

#include "ofx/support/ImageEffectDescriptor.h"

// The kinds of parameter that the pages use most. Each function returns the new descriptor, for further settings.
// `page` and `group` say where the parameter goes; either may be null.
namespace vorlane::ofx {

void place(OFX::ParamDescriptor& param, OFX::PageParamDescriptor* page, const OFX::GroupParamDescriptor* group);

/// The default is a grey of `value`, opaque.
OFX::RGBAParamDescriptor define_rgba(OFX::ImageEffectDescriptor& desc, const std::string& name,
                                     const std::string& label, const std::string& hint, OFX::PageParamDescriptor* page,
                                     const OFX::GroupParamDescriptor* group, double value, double display_min,
                                     double display_max);

/// Not saved with the project. The caller adds the options and the default.
OFX::StrChoiceParamDescriptor define_string_selector(OFX::ImageEffectDescriptor& desc, const std::string& name,
                                                     const std::string& label, const std::string& hint,
                                                     OFX::PageParamDescriptor* page,
                                                     const OFX::GroupParamDescriptor* group);

/// Not saved with the project. The caller adds the options; the first is the default.
OFX::ChoiceParamDescriptor define_selector(OFX::ImageEffectDescriptor& desc, const std::string& name,
                                           const std::string& label, const std::string& hint,
                                           OFX::PageParamDescriptor* page, const OFX::GroupParamDescriptor* group);

OFX::DoubleParamDescriptor define_slider(OFX::ImageEffectDescriptor& desc, const std::string& name,
                                         const std::string& label, const std::string& hint,
                                         OFX::PageParamDescriptor* page, const OFX::GroupParamDescriptor* group,
                                         double value, double min, double max, double increment,
                                         bool evaluate_on_change);

OFX::IntParamDescriptor define_int_slider(OFX::ImageEffectDescriptor& desc, const std::string& name,
                                          const std::string& label, const std::string& hint,
                                          OFX::PageParamDescriptor* page, const OFX::GroupParamDescriptor* group,
                                          int value, int min, int max, bool evaluate_on_change);

/// An integer without a range.
OFX::IntParamDescriptor define_int_value(OFX::ImageEffectDescriptor& desc, const std::string& name,
                                         const std::string& label, const std::string& hint,
                                         OFX::PageParamDescriptor* page, const OFX::GroupParamDescriptor* group,
                                         int value, bool evaluate_on_change);

}  // namespace vorlane::ofx
