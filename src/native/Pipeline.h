#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "native/Encoder.h"
#include "native/Library.h"

namespace vorlane::native {

using Extent = std::array<size_t, 3>;

/// An argument of a compute function, as the prelude's macros declared it.
struct Argument {
    enum class Kind { buffer, value, texture };

    Kind kind;
    int index;    ///< in the table of its kind
    size_t size;  ///< of a value, in bytes
    std::string name;
    unsigned position;  ///< of its marker among the OpenCL kernel's parameters
};

/// A compute function made ready for one queue. Any number of threads may dispatch it.
class Pipeline {
public:
    Pipeline(const Queue& queue, const Library& library, const std::string& function);
    ~Pipeline();

    const std::vector<Argument>& arguments() const { return arguments_; }
    size_t thread_execution_width() const { return execution_width_; }
    size_t max_total_threads_per_threadgroup() const { return max_threads_; }

    /// Commits one run without waiting for it. Every argument is set anew: a texture that is not bound arrives as
    /// empty, a buffer as null, and a value that is missing or short is padded with zeros.
    void dispatch(const Encoder& encoder, const Extent& threadgroups, const Extent& threads_per_threadgroup) const;

private:
    struct Driver;

    void enqueue(const Encoder& encoder, const Extent& threadgroups, const Extent& threads) const;
    void bind(const Argument& argument, const Encoder& encoder) const;

    const Queue& queue_;
    std::unique_ptr<Driver> driver_;
    std::vector<Argument> arguments_;
    size_t execution_width_;
    size_t max_threads_;
};

}  // namespace vorlane::native
