#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "core/StreamSpace.h"
#include "core/TextureInput.h"

namespace vorlane::overlay {

enum class Resolution : int32_t { r1K, r4K, r8K };

/// The class of picture for a frame of this width.
Resolution resolution_from(const Texture& texture);

/// One built-in picture file.
struct ItemInfo {
    Resolution resolution;
    std::string name;
    const uint8_t* data;
    size_t length;
};

/// The decoded pictures of one family, kept for each command queue until the process ends. A picture that cannot be had
/// is an empty pointer, and is tried again at the next request. Any thread may ask.
class image_cache {
public:
    explicit image_cache(int id) : id_(id) {}
    virtual ~image_cache() = default;

    virtual const std::vector<ItemInfo>& available() const = 0;

    /// The family's own picture. The space only keeps entries apart; no colour is converted.
    virtual Texture get(const void* command_queue, Resolution resolution, const _VRLN_StreamSpace_& space);
    virtual Texture get(const void* command_queue, Resolution resolution) { return get(command_queue, resolution, {}); }
    virtual Texture get(const void* command_queue) { return get(command_queue, Resolution::r1K); }

    /// The same from the given picture file, which is decoded only when the cache has no entry yet.
    Texture get(const void* command_queue, Resolution resolution, const uint8_t* bytes, size_t length,
                const _VRLN_StreamSpace_& space);
    Texture get(const void* command_queue, Resolution resolution, const std::vector<uint8_t>& bytes,
                const _VRLN_StreamSpace_& space);
    Texture get(const void* command_queue, Resolution resolution, const std::string& path,
                const _VRLN_StreamSpace_& space);

    int get_id() const { return id_; }

private:
    Texture find_or_load(const void* command_queue, Resolution resolution, const _VRLN_StreamSpace_& space,
                         const std::function<void(TextureInput&)>& load);

    std::map<std::tuple<const void*, Resolution, VRLN_StreamSpace_Type>, Texture> textures_;
    std::mutex mutex_;
    int id_;
};

/// The one cache of class `T` and identifier `N` of the process.
template <class T, int N>
struct ImageCache {
    static T& Instance() {
        static T cache(N);
        return cache;
    }
};

}  // namespace vorlane::overlay
