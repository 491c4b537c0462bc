#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace vorlane::test {

/// Rewrites a file in place, again and again, as the profile downloader does: it empties the file, and the next version
/// arrives piece by piece. It takes the versions in turn, and stops after a whole one.
class Downloader {
public:
    Downloader(std::filesystem::path path, std::vector<std::string> versions);

    /// Waits for the version that is being written. Throws when the file could not be written.
    void stop();

    /// How many versions it has written whole.
    int rewrites() const { return rewrites_; }

private:
    void run(const std::stop_token& stop) const;

    std::filesystem::path path_;
    std::vector<std::string> versions_;
    mutable std::atomic<int> rewrites_ = 0;
    mutable std::atomic<bool> failed_ = false;
    std::jthread thread_;
};

}  // namespace vorlane::test
