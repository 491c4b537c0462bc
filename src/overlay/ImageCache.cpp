/*
 * Decodes pictures on demand and keeps each texture under its queue, resolution class and space
 * type. The overloads differ in how they supply the file's bytes, and end in one lookup that runs
 * their loader on a miss. One mutex covers both lookup and decoding, so concurrent requests for a
 * picture decode it once.
 */
#include "overlay/ImageCache.h"

#include <algorithm>

#include "core/Log.h"
#include "core/WholeFile.h"

namespace vorlane::overlay {
namespace {

/// A picture of the largest class, 7680 x 4320 in 16-bit RGBA, left uncompressed, with a sixteenth more for the filter
/// bytes, the framing and ancillary chunks: 282 MB.
constexpr size_t kLargestPictureFile = size_t{7680} * 4320 * 8 / 16 * 17;

}  // namespace

Resolution resolution_from(const Texture& texture) {
    const size_t width = texture ? texture->get_width() : 0;
    // The bounds belong to the lower class: 1024 gives r1K, 1025 and 4096 give r4K, 4097 gives
    // r8K. An empty texture counts as width 0, hence r1K.
    return width > 4096 ? Resolution::r8K : width > 1024 ? Resolution::r4K : Resolution::r1K;
}

Texture image_cache::get(const void* command_queue, Resolution resolution, const _VRLN_StreamSpace_& space) {
    const std::vector<ItemInfo>& items = available();
    const auto item = std::ranges::find(items, resolution, &ItemInfo::resolution);
    if (item == items.end()) return nullptr;
    // Classes that name one file share its texture, which takes 133 MB.
    const ItemInfo& first = *std::ranges::find(items, item->data, &ItemInfo::data);
    // The first item's class becomes the key: if r4K and r8K name the same data and r4K is listed
    // first, a request for r8K is stored under r4K.
    return get(command_queue, first.resolution, first.data, first.length, space);
}

Texture image_cache::get(const void* command_queue, Resolution resolution, const uint8_t* bytes, size_t length,
                         const _VRLN_StreamSpace_& space) {
    if (!bytes) return nullptr;
    return find_or_load(command_queue, resolution, space,
                        [&](TextureInput& input) { input.load_from_image(bytes, length); });
}

Texture image_cache::get(const void* command_queue, Resolution resolution, const std::vector<uint8_t>& bytes,
                         const _VRLN_StreamSpace_& space) {
    return find_or_load(command_queue, resolution, space, [&](TextureInput& input) { input.load_from_image(bytes); });
}

Texture image_cache::get(const void* command_queue, Resolution resolution, const std::string& path,
                         const _VRLN_StreamSpace_& space) {
    return find_or_load(command_queue, resolution, space, [&](TextureInput& input) {
        const auto bytes = read_whole_file<std::vector<uint8_t>>(path, kLargestPictureFile);
        if (bytes) {
            input.load_from_image(*bytes);
        } else {
            log::error(true, "The picture %s %s", path.c_str(), describe(bytes.error(), kLargestPictureFile).c_str());
        }
    });
}

Texture image_cache::find_or_load(const void* command_queue, Resolution resolution, const _VRLN_StreamSpace_& space,
                                  const std::function<void(TextureInput&)>& load) {
    const std::lock_guard lock(mutex_);
    // Inserts an empty entry on a first request. A failed load leaves it empty, so the next
    // request tries again. The loader runs under this non-recursive lock and must not call back
    // into the cache.
    Texture& texture = textures_[{command_queue, resolution, space.type}];
    if (texture) return texture;
    try {
        TextureInput input(command_queue);
        load(input);
        return texture = input.get_texture();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace vorlane::overlay
