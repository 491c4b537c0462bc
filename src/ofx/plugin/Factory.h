#pragma once

#include <memory>
#include <string>

#include "ofx/plugin/EffectContext.h"
#include "ofx/support/PluginFactory.h"

namespace vorlane::ofx {
inline namespace VorlaneFalseColorsMetal_x86_64 {
inline namespace v5 {

/// The effect as the host sees it before there is an instance. `group` says which features it has, and `main_group`
/// which of them it is about.
class Factory : public OFX::PluginFactoryHelper<Factory> {
public:
    Factory(std::string id, std::string legacy_id, std::string label, std::string description, std::string version_tag,
            plugin::Group group, plugin::Group main_group);

    void load() override;
    void unload() override;
    void describe(OFX::ImageEffectDescriptor& desc) override;
    void describeInContext(OFX::ImageEffectDescriptor& desc, OFX::ContextEnum context) override;
    std::unique_ptr<OFX::ImageEffect> createInstance(OfxImageEffectHandle handle, OFX::ContextEnum context) override;

private:
    void describe_quality(OFX::ImageEffectDescriptor& desc, OFX::PageParamDescriptor& page) const;

    std::string legacy_id_;
    std::string label_;
    std::string description_;
    std::string version_tag_;
    PageSetup setup_;
};

}  // namespace v5
}  // namespace VorlaneFalseColorsMetal_x86_64
}  // namespace vorlane::ofx
