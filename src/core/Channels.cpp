/*
 * Allocates the planes of a split image and works out their sizes. A description goes through the
 * `Make` functions to the one concrete holder, which derives each plane's size from the full size
 * and the channel's scale, and keeps the description for later questions.
 */
#include "core/Channels.h"

namespace vorlane {
namespace impl {

class ChannelsHolder final : public vorlane::ChannelsHolder {
public:
    ChannelsHolder(const void* command_queue, const ChannelsDesc& desc, const ChannelsDesc::Active& active)
        : desc_(desc) {
        for (int i = 0; i < 4; ++i) {
            // A full plane of 1920 x 1080 takes 8,294,400 bytes. The sizes come from `desc_`,
            // which is therefore initialised first.
            const size_t length = get_width(i) * get_height(i) * sizeof(float);
            // Tested before `active`, so an inactive channel of no size ends the loop as well.
            if (length == 0) break;
            if (active[i]) planes_[i] = MemoryHolder::Make(command_queue, nullptr, length, MemoryDesc::private_memory);
        }
    }

    size_t get_width(int index) const override { return scaled(desc_.width, get_scale(index).x); }
    size_t get_height(int index) const override { return scaled(desc_.height, get_scale(index).y); }
    ChannelsDesc::Scale get_scale(int index) const override { return desc_.scale.at(index); }
    ChannelsDesc get_desc() const override { return desc_; }
    Memory& at(int index) override { return planes_.at(index); }
    const Memory& at(int index) const override { return planes_.at(index); }
    // Counts slots, not allocated planes, so it is 4 even when some are empty.
    size_t size() const override { return planes_.size(); }

private:
    // Rounds down: 1081 at a scale of 0.5 gives 540.
    static size_t scaled(size_t side, float factor) { return static_cast<size_t>(static_cast<float>(side) * factor); }

    ChannelsDesc desc_;
    std::array<Memory, 4> planes_;
};

}  // namespace impl

ChannelsDesc::Transform ChannelsDesc::Transform::inverted() const {
    Transform result = *this;
    // The coefficients stay, as the mode alone selects the direction; `none` remains `none`.
    result.mode = mode == forward ? inverse : mode == inverse ? forward : none;
    return result;
}

uint64_t ChannelsDesc::get_hash() const {
    uint64_t hash = width * 1'000'000'000 + height * 10'000'000;
    for (size_t i = 0; i < scale.size(); ++i)
        hash += static_cast<uint64_t>(scale[i].x * 10'000 + scale[i].y * 100) << i;
    // 1920 x 1080 at full scale gives 1,930,800,151,500. Sizes 2 x 200 and 3 x 100 collide at
    // equal scales.
    return hash;
}

Channels ChannelsDesc::make(const void* command_queue, const Active& active) const {
    return ChannelsHolder::Make(command_queue, *this, active);
}

Channels ChannelsHolder::Make(const void* command_queue, const ChannelsDesc& desc, const ChannelsDesc::Active& active) {
    return std::make_shared<impl::ChannelsHolder>(command_queue, desc, active);
}

Channels ChannelsHolder::Make(const void* command_queue, size_t width, size_t height,
                              const ChannelsDesc::Active& active) {
    return Make(command_queue, ChannelsDesc{width, height}, active);
}

}  // namespace vorlane
