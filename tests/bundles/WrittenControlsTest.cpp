#include <stdexcept>

#include <gmock/gmock.h>

#include "bundles/support/Numerics.h"
#include "support/Bundles.h"

// Where one control sets others, what it writes into them is what a user could have set there, however far out of its
// own range the host left the control that moved.
namespace vorlane::test {
namespace {

/// Every section on, with every gang.
host::Settings everything_linked(const host::Bundle& bundle) {
    host::Settings settings = sections_on(bundle, true);
    for (const host::Parameter& parameter : bundle.descriptor().parameters) {
        if (parameter.type == kOfxParamTypeBoolean && parameter.name.ends_with("Gang")) {
            settings.emplace_back(parameter.name, true);
        }
    }
    return settings;
}

/// Sent as a host sends a user's edit that it did not clamp.
void edit(host::Instance& effect, const std::string& name, const host::Value& value) {
    effect.parameter(name).store(value);
    effect.report_change(name, kOfxChangeUserEdited, 0);
}

/// Within the declared range and finite, a choice among its options: the control would take it from a user.
bool could_be_entered(const host::Parameter& parameter) {
    try {
        parameter.interpret(parameter.value());
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

class WrittenControls : public testing::TestWithParam<const char*> {
protected:
    const host::Bundle bundle_{bundle_path(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, WrittenControls, testing::Values("VorlaneFilm", "VorlaneBlur"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(WrittenControls, StayInTheirRangesWhateverTheEditedOneHolds) {
    const host::Settings linked = everything_linked(bundle_);
    const std::vector<Numeric> numerics = numerics_of(bundle_);
    testing::Message strays;
    int count = 0;
    for (const Numeric& edited : numerics) {
        for (const double number : edited.extremes()) {
            host::Instance effect(bundle_, linked);
            edit(effect, edited.parameter.name, edited.everywhere(number));
            for (const Numeric& other : numerics) {
                const host::Parameter& written = effect.parameter(other.parameter.name);
                if (written.name == edited.parameter.name || could_be_entered(written)) continue;
                strays << "\n"
                       << written.value() << " in " << written.name << " after " << edited.parameter.name << " at "
                       << number;
                ++count;
            }
        }
    }
    EXPECT_EQ(count, 0) << "controls out of range:" << strays;
}

TEST(HalationWindow, AnEndFarOutPushesTheOtherOnlyAsFarAsItsBound) {
    const char* low = "halationExposureThresholdLow";
    const char* high = "halationExposureThresholdHigh";
    const host::Bundle bundle(bundle_path("VorlaneFilm"));
    host::Instance effect(bundle);
    effect.set(low, 20);

    // Pushed only as far as the bound that the background gain counts as.
    edit(effect, high, -1e30);
    EXPECT_EQ(effect.get(low), 0);
    effect.set(high, 80);
    EXPECT_EQ(effect.get(low), 0);
}

}  // namespace
}  // namespace vorlane::test
