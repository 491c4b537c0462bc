/*
 * Carries one frame from the host's source image through GPU textures to its output image.
 * `set_context` must come before `process`, as it supplies the images and the command queue.
 * `preProcess` then makes the two textures, `processImagesMetal` runs a chart, a blur or the film
 * into the destination, and `postProcess` writes out the destination, or the source when nothing
 * was processed. Failures other than a lack of memory are reported as messages, and the frame
 * passes through unchanged if its textures exist.
 */
#include "ofx/plugin/Processor.h"

#include <atomic>
#include <stdexcept>

#include "core/DeviceCache.h"
#include "core/FastBlur.h"
#include "core/GaussianBlur.h"
#include "core/Time.h"
#include "kernels/CCGenerator.h"
#include "ofx/support/Log.h"
#include "ofx/support/Status.h"
#include "processor/Film.h"
#include "state/Settings.h"

namespace vorlane::ofx {
namespace {

constexpr std::time_t kSecondsBetweenWarnings = 6;

/// When a host was last warned that texture memory ran out.
std::atomic<std::time_t> _last_time_ = 0;

// A null clip gives an image without pixels, so the one test below covers a missing clip, a
// missing image and an empty one.
Image fetch_image(const OFX::Clip* clip, const char* role, OfxTime time) {
    const Image image(clip ? clip->fetch_image(time) : nullptr);
    if (!image.get_pixel_data() || image.get_rows().width == 0 || image.get_rows().height == 0) {
        throw std::runtime_error(error_string("The host has no %s image for this frame", role));
    }
    return image;
}

bool same_format(const auto& a, const auto& b) {
    return a.pixel_depth() == b.pixel_depth() && a.pixel_components() == b.pixel_components();
}

/// From the devices in turn. The list is asked for each time, since the cache may find its devices only later.
const void* take_own_queue() {
    // Shared by all renders, so that simultaneous ones are spread out: with three devices,
    // successive calls take 0, 1, 2, 0. An empty list is tested first, which also avoids a
    // remainder by zero.
    static std::atomic<size_t> device_index = 0;
    auto& cache = Singleton<gpu_device_cache>::Instance();
    const std::vector<void*> devices = cache.get_device_list();
    const void* queue =
        devices.empty() ? nullptr : cache.get_command_queue(device::get_id(devices[device_index++ % devices.size()]));
    if (!queue) {
        throw std::runtime_error(error_string("GPU processing mode should be enabled with %s", device::get_api_name()));
    }
    return queue;
}

}  // namespace

Processor::~Processor() {
    // Only a queue taken from the cache goes back to it; one passed in by the host stays the
    // host's.
    if (own_queue_) Singleton<gpu_device_cache>::Instance().return_command_queue(command_queue_);
}

Processor& Processor::set_context(const OFX::Clip* source, const OFX::Clip* output, const OFX::RenderArguments& args) {
    args_ = args;
    try {
        source_image_ = fetch_image(source, "source", args.time);
        output_image_ = fetch_image(output, "output", args.time);
        // Both clips are non-null here, because `fetch_image` throws for a null one.
        if (!same_format(*source, *output) || !same_format(*source_image_.get_ofx_image(), *output) ||
            !same_format(*output_image_.get_ofx_image(), *output)) {
            OFX::Log::error(" *** Processor::Processor depth failed...");
            OFX::throw_status(kOfxStatErrValue);
        }
        // If no queue can be had, this throws before either member is set. The queue then stays
        // null, which `process` tests, and the destructor has nothing to return.
        command_queue_ = args.command_queue ? args.command_queue : take_own_queue();
        own_queue_ = !args.command_queue;
    } catch (const std::exception& error) {
        report(error);
    }
    return *this;
}

void Processor::process() {
    if (!command_queue_) return OFX::Log::error("Processing error: %s", "command queue could not be created");
    try {
        ImageProcessor::process();
    } catch (const texture::memory_exception& error) {
        OFX::Log::error("Processing [process] error: TEXTURE MEMORY ERROR %s", error.what());
        // Only the warning waits; the frame is unwritten, so the host learns of every one.
        warn_of_memory(error);
        OFX::throw_status(kOfxStatErrMemory);
    }
}

void Processor::preProcess() {
    source_ = Image2Texture(command_queue_, source_image_, !own_queue_, state_.input.precision_half).get_texture();
    // Made from the source's description, so either texture can be written to the output.
    destination_ = source_->get_desc().make(command_queue_);
}

void Processor::processImagesMetal() {
    try {
        // Stays false when `run_mode` throws, so that `postProcess` picks the source and not a
        // half-written destination.
        processed_ = state_.enabled && run_mode();
    } catch (const texture::memory_exception& error) {
        warn_of_memory(error);
        OFX::throw_status(kOfxStatErrMemory);
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        OFX::Log::error("Processing error: %s", "unknown...");
    }
}

void Processor::postProcess() {
    ImageFromTexture(command_queue_, output_image_, processed_ ? destination_ : source_, source_image_.get_bounds(),
                     !own_queue_);
    // Before the queue goes back, so that its next user finds this memory ready for reuse.
    source_ = destination_ = nullptr;
}

bool Processor::run_mode() {
    // The chart wins over blur, and blur over film, when several are included.
    if (state_.color_checker.include && state_.color_checker.enabled) return run_chart();
    return state_.blur.include ? run_blur() : run_film();
}

bool Processor::run_chart() {
    const auto& charts = Singleton<Settings::Main::ColorChecker::cc_list>::Instance().get_list();
    CCGenerator(command_queue_, source_, destination_, Settings::Main::entry_at(charts, state_.color_checker.type))
        .process();
    return true;
}

bool Processor::run_blur() {
    const auto& blur = state_.blur;
    if (!blur.enabled) return false;
    if (blur.legacy) {
        // The fourth channel gets radius 0; the other three each have their own.
        const ChannelRadii radii{blur.red_radius.value, blur.green_radius.value, blur.blue_radius.value, 0};
        GaussianBlur(command_queue_, source_, destination_, radii).process();
    } else {
        // Takes a single radius, the red one; green and blue count only in the legacy blur.
        FastBlur(command_queue_, source_, destination_, blur.red_radius.value).process();
    }
    return true;
}

bool Processor::run_film() {
    // Changes only this object's copy of the state, so the next full render still has these
    // effects.
    if (args_.is_for_thumbnail) {
        state_.grain_options.enabled = false;
        state_.halation_options.enabled = false;
        state_.bloom_options.enabled = false;
        state_.gate_weave.enabled = false;
        state_.film_breath.enabled = false;
    }
    processor::Film film(command_queue_, state_);
    // Leaves the destination unwritten, and the false result makes the source the output.
    if (film.is_neutral()) return false;
    film.process(source_, destination_);
    return true;
}

void Processor::report(const std::exception& error) const {
    OFX::Log::error("Processing error: %s", error.what());
    effect_.sendMessage(OFX::MessageType::error, error.what());
}

/// At most one warning in six seconds, however many frames run out of memory.
void Processor::warn_of_memory(const texture::memory_exception& error) const {
    const std::time_t now = time::now_utc();
    // The time is shared by all instances. After a warning at second 100, one at 105 is dropped
    // and one at 106 is sent.
    if (now - _last_time_ < kSecondsBetweenWarnings) return;
    _last_time_ = now;
    effect_.sendMessage(OFX::MessageType::warning, error.what());
}

}  // namespace vorlane::ofx
