#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "support/Bundles.h"
#include "support/Quickly.h"

// A host restoring a project, an expression or a script can hand the effect any number, since OpenFX does not promise
// that hosts clamp. Whatever it is, a frame returns soon, finite, without a message, and as at the nearest value that
// the parameter declares.
namespace vorlane::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Whether the parameter's stage draws random numbers, so that no two of its frames are alike.
bool is_random(const host::Parameter& parameter) {
    static const std::set<std::string> kRandomGroups = {"grainGroup", "filmBreath", "gateWeave"};
    const auto parents = parameter.properties.all<std::string>(kOfxParamPropParent);
    return !parents.empty() && kRandomGroups.contains(parents[0]);
}

/// A numeric parameter as the bundle describes it.
struct Numeric {
    const host::Parameter& parameter;

    bool is_choice() const { return parameter.type == kOfxParamTypeChoice; }

    std::vector<double> bounds(const char* property, double none) const {
        std::vector<double> bounds = parameter.properties.numbers(property);
        bounds.resize(parameter.components(), none);
        return bounds;
    }

    /// One number in every component.
    host::Value everywhere(double number) const { return std::vector<double>(parameter.components(), number); }

    /// What an entry outside the declared range counts as.
    host::Value counterpart(double number) const {
        if (is_choice()) return 0;
        if (std::isnan(number)) return parameter.value();
        const auto least = bounds(kOfxParamPropMin, -std::numeric_limits<double>::max());
        const auto most = bounds(kOfxParamPropMax, std::numeric_limits<double>::max());
        std::vector<double> numbers;
        for (size_t i = 0; i < least.size(); ++i) numbers.push_back(std::clamp(number, least[i], most[i]));
        return numbers;
    }

    /// The extremes of the parameter's kind.
    std::vector<double> extremes() const {
        if (parameter.is_whole()) {
            std::vector<double> whole = {INT_MIN, INT_MAX};
            if (is_choice()) whole.insert(whole.end(), {-1, static_cast<double>(parameter.options().size())});
            return whole;
        }
        return {kNaN, kInfinity, -kInfinity, 1e30, -1e30, 3e9, -3e9};
    }
};

std::vector<Numeric> numerics_of(const host::Bundle& bundle) {
    std::vector<Numeric> numerics;
    for (const host::Parameter& parameter : bundle.descriptor().parameters) {
        if (parameter.components() > 0 && parameter.type != kOfxParamTypeBoolean) numerics.push_back({parameter});
    }
    return numerics;
}

/// Every section switched on, but for the false colours, whose zones would hide what lies under them; and the random
/// sections only when `random` is set.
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

bool is_finite(const Picture& picture) {
    return std::ranges::all_of(picture.pixels, [](const Pixel& pixel) {
        return std::ranges::all_of(pixel, [](float value) { return std::isfinite(value); });
    });
}

class ExtremeValues : public testing::TestWithParam<const char*> {
protected:
    /// A new instance with `sections` given `value`, as a script sets it; the frame that it renders.
    Picture render(const host::Settings& sections, const std::string& name, const host::Value& value) {
        host::Instance effect(bundle_, sections);
        effect.parameter(name).store(value);
        effect.report_change(name, kOfxChangeUserEdited, 0);
        Picture result = quickly([&] { return effect.render(picture_); });
        EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
        EXPECT_TRUE(is_finite(result));
        return result;
    }

    const host::Bundle bundle_{bundle_path(GetParam())};
    const Picture picture_ = noise(48, 27);
};

INSTANTIATE_TEST_SUITE_P(, ExtremeValues, testing::Values("VorlaneFilm", "VorlaneBlur", "VorlaneChart"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ExtremeValues, CountAsTheNearestDeclaredValue) {
    const host::Settings everything = sections_on(bundle_, true), steady = sections_on(bundle_, false);
    host::Instance(bundle_, everything).render(picture_);  // builds the kernels before any frame is timed

    for (const Numeric& numeric : numerics_of(bundle_)) {
        const std::string& name = numeric.parameter.name;
        for (const double number : numeric.extremes()) {
            const host::Value entry = numeric.everywhere(number);
            SCOPED_TRACE(testing::Message() << name << " at " << entry);
            render(everything, name, entry);
            if (is_random(numeric.parameter)) continue;
            EXPECT_TRUE(is_near(render(steady, name, entry), render(steady, name, numeric.counterpart(number)), 0));
        }
    }
}

}  // namespace
}  // namespace vorlane::test
