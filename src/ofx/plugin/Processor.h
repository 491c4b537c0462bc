#pragma once

#include "ofx/plugin/Image.h"
#include "ofx/support/ImageProcessor.h"
#include "state/State.h"

namespace vorlane::ofx {

/// The render pass: takes one frame from the host's source image through the GPU into its output image.
class Processor : public OFX::ImageProcessor {
public:
    Processor(OFX::ImageEffect* effect, const State& state) : ImageProcessor(*effect), state_(state) {}
    ~Processor() override;
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    /// Fetches the images and a command queue. When that fails it tells the host why, and `process` does nothing.
    Processor& set_context(const OFX::Clip* source, const OFX::Clip* output, const OFX::RenderArguments& args);

    /// Throws `std::bad_alloc` when the GPU's memory has run out, and leaves the output unwritten then.
    void process() override;

protected:
    void preProcess() override;
    void processImagesMetal() override;
    void postProcess() override;

private:
    /// Returns whether the destination texture was written.
    bool run_mode();
    bool run_chart();
    bool run_blur();
    bool run_film();

    void report(const std::exception& error) const;
    void warn_of_memory(const texture::memory_exception& error) const;

    State state_;
    Image source_image_;
    Image output_image_;
    Texture source_;
    Texture destination_;
    const void* command_queue_ = nullptr;
    bool own_queue_ = false;  ///< it is from the device cache, so the images lie in host memory
    bool processed_ = false;
};

}  // namespace vorlane::ofx
