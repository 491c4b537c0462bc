/*
 * Builds and switches the chain that takes a frame through camera, lens, grain, film and print.
 * The constructor decides from the included sections which kernels exist, and the order of its
 * calls is the order of the chain. update_state then hands the kernels each new state and turns
 * them on or off by the enabled flags. A section that was not included at construction leaves an
 * empty pointer, so enabling it later has no effect.
 */
#include "processor/Base.h"

#include "color/ColorTables.h"
#include "core/Singleton.h"

namespace vorlane::processor {
namespace {

/// White balance, the camera profile and the colour head do not count: on their own they take the frame as it arrives.
bool needs_working_space(const State& state) {
    // One enabled section of these is enough to switch on the conversion at both ends of the
    // chain.
    return state.input.ca_reduction.enabled || state.halation_options.enabled || state.bloom_options.enabled ||
           state.vignette_options.enabled || state.grain_options.enabled || state.print_options.enabled ||
           state.film_breath.enabled || state.film.enabled || state.expand.enabled;
}

}  // namespace

cineon_print_space::cineon_print_space()
    : _VRLN_StreamSpace_{
          .transform_func = stream_space_transform_func_identity(),
          .transform_lut = {false, ocio::CineonLog::forward::lut::params, ocio::CineonLog::inverse::lut::params},
          .id = "cineon_print_log",
          .name = "Cineon Film Log"} {}

Base::Base(const void* command_queue, const State& state, bool, Texture source, Texture destination,
           bool wait_until_completed, const std::string& library_path)
    : Chain("Base Filter", command_queue, std::move(source), std::move(destination), wait_until_completed,
            library_path) {
    // Input.
    const bool has_camera = state.input.include && state.input.camera.include;
    // The inverse direction leads from the stream's space into the working space. The forward
    // transform at the end of the chain undoes it, so both are made under the same condition and
    // from the same space.
    append_transform(input_transform_, has_camera, state.input.space, VRLN_Inverse);
    append_effect(camera_exposure_, has_camera, state);
    append_effect(camera_profile_, has_camera, state);
    append_effect(ca_reduction_, state.input.include && state.input.ca_reduction.include, state);
    append_effect(white_balance_, state.input.include, state);

    // Optics and grain.
    const bool has_halation = state.halation_options.include, has_bloom = state.bloom_options.include;
    // At most one of these three is made. With halation and bloom both included the mixer does the
    // work of both; with one included only its own kernel exists, so neither effect is applied
    // twice.
    append_effect(mixer_, has_halation && has_bloom, state);
    append_effect(halation_, has_halation && !has_bloom, state);
    append_effect(bloom_, has_bloom && !has_halation, state);
    append_effect(vignette_, state.vignette_options.include, state);
    append_effect(film_grain_, state.grain_options.include, state);
    append_effect(scan_grain_, state.grain_options.include, state);

    // Film and print.
    append_effect(print_, state.print_options.include, state);
    // This kernel takes no state, so it is made with append directly and update_state only
    // switches it. It comes before the film profile, whose input it prepares.
    append(normalizer_, state.film.include, nullptr, nullptr, false);
    append_effect(film_profile_, state.film.include, state);
    const bool has_print_media = state.print_options.include && state.print_options.print_media.include;
    append_effect(print_profile_, has_print_media, state);
    append_transform(print_space_transform_, has_print_media, Singleton<cineon_print_space>::Instance(), VRLN_Inverse);
    // Off until update_state finds both the print and its Cineon print space switched on.
    set_enable(print_space_transform_, false);
    append_effect(expand_, state.expand.include, state);
    // Film breath moves the colour head's values too, so including either section is enough to
    // need this kernel.
    append_effect(color_head_, state.print_options.color_head.include || state.film_breath.include, state);
    append_effect(saturation_, state.print_options.include || state.film_breath.include, state);
    append_transform(output_transform_, has_camera, state.input.space, VRLN_Forward);
}

void Base::update_state(const State& state) {
    // Input.
    set_enable(input_transform_, needs_working_space(state));
    // The camera kernels run only for a stream in a camera space; for other spaces the user's
    // switch alone does not turn them on.
    const bool camera_on = state.input.camera.enabled && state.input.space.type == VRLN_CameraSpace;
    feed(camera_exposure_, state, camera_on);
    feed(camera_profile_, state, camera_on);
    feed(ca_reduction_, state, state.input.ca_reduction.enabled);
    feed(white_balance_, state, state.input.enabled);

    // Optics and grain.
    feed(mixer_, state, true);  // it follows the switches of its two effects by itself
    feed(halation_, state, state.halation_options.enabled);
    feed(bloom_, state, state.bloom_options.enabled);
    feed(vignette_, state, state.vignette_options.enabled);
    const State::Grain& grain = state.grain_options;
    // Both grain kernels exist when grain is included, but the type lets at most one of them run.
    feed(film_grain_, state, grain.enabled && grain.type == State::Grain::analogue);
    feed(scan_grain_, state, grain.enabled && grain.type == State::Grain::digital);

    // Film and print.
    feed(print_, state, state.print_options.enabled || state.film_breath.enabled);
    feed(film_profile_, state, state.film.enabled);
    set_enable(normalizer_, state.film.enabled && state.film.profile.normalize);
    const State::Print& print = state.print_options;
    feed(print_profile_, state, print.enabled && print.print_media.profile.is_exist);
    set_enable(print_space_transform_, print.enabled && print.cineon_print_space);
    feed(expand_, state, state.expand.enabled);
    // Breath keeps this kernel running while the colour head's own section is off, since
    // StateProcessor then writes the movement alone into the head's values.
    feed(color_head_, state, state.print_options.color_head.enabled || state.film_breath.enabled);
    feed(saturation_, state, state.print_options.enabled || state.film_breath.enabled);
    // Must use the same test as the input transform: with only one of the two running, the frame
    // would leave the chain in the wrong space.
    set_enable(output_transform_, needs_working_space(state));
}

}  // namespace vorlane::processor
