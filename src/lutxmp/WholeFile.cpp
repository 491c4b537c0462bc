#include "lutxmp/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Files.h"

namespace vorlane::lutxmp {
namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        if (value_ >= 0) ::close(value_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return value_; }

private:
    int value_;
};

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

/// Each write or truncation moves the modification time on, though on some file systems and kernels only once a clock
/// tick; the second reading below catches what that misses. The change time would also move when another file takes
/// this one's name, though what was opened stays whole.
bool same_version(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && same_time(a.st_mtim, b.st_mtim);
}

/// Up to the end of the file or of `bytes`; -1 when reading fails.
ssize_t read_fully(int descriptor, std::span<std::byte> bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return -1;
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(filled);
}

/// The file from its start, with one byte more than `size` to notice that it grows; nothing when reading fails.
template <class Container>
std::optional<Container> read_from_start(int descriptor, size_t size) {
    Container bytes(size + 1, 0);
    if (::lseek(descriptor, 0, SEEK_SET) != 0) return std::nullopt;
    const ssize_t count = read_fully(descriptor, std::as_writable_bytes(std::span(bytes)));
    if (count < 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(count));
    return bytes;
}

}  // namespace

template <class Container>
nonstd::expected<Container, ReadFailure> read_whole_file(const std::string& path) {
    // Not blocking, so that a named pipe in the file's place is refused rather than waited for.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat before = {}, after = {};
    if (file.get() < 0 || ::fstat(file.get(), &before) != 0 || !S_ISREG(before.st_mode)) {
        return nonstd::make_unexpected(ReadFailure::missing);
    }
    const auto size = static_cast<size_t>(before.st_size);
    // A byte that was written after the first reading took it differs in the second.
    auto first = read_from_start<Container>(file.get(), size);
    const auto second = first ? read_from_start<Container>(file.get(), size) : std::nullopt;
    if (!second || ::fstat(file.get(), &after) != 0) return nonstd::make_unexpected(ReadFailure::missing);
    if (first->size() != size || *first != *second || !same_version(before, after)) {
        return nonstd::make_unexpected(ReadFailure::changed);
    }
    return std::move(*first);
}

template nonstd::expected<std::string, ReadFailure> read_whole_file(const std::string&);
template nonstd::expected<std::vector<uint8_t>, ReadFailure> read_whole_file(const std::string&);

bool write_whole_file(const std::string& path, std::span<const std::byte> bytes) {
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool stored = file::write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (stored && closed && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace vorlane::lutxmp
