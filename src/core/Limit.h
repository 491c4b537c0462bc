#pragma once

namespace vorlane::math {

/// `value` held between `low` and `high`, with NaN as `low`; the shaders' `limit` does the same. Wherever a number from
/// the state becomes a size, a count, a radius or a loop bound, it passes through here first: `std::clamp` lets NaN
/// through, and a float beyond the range of the integer that it becomes is undefined behaviour.
template <class Number>
constexpr Number limit(Number value, Number low, Number high) {
    const Number raised = value > low ? value : low;
    return raised < high ? raised : high;
}

}  // namespace vorlane::math
