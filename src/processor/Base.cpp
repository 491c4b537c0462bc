#include "processor/Base.h"

namespace vorlane::processor {

Base::Base(const void* command_queue, [[maybe_unused]] const State& state, bool, Texture source, Texture destination,
           bool wait_until_completed, const std::string& library_path)
    : Chain("Base Filter", command_queue, std::move(source), std::move(destination), wait_until_completed,
            library_path) {
    // Input.

    // Optics and grain.

    // Film and print.
}

void Base::update_state([[maybe_unused]] const State& state) {
    // Input.

    // Optics and grain.

    // Film and print.
}

}  // namespace vorlane::processor
