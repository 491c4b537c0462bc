#include "overlay/FittedPicture.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "core/Singleton.h"

namespace vorlane::overlay {
namespace {

size_t find_visible_width(const void* command_queue, const Texture& picture) {
    std::vector<uint32_t> row_widths(picture->get_height());
    const Memory buffer = MemoryHolder::Make(command_queue, row_widths.size() * sizeof(uint32_t));
    Function(command_queue, "kernel_overlay_row_widths").execute({row_widths.size(), 1, 1}, picture, buffer);
    if (buffer->get_contents(row_widths.data(), buffer->get_length())) return picture->get_width();
    return std::ranges::max(row_widths);
}

/// What has been worked out for one picture.
class Fittings {
public:
    /// The visible columns of the picture when it is scaled to `desc`.
    Texture strip(const Command& command, const Texture& picture, const TextureDesc& desc, ResampleKernel::Mode mode) {
        const std::lock_guard lock(mutex_);
        const auto known = std::ranges::find_if(
            strips_, [&](const Strip& strip) { return strip.mode == mode && strip.whole == desc; });
        if (known != strips_.end()) {
            strips_.splice(strips_.begin(), strips_, known);
        } else {
            strips_.push_front({desc, mode, make_strip(command, picture, desc, mode)});
            if (strips_.size() > kSizesKept) strips_.pop_back();
        }
        return strips_.front().texture;
    }

private:
    /// A host alternates between a few sizes: the viewer's, a proxy's, a thumbnail's.
    static constexpr size_t kSizesKept = 4;

    struct Strip {
        TextureDesc whole;
        ResampleKernel::Mode mode;
        Texture texture;
    };

    Texture make_strip(const Command& command, const Texture& picture, TextureDesc desc, ResampleKernel::Mode mode) {
        const void* queue = command.get_command_queue();
        const bool wait = command.get_wait_completed();
        const Texture whole = desc.make(queue);
        ResampleKernel(queue, picture, whole, mode, wait).process();

        if (!visible_width_) visible_width_ = find_visible_width(queue, picture);
        // The widest filter reaches two texels of the coarser picture beyond the last visible column.
        const double scale = static_cast<double>(desc.width) / static_cast<double>(picture->get_width());
        const double visible = static_cast<double>(*visible_width_) * scale + 2 * std::max(scale, 1.0);
        desc.width = std::min(desc.width, static_cast<size_t>(std::ceil(visible)));
        const Texture strip = desc.make(queue);
        Kernel(queue, "kernel_overlay_crop", whole, strip, wait).process();
        return strip;
    }

    std::mutex mutex_;
    std::optional<size_t> visible_width_;
    std::list<Strip> strips_;  ///< the most recently used first
};

class fitting_cache {
public:
    /// Valid for as long as the picture lives.
    Fittings& of(const Texture& picture) {
        const std::lock_guard lock(mutex_);
        std::erase_if(pictures_, [](const auto& entry) { return entry.first.expired(); });
        return pictures_[picture];
    }

private:
    std::mutex mutex_;
    std::map<std::weak_ptr<TextureHolder>, Fittings, std::owner_less<>> pictures_;
};

}  // namespace

FittedPicture fit(const Command& command, const Texture& picture, const Texture& frame, ResampleKernel::Mode mode) {
    // In whole numbers: a product of floats can fall just short of the frame's side.
    TextureDesc desc = picture->get_desc();
    const size_t width = frame->get_width(), height = frame->get_height();
    if (desc.width == 0 || desc.height == 0) return {};
    const size_t fitted_width = std::min(width, desc.width * height / desc.height);
    desc.height = std::min(height, desc.height * width / desc.width);
    desc.width = fitted_width;
    if (desc.width == 0 || desc.height == 0) return {};

    return {Singleton<fitting_cache>::Instance().of(picture).strip(command, picture, desc, mode),
            desc.width,
            {static_cast<float>(width - desc.width) / 2, static_cast<float>(height - desc.height) / 2}};
}

}  // namespace vorlane::overlay
