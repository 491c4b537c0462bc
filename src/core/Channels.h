#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/Math.h"
#include "core/MemoryHolder.h"

namespace vorlane {

class ChannelsHolder;
using Channels = std::shared_ptr<ChannelsHolder>;

/// An image as four planes, each at a scale of its own.
struct ChannelsDesc {
    struct Scale {
        float x = 1;
        float y = 1;

        bool operator==(const Scale&) const = default;
    };
    using Scales = std::array<Scale, 4>;

    /// Which channels get a plane.
    using Active = std::array<bool, 4>;

    /// How the values of a plane are encoded. The one type, 0, is b (2^(a v) - 1), continued as a straight line outside
    /// 0..1: highlights then dominate a blur as light does.
    struct Transform {
        /// The values are shared with the shaders.
        enum Mode : int32_t { forward, inverse, none };

        int32_t type = 0;
        math::float4 coef_a{0, 0, 0, 0};
        math::float4 coef_b{1, 1, 1, 1};
        math::bool4 enabled{0, 0, 0, 0};
        int32_t mode = none;
        bool on_split = true;
        bool on_merge = true;

        Transform inverted() const;
    };

    static constexpr Scales default_scale{{{1, 1}, {1, 1}, {1, 1}, {1, 1}}};

    size_t width = 0;
    size_t height = 0;
    Scales scale = default_scale;

    /// Packs the fields into decimal places; not unique.
    uint64_t get_hash() const;

    Channels make(const void* command_queue, const Active& active) const;
};

/// Up to four planes in GPU memory, of one 32-bit float to the pixel. An index outside 0..3 throws `std::out_of_range`.
class ChannelsHolder : public std::enable_shared_from_this<ChannelsHolder> {
public:
    /// From the first channel on whose size rounds down to nothing, none gets a plane.
    static Channels Make(const void* command_queue, const ChannelsDesc& desc, const ChannelsDesc::Active& active);
    static Channels Make(const void* command_queue, size_t width, size_t height, const ChannelsDesc::Active& active);

    virtual ~ChannelsHolder() = default;

    virtual size_t get_width(int index) const = 0;
    virtual size_t get_height(int index) const = 0;
    virtual ChannelsDesc::Scale get_scale(int index) const = 0;
    virtual ChannelsDesc get_desc() const = 0;

    /// Empty for a channel without a plane.
    virtual Memory& at(int index) = 0;
    virtual const Memory& at(int index) const = 0;

    virtual size_t size() const = 0;
};

}  // namespace vorlane
