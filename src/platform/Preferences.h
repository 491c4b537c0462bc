#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/Error.h"

namespace vorlane::platform {

/// "preferences.json" in a storage folder: despite its name, one object in MessagePack. All of a user's processes
/// share it, so every operation reads it afresh under a lock on the file. Every operation also makes a missing
/// folder, or fails with 505.
class Preferences {
public:
    /// The preferences are a few dozen keys with short values, a few kilobytes in MessagePack; a mebibyte leaves room
    /// for far more, while a read still takes a moment and little memory. Anything but a regular file within it is
    /// refused with an error line: the defaults stand, as without a file, and it is never written.
    static constexpr size_t kLargestFile = size_t{1} << 20;

    /// With `read_only` a missing folder is not made. Refusing to write is up to the caller.
    Preferences(std::string storage_dir, bool read_only);

    const std::string& path() const { return path_; }

    /// Null for a key that is not there; error 504 for a file that cannot be decoded.
    nonstd::expected<nlohmann::json, Error> get(const std::string& key) const;

    /// After a failure the file holds what it held.
    Error set(const nlohmann::json& value, const std::string& key);

    /// Only reads the file. Throws the decoder's exception when that cannot be decoded.
    Error reload() const;

    /// Starts as a copy of the older preferences, if there are those and none here yet.
    void take_over(const Preferences& older);

private:
    Error prepare_folder() const;

    std::string storage_dir_;
    std::string path_;
    bool read_only_;
};

}  // namespace vorlane::platform
