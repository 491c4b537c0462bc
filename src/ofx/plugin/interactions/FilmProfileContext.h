#pragma once

#include <optional>
#include <string>

#include "film/ProfileInfo.h"
#include "ofx/plugin/ControlPage.h"
#include "ofx/plugin/OptionValues.h"

namespace vorlane::ofx {

/// The choice of a film from the user's catalogue, and its push or pull.
class FilmProfileContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::film_profile;

    explicit FilmProfileContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_selectors(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    void add_reserved_params();
    void update_profile_selector();
    void ask_for_download();
    std::optional<common::profile::ProfileInfo> film_at(int position) const;

    OFX::ChoiceParam list_;
    OFX::PushButtonParam download_;
    OFX::IntParam hash_;

    OptionValues<std::string> ids_;  ///< of the films in `list_`
};

}  // namespace vorlane::ofx
