#pragma once

#include <atomic>
#include <map>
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
    /// holds no LUT or changed while it was read. Such a file is read again at the next request; but while its bytes
    /// stay the same, a refusal that they alone decided is given again at once, without decoding them anew.
    std::shared_ptr<Profile> get_lut(const void* command_queue, const std::string& path, const std::string& cache_dir,
                                     const std::vector<uint8_t>& key, const _VRLN_StreamSpace_& space,
                                     VRLN_TransformDirection direction);

    /// Not unique. The cache folder has no part in it.
    static uint64_t get_hash(const void* command_queue, const std::string& path, const std::string& cache_dir,
                             const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction);

    /// How often a profile has been made from a file's payloads, whether they were taken or refused.
    size_t count_loads() const { return loads_; }

private:
    using Key = typename LutCache<Profile, std::string>::Key;

    /// What the file was refused for while it held the contents of this hash.
    struct Refusal {
        uint64_t contents;
        std::string reason;
    };

    /// One for each key at most, and touched only under the lock of `find_or_make`.
    std::map<Key, Refusal> refusals_;
    std::atomic<size_t> loads_ = 0;
};

using camera_profile_cache = ProfileCache<CameraProfile>;

/// Holds the print media too.
using film_profile_cache = ProfileCache<FilmProfile>;

}  // namespace vorlane
