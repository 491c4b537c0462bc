#pragma once

#include <functional>
#include <set>
#include <string>

#include "native/Queue.h"

namespace vorlane::native {

/// A kernel library: a file of OpenCL C, compiled for one device.
class Library {
public:
    /// Compiles the file once for each context and keeps the result; `source` reads it, only when it is compiled, and
    /// throws `DriverError` when it cannot. Throws, with the compiler's log, when it cannot be compiled, and keeps
    /// nothing then, so that a later call tries again.
    static const Library& load(const Queue& queue, const std::string& path, const std::function<std::string()>& source);

    /// The function "Space::name" is `Space__name` in the source.
    bool has_function(const std::string& name) const;
    static std::string source_name(std::string name);

    void* program() const { return program_; }

private:
    Library(const Queue& queue, const std::string& source);

    void* program_;
    std::set<std::string> functions_;
};

}  // namespace vorlane::native
