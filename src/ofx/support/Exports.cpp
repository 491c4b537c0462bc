#include "ofx/support/Log.h"
#include "ofx/support/PluginFactory.h"

namespace {

std::vector<OFX::PluginFactory*> register_factories() {
    std::vector<OFX::PluginFactory*> factories;
    try {
        OFX::Plugin::getPluginIDs(factories);
    } catch (const std::exception& error) {
        // The host passes over a bundle without plug-ins; an exception would end it.
        OFX::Log::error("No factory: %s", error.what());
    }
    return factories;
}

/// Never destroyed: hosts send their last actions from their own exit handlers.
const std::vector<OFX::PluginFactory*>& factories() {
    static const auto* const factories = new std::vector(register_factories());
    return *factories;
}

}  // namespace

int OfxGetNumberOfPlugins() { return static_cast<int>(factories().size()); }

OfxPlugin* OfxGetPlugin(int index) {
    return index >= 0 && index < OfxGetNumberOfPlugins() ? factories()[index]->plugin() : nullptr;
}
