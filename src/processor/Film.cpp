/*
 * Joins the base chain and the post chain into one filter and passes state and source on to them.
 * The post chain also holds the original frame, which it blends with the graded one.
 */
#include "processor/Film.h"

#include "processor/Base.h"
#include "processor/Post.h"

namespace vorlane::processor {

Film::Film(const void* command_queue, const State& state, bool flag, const Texture& source, const Texture& destination,
           bool wait_until_completed, const std::string& library_path)
    : Filter(command_queue, source, destination, wait_until_completed, library_path),
      base_(
          std::make_shared<Base>(command_queue, state, flag, source, destination, wait_until_completed, library_path)),
      post_(std::make_shared<Post>(command_queue, state, source, source, destination, wait_until_completed,
                                   library_path)) {
    constexpr bool kEnabled = true, kInPlace = true;
    name = "Film Filter";
    add(base_, kEnabled, kInPlace);
    add(post_, kEnabled, kInPlace);
    // The chains' constructors only choose which kernels exist; this sets their switches from the
    // same state.
    update_state(state);
}

void Film::update_state(const State& state) {
    base_->update_state(state);
    post_->update_state(state);
}

void Film::set_source(const Texture& source) {
    Filter::set_source(source);
    // The blend keeps its own reference to the original, so without this call it would go on
    // mixing in the earlier frame.
    post_->set_input(source);
}

}  // namespace vorlane::processor
