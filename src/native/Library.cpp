/*
 * Compiles OpenCL C source and keeps each result for the life of the process, keyed by context,
 * device and path. A library records its kernels' names when it is built, so later lookups need no
 * call to the driver.
 */
#include "native/Library.h"

#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

#include "native/Errors.h"
#include "native/OpenCL.h"

namespace vorlane::native {
namespace {

// Arguments are found by reflection. Warnings are off because some drivers print them on the host's console.
constexpr char kBuildOptions[] = "-cl-std=CL1.2 -cl-kernel-arg-info -w";

}  // namespace

const Library& Library::load(const Queue& queue, const std::string& path, const std::function<std::string()>& source) {
    // Never destroyed: at exit the driver may already be gone.
    static auto& libraries = *new std::map<std::tuple<void*, void*, std::string>, Library>;
    // Held through reading and compiling too, so two threads never build the same library twice.
    // `source` must therefore not call anything that takes this mutex.
    const std::lock_guard lock(first_calls_mutex());
    const std::tuple key(queue.context(), queue.device(), path);
    const auto known = libraries.find(key);
    // The library is complete before it enters the map, so a throw leaves no entry. References
    // handed out stay valid, since a map does not move its elements when it grows.
    return (known != libraries.end() ? known : libraries.emplace(key, Library(queue, source())).first)->second;
}

Library::Library(const Queue& queue, const std::string& source) {
    const auto device = retained<cl::Device>(queue.device());
    cl_int status = CL_SUCCESS;
    const cl::Program program(retained<cl::Context>(queue.context()), source, false, &status);
    check(status, "read the library");
    status = program.build({device}, kBuildOptions);
    if (status == CL_BUILD_PROGRAM_FAILURE) throw DriverError(program.getBuildInfo<CL_PROGRAM_BUILD_LOG>(device));
    check(status, "build the library");

    // The driver lists the names with semicolons between them: "a;b" yields "a" and "b".
    std::istringstream names(program.getInfo<CL_PROGRAM_KERNEL_NAMES>());
    for (std::string name; std::getline(names, name, ';');) functions_.insert(name);
    // The local wrapper drops its reference on return; this extra one keeps the raw handle alive.
    check(clRetainProgram(program()), "keep the library");
    program_ = program();
}

bool Library::has_function(const std::string& name) const { return functions_.contains(source_name(name)); }

std::string Library::source_name(std::string name) {
    for (char& c : name) {
        if (c == ':') c = '_';
    }
    return name;
}

}  // namespace vorlane::native
