#pragma once

#include "ofx/support/ImageEffect.h"

namespace OFX {

/// The steps of one render on the GPU.
class ImageProcessor {
public:
    explicit ImageProcessor(ImageEffect& effect) : effect_(effect) {}
    virtual ~ImageProcessor() = default;

    virtual void process() {
        preProcess();
        processImagesMetal();
        postProcess();
    }

protected:
    virtual void preProcess() = 0;
    virtual void processImagesMetal() = 0;
    virtual void postProcess() = 0;

    ImageEffect& effect_;
    RenderArguments args_;
};

}  // namespace OFX
