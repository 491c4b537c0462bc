#pragma once

#include <cstddef>

#include <sys/mman.h>

namespace vorlane::native {

/// Main memory in huge pages, where the system grants them. A frame's worth faults in many times faster than in
/// ordinary pages.
class HugePages {
public:
    explicit HugePages(size_t length)
        : address_(mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)), length_(length) {
        if (address()) madvise(address_, length_, MADV_HUGEPAGE);
    }
    ~HugePages() {
        if (address()) munmap(address_, length_);
    }
    HugePages(const HugePages&) = delete;
    HugePages& operator=(const HugePages&) = delete;

    /// Null when memory has run out.
    void* address() const { return address_ == MAP_FAILED ? nullptr : address_; }

private:
    void* address_;
    size_t length_;
};

}  // namespace vorlane::native
