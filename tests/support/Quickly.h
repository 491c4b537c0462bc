#pragma once

#include <chrono>
#include <cstdlib>
#include <future>

#include <gtest/gtest.h>

namespace vorlane::test {

/// What `work` returns, which the test expects within a second; frames that small take milliseconds. Work that hangs
/// is reported and ends the program, rather than leaving the test to its timeout without a word of where it hung.
template <class Work>
auto quickly(Work&& work) {
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::now();
    auto result = std::async(std::launch::async, std::forward<Work>(work));
    if (result.wait_for(20s) == std::future_status::timeout) {
        ADD_FAILURE() << "hangs";
        std::_Exit(EXIT_FAILURE);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "took too long";
    return result.get();
}

}  // namespace vorlane::test
