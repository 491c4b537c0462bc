#include "processor/Base.h"

namespace vorlane::processor {

Base::Base(const void* command_queue, const State& state, bool, Texture source, Texture destination,
           bool wait_until_completed, const std::string& library_path)
    : Chain("Base Filter", command_queue, std::move(source), std::move(destination), wait_until_completed,
            library_path) {
    // Input.
    append_effect(camera_exposure_, state.input.include && state.input.camera.include, state);
    append_effect(white_balance_, state.input.include, state);

    // Optics and grain.
    append_effect(vignette_, state.vignette_options.include, state);

    // Film and print.
    append_effect(print_, state.print_options.include, state);
    append_effect(expand_, state.expand.include, state);
    append_effect(color_head_, state.print_options.color_head.include || state.film_breath.include, state);
    append_effect(saturation_, state.print_options.include || state.film_breath.include, state);
}

void Base::update_state(const State& state) {
    // Input.
    const bool camera_on = state.input.camera.enabled && state.input.space.type == VRLN_CameraSpace;
    feed(camera_exposure_, state, camera_on);
    feed(white_balance_, state, state.input.enabled);

    // Optics and grain.
    feed(vignette_, state, state.vignette_options.enabled);

    // Film and print.
    feed(print_, state, state.print_options.enabled || state.film_breath.enabled);
    feed(expand_, state, state.expand.enabled);
    feed(color_head_, state, state.print_options.color_head.enabled || state.film_breath.enabled);
    feed(saturation_, state, state.print_options.enabled || state.film_breath.enabled);
}

}  // namespace vorlane::processor
