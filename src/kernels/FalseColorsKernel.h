#pragma once

#include "overlay/OverlayKernel.h"

namespace vorlane {

/// Paints every pixel in the colour of its exposure zone. The legend, which is this kernel's own overlay, goes on first
/// and is painted with the frame; the scale goes on last.
class FalseColorsKernel : public OverlayKernel {
public:
    explicit FalseColorsKernel(const void* command_queue, Texture source = nullptr,
                               const Texture& destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                               const std::string& library_path = {});

    using OverlayKernel::process;
    void process() override;

    /// Also chooses the two pictures for the destination's width.
    void set_destination(const Texture& destination) override;

private:
    Function zones_;
    OverlayKernel scale_;
};

}  // namespace vorlane
