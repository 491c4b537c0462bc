#include "core/metal/Function.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Installation.h"
#include "core/WholeFile.h"
#include "core/metal/CommandEncoder.h"

namespace vorlane::metal {
namespace {

/// The OpenCL C of every kernel is about 100 KB; this leaves room for many more.
constexpr size_t kLargestLibrarySource = size_t{16} << 20;

std::string read_library_source(const std::string& path) {
    auto source = read_whole_file<std::string>(path, kLargestLibrarySource);
    if (!source) throw native::DriverError("the file " + describe(source.error(), kLargestLibrarySource));
    if (source->empty()) throw native::DriverError("the file is empty");
    return std::move(*source);
}

size_t divide_up(size_t a, size_t b) { return (a + b - 1) / b; }

size_t at_least_one(size_t count) { return std::max<size_t>(count, 1); }

const native::Library& load_library(const native::Queue& queue, const std::string& path, const std::string& name) {
    try {
        return native::Library::load(queue, path, [&] { return read_library_source(path); });
    } catch (const native::DriverError& error) {
        throw std::runtime_error(error_string("New library %s cannot be created for kernel %s: %s", path.c_str(),
                                              name.c_str(), error.what()));
    }
}

}  // namespace

ComputeSize cover(const vorlane::CommandEncoder::Size& extent, size_t execution_width, size_t max_threads) {
    if (extent.depth == 1) {
        const size_t rows = at_least_one(max_threads / execution_width);
        return {{execution_width, rows, 1},
                {divide_up(extent.width, execution_width), divide_up(extent.height, rows), 1}};
    }
    const size_t x = divide_up(execution_width, 8);
    const size_t y = at_least_one(divide_up(max_threads, x) / 8);
    const size_t z = std::clamp<size_t>(max_threads / (x * y), 1, 8);
    return {{x, y, z},
            {at_least_one(divide_up(extent.width, x)), at_least_one(divide_up(extent.height, y)),
             at_least_one(divide_up(extent.depth, z))}};
}

Function::PipelineState make_pipeline(const native::Queue& queue, const std::string& name,
                                      const std::string& library_path) {
    const std::string path = library_path.empty() ? device::get_lib_path() : library_path;
    const native::Library& library = load_library(queue, path, name);
    const std::string function = library.has_function(name) ? name : "Quillon::" + name;
    if (!library.has_function(function)) {
        throw std::runtime_error(
            error_string("New kernel %s cannot be created from library %s", name.c_str(), path.c_str()));
    }

    Function::PipelineState state;
    try {
        state.pipeline = std::make_shared<native::Pipeline>(queue, library, function);
    } catch (const native::DriverError& error) {
        throw std::runtime_error(error_string("New pipeline cannot be created for %s from library %s: %s", name.c_str(),
                                              path.c_str(), error.what()));
    }
    for (const native::Argument& argument : state.pipeline->arguments()) {
        const bool is_texture = argument.kind == native::Argument::Kind::texture;
        state.arg_list.push_back({argument.name, argument.index, is_texture ? "2" : "0"});
    }
    return state;
}

std::mutex Function::mutex_;

Function::PipelineCache& Function::pipelineCache_() {
    // Never destroyed: at exit the driver may already be gone.
    static auto& cache = *new PipelineCache;
    return cache;
}

Function::Function(const Command& command, std::string name, std::string library_path)
    : command_(command), name_(std::move(name)), library_path_(std::move(library_path)) {
    set_current_pipeline();
}

void Function::set_current_pipeline() {
    const std::lock_guard lock(mutex_);
    PipelineCache& cache = pipelineCache_();
    const PipelineCache::key_type key(command_.get_command_queue(), name_);
    auto entry = cache.find(key);
    if (entry == cache.end()) entry = cache.emplace(key, make_pipeline(command_.queue(), name_, library_path_)).first;
    state_ = &entry->second;
}

void Function::execute(const vorlane::Function::EncodeHandler& handler) const {
    native::Encoder arguments;
    CommandEncoder encoder(&arguments);
    const ComputeSize size = get_compute_size(handler(encoder));
    run_on_gpu([&] {
        state_->pipeline->dispatch(arguments, size.threadgroups, size.threads_per_threadgroup);
        if (command_.get_wait_completed()) command_.queue().finish();
    });
}

ComputeSize Function::get_compute_size(const vorlane::CommandEncoder::Size& extent) const {
    const native::Pipeline& pipeline = *state_->pipeline;
    return cover(extent, pipeline.thread_execution_width(), pipeline.max_total_threads_per_threadgroup());
}

}  // namespace vorlane::metal
