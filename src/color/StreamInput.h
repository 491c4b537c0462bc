#pragma once

#include <string>
#include <vector>

#include "core/StreamSpace.h"

namespace vorlane::processor {

/// The colour spaces that a user may choose for the source. Once it is filled, any thread may read it.
class StreamInput {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    virtual ~StreamInput() = default;

    /// False, and nothing is added, when the list has a space with that identifier.
    bool add(const _VRLN_StreamSpace_& space);

    size_t sources_size() const { return sources_.size(); }
    const std::vector<_VRLN_StreamSpace_>& get_source() const { return sources_; }

    /// A position outside the list, such as `npos`, gives the default space.
    virtual const _VRLN_StreamSpace_& get_source_by_index(size_t index) const;

    /// Both compare exactly, and give `npos` when nothing matches.
    virtual size_t get_source_index_by_id(const std::string& id) const;
    virtual size_t get_source_index_by_name(const std::string& name) const;

private:
    size_t find(std::string _VRLN_StreamSpace_::*field, const std::string& text) const;

    _VRLN_StreamSpace_ default_space_;
    std::vector<_VRLN_StreamSpace_> sources_;
};

namespace ofx {

/// The plug-in's list, by the `HostFlags` as they stand when it is made.
class StreamInputOfx : public StreamInput {
public:
    StreamInputOfx();
};

}  // namespace ofx
}  // namespace vorlane::processor
