#pragma once

#include "core/ResampleKernel.h"
#include "state/State.h"

namespace vorlane {

/// An optical effect that studies a copy of the frame of at most `basic_size()` lines and touches the frame itself only
/// in its last pass. Its own compute function makes that copy. The reduced textures are locals of `render`.
class ReducingKernel : public ResampleKernel {
public:
    using Kernel::process;

    /// Does nothing without a source and a destination.
    void process() final;

    void update_state(const State& state) { state_ = state; }

    /// The source's description at the reduced size, each side at least 1; empty without a source.
    TextureDesc make_resample_desc() const;

protected:
    ReducingKernel(const void* command_queue, const State& state, Texture source, Texture destination, Mode mode,
                   bool wait_until_completed, const std::string& library_path);

    virtual float basic_size() const = 0;

    /// The passes of the effect. The two textures may be one.
    virtual void render(const Texture& source, const Texture& destination) = 0;

    const State& state() const { return state_; }

    /// A texture of the reduced size, in the source's format or in `config::low_res_pixel_format`.
    Texture make_resample_texture() const { return make_resample_desc().make(get_command_queue()); }
    Texture make_low_res_texture() const { return make_resample_desc().low_res().make(get_command_queue()); }

    void reduce_into(const Texture& reduced) { execute(CommandEncoder::Size::From(reduced), get_source(), reduced); }

    /// Runs another compute function over `destination`, with its further arguments from index 2 on.
    template <class... Arguments>
    void run(const std::string& name, const Texture& source, const Texture& destination,
             const Arguments&... arguments) const {
        helper<Function>(name).execute(CommandEncoder::Size::From(destination), source, destination, arguments...);
    }

private:
    State state_;
};

}  // namespace vorlane
