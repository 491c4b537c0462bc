#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "bundles/support/Numerics.h"
#include "support/Bundles.h"
#include "support/Quickly.h"

// A host restoring a project, an expression or a script can hand the effect any number, since OpenFX does not promise
// that hosts clamp. Whatever it is, a frame returns soon, finite, without a message, and as at the nearest value that
// the parameter declares.
namespace vorlane::test {
namespace {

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
