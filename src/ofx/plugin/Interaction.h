#pragma once

#include <mutex>
#include <optional>

#include "ofx/plugin/Pages.h"
#include "ofx/support/ImageEffect.h"
#include "processor/StateProcessor.h"

namespace vorlane::ofx {

/// An effect instance but for its render action: it owns the state, and keeps it in step with the host's parameters.
///
/// A change may overlap a render, and may arrive from inside one of the pages' own writes, on any thread. So each
/// action works on a copy of the state, and holds no lock while it calls the host, which has locks of its own.
class Interaction : public OFX::ImageEffect {
public:
    Interaction(OfxImageEffectHandle handle, std::shared_ptr<platform::User> user, plugin::Group group,
                plugin::Group main_group);

    bool isIdentity(const OFX::RenderArguments&, std::string&, OfxTime&) override { return false; }
    void changedParam(const OFX::InstanceChangedArgs& args, const std::string& name) override;

    /// Reads the parameters and moves the animation on by one frame. Returns the state for that frame.
    State update_state(const OFX::RenderArguments& args);

    /// As the last render or change left it, but without the animation, which belongs to one frame only.
    State get_state() const;

    /// Whether the user has chosen 16-bit processing.
    bool get_precision() const;

    /// Each starts a companion application and returns when it has exited. A failure goes to the host as a message.
    void open_lut_generator();
    void open_profile_fetcher();

    /// Serialises the on-screen handles of all instances.
    static inline std::recursive_mutex mutex;

protected:
    const std::optional<OFX::Clip> output_clip_ = find_clip(kOfxImageEffectOutputClipName);
    const std::optional<OFX::Clip> source_clip_ = find_clip(kOfxImageEffectSimpleSourceClipName);

private:
    /// Calls an operation of every page, each with the result of the one before, and keeps the last result.
    State pass_through_pages(auto operation, const auto&... arguments);
    State read_parameters(const OFX::RenderArguments& args);
    State render_state(State state, const OFX::RenderArguments& args);

    const plugin::Group group_;
    const std::shared_ptr<platform::User> user_;
    const OFX::StrChoiceParam quality_;
    const Pages pages_;
    StateProcessor animator_;  ///< used only by renders, which come one at a time

    mutable std::mutex state_mutex_;
    State state_;
};

}  // namespace vorlane::ofx
