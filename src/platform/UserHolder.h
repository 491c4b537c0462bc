#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/Error.h"
#include "platform/Account.h"
#include "platform/Preferences.h"

namespace vorlane::platform {

/// Who the user is, where an application keeps that user's data, and the preferences there. Any thread may call it.
class UserHolder : public std::enable_shared_from_this<UserHolder> {
public:
    enum PermissionMask : uint32_t {
        all_writable = 0,
        preferences_read_only = 2,
        film_read_only = 4,  ///< the film and the print catalogue
        camera_read_only = 8,
        catalogues_read_only = film_read_only | camera_read_only,
    };

    /// Takes over the preferences of `previous_app_id`, if one is named and `app_id` has none yet.
    UserHolder(const std::string& app_id, const std::string& previous_app_id, PermissionMask mask);
    virtual ~UserHolder() = default;

    PermissionMask get_permission_mask() const { return mask_; }

    /// 37 characters, the last one zero.
    std::string get_host_uuid() const;
    const std::string& get_app_id() const { return app_id_; }
    /// The account's name.
    const std::string& get_id() const { return account_.id; }
    /// The user's full name.
    const std::string& get_name() const { return account_.name; }

    std::string get_storage_dir() const { return storage_dir_of(app_id_); }
    const std::string& get_preference_path() const { return preferences_.path(); }

    /// See `Preferences`.
    nonstd::expected<nlohmann::json, Error> get_defaults(const std::string& key) const;
    Error set_defaults(const nlohmann::json& value, const std::string& key);
    Error reload() { return preferences_.reload(); }

private:
    std::string storage_dir_of(const std::string& app_id) const { return account_.data_home + "/" + app_id; }

    PermissionMask mask_;
    std::string app_id_;
    Account account_;
    Preferences preferences_;
};

}  // namespace vorlane::platform
