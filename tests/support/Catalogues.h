#pragma once

#include <memory>
#include <string>

#include "platform/User.h"

namespace vorlane::test {

/// A published profile for video.
struct Profile {
    std::string id;
    std::string caption = {};   ///< the identifier, if empty
    std::string lut_path = {};  ///< if empty, the user's path for this profile, where an empty file is put if none is

    // For a camera profile: identifiers that are also the names and captions. A model has only one vendor.
    std::string vendor = "Vendor";
    std::string model = "Model";
};

/// Fills an application's catalogues, as the profile downloader would:
///
///     test::Catalogues("com.vorlane.film.v5").add_film({.id = "stock", .caption = "Stock", .lut_path = path});
///
/// Making one unlists the films and prints whose LUT files are missing. A failure throws.
class Catalogues {
public:
    explicit Catalogues(const std::string& app_id);

    common::profile::ProfileInfo add_film(const Profile& profile);
    common::profile::ProfileInfo add_print(const Profile& profile);
    camera::ProfileInfo add_camera(const Profile& profile);

    /// With everything writable.
    const std::shared_ptr<platform::User>& user() const { return user_; }

private:
    std::shared_ptr<platform::User> user_;
};

}  // namespace vorlane::test
