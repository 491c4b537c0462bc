#include "processor/Post.h"

namespace vorlane::processor {

Post::Post(const void* command_queue, const State& state, Texture source, [[maybe_unused]] const Texture& input,
           Texture destination, bool wait_until_completed, const std::string& library_path)
    : Chain("Post Filter", command_queue, std::move(source), std::move(destination), wait_until_completed,
            library_path) {
    append(false_colors_, state.output.false_colors.include, get_source(), nullptr);
}

void Post::update_state(const State& state) { set_enable(false_colors_, state.output.false_colors.enabled); }

void Post::set_input([[maybe_unused]] const Texture& input) {}

}  // namespace vorlane::processor
