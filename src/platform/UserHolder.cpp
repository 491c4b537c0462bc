/*
 * Works out an application's storage folder from the current account, opens the preferences there
 * and lets the permission mask decide whether they may be written.
 */
#include "platform/UserHolder.h"

#include <nlohmann/json.hpp>

namespace vorlane::platform {

// get_storage_dir() reads app_id_ and account_, so the class must declare both before
// preferences_; members are initialised in the order of their declaration.
UserHolder::UserHolder(const std::string& app_id, const std::string& previous_app_id, PermissionMask mask)
    : mask_(mask),
      app_id_(app_id),
      account_(Account::current()),
      preferences_(get_storage_dir(), mask & preferences_read_only) {
    if (!previous_app_id.empty()) preferences_.take_over(Preferences(storage_dir_of(previous_app_id), true));
}

std::string UserHolder::get_host_uuid() const {
    // Worked out on the first call, then shared by every holder in the process.
    static const std::string host_id = host_uuid();
    return host_id;
}

nonstd::expected<nlohmann::json, Error> UserHolder::get_defaults(const std::string& key) const {
    return preferences_.get(key);
}

Error UserHolder::set_defaults(const nlohmann::json& value, const std::string& key) {
    if (mask_ & preferences_read_only) return Error(CommonError::PARSE_ERROR, "Preference db is read only");
    return preferences_.set(value, key);
}

}  // namespace vorlane::platform
