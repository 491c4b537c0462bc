#include "lutxmp/Pi.h"

namespace vorlane::lutxmp {
namespace {

/// Words beyond the wanted ones, to take up the rounding of every term.
constexpr size_t kGuardWords = 2;

/// Adds factor * atan(1 / X) = factor * (1/X - 1/(3 X^3) + 1/(5 X^5) - ...) to a number in base 2^32 whose first word
/// is the whole part. The carries are left in the words.
template <uint32_t X>
void add_arctangent(std::vector<int64_t>& sum, uint32_t factor, int64_t sign) {
    std::vector<uint32_t> power(sum.size());
    power[0] = factor * X;
    size_t first = 0;  // the words of `power` before this one have become 0
    for (uint64_t odd = 1; first < power.size(); odd += 2, sign = -sign) {
        uint64_t power_rest = 0, term_rest = 0;
        for (size_t i = first; i < power.size(); ++i) {
            power_rest = power_rest << 32 | power[i];
            power[i] = static_cast<uint32_t>(power_rest / (X * X));
            power_rest %= X * X;
            term_rest = term_rest << 32 | power[i];
            sum[i] += sign * static_cast<int64_t>(term_rest / odd);
            term_rest %= odd;
        }
        while (first < power.size() && power[first] == 0) ++first;
    }
}

}  // namespace

std::vector<uint32_t> pi_fraction(size_t words) {
    // Machin's formula: pi = 16 atan(1/5) - 4 atan(1/239).
    std::vector<int64_t> sum(1 + words + kGuardWords);
    add_arctangent<5>(sum, 16, +1);
    add_arctangent<239>(sum, 4, -1);
    for (size_t i = sum.size() - 1; i > 0; --i) sum[i - 1] += sum[i] >> 32;
    return {sum.begin() + 1, sum.end() - kGuardWords};
}

}  // namespace vorlane::lutxmp
