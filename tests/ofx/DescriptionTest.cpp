/*
 * Checks what the plugins tell a host about themselves, by describing them to the tests' own host
 * and reading back the properties they set. For whole bundles, summary() turns a parameter into
 * one line, listing() strings the lines together in the order of definition, and the result must
 * equal a stored text. The other tests mostly build a Rig from a mask of features and look at the
 * names, defaults, labels or visibility that follow from it.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "ofx/Rig.h"
#include "ofx/plugin/Definitions.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;

// Puts " / " between the values, so 0.25 and 1 give "0.25 / 1". No values give an empty string,
// which summary() relies on to leave out what is not set.
template <class T>
std::string joined(const std::vector<T>& values) {
    std::ostringstream text;
    for (const char* separator = ""; const T& value : values) text << std::exchange(separator, " / ") << value;
    return text.str();
}

/// One line with all that the host knows of a parameter. Flags appear only where they differ from the usual.
std::string summary(const host::Parameter& parameter, bool on_page) {
    const host::PropertySet& properties = parameter.properties;
    const auto text = [&](const char* name) { return joined(properties.all<std::string>(name)); };
    const auto numbers = [&](const char* name) { return joined(properties.numbers(name)); };
    // The type loses its common prefix: std::size counts the closing zero too, hence 13 - 1 = 12
    // characters, and "OfxParamTypeDouble" becomes "Double".
    std::string line = parameter.name + ": " + parameter.type.substr(std::size("OfxParamType") - 1);
    // An empty value drops its key as well, so a property that is missing or empty leaves no trace
    // in the line.
    const auto add = [&](const std::string& key, const std::string& value) {
        if (!value.empty()) line += " | " + key + value;
    };

    std::vector labels{text(kOfxPropLabel), text(kOfxPropShortLabel), text(kOfxPropLongLabel)};
    // Three equal labels are shown once. The last label left then decides the form: with no long
    // label, the line says "only label" and gives the plain one.
    if (labels[0] == labels[1] && labels[1] == labels[2]) labels.resize(1);
    add("", labels.back().empty() ? "only label " + labels[0] : joined(labels));
    add("hint ", text(kOfxParamPropHint));
    add("default ", parameter.is_text() ? text(kOfxParamPropDefault) : numbers(kOfxParamPropDefault));
    // The minimum alone decides whether a range is shown; a parameter without hard limits gets
    // none.
    if (properties.has(kOfxParamPropMin)) add("", numbers(kOfxParamPropMin) + " to " + numbers(kOfxParamPropMax));
    add("step ", numbers(kOfxParamPropIncrement));
    add("options ", text(kOfxParamPropChoiceOption));
    add("values ", text(kOfxParamPropChoiceEnum));
    // Scale is the usual type and is left out. A parameter that is no double has no such property,
    // so its empty text differs from scale but is dropped by add().
    if (text(kOfxParamPropDoubleType) != kOfxParamDoubleTypeScale) add("", text(kOfxParamPropDoubleType));
    add("", text(kOfxParamPropDefaultCoordinateSystem));
    add("open ", numbers(kOfxParamPropGroupOpen));
    add("in ", text(kOfxParamPropParent));

    // The numbers are compared as text, so a missing property is neither "0" nor "1" and raises no
    // flag. The last two compare two properties with each other: both missing counts as equal,
    // while a display limit without a hard one is flagged.
    const std::pair<bool, const char*> flags[] = {
        {!on_page && parameter.type != kOfxParamTypeGroup, "off the page"},
        {numbers(kOfxParamPropSecret) == "1", "hidden"},
        {numbers(kOfxParamPropEnabled) == "0", "disabled"},
        {numbers(kOfxParamPropAnimates) == "0", "still"},
        {numbers(kOfxParamPropPersistant) == "0", "not saved"},
        {numbers(kOfxParamPropEvaluateOnChange) == "0", "no render"},
        {numbers(kOfxParamPropDisplayMin) != numbers(kOfxParamPropMin), "own display minimum"},
        {numbers(kOfxParamPropDisplayMax) != numbers(kOfxParamPropMax), "own display maximum"},
    };
    for (const auto& [holds, word] : flags) add("", holds ? word : "");
    return line;
}

// Gives one line per parameter in the order of definition, leaving out the page itself, whose list
// of children tells which parameters are on it.
std::string listing(const host::Effect& effect) {
    const auto children = effect.parameter("main_page").properties.all<std::string>(kOfxParamPropPageChild);
    std::string lines;
    for (const host::Parameter& parameter : effect.parameters) {
        // Exactly one mention counts as being on the page, so a parameter placed there twice is
        // also listed as off it.
        if (parameter.name != "main_page")
            lines += summary(parameter, std::ranges::count(children, parameter.name) == 1) + "\n";
    }
    return lines;
}

// Keeps the order of definition, which the ElementsAre checks below depend on.
std::vector<std::string> names(const Rig& rig) {
    std::vector<std::string> names;
    for (const host::Parameter& parameter : rig.bundle.descriptor().parameters) names.push_back(parameter.name);
    return names;
}

// Projects store the identifiers and rely on the defaults, so any change to these listings must be deliberate. Each
// line was checked by hand against the controls that each page is meant to have, not merely taken from what we
// describe. The film resolution's own limits run from 100 down to 0; a host is given them in order, as 0 to 100.
TEST(Description, ListsTheControlsOfEachBundle) {
    const std::pair<std::string, std::string> bundles[] = {
        {"VorlaneFalseColors", "com.vorlane.false_colors.v5"},
        {"VorlaneFilm", "com.vorlane.film.v5"},
        {"VorlaneBlur", "com.vorlane.blur.v5"},
        {"VorlaneChart", "com.vorlane.chart.v5"},
    };
    for (const auto& [name, identifier] : bundles) {
        const host::Bundle bundle(bundle_path(name));
        EXPECT_EQ(bundle.plugin().pluginIdentifier, identifier);
        // Whole texts are compared, so a parameter that is added, dropped, moved or changed in a
        // listed property fails here.
        EXPECT_EQ(listing(bundle.descriptor()), read_file(VORLANE_DESCRIPTIONS "/" + name + ".txt")) << name;
    }
}

TEST(Description, IntroducesTheProduct) {
    const host::Bundle bundle(bundle_path("VorlaneFalseColors"));
    const host::PropertySet& effect = bundle.descriptor().properties;
    const std::string purpose = "Vorlane False Color OFX Plugin is a tool for exposure monitoring and shot matching.";
    // Properties with several values are written as joined() gives them, so a context too many or
    // in another order fails like a wrong text.
    const std::map<std::string, std::string> texts = {
        {kOfxPropLabel, "Vorlane False Colors 5.3.0"},
        {kOfxPropShortLabel, "Vorlane False Colors 5.3.0"},
        {kOfxPropLongLabel, purpose},
        {kOfxPropPluginDescription, purpose},
        {kOfxPropVersionLabel, "com.vorlane.false_colors.v5"},
        {kOfxImageEffectPluginPropGrouping, "Film Emulation"},
        {kOfxImageEffectPropSupportedContexts, "OfxImageEffectContextFilter / OfxImageEffectContextGeneral"},
        {kOfxImageEffectPropSupportedPixelDepths, "OfxBitDepthFloat"},
        {kOfxImageEffectPluginRenderThreadSafety, "OfxImageEffectRenderInstanceSafe"},
        {kOfxImageEffectPropOpenCLRenderSupported, "true"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(joined(effect.all<std::string>(name)), text) << name;
    // The first three numbers must agree with the 5.3.0 in the labels above.
    EXPECT_THAT(effect.all<int>(kOfxPropVersion), ElementsAre(5, 3, 0, 614));
    EXPECT_EQ(effect.get<int>(kOfxImageEffectPropSupportsTiles), 0);
    EXPECT_EQ(effect.get<int>(kOfxImageEffectPropSupportsMultiResolution), 0);

    for (const char* name : {"Source", "Output"}) {
        const host::PropertySet& clip = bundle.descriptor().clips.at(name).properties;
        EXPECT_THAT(clip.all<std::string>(kOfxImageEffectPropSupportedComponents), ElementsAre(kOfxImageComponentRGBA));
        EXPECT_EQ(clip.get<int>(kOfxImageEffectPropSupportsTiles), 0);
    }
}

TEST(Description, DefinesOnlyWhatTheMaskIncludes) {
    // These three are defined whatever the mask. The groups tried below add no control when they
    // stand alone, just like the empty mask.
    const auto common = ElementsAre("main_page", "propertiesGroup", "precisionComputation");
    for (const Group alone :
         {Group{}, Group::camera, Group::ca_reduction, Group::print_media, Group::halation_blue_compensation}) {
        EXPECT_THAT(names(Rig(alone)), common);
    }
    // The input's controls stand between the page and the properties group; the order is part of
    // the check.
    EXPECT_THAT(names(Rig(Group::input)), ElementsAre("main_page", "inputGroup", "inputVendorId", "inputModelId",
                                                      "inputFormatId", "propertiesGroup", "precisionComputation"));
    // The print brings in neither a profile list nor the colour head, and the colour head in turn
    // does not bring in the print correction.
    EXPECT_THAT(names(Rig(Group::print)),
                testing::Not(testing::Contains(testing::AnyOf("printProfileList", "colorHeadGroup"))));
    EXPECT_THAT(names(Rig(Group::color_head)), testing::Not(testing::Contains("printCorrectionGroup")));
}

TEST(Description, HidesWhatOnlyAnotherFeatureNeeds) {
    // The mask holds neither the print nor the colour head, and the defringe must stay hidden
    // although halation is in the mask.
    const Rig rig(Group::film_breath | Group::halation);
    const Effect effect(rig);
    for (const char* name : {"printCorrectionGroup", "colorHeadGroup", "halationDefringe"})
        EXPECT_FALSE(effect.is_shown(name)) << name;
}

TEST(Description, TheLeadingFeatureStartsSwitchedOn) {
    const std::pair<Group, std::string> switches[] = {
        {Group::ca_reduction, "inputEnabled"},   {Group::grain, "grainEnabled"},
        {Group::halation, "halationEnabled"},    {Group::bloom, "bloomCorrectionEnabled"},
        {Group::vignette, "vignetteEnabled"},    {Group::film_breath, "filmBreathEnabled"},
        {Group::gate_weave, "gateWeaveEnabled"}, {Group::blur, "blurEnabled"},
    };
    // Eight leaders times eight switches: with the bloom leading, bloomCorrectionEnabled starts on
    // and the other seven start off.
    for (const auto& [leader, leader_switch] : switches) {
        const Rig rig(kAllFeatures, leader);
        for (const auto& [feature, name] : switches) {
            EXPECT_EQ(rig.bundle.descriptor().parameter(name).value(), feature == leader)
                << name << " under " << leader_switch;
        }
    }

    // The blur must lead alone.
    const Rig shared(kAllFeatures, Group::blur | Group::grain);
    // As one of two leaders the blur stays off, while the grain, which has no such condition,
    // starts on.
    EXPECT_EQ(shared.bundle.descriptor().parameter("grainEnabled").value(), true);
    EXPECT_EQ(shared.bundle.descriptor().parameter("blurEnabled").value(), false);
}

TEST(Description, ExpandAndBlurShareTheFirstOnesGroup) {
    const Rig rig(Group::film_expand | Group::blur);
    const host::Effect& effect = rig.bundle.descriptor();
    // The group keeps the identifier blurGroup but takes its label from the expansion, and the
    // blur's radius still names that group as its parent.
    EXPECT_EQ(effect.parameter("blurGroup").properties.get<std::string>(kOfxPropLabel), "Expand");
    EXPECT_EQ(effect.parameter("blurRRadius").properties.get<std::string>(kOfxParamPropParent), "blurGroup");
}

TEST(Description, AColourIsAnOpaqueGreyWithoutHardLimits) {
    // Not used by name below, but needed: it has to live while the descriptor is filled, since the
    // calls behind define_rgba() go through the suites of a connected host.
    const Rig connected_to_a_host(Group{});
    host::Effect effect(host::PropertySet(), false);
    OFX::ImageEffectDescriptor desc(effect.handle());
    ofx::define_rgba(desc, "tint", "Tint", "A tint", nullptr, nullptr, 0.25, -1, 2);

    const host::PropertySet& tint = effect.parameter("tint").properties;
    // The grey of 0.25 goes to the three colours and alpha gets 1. The display range of -1 to 2
    // covers all four components.
    EXPECT_THAT(tint.numbers(kOfxParamPropDefault), ElementsAre(0.25, 0.25, 0.25, 1));
    EXPECT_THAT(tint.numbers(kOfxParamPropDisplayMin), ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(tint.numbers(kOfxParamPropDisplayMax), ElementsAre(2, 2, 2, 2));
    // Without a hard minimum, the display range guides the host's sliders but does not bound the
    // value.
    EXPECT_FALSE(tint.has(kOfxParamPropMin));
}

}  // namespace
}  // namespace vorlane::test
