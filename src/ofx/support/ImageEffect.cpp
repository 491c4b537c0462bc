/*
 * Gets from the host's handle to the effect's object, and passes requests for clips, the project's
 * size, messages and undo steps on to the host's suites.
 */
#include "ofx/support/ImageEffect.h"

#include "ofx/api/Names.h"
#include "ofx/api/Properties.h"
#include "ofx/support/Host.h"

namespace OFX {

// A cast from void* adjusts nothing, so the pointer must have been stored as an ImageEffect*, not
// as one to a derived class.
ImageEffect* ImageEffect::of(OfxImageEffectHandle handle) {
    return static_cast<ImageEffect*>(Effect(handle).properties().get_or<void*>(kOfxPropInstanceData, nullptr));
}

std::optional<Clip> ImageEffect::find_clip(const char* name) const {
    OfxImageClipHandle clip = nullptr;
    OfxPropertySetHandle properties = nullptr;
    // Any failure counts as a missing clip and does not throw.
    if (suites().effect->clipGetHandle(handle_, name, &clip, &properties) != kOfxStatOK) return std::nullopt;
    return Clip(clip, PropertySet(properties));
}

OfxPointD ImageEffect::project_size() const { return properties_.get_point(kOfxImageEffectPropProjectSize); }

void ImageEffect::sendMessage(MessageType type, const std::string& text) const {
    if (!suites().message) return;
    const char* kind = type == MessageType::error ? kOfxMessageError : kOfxMessageWarning;
    // The text goes in as an argument, not as the format, so a percent sign in it is shown as it
    // is.
    suites().message->message(handle_, kind, text.c_str(), "%s", text.c_str());
}

EditBlock::EditBlock(const ImageEffect& effect, const std::string& name) : params_(effect.params()) {
    suites().parameter->paramEditBegin(params_, name.c_str());
}

EditBlock::~EditBlock() { suites().parameter->paramEditEnd(params_); }

}  // namespace OFX
