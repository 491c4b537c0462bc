#pragma once

#include <cstdint>
#include <string>

namespace vorlane::network {
struct ProfileInfoProtocol;
}

namespace vorlane::state {

/// A reference to a profile's LUT file. Its strings lie in process-wide tables under their hashes, so that the many
/// copies of a state that a render makes cost no allocations. Any thread may set and read its own references.
struct CLutFile {
    static constexpr uint64_t kNoString = UINT64_MAX;

    bool is_exist = false;
    bool normalize = true;  ///< read only for the film profile
    uint64_t id_hash = kNoString;
    uint64_t path_hash = kNoString;
    uint64_t cache_dir_hash = kNoString;

    void set(const network::ProfileInfoProtocol& profile);
    void set(const std::string& id, const std::string& path);
    void set_id(const std::string& id);
    void set_cache_dir(const std::string& dir);

    /// Each is empty when this process has no string under the hash.
    std::string get_id() const noexcept;
    std::string get_path() const noexcept;
    std::string get_cache_dir() const noexcept;
};

}  // namespace vorlane::state
