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
    FittedPicture at_size(const Command& command, const Texture& picture, const TextureDesc& desc,
                          ResampleKernel::Mode mode) {
        const std::lock_guard lock(mutex_);
        if (!visible_width_) visible_width_ = find_visible_width(command.get_command_queue(), picture);
        if (desc == picture->get_desc()) return {.texture = picture, .visible_width = *visible_width_};

        // The widest filter reaches two texels of the coarser picture beyond the last visible column.
        const double scale = static_cast<double>(desc.width) / static_cast<double>(picture->get_width());
        const double visible = static_cast<double>(*visible_width_) * scale + 2 * std::max(scale, 1.0);
        return {.texture = resampled(command, picture, desc, mode),
                .visible_width = static_cast<size_t>(std::ceil(visible))};
    }

private:
    /// A host alternates between a few sizes: the viewer's, a proxy's and a thumbnail's.
    static constexpr size_t kSizesKept = 3;

    struct Copy {
        Texture texture;
        ResampleKernel::Mode mode;
    };

    Texture resampled(const Command& command, const Texture& picture, const TextureDesc& desc,
                      ResampleKernel::Mode mode) {
        const auto known = std::ranges::find_if(
            copies_, [&](const Copy& copy) { return copy.mode == mode && copy.texture->get_desc() == desc; });
        if (known != copies_.end()) {
            copies_.splice(copies_.begin(), copies_, known);
        } else {
            if (copies_.size() == kSizesKept) copies_.pop_back();
            const Texture texture = desc.make(command.get_command_queue());
            ResampleKernel(command.get_command_queue(), picture, texture, mode, command.get_wait_completed()).process();
            copies_.push_front({texture, mode});
        }
        return copies_.front().texture;
    }

    std::mutex mutex_;
    std::optional<size_t> visible_width_;
    std::list<Copy> copies_;  ///< the most recently used first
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

    FittedPicture fitted = Singleton<fitting_cache>::Instance().of(picture).at_size(command, picture, desc, mode);
    fitted.offset = {static_cast<float>(width - desc.width) / 2, static_cast<float>(height - desc.height) / 2};
    return fitted;
}

}  // namespace vorlane::overlay
