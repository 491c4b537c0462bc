/*
 * Looks up LUT profiles in the process-wide caches and hands their textures to the compute
 * functions. The lookup happens at construction and in `update_state`; `setup` only binds what it
 * found. When nothing is found the pointer is null, and the kernel then reports itself neutral.
 * The film and the print kernel share all of this and differ only in the record they pass to their
 * base.
 */
#include "kernels/ProfileKernels.h"

#include <cmath>
#include <utility>

#include "core/Singleton.h"
#include "kernels/ProfileCaches.h"
#include "state/Defaults.h"

namespace vorlane {
namespace {

template <class Cache>
auto find_profile(const void* queue, const State::CLutFile& file, const _VRLN_StreamSpace_& space,
                  VRLN_TransformDirection direction) {
    return Singleton<Cache>::Instance().get_lut(queue, file.get_path(), file.get_cache_dir(), Defaults::key(), space,
                                                direction);
}

// Works on a copy, so the state keeps its own compression setting. The constructor and
// `update_state` must both go through here, because the base replaces its whole record each time.
State::FilmProfile print_medium_of(const State& state) {
    State::FilmProfile record = state.print_options.print_media;
    record.compression_enabled = false;
    return record;
}

}  // namespace

CameraProfileKernel::CameraProfileKernel(const void* command_queue, const State& state, Texture source,
                                         Texture destination, bool wait_until_completed,
                                         const std::string& library_path)
    : ProfileKernel(command_queue, "kernel_vorlane_camera_profile", std::move(source), std::move(destination),
                    wait_until_completed, library_path) {
    update_state(state);
}

void CameraProfileKernel::update_state(const State& state) {
    // Replaces the old profile even when the lookup fails, so an unusable file leads to
    // pass-through and not to the previous look.
    profile_ = find_profile<camera_profile_cache>(get_command_queue(), state.input.camera.profile, state.input.space,
                                                  VRLN_NoDirection);
}

void CameraProfileKernel::setup(CommandEncoder& encoder) {
    if (profile_) encoder.set(profile_->get()->get_texture(), 2);
}

FilmBaseProfileKernel::FilmBaseProfileKernel(const void* command_queue, const State::FilmProfile& record,
                                             const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction,
                                             Texture source, Texture destination, bool wait_until_completed,
                                             const std::string& library_path)
    : ProfileKernel(command_queue, "kernel_vorlane_film_profile", std::move(source), std::move(destination),
                    wait_until_completed, library_path) {
    // Runs after the base is built, as the lookup asks it for the command queue.
    update_state(record, space, direction);
}

void FilmBaseProfileKernel::update_state(const State::FilmProfile& record, const _VRLN_StreamSpace_& space,
                                         VRLN_TransformDirection direction) {
    record_ = record;
    profile_ = find_profile<film_profile_cache>(get_command_queue(), record.profile, space, direction);
}

void FilmBaseProfileKernel::setup(CommandEncoder& encoder) {
    using enum FilmProfile::Type;
    // Each type has a fixed index: pulled 2, normal 3, pushed 4. A missing variant leaves its
    // index unset and does not shift the others.
    for (const auto& [type, index] : {std::pair{pulled, 2}, {normal, 3}, {pushed, 4}}) {
        if (profile_ && profile_->get(type)) encoder.set(profile_->get(type)->get_texture(), index);
    }
    // A bell curve with a deviation of half a stop.
    const float normal_share = std::exp(-2 * record_.iso_index * record_.iso_index);
    // The share is 1 at an index of 0, about 0.61 at 0.5 and 0.14 at 1. Squaring drops the sign,
    // so the index itself goes along to tell the two sides apart.
    encoder.set_from(5, record_.impact.get_normalized_value(), record_.iso_index, normal_share,
                     record_.compression_enabled, record_.compression_impact.get_normalized_value(),
                     record_.compensate_paper);
}

bool FilmBaseProfileKernel::is_neutral() const {
    // The null check has to come first, as it guards `empty()`. An impact of 0 is neutral even
    // with a profile loaded.
    return !profile_ || profile_->empty() || record_.impact.get_normalized_value() == 0;
}

FilmProfileKernel::FilmProfileKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                                     bool wait_until_completed, const std::string& library_path)
    : FilmBaseProfileKernel(command_queue, state.film, state.input.space, VRLN_NoDirection, std::move(source),
                            std::move(destination), wait_until_completed, library_path) {}

// Hides the base's `update_state` of three arguments, so callers give only the state.
void FilmProfileKernel::update_state(const State& state) {
    FilmBaseProfileKernel::update_state(state.film, state.input.space, VRLN_NoDirection);
}

FilmPrintProfileKernel::FilmPrintProfileKernel(const void* command_queue, const State& state, Texture source,
                                               Texture destination, bool wait_until_completed,
                                               const std::string& library_path)
    : FilmBaseProfileKernel(command_queue, print_medium_of(state), state.input.space, VRLN_NoDirection,
                            std::move(source), std::move(destination), wait_until_completed, library_path) {}

void FilmPrintProfileKernel::update_state(const State& state) {
    FilmBaseProfileKernel::update_state(print_medium_of(state), state.input.space, VRLN_NoDirection);
}

// Derives from `Kernel` directly, so the pass-through for a missing profile does not apply.
// `clip_whites` is fixed for the life of the object.
FilmNormalizeKernel::FilmNormalizeKernel(const void* command_queue, Texture source, Texture destination,
                                         bool clip_whites, bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_vorlane_clut_normalize", std::move(source), std::move(destination),
             wait_until_completed, library_path),
      clip_whites_(clip_whites) {}

}  // namespace vorlane
