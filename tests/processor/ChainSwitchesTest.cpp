/*
 * Compares the kernels of the base and post chains with tables written by hand. Each row changes a
 * quiet state, builds both chains from it and updates them with it, after which the kernels are
 * read back as names in chain order. The first table starts with nothing included and checks which
 * kernels exist; the second starts with everything included and checks which of them are on. A
 * last test drives both chains through the film filter and looks only at whether it is neutral.
 */
#include <functional>
#include <map>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "processor/Base.h"
#include "processor/Film.h"
#include "processor/Post.h"
#include "support/Gpu.h"

// The tables below are written by hand from the rules by which the film is put together, not taken from what `Base`
// and `Post` do: which section's include switch makes which kernels, and which enabled switches turn each of them on.

namespace vorlane::test {
namespace {

using Names = std::vector<std::string>;
using Change = std::function<void(State&)>;

// Gives a kernel the name the tables use. Stream transforms are handled first because one class
// fills three roles, told apart by space and direction; the other kernels are named by their exact
// dynamic type.
std::string name_of(const Kernel& kernel) {
    if (const auto* transform = dynamic_cast<const StreamTransform*>(&kernel)) {
        // The space is tested before the direction, so a transform to the print space is never
        // taken for one of the working space pair.
        if (transform->get_space().id == "cineon_print_log") return "print space";
        return transform->get_direction() == VRLN_Inverse ? "to working" : "from working";
    }
    static const std::map<std::type_index, std::string> names{
        {typeid(CameraExposureComp), "camera exposure"},
        {typeid(CameraProfileKernel), "camera profile"},
        {typeid(CAReductionKernel), "ca reduction"},
        {typeid(WBKernel), "white balance"},
        {typeid(HalationBloomMixer), "mixer"},
        {typeid(HalationKernel), "halation"},
        {typeid(FilmBloomKernel), "bloom"},
        {typeid(VignetteKernel), "vignette"},
        {typeid(FilmGrainKernel), "film grain"},
        {typeid(ScanGrainKernel), "scan grain"},
        {typeid(FilmPrintKernel), "print"},
        {typeid(FilmNormalizeKernel), "normaliser"},
        {typeid(FilmProfileKernel), "film profile"},
        {typeid(FilmPrintProfileKernel), "print profile"},
        {typeid(FilmExpandKernel), "expand"},
        {typeid(ColorHeadKernel), "colour head"},
        {typeid(FilmSaturationKernel), "saturation"},
        {typeid(OutputBlendKernel), "output blend"},
        {typeid(GateWeaveKernel), "gate weave"},
        {typeid(FalseColorsKernel), "false colours"},
    };
    // at() throws for a type that is not in the map, so a kernel of a new class fails the test
    // until it is given a name here.
    return names.at(typeid(kernel));
}

/// The chain's kernels in order, each marked " on" while it is switched on.
Names held(const Filter& chain) {
    Names names;
    // The loop asks for no count: get_item_at gives an empty result past the last kernel, and that
    // ends it. The double dereference goes through the result and then the pointer in it.
    for (int i = 0; const auto kernel = chain.get_item_at(i); ++i) {
        names.push_back(name_of(**kernel) + (chain.is_enable(i) ? " on" : ""));
    }
    return names;
}

/// Only those that are on, without the mark.
Names switched_on(const Filter& chain) {
    Names names;
    for (const std::string& name : held(chain)) {
        // The mark is three characters with its space, so "mixer on" becomes "mixer". The space
        // matters: "ca reduction" also ends in "on" but must not count as marked. No name in
        // name_of may end in " on".
        if (name.ends_with(" on")) names.push_back(name.substr(0, name.size() - 3));
    }
    return names;
}

/// A state with every section included, or none, and nothing enabled.
State quiet(bool included) {
    // Fields not set below keep their defaults, and the second table leans on them: the print
    // space and the normaliser are wanted, the grain is of the film type, no print medium exists
    // and the input is not in camera space.
    State state;
    State::Input& input = state.input;
    State::Print& print = state.print_options;
    // Sections inside others, such as the camera in the input, have include switches of their own,
    // so they are set beside their parents and a row can include one without the other.
    input.include = input.camera.include = input.ca_reduction.include = included;
    print.include = print.print_media.include = print.color_head.include = included;
    state.film.include = state.expand.include = state.grain_options.include = included;
    state.halation_options.include = state.bloom_options.include = state.vignette_options.include = included;
    state.film_breath.include = state.gate_weave.include = included;
    state.output.include = state.output.false_colors.include = included;

    // The enabled switches are cleared whatever `included` says. Print media has none here, as its
    // kernel follows from whether a profile exists, and the output blend is on as soon as it is
    // made.
    input.enabled = input.camera.enabled = input.ca_reduction.enabled = false;
    state.film.enabled = state.expand.enabled = print.enabled = print.color_head.enabled = false;
    state.grain_options.enabled = state.halation_options.enabled = state.bloom_options.enabled = false;
    state.vignette_options.enabled = state.film_breath.enabled = state.gate_weave.enabled = false;
    state.output.false_colors.enabled = false;
    return state;
}

// Expected names for each chain, in chain order. They carry the " on" mark when compared with
// held() and go without it when compared with switched_on().
struct Chains {
    Names base;
    Names post;
};

// One case: the name is printed when an expectation fails, and the change is applied to a quiet
// state. An empty `expected` means that both chains hold, or switch on, nothing.
struct Row {
    const char* name;
    Change change;
    Chains expected;
};

/// Builds both chains from each row's change of a quiet state and switches them by it, as the film filter does.
template <class Read>
void expect_rows(std::span<const Row> rows, bool included, Read read) {
    for (const auto& [name, change, expected] : rows) {
        State state = quiet(included);
        // The change must come before the chains are built, since the include switches decide at
        // construction which kernels are made.
        change(state);
        processor::Base base(queue(), state, false, nullptr, nullptr, false, "");
        processor::Post post(queue(), state, nullptr, nullptr, nullptr, false, "");
        // The enabled switches are applied by update_state, so the chains are read only after it.
        base.update_state(state);
        post.update_state(state);
        // `read` is held for the table of included sections and switched_on for the table of
        // enabled ones.
        EXPECT_EQ(read(base), expected.base) << name;
        EXPECT_EQ(read(post), expected.post) << name;
    }
}

// The include switches combine in ways a single one does not show, so the rows test sections alone
// and in pairs. The camera, the chromatic aberration reduction and the print media make nothing
// without their parent section, while the colour head is made without the print.
TEST(ChainSwitches, EachIncludedSectionMakesItsKernelsInTheirPlace) {
    // With halation and bloom both included, the mixer stands in for their separate kernels, so
    // neither name appears here. The mixer is also the one kernel marked as on, because every
    // enabled switch is off.
    const Names everything_base{"to working",  "camera exposure", "camera profile", "ca reduction", "white balance",
                                "mixer on",    "vignette",        "film grain",     "scan grain",   "print",
                                "normaliser",  "film profile",    "print profile",  "print space",  "expand",
                                "colour head", "saturation",      "from working"};
    // Needs both the input and the camera. Here the pair of working space transforms comes with
    // the camera kernels; the input alone makes just the white balance.
    const Names camera_road{"to working", "camera exposure", "camera profile", "white balance", "from working"};
    // The print alone makes the print and saturation kernels, and the print media adds the profile
    // and the print space between them. Film breath makes the colour head and saturation without
    // the print being included. False colours get working space transforms of their own in the
    // post chain once input and camera are both included.
    const Row rows[] = {
        {"none", [](State&) {}, {}},
        {"input", [](State& s) { s.input.include = true; }, {{"white balance"}, {}}},
        {"camera alone", [](State& s) { s.input.camera.include = true; }, {}},
        {"input, camera", [](State& s) { s.input.include = s.input.camera.include = true; }, {camera_road, {}}},
        {"ca reduction alone", [](State& s) { s.input.ca_reduction.include = true; }, {}},
        {"input, ca reduction",
         [](State& s) { s.input.include = s.input.ca_reduction.include = true; },
         {{"ca reduction", "white balance"}, {}}},
        {"halation", [](State& s) { s.halation_options.include = true; }, {{"halation"}, {}}},
        {"bloom", [](State& s) { s.bloom_options.include = true; }, {{"bloom"}, {}}},
        {"halation, bloom",
         [](State& s) { s.halation_options.include = s.bloom_options.include = true; },
         {{"mixer on"}, {}}},
        {"vignette", [](State& s) { s.vignette_options.include = true; }, {{"vignette"}, {}}},
        {"grain", [](State& s) { s.grain_options.include = true; }, {{"film grain", "scan grain"}, {}}},
        {"print", [](State& s) { s.print_options.include = true; }, {{"print", "saturation"}, {}}},
        {"print media alone", [](State& s) { s.print_options.print_media.include = true; }, {}},
        {"print, print media",
         [](State& s) { s.print_options.include = s.print_options.print_media.include = true; },
         {{"print", "print profile", "print space", "saturation"}, {}}},
        {"film", [](State& s) { s.film.include = true; }, {{"normaliser", "film profile"}, {}}},
        {"expand", [](State& s) { s.expand.include = true; }, {{"expand"}, {}}},
        {"colour head", [](State& s) { s.print_options.color_head.include = true; }, {{"colour head"}, {}}},
        {"film breath", [](State& s) { s.film_breath.include = true; }, {{"colour head", "saturation"}, {}}},
        {"output", [](State& s) { s.output.include = true; }, {{}, {"output blend on"}}},
        {"gate weave", [](State& s) { s.gate_weave.include = true; }, {{}, {"gate weave"}}},
        {"false colours", [](State& s) { s.output.false_colors.include = true; }, {{}, {"false colours"}}},
        {"false colours, input",
         [](State& s) { s.output.false_colors.include = s.input.include = true; },
         {{"white balance"}, {"false colours"}}},
        {"false colours, input, camera",
         [](State& s) { s.output.false_colors.include = s.input.include = s.input.camera.include = true; },
         {camera_road, {"to working", "false colours", "from working"}}},
        {"all",
         [](State& s) { s = quiet(true); },
         {everything_base, {"output blend on", "gate weave", "to working", "false colours", "from working"}}},
    };
    expect_rows(rows, false, held);
}

// Here the include switches stay on unless a row clears one, so a row shows what the enabled
// switches do to kernels that already exist.
TEST(ChainSwitches, EachEnabledSwitchTurnsOnItsKernels) {
    // With everything included, only the mixer and the output blend stay on by themselves.
    const auto working = [](Names names) {
        // Wraps the expected names in the pair of transforms, which must be switched on together.
        // White balance, the camera kernels and the colour head run without the pair; the other
        // base stages bring it in.
        names.insert(names.begin(), "to working");
        names.push_back("from working");
        return names;
    };
    // What remains on with every enabled switch off. Rows that touch one chain reuse the other
    // half of this as their expectation.
    const Chains idle{{"mixer"}, {"output blend"}};
    // An enabled switch is often not enough by itself: the camera also needs an input in camera
    // space, and a print medium needs the print. Film breath turns on the print, colour head and
    // saturation although the print itself is disabled.
    const Row rows[] = {
        {"none", [](State&) {}, idle},
        {"input", [](State& s) { s.input.enabled = true; }, {{"white balance", "mixer"}, idle.post}},
        {"camera, camera space",
         [](State& s) {
             s.input.camera.enabled = true;
             // Both conditions are needed: the next row enables the camera but leaves the default
             // space, and nothing beyond the idle kernels comes on.
             s.input.space.type = VRLN_CameraSpace;
         },
         {{"camera exposure", "camera profile", "mixer"}, idle.post}},
        {"camera, colour space", [](State& s) { s.input.camera.enabled = true; }, idle},
        {"ca reduction",
         [](State& s) { s.input.ca_reduction.enabled = true; },
         {working({"ca reduction", "mixer"}), idle.post}},
        {"halation with the mixer",
         [](State& s) { s.halation_options.enabled = true; },
         {working({"mixer"}), idle.post}},
        {"bloom with the mixer", [](State& s) { s.bloom_options.enabled = true; }, {working({"mixer"}), idle.post}},
        {"halation alone",
         [](State& s) {
             // Without bloom there is no mixer, so halation gets its own kernel. In the rows with
             // the mixer, enabling a glow adds no glow kernel, just the working space pair around
             // a mixer that was on anyway.
             s.bloom_options.include = false;
             s.halation_options.enabled = true;
         },
         {working({"halation"}), idle.post}},
        {"bloom alone",
         [](State& s) {
             // The mirror of the row above: with halation left out, bloom runs in its own kernel.
             s.halation_options.include = false;
             s.bloom_options.enabled = true;
         },
         {working({"bloom"}), idle.post}},
        {"vignette", [](State& s) { s.vignette_options.enabled = true; }, {working({"mixer", "vignette"}), idle.post}},
        {"film grain", [](State& s) { s.grain_options.enabled = true; }, {working({"mixer", "film grain"}), idle.post}},
        {"scan grain",
         [](State& s) {
             s.grain_options.enabled = true;
             // The type picks one of two kernels that both exist: digital switches on the scan
             // grain, the default the film grain. The type alone does nothing while the grain is
             // disabled, as a later row shows.
             s.grain_options.type = State::Grain::digital;
         },
         {working({"mixer", "scan grain"}), idle.post}},
        {"grain of another type",
         [](State& s) {
             s.grain_options.enabled = true;
             // A value matching neither kind of grain switches on neither kernel, yet the working
             // space pair still comes on, because it follows the enabled switch and not the type.
             s.grain_options.type = State::Grain::Type{2};
         },
         {working({"mixer"}), idle.post}},
        {"scan grain switched off", [](State& s) { s.grain_options.type = State::Grain::digital; }, idle},
        {"print",
         [](State& s) { s.print_options.enabled = true; },
         {working({"mixer", "print", "print space", "saturation"}), idle.post}},
        {"print without the print space",
         [](State& s) {
             s.print_options.enabled = true;
             // Takes away the print space transform alone; the print and saturation kernels stay
             // on.
             s.print_options.cineon_print_space = false;
         },
         {working({"mixer", "print", "saturation"}), idle.post}},
        {"print with a medium",
         [](State& s) {
             s.print_options.enabled = true;
             // An existing profile adds the print profile kernel, but only together with the
             // enabled print; the next row sets it alone and stays idle.
             s.print_options.print_media.profile.is_exist = true;
         },
         {working({"mixer", "print", "print profile", "print space", "saturation"}), idle.post}},
        {"medium without print", [](State& s) { s.print_options.print_media.profile.is_exist = true; }, idle},
        {"film breath",
         [](State& s) { s.film_breath.enabled = true; },
         {working({"mixer", "print", "colour head", "saturation"}), idle.post}},
        {"film",
         [](State& s) { s.film.enabled = true; },
         {working({"mixer", "normaliser", "film profile"}), idle.post}},
        {"film without normalising",
         [](State& s) {
             s.film.enabled = true;
             // Leaves out the normaliser alone; the film profile kernel stays on with the film.
             s.film.profile.normalize = false;
         },
         {working({"mixer", "film profile"}), idle.post}},
        {"expand", [](State& s) { s.expand.enabled = true; }, {working({"mixer", "expand"}), idle.post}},
        {"colour head",
         [](State& s) { s.print_options.color_head.enabled = true; },
         {{"mixer", "colour head"}, idle.post}},
        {"gate weave", [](State& s) { s.gate_weave.enabled = true; }, {idle.base, {"output blend", "gate weave"}}},
        {"false colours",
         [](State& s) { s.output.false_colors.enabled = true; },
         {idle.base, {"output blend", "to working", "false colours", "from working"}}},
    };
    expect_rows(rows, true, switched_on);
}

TEST(ChainSwitches, TheFilmFilterSwitchesBothChainsOnEachUpdate) {
    // Halation, bloom and the output are left out, so neither the mixer nor the output blend
    // exists. Either would be on by itself and keep the filter from being neutral.
    State state = quiet(false);
    // Gives each chain something to switch: the normaliser and film profile in the base, the false
    // colours in the post chain.
    state.film.include = state.output.false_colors.include = true;
    processor::Film film(queue(), state);
    EXPECT_TRUE(film.is_neutral());

    // The normaliser desaturates colours with a negative channel whether or not a LUT follows.
    State changed = state;
    changed.film.enabled = true;
    film.update_state(changed);
    EXPECT_FALSE(film.is_neutral());

    // The same filter must become neutral again, so an update has to switch kernels off as well as
    // on.
    film.update_state(state);
    EXPECT_TRUE(film.is_neutral());

    // Starts again from the neutral state, so the film is off and the post chain alone can make
    // the filter not neutral.
    changed = state;
    changed.output.false_colors.enabled = true;
    film.update_state(changed);
    EXPECT_FALSE(film.is_neutral());
}

}  // namespace
}  // namespace vorlane::test
