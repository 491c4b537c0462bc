#pragma once

#include <string>

#include "core/Kernel.h"

namespace vorlane {

/// Fills its destination with new grain at every run. The source is the frame that the grain is meant for.
class FilmGrainGenerator : public Kernel {
public:
    struct Options {
        int first_integer = 1;  ///< reserved for the kernel library, like `second_integer`
        float cluster_size = 0;
        float size = 1;
        int second_integer = 1;
        float color = 0.5f;  ///< 0 is monochrome
        float rotation = 0;
    };

    FilmGrainGenerator(const void* command_queue, const Options& options, Texture source = nullptr,
                       Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                       const std::string& library_path = {});

    void update_options(const Options& options) { options_ = options; }
    void setup(CommandEncoder& encoder) override;

private:
    Options options_;
};

}  // namespace vorlane
