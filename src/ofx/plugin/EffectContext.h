#pragma once

#include <memory>
#include <string>

#include "ofx/plugin/Group.h"
#include "ofx/support/ImageEffect.h"
#include "ofx/support/ImageEffectDescriptor.h"
#include "state/State.h"

namespace vorlane::ofx {

/// What every page is made from.
struct PageSetup {
    plugin::Group group{};
    plugin::Group main_group{};  ///< the feature that the effect is about
    std::shared_ptr<platform::User> user{};
    OFX::ImageEffect* effect = nullptr;  ///< null for the factory's pages, which only describe
};

/// A page: one feature's share of the parameters. It defines them for the host and maps their values into the state.
/// `update_state` may run while another thread is in one of the other operations.
class EffectContext {
public:
    explicit EffectContext(PageSetup setup) : setup_(std::move(setup)) {}
    virtual ~EffectContext() = default;
    EffectContext(const EffectContext&) = delete;
    EffectContext& operator=(const EffectContext&) = delete;

    virtual void describe(OFX::PageParamDescriptor&, OFX::ImageEffectDescriptor&, OFX::ContextEnum) {}

    /// Called for every change of any parameter, the page's own writes included.
    virtual State changed_param(State state, const OFX::InstanceChangedArgs&, const std::string& /*name*/) {
        return state;
    }

    /// Called when the catalogues may have changed.
    virtual State update_selectors(State state, const OFX::InstanceChangedArgs&, const std::string& /*name*/) {
        return state;
    }

    /// Called before every render.
    virtual State update_state(State state, const OFX::RenderArguments&) { return state; }

    /// Where the parameters' defaults and ranges come from.
    static const State& default_state() {
        static const State state;
        return state;
    }

    const std::shared_ptr<platform::User>& get_user() const { return setup_.user; }

protected:
    bool includes(plugin::Group features) const { return plugin::includes(setup_.group, features); }
    bool is_led_by(plugin::Group feature) const { return plugin::includes(setup_.main_group, feature); }
    bool is_led_only_by(plugin::Group feature) const { return setup_.main_group == feature; }

    /// The result is false without an effect, and when the effect has no such parameter.
    template <class Param>
    Param find_param(const char* name) const {
        return setup_.effect ? setup_.effect->find_param<Param>(name) : Param();
    }

private:
    PageSetup setup_;
};

}  // namespace vorlane::ofx
