#pragma once

#include <string>
#include <string_view>

namespace vorlane::platform {

/// A small file under an exclusive `flock`, for which the constructor waits as long as it takes.
class LockedFile {
public:
    enum class Mode { read, update };

    /// `Mode::update` makes a missing file, so that there is something to lock.
    LockedFile(const std::string& path, Mode mode);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }

    /// All its bytes; none when it is not open. Throws when they cannot be read.
    std::string read() const;

    /// Gives the file these bytes, or keeps the old ones and returns false.
    bool replace(std::string_view bytes);

private:
    bool overwrite(std::string_view bytes);

    int descriptor_;
};

}  // namespace vorlane::platform
