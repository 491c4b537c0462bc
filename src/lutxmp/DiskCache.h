#pragma once

#include <optional>

#include "lutxmp/Contents.h"

namespace vorlane::lutxmp {

/// The files that keep one parsed LUT file: its attributes as JSON, and each payload encrypted by itself. They record
/// neither the key nor the age of the LUT file.
class DiskCache {
public:
    DiskCache(const Format& format, const std::string& source_path, const std::string& folder);

    const std::string& base_path() const { return base_path_; }
    std::string meta_path() const { return base_path_ + ".meta"; }
    std::string payload_path(int index) const;

    /// Nothing when there is no cache or no payload in it. Throws when the metadata is damaged.
    std::optional<Contents> read(const Bytes& key) const;

    /// Leaves the cache as it is when the contents hold no LUT, and gives up silently at a file that cannot be
    /// written. Throws when an attribute is not UTF-8.
    void write(const Contents& contents, const Bytes& key) const;

private:
    Format format_;
    std::string base_path_;
};

}  // namespace vorlane::lutxmp
