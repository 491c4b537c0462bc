#pragma once

#include <mutex>
#include <random>

namespace vorlane {

/// Numbers from 0 to 1 that differ from process to process. Any thread may draw.
class RandomSource {
public:
    float draw() {
        const std::lock_guard lock(mutex_);
        return static_cast<float>(std::uniform_real_distribution<double>()(engine_));
    }

private:
    std::mutex mutex_;
    std::mt19937 engine_{std::random_device()()};
};

}  // namespace vorlane
