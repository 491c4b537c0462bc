#pragma once

#include "core/Kernel.h"

namespace vorlane {

/// An operation on a square window, run along the rows and then along the columns. The size is the window's radius.
/// Between the passes the values are 16-bit floats.
class MorphKernel : public Kernel {
public:
    MorphKernel(const void* command_queue, const std::string& kernel_name, Texture source, Texture destination,
                size_t size, size_t iterations = 1, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                const std::string& library_path = {});

    using Kernel::process;
    void process() override;

    void set_size(size_t size) { size_ = size; }
    void set_iterations(size_t iterations) { iterations_ = iterations; }

private:
    size_t size_;
    size_t iterations_;
};

/// The window operation of one compute function.
template <FunctionName kFunction>
class MorphKernelOf : public MorphKernel {
public:
    MorphKernelOf(const void* command_queue, const Texture& source, const Texture& destination, size_t size,
                  size_t iterations = 1, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                  const std::string& library_path = {})
        : MorphKernel(command_queue, kFunction.text, source, destination, size, iterations, wait_until_completed,
                      library_path) {}
    MorphKernelOf(const void* command_queue, size_t size, size_t iterations = 1,
                  bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {})
        : MorphKernelOf(command_queue, nullptr, nullptr, size, iterations, wait_until_completed, library_path) {}
};

/// The maximum and the minimum of each channel.
using DilateKernel = MorphKernelOf<"kernel_dilate">;
using ErodeKernel = MorphKernelOf<"kernel_erode">;

}  // namespace vorlane
