/*
 * Opens the camera, film and print catalogues in the user's storage folder and builds the paths of
 * their LUT files. A path leads from that folder through a catalogue's LUT folder and its cache to
 * a file named by the hash of an id.
 */
#include "platform/User.h"

#include "core/Hash.h"

namespace vorlane::platform {
namespace {

// The id enters the path only as a number, so its characters and length don't matter to the file
// system: a hash of 42 in /d/LUTs/film/cache gives /d/LUTs/film/cache/42.mlut.
std::string lut_path(const std::string& cache_dir, const std::string& id, const char* extension) {
    return cache_dir + "/" + std::to_string(hash(id)) + extension;
}

}  // namespace

// The empty second argument means that no older application's preferences are taken over. Film and
// print answer to the same bit of the mask.
User::User(const std::string& app_id, PermissionMask mask)
    : UserHolder(app_id, {}, mask),
      camera_storage_(get_storage_dir(), mask & camera_read_only),
      film_storage_(get_storage_dir(), mask & film_read_only),
      print_storage_(get_storage_dir(), mask & film_read_only) {}

std::string User::get_camera_luts_dir() const { return get_storage_dir() + "/LUTs/camera"; }
std::string User::get_camera_cache_dir() const { return get_camera_luts_dir() + "/cache"; }
std::string User::get_camera_lut_path(const std::string& id) const {
    return lut_path(get_camera_cache_dir(), id, ".clut");
}

std::string User::get_film_luts_dir() const { return get_storage_dir() + "/LUTs/film"; }
std::string User::get_film_cache_dir() const { return get_film_luts_dir() + "/cache"; }
std::string User::get_film_lut_path(const std::string& id) const { return lut_path(get_film_cache_dir(), id, ".mlut"); }

std::string User::get_print_luts_dir() const { return get_storage_dir() + "/LUTs/print"; }
std::string User::get_print_cache_dir() const { return get_print_luts_dir() + "/cache"; }
std::string User::get_print_lut_path(const std::string& id) const {
    return lut_path(get_print_cache_dir(), id, ".mlut");
}

}  // namespace vorlane::platform
