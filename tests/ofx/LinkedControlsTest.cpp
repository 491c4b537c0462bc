/*
 * Checks how an edit of one control changes others, or whether they are offered at all. The tests
 * rely on the difference between set, which counts as the user's edit and triggers the links, and
 * store, which only plants a value. Some read the plugin's state without rendering, to show that
 * the edit alone was enough.
 */
#include <gmock/gmock.h>

#include "ofx/Rig.h"

namespace vorlane::test {
namespace {

using Values = std::vector<double>;

Values values(const Effect& effect, const std::vector<const char*>& names) {
    Values values;
    for (const char* name : names) values.push_back(effect.get(name).numbers.at(0));
    return values;
}

TEST(LinkedControls, GangedSlidersFollowTheOneThatTheUserMoves) {
    const std::pair<const char*, std::vector<const char*>> gangs[] = {
        {"blurGang", {"blurRRadius", "blurGRadius", "blurBRadius"}},
        {"colorHeadGang", {"slideColorHeadYellow", "slideColorHeadMagenta", "slideColorHeadCyan"}},
    };
    const Rig rig(kAllFeatures);
    for (const auto& [gang, sliders] : gangs) {
        SCOPED_TRACE(gang);
        Effect effect(rig, {{gang, true}});
        // The sliders are moved to 11, 12 and 13 in turn, and all three must show the new value
        // each time. Parentheses in Values(3, value) make three copies; braces would make a list
        // of two numbers.
        for (double value = 10; const char* slider : sliders) {
            effect.set(slider, ++value);
            EXPECT_EQ(values(effect, sliders), Values(3, value));
        }

        // Only a user's edit of a ganged slider spreads. Neither reports with other reasons nor an
        // edit of an unrelated slider may carry the planted 1 to the other two, which stay at 13.
        effect.parameter(sliders[0]).store(1);
        effect.report_change(sliders[0], kOfxChangeTime, 0);
        effect.report_change(sliders[0], kOfxChangePluginEdited, 0);
        effect.set("outputImpact", 50);
        EXPECT_EQ(values(effect, sliders), (Values{1, 13, 13}));

        effect.set({{gang, false}, {sliders[1], 2}});
        EXPECT_EQ(values(effect, sliders), (Values{1, 2, 13}));

        // Only the colour head starts again from its defaults.
        effect.set(gang, true);
        // Comparing the pointers is enough, as gang is a copy of the one in the table.
        EXPECT_EQ(values(effect, sliders), gang == gangs[0].first ? (Values{1, 2, 13}) : Values(3, 0));
    }
}

TEST(LinkedControls, TheEditedEndOfTheHalationWindowPushesTheOther) {
    const char* low = "halationExposureThresholdLow";
    const char* high = "halationExposureThresholdHigh";
    const Rig rig(Group::halation);
    Effect effect(rig);

    effect.set(low, 20);
    EXPECT_EQ(values(effect, {low, high}), (Values{20, 80}));
    // The upper end stands at 80, so 90 would cross it and takes it along.
    effect.set(low, 90);
    EXPECT_EQ(values(effect, {low, high}), (Values{90, 90}));
    effect.set(high, 10);
    EXPECT_EQ(values(effect, {low, high}), (Values{10, 10}));

    // Plants a crossed window of 50 and 10. Editing the hue must not repair it, because only an
    // edit of an end pushes the other.
    effect.parameter(low).store(50);
    effect.set("halationHue", 1);
    EXPECT_EQ(values(effect, {low, high}), (Values{50, 10}));
}

TEST(LinkedControls, AHiddenBlueCompensationIsNotRead) {
    const Rig rig(Group::halation);
    // The stored 40 must not reach the field, which stays 0.
    EXPECT_EQ(Effect(rig, {{"halationDefringe", 40.0}}).frame().halation_options.blue_compensation.value, 0);
}

TEST(LinkedControls, MaskModeIsOfferedWhileItsLookIsOn) {
    const Rig rig(Group::halation | Group::bloom);
    Effect effect(rig);
    for (const bool on : {true, false, true}) {
        effect.set({{"bloomCorrectionEnabled", on}, {"halationEnabled", on}});
        // Bloom is checked straight after the edit, but halation only after a frame, which may be
        // what updates its switch.
        EXPECT_EQ(effect.is_enabled("bloomMaskMode"), on);
        EXPECT_EQ(effect.plugin().get_state().bloom_options.enabled, on);
        effect.frame();
        EXPECT_EQ(effect.is_enabled("halationMaskMode"), on);
    }
}

TEST(LinkedControls, FalseColoursReachTheStateBeforeAnyRender) {
    const Rig rig(Group::false_colors, Group::false_colors);
    Effect effect(rig);
    EXPECT_FALSE(effect.plugin().get_state().output.false_colors.enabled);
    effect.set("falseColorEnabled", true);
    EXPECT_TRUE(effect.plugin().get_state().output.false_colors.enabled);
}

}  // namespace
}  // namespace vorlane::test
