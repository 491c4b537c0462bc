#pragma once

#include <string>
#include <string_view>

#include "core/WholeFile.h"

namespace vorlane::platform {

/// A small regular file under an exclusive `flock`, for which the constructor waits as long as it takes. Anything else
/// by its name, or a file over its bound, is left unopened and unlocked.
class LockedFile {
public:
    enum class Mode { read, update };

    /// `Mode::update` makes a missing file, so that there is something to lock.
    LockedFile(const std::string& path, Mode mode, size_t largest);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    /// Why it is not open.
    ReadFailure failure() const { return failure_; }

    /// All its bytes; none when it is not open. A file that grew past the bound or changed meanwhile, which another
    /// program than the plug-in may do, or one that cannot be read, is a failure.
    nonstd::expected<std::string, ReadFailure> read() const;

    /// Gives the file these bytes, or keeps the old ones and returns false.
    bool replace(std::string_view bytes);

private:
    bool overwrite(std::string_view bytes);

    int descriptor_ = -1;
    ReadFailure failure_ = ReadFailure::missing;
    size_t largest_;
};

}  // namespace vorlane::platform
