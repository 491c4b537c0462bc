#include "support/Downloader.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace vorlane::test {
namespace {

using namespace std::chrono_literals;

/// Whatever the size, so that a reader meets the file cut short at several places.
constexpr size_t kPieces = 8;

}  // namespace

Downloader::Downloader(std::filesystem::path path, std::vector<std::string> versions)
    : path_(std::move(path)),
      versions_(std::move(versions)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void Downloader::stop() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
    if (failed_) throw std::runtime_error("cannot rewrite " + path_.string());
}

void Downloader::run(const std::stop_token& stop) const {
    for (size_t next = 0; !stop.stop_requested(); next = (next + 1) % versions_.size()) {
        const std::string& text = versions_[next];
        const size_t piece = text.size() / kPieces + 1;
        std::ofstream file(path_, std::ios::binary | std::ios::trunc);
        // The pauses stand for the network, and leave the file empty or cut short for a while.
        std::this_thread::sleep_for(200us);
        for (size_t at = 0; at < text.size() && file; at += piece) {
            file.write(text.data() + at, static_cast<std::streamsize>(std::min(piece, text.size() - at))).flush();
            std::this_thread::sleep_for(50us);
        }
        file.close();
        if (!file) failed_ = true;
        ++rewrites_;
        std::this_thread::sleep_for(500us);
    }
}

}  // namespace vorlane::test
