#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ofx/support/ImageEffect.h"
#include "ofx/support/ImageEffectDescriptor.h"

namespace OFX {

/// One kind of effect: it describes the effect to the host and makes its instances.
class PluginFactory {
public:
    PluginFactory(std::string id, unsigned major_version, unsigned minor_version, OfxPluginEntryPoint* entry);
    virtual ~PluginFactory() = default;
    PluginFactory(const PluginFactory&) = delete;
    PluginFactory& operator=(const PluginFactory&) = delete;

    virtual void load() = 0;
    virtual void unload() = 0;
    virtual void describe(ImageEffectDescriptor& desc) = 0;
    virtual void describeInContext(ImageEffectDescriptor& desc, ContextEnum context) = 0;
    virtual std::unique_ptr<ImageEffect> createInstance(OfxImageEffectHandle handle, ContextEnum context) = 0;

    const std::string& getID() const { return id_; }
    unsigned getMajorVersion() const { return plugin_.pluginVersionMajor; }
    unsigned getMinorVersion() const { return plugin_.pluginVersionMinor; }

    /// What the host holds of this factory, its entry point included.
    OfxPlugin* plugin() { return &plugin_; }

protected:
    /// Answers an action that the host sends to the effect.
    OfxStatus answer(const char* action, const void* handle, OfxPropertySetHandle in_args,
                     OfxPropertySetHandle out_args);

private:
    std::string id_;
    OfxPlugin plugin_;
};

/// Gives the class `Factory` an entry point of its own. An entry point carries no context, so it serves the object of
/// that class which was made last.
template <class Factory>
class PluginFactoryHelper : public PluginFactory {
protected:
    PluginFactoryHelper(std::string id, unsigned major_version, unsigned minor_version)
        : PluginFactory(std::move(id), major_version, minor_version, entry) {
        served_ = this;
    }

private:
    static OfxStatus entry(const char* action, const void* handle, OfxPropertySetHandle in, OfxPropertySetHandle out) {
        return served_->answer(action, handle, in, out);
    }

    static inline PluginFactoryHelper* served_ = nullptr;
};

namespace Plugin {

/// Each bundle defines this: it appends the bundle's factories, which must live until the process ends.
void getPluginIDs(std::vector<PluginFactory*>& factories);

}  // namespace Plugin
}  // namespace OFX
