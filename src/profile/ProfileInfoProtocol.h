#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Hash.h"

namespace vorlane::network {

/// What the camera, film and print profile records have in common.
struct ProfileInfoProtocol {
    std::string id;
    std::string url;
    uint64_t file_size = 0;
    int32_t revision = 0;
    int64_t updated_at = 0;
    std::string local_path;  ///< the profile's LUT file on this machine
    std::string caption;
    std::string description;
    std::string author;
    std::string maintainer;
    std::string tags;
    bool is_published = false;
    bool is_photo_enabled = true;
    bool is_video_enabled = true;

    /// The key by which the catalogues find the profile with this identifier.
    static uint64_t get_hash(std::string_view id) { return hash(id); }
    uint64_t get_hash() const { return get_hash(id); }

    bool operator==(const ProfileInfoProtocol&) const = default;
};

}  // namespace vorlane::network
