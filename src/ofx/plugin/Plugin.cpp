/*
 * Renders one frame: it checks the window and the output clip, advances the state, and gives both
 * clips to a `Processor` that lives for this one call. Failures end up in the log and in a message
 * to the user.
 */
#include "ofx/plugin/Plugin.h"

#include <cstdint>

#include "ofx/plugin/Processor.h"
#include "ofx/support/Log.h"
#include "ofx/support/Status.h"

namespace vorlane::ofx {

void Plugin::render(const OFX::RenderArguments& args) {
    // A skipped window returns before `update_state`, so it does not move the animation on.
    if (!check_rendering(args)) return;
    try {
        // Must come first, since the output clip is dereferenced below without another test.
        require_float_rgba_output();
        const OFX::Clip* source = source_clip_ ? &*source_clip_ : nullptr;
        Processor(this, update_state(args)).set_context(source, &*output_clip_, args).process();
    } catch (const std::exception& error) {
        report_failure(error.what(), error.what());
    } catch (...) {
        report_failure("unknown", "");
    }
}

bool Plugin::check_rendering(const OFX::RenderArguments& args) {
    const OfxRectI& window = args.render_window;
    // Widened before subtracting, because bounds at the limits of `int` would overflow: 2147483647
    // - (-2147483648) is 4294967295.
    const int64_t width = int64_t{window.x2} - window.x1, height = int64_t{window.y2} - window.y1;
    return !(width == 200 && height == 180) && !(width == 550 && height == 500);
}

void Plugin::require_float_rgba_output() const {
    const OFX::Clip* clip = output_clip_ ? &*output_clip_ : nullptr;
    if (clip && clip->pixel_depth() == OFX::PixelDepth::single_float &&
        clip->pixel_components() == OFX::PixelComponents::rgba) {
        return;
    }
    OFX::Log::error(" *** Plugin::render: %p", static_cast<const void*>(clip));
    if (clip) {
        OFX::Log::error(" *** Plugin::render: depth = %i, component = %i", static_cast<int>(clip->pixel_depth()),
                        static_cast<int>(clip->pixel_components()));
    }
    OFX::throw_status(kOfxStatErrUnsupported);
}

void Plugin::report_failure(const char* logged, const char* shown) const {
    OFX::Log::error(" *** Plugin::render error:  %s", logged);
    sendMessage(OFX::MessageType::error, shown);
}

}  // namespace vorlane::ofx
