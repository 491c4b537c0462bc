#include "lutxmp/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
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

/// Whether the file from its start, up to one byte past `bytes`, is `bytes`; nothing when reading fails. It reads
/// through a buffer of its own, so that a file costs its size once.
std::optional<bool> reads_as(int descriptor, std::span<const std::byte> bytes) {
    if (::lseek(descriptor, 0, SEEK_SET) != 0) return std::nullopt;
    std::vector<std::byte> piece(64 * 1024);
    for (size_t offset = 0;;) {
        const ssize_t count = read_fully(descriptor, piece);
        if (count < 0) return std::nullopt;
        const auto read = std::span(piece).first(static_cast<size_t>(count));
        if (read.size() > bytes.size() - offset || !std::ranges::equal(read, bytes.subspan(offset, read.size()))) {
            return false;
        }
        offset += read.size();
        if (read.size() < piece.size()) return offset == bytes.size();
    }
}

nonstd::unexpected<ReadFailure> failure(ReadFailure reason) { return nonstd::make_unexpected(reason); }

}  // namespace

template <class Container>
nonstd::expected<Container, ReadFailure> read_whole_file(const std::string& path, size_t largest) {
    // Checked ahead of opening it, since opening a device may act on it, and a named pipe without a writer would wait.
    struct stat named = {}, before = {}, after = {};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return failure(ReadFailure::missing);
    if (static_cast<uintmax_t>(named.st_size) > largest) return failure(ReadFailure::too_large);
    // Another file may take the name meanwhile, as a writer's rename gives it a whole new version: what was opened is
    // read, once it too is known to be a regular file within the bound.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &before) != 0 || !S_ISREG(before.st_mode)) {
        return failure(ReadFailure::missing);
    }
    if (static_cast<uintmax_t>(before.st_size) > largest) return failure(ReadFailure::too_large);
    const auto size = static_cast<size_t>(before.st_size);
    // A byte that was written after the first reading took it differs in the second.
    auto first = read_from_start<Container>(file.get(), size);
    const auto same = first ? reads_as(file.get(), std::as_bytes(std::span(*first))) : std::nullopt;
    if (!same || ::fstat(file.get(), &after) != 0) return failure(ReadFailure::missing);
    if (first->size() != size || !*same || !same_version(before, after)) return failure(ReadFailure::changed);
    return std::move(*first);
}

template nonstd::expected<std::string, ReadFailure> read_whole_file(const std::string&, size_t);
template nonstd::expected<std::vector<uint8_t>, ReadFailure> read_whole_file(const std::string&, size_t);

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
