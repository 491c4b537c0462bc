#pragma once

#include "kernels/ReducingKernel.h"

namespace vorlane {

/// The wide, soft glow that spreads from highlights in their own colour.
class FilmBloomKernel : public ReducingKernel {
public:
    FilmBloomKernel(const void* command_queue, const State& state, Texture source = nullptr,
                    Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                    const std::string& library_path = {});

    bool is_neutral() const override;

private:
    float basic_size() const override { return options().basic_size; }
    void render(const Texture& source, const Texture& destination) override;

    const State::Bloom& options() const { return state().bloom_options; }
};

}  // namespace vorlane
