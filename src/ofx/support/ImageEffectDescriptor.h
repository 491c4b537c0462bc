#pragma once

#include <map>
#include <optional>
#include <string>

#include "ofx/support/Effect.h"
#include "ofx/support/ParamDescriptors.h"
#include "ofx/support/StrChoice.h"

namespace OFX {

/// An effect as it describes itself to the host.
class ImageEffectDescriptor : public Effect {
public:
    using Effect::Effect;

    /// Does nothing in a host without a viewer.
    void set_overlay(OfxPluginEntryPoint* entry);

    /// Returns the clip's properties.
    PropertySet define_clip(const char* name);

    template <class Descriptor>
    Descriptor define_param(const std::string& name) {
        return Descriptor(name, define(Descriptor::kType, name));
    }

    StrChoiceParamDescriptor define_string_choice(const std::string& name);

    /// A parameter that was defined through this object.
    template <class Descriptor>
    std::optional<Descriptor> find_param(const std::string& name) const {
        const auto found = defined_.find(name);
        if (found == defined_.end()) return std::nullopt;
        return Descriptor(name, found->second);
    }

private:
    PropertySet define(const char* type, const std::string& name);

    std::map<std::string, PropertySet> defined_;
};

}  // namespace OFX
