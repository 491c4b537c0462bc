#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/Function.h"
#include "core/metal/Command.h"
#include "native/Pipeline.h"

namespace vorlane::metal {

struct ComputeSize {
    native::Extent threads_per_threadgroup;
    native::Extent threadgroups;
};

/// Whole threadgroups that cover the extent, for a pipeline with these limits.
ComputeSize cover(const vorlane::CommandEncoder::Size& extent, size_t execution_width, size_t max_threads);

class Function {
public:
    struct PipelineState {
        std::shared_ptr<const native::Pipeline> pipeline;
        std::vector<vorlane::Function::ArgInfo> arg_list;
    };

    /// The command must outlive the function.
    Function(const Command& command, std::string name, std::string library_path);

    void execute(const vorlane::Function::EncodeHandler& handler) const;

    ComputeSize get_compute_size(const vorlane::CommandEncoder::Size& extent) const;

    const std::vector<vorlane::Function::ArgInfo>& get_arg_list() const { return state_->arg_list; }
    const std::string& get_name() const { return name_; }
    const std::string& get_library_path() const { return library_path_; }

private:
    /// By queue and name alone: the first function of a name decides which library that name comes from on a queue.
    using PipelineCache = std::map<std::pair<const void*, std::string>, PipelineState>;

    void set_current_pipeline();

    static PipelineCache& pipelineCache_();
    static std::mutex mutex_;

    const Command& command_;
    std::string name_;
    std::string library_path_;
    const PipelineState* state_ = nullptr;
};

Function::PipelineState make_pipeline(const native::Queue& queue, const std::string& name,
                                      const std::string& library_path);

}  // namespace vorlane::metal
