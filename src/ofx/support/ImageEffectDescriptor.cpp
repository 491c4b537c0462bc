/*
 * Declares an effect's clips, parameters and overlay to the host, and remembers the property set
 * of each parameter by its name for find_param.
 */
#include "ofx/support/ImageEffectDescriptor.h"

#include "ofx/support/Host.h"

namespace OFX {

void ImageEffectDescriptor::set_overlay(OfxPluginEntryPoint* entry) {
    if (!host_description().supports_overlays) return;
    properties_.set(kOfxImageEffectPluginPropOverlayInteractV1, reinterpret_cast<void*>(entry));
}

PropertySet ImageEffectDescriptor::define_clip(const char* name) {
    OfxPropertySetHandle properties = nullptr;
    check(suites().effect->clipDefine(handle_, name, &properties));
    return PropertySet(properties);
}

StrChoiceParamDescriptor ImageEffectDescriptor::define_string_choice(const std::string& name) {
    // A host without string choices gets an ordinary choice instead, and the descriptor is told
    // which of the two it has.
    const bool is_stand_in = !host_description().supports_string_choice;
    return {name, define(is_stand_in ? kOfxParamTypeChoice : kOfxParamTypeStrChoice, name), is_stand_in};
}

PropertySet ImageEffectDescriptor::define(const char* type, const std::string& name) {
    OfxPropertySetHandle properties = nullptr;
    check(suites().parameter->paramDefine(params(), type, name.c_str(), &properties));
    // Stored only after check, so a definition that the host refused cannot be found later.
    return defined_[name] = PropertySet(properties);
}

}  // namespace OFX
