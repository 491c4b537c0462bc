#include "native/Pipeline.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

#include "native/Errors.h"
#include "native/OpenCL.h"

namespace vorlane::native {
namespace {

// A CPU runs a threadgroup as one loop; long rows keep that loop in step with the memory.
constexpr size_t kCpuExecutionWidth = 256;
constexpr size_t kCpuThreads = 1024;

// PoCL keeps one record of a kernel for each grid that is wider than all before, mixes these records up when two queues
// run the kernel at once, and aborts the process. So every kernel first runs, with nothing bound and hence doing
// nothing, on the widest grid for which PoCL still compiles its fast form; that one record then serves all grids.
constexpr size_t kPoclWidestGrid = 65534;

bool is_pocl(const cl::Device& device) {
    return cl::Platform(device.getInfo<CL_DEVICE_PLATFORM>()).getInfo<CL_PLATFORM_NAME>() ==
           "Portable Computing Language";
}

std::string parameter_name(const cl::Kernel& kernel, unsigned position) {
    std::string name;
    check(kernel.getArgInfo(position, CL_KERNEL_ARG_NAME, &name), "name the arguments");
    return name;
}

/// The prelude puts a marker parameter, whose name holds the table and the index, before each argument. The argument
/// follows it; a texture then has one more parameter for its texels.
std::vector<Argument> reflect(const cl::Kernel& kernel) {
    std::vector<Argument> arguments;
    const unsigned count = kernel.getInfo<CL_KERNEL_NUM_ARGS>();
    for (unsigned position = 0; position < count;) {
        const std::string marker = parameter_name(kernel, position);
        Argument argument{Argument::Kind::value, 0, 0, {}, position};
        if (std::sscanf(marker.c_str(), "at_texture_%d", &argument.index) == 1) {
            argument.kind = Argument::Kind::texture;
        } else if (std::sscanf(marker.c_str(), "at_buffer_%d", &argument.index) == 1) {
            argument.kind = Argument::Kind::buffer;
        } else if (std::sscanf(marker.c_str(), "at_value_%d_bytes_%zu", &argument.index, &argument.size) != 2) {
            throw DriverError("the argument " + marker + " is not declared with the prelude's macros");
        }
        argument.name = parameter_name(kernel, position + 1);
        position += argument.kind == Argument::Kind::texture ? 3 : 2;
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace

struct Pipeline::Driver {
    cl::Kernel kernel;
    std::mutex mutex;  ///< a kernel holds its arguments from their setting until it is enqueued
    bool needs_widest_run = false;
    std::set<Extent> threadgroups_seen;
};

Pipeline::Pipeline(const Queue& queue, const Library& library, const std::string& function)
    : queue_(queue), driver_(std::make_unique<Driver>()) {
    cl::Kernel& kernel = driver_->kernel;
    cl_int status = CL_SUCCESS;
    kernel = cl::Kernel(retained<cl::Program>(library.program()), Library::source_name(function).c_str(), &status);
    check(status, "make the kernel");
    arguments_ = reflect(kernel);

    const auto device = retained<cl::Device>(queue.device());
    driver_->needs_widest_run = queue.runs_on_cpu() && is_pocl(device);
    max_threads_ = kernel.getWorkGroupInfo<CL_KERNEL_WORK_GROUP_SIZE>(device);
    execution_width_ = kernel.getWorkGroupInfo<CL_KERNEL_PREFERRED_WORK_GROUP_SIZE_MULTIPLE>(device);
    if (queue.runs_on_cpu()) {
        max_threads_ = std::min(max_threads_, kCpuThreads);
        execution_width_ = kCpuExecutionWidth;
    }
    max_threads_ = std::max<size_t>(max_threads_, 1);
    execution_width_ = std::clamp<size_t>(execution_width_, 1, max_threads_);
}

Pipeline::~Pipeline() = default;

void Pipeline::dispatch(const Encoder& encoder, const Extent& threadgroups, const Extent& threads) const {
    if (std::ranges::count(threadgroups, 0u) > 0) return;
    const std::lock_guard lock(driver_->mutex);
    if (driver_->needs_widest_run && driver_->threadgroups_seen.insert(threads).second) {
        enqueue({}, {kPoclWidestGrid / threads[0], 1, 1}, threads);
    }
    enqueue(encoder, threadgroups, threads);
}

void Pipeline::enqueue(const Encoder& encoder, const Extent& threadgroups, const Extent& threads) const {
    const cl::NDRange local(threads[0], threads[1], threads[2]);
    const cl::NDRange global(threadgroups[0] * threads[0], threadgroups[1] * threads[1], threadgroups[2] * threads[2]);
    for (const Argument& argument : arguments_) bind(argument, encoder);
    queue_.commit("run a kernel", [&] {
        return retained<cl::CommandQueue>(queue_.handle())
            .enqueueNDRangeKernel(driver_->kernel, cl::NullRange, global, local);
    });
}

void Pipeline::bind(const Argument& argument, const Encoder& encoder) const {
    unsigned position = argument.position;
    const auto pass = [&](const void* bytes, size_t length) {
        check(driver_->kernel.setArg(position++, length, bytes), "set an argument");
    };
    const auto pass_buffer = [&](const Buffer* buffer) {
        const auto memory = static_cast<cl_mem>(buffer ? buffer->handle() : nullptr);
        pass(&memory, sizeof memory);
    };
    const auto refuse = [&] { throw DriverError("What is bound to the argument " + argument.name + " does not fit"); };

    const cl_char marker = 0;
    pass(&marker, sizeof marker);
    const auto* bytes = encoder.data<Encoder::Bytes>(argument.index);
    const auto* buffer = encoder.data<Buffer>(argument.index);
    switch (argument.kind) {
        case Argument::Kind::texture: {
            const Texture* texture = encoder.texture(argument.index);
            const TextureShape shape = texture ? texture->shape() : TextureShape{};
            pass(&shape, sizeof shape);
            pass_buffer(texture ? &texture->buffer() : nullptr);
            break;
        }
        case Argument::Kind::buffer:
            if (bytes) refuse();
            pass_buffer(buffer);
            break;
        case Argument::Kind::value: {
            Encoder::Bytes value = bytes ? *bytes : Encoder::Bytes{};
            if (buffer || value.size() > argument.size) refuse();
            value.resize(argument.size);
            pass(value.data(), value.size());
            break;
        }
    }
}

}  // namespace vorlane::native
