/*
 * Turns a profile path into a loaded profile for one queue, stream space and direction. A request
 * builds a key and passes it to the base cache together with a loader, which opens the file,
 * builds the profile and checks that it holds something. Each failure in the loader is logged and
 * ends in a null pointer.
 */
#include "kernels/ProfileCaches.h"

#include <type_traits>

#include "core/Hash.h"
#include "core/Log.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/MLutXmp.h"

namespace vorlane {

template <class Profile>
std::shared_ptr<Profile> ProfileCache<Profile>::get_lut(const void* command_queue, const std::string& path,
                                                        const std::string& cache_dir, const std::vector<uint8_t>& key,
                                                        const _VRLN_StreamSpace_& space,
                                                        VRLN_TransformDirection direction) {
    if (path.empty()) return nullptr;

    constexpr bool kIsFilm = std::is_same_v<Profile, FilmProfile>;
    const auto report = [](const std::string& message) {
        log::error(true, " **********  %s Profile Cache error: %s", kIsFilm ? "Film" : "Camera", message.c_str());
        return nullptr;
    };
    // The hash can collide, so the path and other fields go into the key beside it. `cache_dir` is
    // in neither: requests that differ only there share a key.
    const Key cache_key = {get_hash(command_queue, path, cache_dir, space, direction), command_queue, space.id,
                           direction, path};
    using Reader = std::conditional_t<kIsFilm, MLutXmp, CameraLutXmp>;
    const auto load = [&]() -> std::shared_ptr<Profile> {
        const auto file = Reader::Open(path, key, cache_dir, false);
        if (!file) return report(file.error().message());
        // A plain `if`, so the branch is compiled for both readers and `CameraLutXmp` needs a
        // `get_id` too.
        if (kIsFilm) {
            log::print(" **********  Film Profile Cache load: %s: %s from cache dir: %s", file->get_id().c_str(),
                       path.c_str(), cache_dir.c_str());
        }
        const auto profile = std::make_shared<Profile>(command_queue, space, direction);
        if (const Error error = profile->load(*file)) return report(error.message());
        // Kept, it would change nothing for the rest of the process, though the file may be one that the downloader
        // has just emptied to write it anew.
        if (profile->empty()) return report(error_string("%s holds no LUT", path.c_str()));
        return profile;
    };
    // `load` refers to this call's arguments and must not be kept beyond it.
    return this->find_or_make(cache_key, load);
}

template <class Profile>
uint64_t ProfileCache<Profile>::get_hash(const void* command_queue, const std::string& path, const std::string&,
                                         const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction) {
    return hash(path) + direction + reinterpret_cast<uintptr_t>(command_queue) * 10 + hash(space.id) +
           int64_t{space.type} * 100'000;
}

// The template bodies are in this file, so a further profile type needs its own line here to link.
template class ProfileCache<CameraProfile>;
template class ProfileCache<FilmProfile>;

}  // namespace vorlane
