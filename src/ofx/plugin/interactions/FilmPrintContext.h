#pragma once

#include <array>

#include "ofx/plugin/ControlPage.h"
#include "ofx/plugin/OptionValues.h"
#include "state/PrintList.h"

namespace vorlane::ofx {

/// The print, with its choice of medium, and the colour head. An effect that needs either only for film breath has its
/// controls hidden.
class FilmPrintContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::kPrintUsers | plugin::kColorHeadUsers;

    explicit FilmPrintContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_selectors(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    using Medium = Settings::Main::Print::PrintProfile;

    void add_print_controls();
    void add_color_head_controls();

    void update_profile_selector();
    void remember_medium();
    void reset_filters();
    void apply_medium(State& state) const;

    OFX::ChoiceParam list_;
    OFX::PushButtonParam download_;
    Slider target_white_;
    OFX::IntParam hash_;
    std::array<Slider, 3> filters_;  ///< yellow, magenta and cyan
    OFX::BooleanParam gang_;

    OptionValues<Medium> media_;  ///< of `list_`
};

}  // namespace vorlane::ofx
