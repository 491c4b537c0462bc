#include "platform/Preferences.h"

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "core/Files.h"
#include "core/Log.h"
#include "platform/LockedFile.h"
#include "profile/StoredForm.h"

namespace vorlane::platform {
namespace {

using nlohmann::json;

/// Taken before the lock on a file, for all preferences of the process.
constinit std::mutex gMutex;

/// The file's bytes, empty for a missing file; nothing for a file that is refused, which the log says.
std::optional<std::string> read(const LockedFile& file, const std::string& path) {
    const nonstd::expected<std::string, ReadFailure> bytes =
        file.is_open() ? file.read() : nonstd::make_unexpected(file.failure());
    if (bytes) return *bytes;
    if (bytes.error() == ReadFailure::missing && !file.is_open()) return std::string();
    log::error(true, "The preferences file %s %s; the defaults stand", path.c_str(),
               describe(bytes.error(), Preferences::kLargestFile).c_str());
    return std::nullopt;
}

json decode(const std::string& bytes) { return bytes.empty() ? json() : common::profile::decode_msgpack(bytes); }

json load(const std::string& path) {
    const std::lock_guard lock(gMutex);
    return decode(read(LockedFile(path, LockedFile::Mode::read, Preferences::kLargestFile), path).value_or(""));
}

/// A file that is refused is left as it is: it may be the user's own, and is at least no preferences to write into.
Error update(const std::string& path, const std::function<void(json&)>& change) {
    const std::lock_guard lock(gMutex);
    LockedFile file(path, LockedFile::Mode::update, Preferences::kLargestFile);
    const auto old_bytes = read(file, path);
    if (!file.is_open() || !old_bytes) {
        return Error(CommonError::NOT_FOUND, error_string("file %s could not be opened or found", path.c_str()));
    }
    json document = decode(*old_bytes);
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
