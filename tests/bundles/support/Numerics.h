#pragma once

#include <vector>

#include "host/Bundle.h"

// The numeric parameters of a bundle as its description gives them, and the settings that put all of its stages to
// work.
namespace vorlane::test {

/// Whether the parameter's stage draws random numbers, so that no two of its frames are alike.
bool is_random(const host::Parameter& parameter);

/// A numeric parameter as the bundle describes it.
struct Numeric {
    const host::Parameter& parameter;

    bool is_choice() const { return parameter.type == kOfxParamTypeChoice; }

    std::vector<double> bounds(const char* property, double none) const;

    /// One number in every component.
    host::Value everywhere(double number) const { return std::vector<double>(parameter.components(), number); }

    /// What an entry outside the declared range counts as.
    host::Value counterpart(double number) const;

    /// The extremes of the parameter's kind.
    std::vector<double> extremes() const;
};

/// The parameters with numbers, switches aside.
std::vector<Numeric> numerics_of(const host::Bundle& bundle);

/// Every section switched on, but for the false colours, whose zones would hide what lies under them; and the random
/// sections only when `random` is set.
host::Settings sections_on(const host::Bundle& bundle, bool random);

}  // namespace vorlane::test
