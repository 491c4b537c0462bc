#pragma once

#include "overlay/FittedPicture.h"

namespace vorlane {

/// Lays a picture, fitted to the destination, over the source. Without a picture it copies the source.
class OverlayKernel : public Kernel {
public:
    struct Options {
        float factor = 1;          ///< on the picture's alpha
        bool first_flag = false;   ///< mirrors the picture
        bool second_flag = false;  ///< turns it upside down: hosts store rows bottom-up, picture files top-down
    };

    OverlayKernel(const void* command_queue, Texture source, Texture destination, Texture overlay, Options options,
                  ResampleKernel::Mode mode, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                  const std::string& library_path = {});
    OverlayKernel(const void* command_queue, Texture overlay, Options options, ResampleKernel::Mode mode,
                  bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    OverlayKernel(const void* command_queue, Options options, ResampleKernel::Mode mode,
                  bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    /// The picture must not change afterwards.
    void set_overlay(const Texture& overlay);
    void set_destination(const Texture& destination) override;
    void set_options(Options options) { options_ = options; }
    /// Takes effect when the picture or the destination is next set.
    void set_interpolation(ResampleKernel::Mode mode) { mode_ = mode; }

    using Kernel::process;
    void process() override;
    void setup(CommandEncoder& encoder) override;

protected:
    /// Writes the frame with the picture on it into the destination's first columns, as far as anything of the picture
    /// is visible. Returns their number.
    size_t lay_over(const Texture& frame);

private:
    void fit_overlay();
    math::float2 visible_offset() const;

    Texture overlay_;
    overlay::FittedPicture fitted_;
    ResampleKernel::Mode mode_;
    Options options_;
};

}  // namespace vorlane
