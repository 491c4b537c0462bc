#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorlane::test {

/// A new empty folder that goes, with all that it holds, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// The file's bytes; empty when there is no such file.
std::string read_file(const std::filesystem::path& path);

/// Makes the file and the folders above it.
void write_file(const std::filesystem::path& path, std::string_view bytes);

/// What the running test has written to the log so far, a loaded bundle's lines included.
std::string logged();

/// Makes a file of this size that takes no room on the disk.
void make_sparse(const std::filesystem::path& path, uintmax_t size);

/// Whether anything opens the file, a device or a pipe while it is watched.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened() const;

private:
    int watch_;
};

}  // namespace vorlane::test
