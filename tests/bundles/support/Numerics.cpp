/*
 * Works out test values for a bundle's parameters: which are numeric, what extreme entries to try
 * on them, and what an out-of-range entry should count as. A test takes its list from numerics_of,
 * feeds the numbers from extremes and compares the outcome with counterpart, which leans on
 * bounds.
 */
#include "bundles/support/Numerics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>

namespace vorlane::test {

bool is_random(const host::Parameter& parameter) {
    static const std::set<std::string> kRandomGroups = {"grainGroup", "filmBreath", "gateWeave"};
    // Only the first parent decides; the emptiness check must come before parents[0] is read.
    const auto parents = parameter.properties.all<std::string>(kOfxParamPropParent);
    return !parents.empty() && kRandomGroups.contains(parents[0]);
}

std::vector<double> Numeric::bounds(const char* property, double none) const {
    std::vector<double> bounds = parameter.properties.numbers(property);
    // Makes one bound for each component: missing ones become `none`, surplus ones are dropped.
    bounds.resize(parameter.components(), none);
    return bounds;
}

host::Value Numeric::counterpart(double number) const {
    if (is_choice()) return 0;
    if (std::isnan(number)) return parameter.value();
    // The fallbacks are the largest finite doubles, so infinity on an unbounded parameter clamps
    // to a finite number. NaN has to be dealt with before this, since clamping cannot order it.
    const auto least = bounds(kOfxParamPropMin, -std::numeric_limits<double>::max());
    const auto most = bounds(kOfxParamPropMax, std::numeric_limits<double>::max());
    std::vector<double> numbers;
    for (size_t i = 0; i < least.size(); ++i) numbers.push_back(std::clamp(number, least[i], most[i]));
    return numbers;
}

std::vector<double> Numeric::extremes() const {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (parameter.is_whole()) {
        std::vector<double> whole = {INT_MIN, INT_MAX};
        // One below the first option index and one past the last: with three options, -1 and 3.
        if (is_choice()) whole.insert(whole.end(), {-1, static_cast<double>(parameter.options().size())});
        return whole;
    }
    // 3e9 lies beyond INT_MAX, which is 2147483647, yet is an ordinary double.
    return {kNaN, kInfinity, -kInfinity, 1e30, -1e30, 3e9, -3e9};
}

std::vector<Numeric> numerics_of(const host::Bundle& bundle) {
    std::vector<Numeric> numerics;
    for (const host::Parameter& parameter : bundle.descriptor().parameters) {
        // Each entry holds a reference, so the descriptor's parameters must outlive the list.
        if (parameter.components() > 0 && parameter.type != kOfxParamTypeBoolean) numerics.push_back({parameter});
    }
    return numerics;
}

host::Settings sections_on(const host::Bundle& bundle, bool random) {
    host::Settings settings;
    for (const host::Parameter& parameter : bundle.descriptor().parameters) {
        if (parameter.type == kOfxParamTypeBoolean && parameter.name.ends_with("Enabled") &&
            parameter.name != "falseColorEnabled" && (random || !is_random(parameter))) {
            settings.emplace_back(parameter.name, true);
        }
    }
    return settings;
}

}  // namespace vorlane::test
