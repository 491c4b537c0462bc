#pragma once

#include <string>
#include <string_view>

namespace vorlane::ofx {

/// The file through which the LUT generator gets the state. It exists for as long as this object does.
class StateFile {
public:
    /// Throws when the file cannot be made or written.
    StateFile(const std::string& app_id, std::string_view text);
    ~StateFile();
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vorlane::ofx
