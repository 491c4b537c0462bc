#pragma once

#include <memory>
#include <string>

#include "core/Filter.h"
#include "state/State.h"

namespace vorlane::processor {

class Base;
class Post;

/// The whole effect for one state: the base chain, then the post chain.
class Film : public Filter {
public:
    explicit Film(const void* command_queue, const State& state = {}, bool flag = false,
                  const Texture& source = nullptr, const Texture& destination = nullptr,
                  bool wait_until_completed = Command::WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    /// Which kernels exist stays as the constructor's state had it.
    void update_state(const State& state);

    void set_source(const Texture& source) override;

private:
    std::shared_ptr<Base> base_;
    std::shared_ptr<Post> post_;
};

}  // namespace vorlane::processor
