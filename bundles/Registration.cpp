// All that tells one bundle from another. The build defines the macros.
#include "ofx/plugin/Factory.h"
#include "ofx/support/Log.h"

void OFX::Plugin::getPluginIDs(std::vector<PluginFactory*>& factories) {
    using vorlane::plugin::Group;
    factories.push_back(new vorlane::ofx::Factory(BUNDLE_IDENTIFIER, BUNDLE_LEGACY_IDENTIFIER, BUNDLE_LABEL,
                                                  BUNDLE_DESCRIPTION, "v5", Group{BUNDLE_GROUP},
                                                  Group{BUNDLE_MAIN_GROUP}));
    Log::print(" **** OFX::Plugin::getPluginIDs = %s", factories.back()->getID().c_str());
}
