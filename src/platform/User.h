/*
 * Joins an application's user data and its camera, film and print catalogues in one object. The
 * base class settles the storage folder first, and the catalogues are then opened in it. The path
 * methods derive their results from the same folder on each call, so no path is stored here.
 */
#pragma once

#include <string>

#include "camera/ProfileStorage.h"
#include "film/ProfileStorage.h"
#include "platform/UserHolder.h"

namespace vorlane::platform {

/// The user container: the three profile catalogues, and where their LUT files belong. It makes none of the folders.
class User : public UserHolder {
public:
    User(const std::string& app_id, PermissionMask mask);

    // These references point into the user object and must not outlive it; a const user gives only
    // const access.
    camera::ProfileStorage& get_camera_profile_storage() { return camera_storage_; }
    const camera::ProfileStorage& get_camera_profile_storage() const { return camera_storage_; }
    film::ProfileStorage& get_film_profile_storage() { return film_storage_; }
    const film::ProfileStorage& get_film_profile_storage() const { return film_storage_; }
    print::ProfileStorage& get_print_profile_storage() { return print_storage_; }
    const print::ProfileStorage& get_print_profile_storage() const { return print_storage_; }

    std::string get_camera_luts_dir() const;
    std::string get_camera_cache_dir() const;
    std::string get_camera_lut_path(const std::string& id) const;

    std::string get_film_luts_dir() const;
    std::string get_film_cache_dir() const;
    std::string get_film_lut_path(const std::string& id) const;

    std::string get_print_luts_dir() const;
    std::string get_print_cache_dir() const;
    std::string get_print_lut_path(const std::string& id) const;

private:
    // Built after the base class, because their constructor arguments call its get_storage_dir().
    camera::ProfileStorage camera_storage_;
    film::ProfileStorage film_storage_;
    print::ProfileStorage print_storage_;
};

}  // namespace vorlane::platform
