#pragma once

#include "processor/Chain.h"

namespace vorlane::processor {

/// The road from the stream's colour space through camera, lens, film and print, and back.
class Base : public Chain {
public:
    /// The flag has no effect.
    Base(const void* command_queue, const State& state, bool flag, Texture source, Texture destination,
         bool wait_until_completed, const std::string& library_path);

    /// Feeds and switches the kernels; it never makes or removes one.
    void update_state(const State& state);

private:
    // Input.

    // Optics and grain.

    // Film and print.
};

}  // namespace vorlane::processor
