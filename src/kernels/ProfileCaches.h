#pragma once

#include <string>
#include <vector>

#include "color/LutCache.h"
#include "color/Profiles.h"

namespace vorlane {

/// The profiles that have been read from their files, which takes far too long to do for every frame. A file that
/// changes afterwards is not read again. Reached through `Singleton`.
template <class Profile>
class ProfileCache : public LutCache<Profile, std::string> {
public:
    /// Empty for an empty path and, with a line in the log each time, for a file that cannot be used, such as one that
    /// holds no LUT or changed while it was read. Nothing of such a file is kept: the next request opens it again, its
    /// disk cache first, which may since have been removed to have the file read anew.
    std::shared_ptr<Profile> get_lut(const void* command_queue, const std::string& path, const std::string& cache_dir,
                                     const std::vector<uint8_t>& key, const _VRLN_StreamSpace_& space,
                                     VRLN_TransformDirection direction);

    /// Not unique. The cache folder has no part in it.
    static uint64_t get_hash(const void* command_queue, const std::string& path, const std::string& cache_dir,
                             const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction);

private:
    using Key = typename LutCache<Profile, std::string>::Key;
};

using camera_profile_cache = ProfileCache<CameraProfile>;

/// Holds the print media too.
using film_profile_cache = ProfileCache<FilmProfile>;

}  // namespace vorlane
