#pragma once

#include <string>

#include "host/Instance.h"
#include "ofx/plugin/Factory.h"
#include "ofx/plugin/Interaction.h"
#include "support/Bundles.h"

namespace vorlane::test {

using plugin::Group;

constexpr Group kAllFeatures{0xFFFFF};
constexpr char kRigId[] = "com.vorlane.rig.v5";

/// The plug-in with any masks, loaded into a host. It is linked into the tests, so they can look at its state.
struct Rig {
    explicit Rig(Group group, Group main_group = {}, const host::HostOptions& options = {})
        : factory(kRigId, "com.vorlane.rig.v4", "Rig", "A rig.", "v5", group, main_group),
          bundle(factory.plugin(), options) {}

    ofx::Factory factory;
    host::Bundle bundle;
};

/// An instance of a `Rig`'s effect.
class Effect : public host::Instance {
public:
    explicit Effect(const Rig& rig, const host::Settings& saved = {}) : Instance(rig.bundle, saved) {}

    ofx::Interaction& plugin() { return dynamic_cast<ofx::Interaction&>(*OFX::ImageEffect::of(handle())); }

    /// The state that a render at that time works with.
    State frame(OfxTime time = 0) { return plugin().update_state({.time = time}); }

    std::vector<std::string> options(const std::string& name) const { return parameter(name).options(); }
    bool is_shown(const std::string& name) const { return !parameter(name).properties.get<int>(kOfxParamPropSecret); }
    bool is_enabled(const std::string& name) const { return parameter(name).properties.get<int>(kOfxParamPropEnabled); }

    /// Makes the pages read the catalogues again, as a download does. Outside a bundle there is no downloader to run.
    void refresh() {
        report_change("updateButton", kOfxChangeUserEdited, 0);
        take_messages();
    }
};

}  // namespace vorlane::test
