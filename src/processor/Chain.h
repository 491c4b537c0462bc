#pragma once

#include <memory>
#include <string>
#include <utility>

#include "color/StreamTransform.h"
#include "core/Filter.h"
#include "state/State.h"

namespace vorlane::processor {

/// What the base chain and the post chain share. A kernel exists only when its section of the state is included, so
/// every operation here accepts an empty pointer.
class Chain : public Filter {
protected:
    Chain(std::string chain_name, const void* command_queue, Texture source, Texture destination,
          bool wait_until_completed, const std::string& library_path)
        : Filter(command_queue, std::move(source), std::move(destination), wait_until_completed, library_path),
          wait_until_completed_(wait_until_completed),
          library_path_(library_path) {
        name = std::move(chain_name);
    }

    /// Makes a kernel, if it is included, as the next of the chain. `arguments` stand between the command queue and the
    /// wait flag.
    template <class K, class... Arguments>
    void append(std::shared_ptr<K>& kernel, bool included, const Arguments&... arguments) {
        if (!included) return;
        kernel = std::make_shared<K>(get_command_queue(), arguments..., wait_until_completed_, library_path_);
        add(kernel);
    }

    /// The same for a kernel that is made from the state and two textures, which the chain sets when it runs.
    template <class K>
    void append_effect(std::shared_ptr<K>& kernel, bool included, const State& state) {
        append(kernel, included, state, nullptr, nullptr);
    }

    /// The same for a transform at full impact.
    void append_transform(std::shared_ptr<StreamTransform>& kernel, bool included, const _VRLN_StreamSpace_& space,
                          VRLN_TransformDirection direction) {
        append(kernel, included, nullptr, nullptr, space, direction, 1.0f);
    }

    /// Hands a kernel the state and switches it.
    template <class K>
    void feed(const std::shared_ptr<K>& kernel, const State& state, bool enabled) {
        if (kernel) kernel->update_state(state);
        set_enable(kernel, enabled);
    }

private:
    bool wait_until_completed_;
    std::string library_path_;
};

}  // namespace vorlane::processor
