#pragma once

#include <string>
#include <utility>

#include "core/Kernel.h"
#include "state/State.h"

namespace vorlane {

/// An effect kernel that keeps its own copy of the state and works its arguments out from it when it runs. A derived
/// class takes over the constructor with `using StateKernel::StateKernel`.
template <FunctionName kFunction>
class StateKernel : public Kernel {
public:
    StateKernel(const void* command_queue, const State& state, Texture source = nullptr, Texture destination = nullptr,
                bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {})
        : Kernel(command_queue, kFunction.text, std::move(source), std::move(destination), wait_until_completed,
                 library_path),
          state_(state) {}

    void update_state(const State& state) { state_ = state; }

protected:
    const State& state() const { return state_; }

private:
    State state_;
};

}  // namespace vorlane
