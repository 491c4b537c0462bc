#pragma once

#include <mutex>
#include <optional>
#include <vector>

namespace vorlane::ofx {

/// What the options of a selector stand for. A render may look one up while a change replaces them all.
template <class Value>
class OptionValues {
public:
    void assign(std::vector<Value> values) {
        const std::lock_guard lock(mutex_);
        values_ = std::move(values);
    }

    /// Nothing for a position outside the list.
    std::optional<Value> at(int position) const {
        const std::lock_guard lock(mutex_);
        if (position < 0 || position >= std::ssize(values_)) return std::nullopt;
        return values_[position];
    }

private:
    mutable std::mutex mutex_;
    std::vector<Value> values_;
};

}  // namespace vorlane::ofx
