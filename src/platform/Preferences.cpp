#include "platform/Preferences.h"

#include <functional>
#include <mutex>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "core/Files.h"
#include "platform/LockedFile.h"
#include "profile/StoredForm.h"

namespace vorlane::platform {
namespace {

using nlohmann::json;

/// Taken before the lock on a file, for all preferences of the process.
constinit std::mutex gMutex;

json decode(const LockedFile& file) {
    const std::string bytes = file.read();
    return bytes.empty() ? json() : common::profile::decode_msgpack(bytes);
}

json load(const std::string& path) {
    const std::lock_guard lock(gMutex);
    return decode(LockedFile(path, LockedFile::Mode::read));
}

Error update(const std::string& path, const std::function<void(json&)>& change) {
    const std::lock_guard lock(gMutex);
    LockedFile file(path, LockedFile::Mode::update);
    if (!file.is_open()) {
        return Error(CommonError::NOT_FOUND, error_string("file %s could not be opened or found", path.c_str()));
    }
    json document = decode(file);
    change(document);
    std::string bytes;
    json::to_msgpack(document, bytes);
    if (file.replace(bytes)) return Error();
    return Error(CommonError::PARSE_ERROR, error_string("file %s could not be written", path.c_str()));
}

}  // namespace

Preferences::Preferences(std::string storage_dir, bool read_only)
    : storage_dir_(std::move(storage_dir)), path_(storage_dir_ + "/preferences.json"), read_only_(read_only) {}

nonstd::expected<json, Error> Preferences::get(const std::string& key) const try {
    if (Error error = prepare_folder()) return nonstd::make_unexpected(error);
    const json document = load(path_);
    return nonstd::expected<json, Error>(nonstd::in_place, document.contains(key) ? document[key] : json());
} catch (const std::exception& failure) {
    return nonstd::make_unexpected(Error(CommonError::PARSE_ERROR, failure.what()));
}

Error Preferences::set(const json& value, const std::string& key) try {
    if (Error error = prepare_folder()) return error;
    return update(path_, [&](json& document) { document[key] = value; });
} catch (const std::exception& failure) {
    return Error(CommonError::PARSE_ERROR, failure.what());
}

Error Preferences::reload() const {
    if (Error error = prepare_folder()) return error;
    load(path_);
    return Error();
}

void Preferences::take_over(const Preferences& older) try {
    if (!access(path_, R_OK) || access(older.path_, R_OK) || prepare_folder()) return;
    const json inherited = load(older.path_);
    update(path_, [&](json& document) {
        if (document.is_null()) document = inherited;  // unless another process was quicker
    });
} catch (const std::exception&) {
    // Damaged older preferences are not worth taking over.
}

Error Preferences::prepare_folder() const {
    if (!read_only_ && access(storage_dir_, R_OK)) {
        // A new account has no folder for application data yet.
        create_directories(storage_dir_.substr(0, storage_dir_.rfind('/')));
        ::mkdir(storage_dir_.c_str(), 0700);
    }
    // Whoever made it: another process may have been quicker.
    if (!access(storage_dir_, R_OK)) return Error();
    return Error(CommonError::NO_PERMISSION, error_string("dir %s could not be created", storage_dir_.c_str()));
}

}  // namespace vorlane::platform
