#pragma once

#include "color/StreamInput.h"
#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The source's colour space or camera, its exposure and white balance, and the defringe.
class InputContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::input;

    explicit InputContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_selectors(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    /// One step of the choice of a camera. The project saves the identifier, from which the selector is filled anew.
    struct Step {
        OFX::ChoiceParam selector;
        OFX::StringParam id;
    };

    void add_source_controls();
    void add_defringe_controls();
    OFX::StringParam add_stored_id(const char* name);

    const _VRLN_StreamSpace_& get_space() const;
    void update_profile_selector();
    void fill_camera_selectors();
    void reset_exposure_compensation();
    bool find_camera_profile(State::CLutFile& reference) const;

    const processor::ofx::StreamInputOfx spaces_;
    OFX::StrChoiceParam source_;
    Step vendor_, model_, format_;
    OFX::PushButtonParam download_;
    Slider exposure_;
};

}  // namespace vorlane::ofx
