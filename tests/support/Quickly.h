#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>

#include <gtest/gtest.h>

namespace vorlane::test {

/// What `work` returns, which the test expects within a second; frames that small take milliseconds. Work that hangs
/// is reported and ends the program, rather than leaving the test to its timeout without a word of where it hung.
/// The driver compiles a kernel for the first frame that needs it, which can take longer than the frame; so work that
/// is slow once runs again, and only the second time counts.
template <class Work>
auto quickly(Work&& work) {
    using namespace std::chrono_literals;
    const auto run = [&] {
        auto result = std::async(std::launch::async, std::ref(work));
        if (result.wait_for(20s) == std::future_status::timeout) {
            ADD_FAILURE() << "hangs";
            std::_Exit(EXIT_FAILURE);
        }
        return result.get();
    };
    auto start = std::chrono::steady_clock::now();
    auto result = run();
    if (std::chrono::steady_clock::now() - start >= 1s) {
        start = std::chrono::steady_clock::now();
        result = run();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "took too long";
    return result;
}

}  // namespace vorlane::test
