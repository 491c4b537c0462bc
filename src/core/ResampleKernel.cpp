/*
 * Picks the shader function for a scaling mode by its name and leaves all the rest to `Kernel`.
 */
#include "core/ResampleKernel.h"

#include <array>
#include <utility>

namespace vorlane {
namespace {

// Indexed by `Mode`, so the names must keep the order of its enumerators; `at` throws for a value
// past the last one.
constexpr std::array _resample_kernel_name_ = {"kernel_bilinear", "kernel_bicubic", "kernel_box_average"};

}  // namespace

ResampleKernel::ResampleKernel(const void* command_queue, Texture source, Texture destination, Mode mode,
                               bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, _resample_kernel_name_.at(mode), std::move(source), std::move(destination),
             wait_until_completed, library_path) {}

ResampleKernel::ResampleKernel(const void* command_queue, Mode mode, bool wait_until_completed,
                               const std::string& library_path)
    : ResampleKernel(command_queue, nullptr, nullptr, mode, wait_until_completed, library_path) {}

}  // namespace vorlane
