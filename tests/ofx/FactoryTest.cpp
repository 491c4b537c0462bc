/*
 * Runs the plugins the way a host does: loading the built bundles, describing, creating instances,
 * rendering and sending actions. The Bundles tests work on the installed binaries and their
 * resources, while the Factory tests build a Rig for a chosen mask and host and drive an Effect on
 * it. Messages to the user are collected by the host and taken out with take_messages(), so an
 * empty list means that the plugin had no complaint.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "ofx/Rig.h"
#include "state/Defaults.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Bundles, ExportTheTwoFunctionsAndHoldTheKernelLibrary) {
    for (const std::string name : {"VorlaneFalseColors", "VorlaneFilm", "VorlaneBlur", "VorlaneChart"}) {
        const auto contents = bundle_path(name) / "Contents";
        EXPECT_EQ(read_file(contents / "Resources/default.metallib"), read_file(VORLANE_KERNEL_LIBRARY)) << name;

        const TemporaryFolder folder;
        const std::string binary = contents / "Linux-x86-64" / (name + ".ofx");
        // nm lists bare names sorted alphabetically, so the output can be compared as one text,
        // and any further exported symbol fails the test.
        const std::string command = "nm -D --defined-only --just-symbols '" + binary + "' > " + folder / "symbols";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(read_file(folder / "symbols"), "OfxGetNumberOfPlugins\nOfxGetPlugin\n") << name;
    }
}

TEST(Bundles, AnswerAScanThatHandsOverNoHost) {
    // RTLD_NOW resolves every function at once, so a missing one shows up here with its name in
    // dlerror() and not at a later call.
    void* binary = dlopen((bundle_path("VorlaneChart") / "Contents/Linux-x86-64/VorlaneChart.ofx").c_str(), RTLD_NOW);
    ASSERT_TRUE(binary) << dlerror();
    const auto count = reinterpret_cast<decltype(&OfxGetNumberOfPlugins)>(dlsym(binary, "OfxGetNumberOfPlugins"));
    const auto get = reinterpret_cast<decltype(&OfxGetPlugin)>(dlsym(binary, "OfxGetPlugin"));

    EXPECT_EQ(count(), 1);
    EXPECT_EQ(get(0)->pluginVersionMajor, 5u);
    EXPECT_EQ(get(0)->pluginVersionMinor, 3u);
    // With a count of 1, index 0 is the sole valid one; its neighbours on both sides must give
    // null.
    EXPECT_EQ(get(1), nullptr);
    EXPECT_EQ(get(-1), nullptr);
    EXPECT_EQ(dlclose(binary), 0);
}

TEST(Bundles, WorkAfterUnloadingAndInAnotherHost) {
    // The instance ends with this call, before reload() can take away the code it runs on.
    const auto use = [](const host::Bundle& bundle) {
        host::Instance effect(bundle);
        effect.set({{"falseColorEnabled", true}, {"precisionComputation", "Normal - fast"}});
        effect.render(host::Picture(8, 8));
        EXPECT_THAT(effect.take_messages(), IsEmpty());
    };
    // The second modern host comes after a classic one, to show that nothing of the classic host
    // lingers.
    for (const bool classic : {false, true, false}) {
        host::Bundle bundle(bundle_path("VorlaneFalseColors"), {.classic = classic});
        use(bundle);
        bundle.reload();
        use(bundle);
    }
}

TEST(Bundles, LoadWithDamagedFilesInTheUsersFolder) {
    // XDG_DATA_HOME must be set, since a path cannot be made from null. The files are damaged
    // before the bundle is loaded, so the plugin meets them from its start.
    const std::filesystem::path folder = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "com.vorlane.film.v5";
    for (const char* name :
         {"camera_profile_1_2.db", "film_profiles_1_2.db", "print_profiles_1_2.db", "preferences.json"}) {
        write_file(folder / name, std::string(5000, 'x'));
    }

    const host::Bundle bundle(bundle_path("VorlaneFilm"));
    host::Instance effect(bundle);
    effect.set("inputSource", "camera");
    effect.render(host::Picture(8, 8));

    EXPECT_THAT(effect.take_messages(), IsEmpty());
    // No profile could be read, which leaves the entry for updating. The failure goes to the log,
    // in SQLite's words, and not to the user.
    EXPECT_THAT(effect.parameter("profileList").options(), ElementsAre("Update Profiles"));
    EXPECT_THAT(logged(), testing::HasSubstr("not a database"));
}

TEST(Factory, EveryMaskDescribesInstantiatesAndRenders) {
    std::vector masks{Group{}, kAllFeatures};
    // With the empty and the full mask this makes 22 masks, 20 of them a single bit.
    for (int bit = 0; bit < 20; ++bit) masks.push_back(Group{1u << bit});

    const host::Pixel source{0.4f, 0.5f, 0.6f, 1};
    for (const Group mask : masks) {
        SCOPED_TRACE(static_cast<uint32_t>(mask));
        // The mask is given as the features and again as the leaders, so that a lone feature
        // starts switched on and really takes part in the render.
        const Rig rig(mask, mask, {.context = kOfxImageEffectContextGeneral});
        Effect effect(rig);
        // The defaults keep the frame, but for the faint noise of the grain and of the film's breath, and the
        // vignette's corners, some 5% darker. Else what is left is the rounding of 16-bit floats.
        const bool noisy = mask == Group::grain || mask == Group::film_breath;
        // The vignette takes up to about 5% of 0.6, which is 0.03 and within 0.04. Near 0.6,
        // 16-bit floats lie about 0.0005 apart, well within 0.001.
        const float tolerance = mask == Group::vignette ? 0.04f : noisy ? 0.01f : 1e-3f;
        const host::Picture result = effect.render(host::Picture(32, 18, source));
        EXPECT_THAT(result.pixels, testing::Each(testing::Pointwise(testing::FloatNear(tolerance), source)));
        EXPECT_THAT(effect.take_messages(), IsEmpty());
    }
}

TEST(Factory, OffersCamerasInEveryHostButAnOldResolve) {
    // Cameras are withheld when the name begins with DaVinciResolve, in any case of letters, and
    // the version is below 16. A shorter name, or one with a word in front, does not match.
    const struct {
        const char* host;
        int version;
        bool cameras;
    } cases[] = {{"DaVinciResolve", 15, false},
                 {"DAVINCIRESOLVELite", 14, false},
                 {"DaVinciResolve", 16, true},
                 {"DaVinci", 15, true},
                 {"My DaVinciResolve", 15, true}};

    for (const auto& [name, version, cameras] : cases) {
        SCOPED_TRACE(name);
        // These settings are static and outlive a rig, so each case starts again with both on.
        Defaults::set_camera_supported(true);
        Defaults::set_aces_supported(true);
        const Rig rig(Group::input | Group::camera, {}, {.name = name, .version = version});

        std::vector<std::string> sources{"Rec.709", "Rec.2020", "Apple Gamma 2.0"};
        if (cameras) sources.push_back("Choose Camera");
        const host::PropertySet& vendor = rig.bundle.descriptor().parameter("inputVendor").properties;
        EXPECT_EQ(rig.bundle.descriptor().parameter("inputSource").options(), sources);
        // The vendor control is defined in either case; without cameras it is disabled and its
        // hint says why.
        EXPECT_EQ(vendor.get<int>(kOfxParamPropEnabled), cameras);
        EXPECT_EQ(vendor.get<std::string>(kOfxParamPropHint),
                  cameras ? "Choose Camera Vendor" : "This version does not support camera vendors...");
        EXPECT_EQ(Defaults::get_overlay_type(), Defaults::OverlayType::bottom_up);
    }
}

TEST(Factory, AnOrdinaryChoiceStandsInForAStringChoice) {
    for (const bool classic : {true, false}) {
        SCOPED_TRACE(classic);
        const Rig rig(Group::input | Group::camera, {}, {.classic = classic});
        Effect effect(rig);
        EXPECT_EQ(effect.parameter("inputSource").type, classic ? kOfxParamTypeChoice : kOfxParamTypeStrChoice);
        EXPECT_TRUE(effect.frame().input.precision_half);

        // Options are set by their label in both kinds of host, though a classic one stores the
        // index.
        effect.set({{"precisionComputation", "High - slow"}, {"inputSource", "Apple Gamma 2.0"}});
        EXPECT_FALSE(effect.plugin().get_state().input.precision_half);
        EXPECT_EQ(effect.frame().input.space.id, "apple_gamma");

        // Neither the index 99 nor the text "gone" is an option, as may happen with a stored
        // project; the frame then falls back to a default space.
        effect.parameter("inputSource").store(classic ? host::Value(99) : "gone");
        EXPECT_EQ(effect.frame().input.space.id, "rec_709_g22");
    }

    const Rig product(Group::false_colors, {}, {.classic = true});
    EXPECT_EQ(Effect(product).get("precisionComputation"), 1);
}

TEST(Factory, AnswersOddActionsWithAStatus) {
    const Rig rig(Group::false_colors);
    Effect effect(rig);
    const auto entry = rig.bundle.plugin().mainEntry;

    EXPECT_EQ(effect.send("NoSuchAction"), kOfxStatReplyDefault);
    // For this action the default reply means that the effect is no identity and has to be
    // rendered.
    EXPECT_EQ(effect.send(kOfxImageEffectActionIsIdentity, {{kOfxPropTime, {3.0}}}), kOfxStatReplyDefault);
    EXPECT_EQ(effect.send(kOfxActionInstanceChanged, {{kOfxPropType, {kOfxTypeClip}}, {kOfxPropName, {"Source"}}}),
              kOfxStatReplyDefault);
    // A render without arguments and a creation without a handle must come back as a status, since
    // no exception may cross the C interface.
    EXPECT_EQ(effect.send(kOfxImageEffectActionRender), kOfxStatErrBadHandle);
    EXPECT_EQ(entry(kOfxActionCreateInstance, nullptr, nullptr, nullptr), kOfxStatErrBadHandle);

    // This host answers each request for a suite with null. It comes last because it replaces the
    // host that the calls above depend on.
    OfxHost without_suites{nullptr, [](OfxPropertySetHandle, const char*, int) -> const void* { return nullptr; }};
    rig.bundle.plugin().setHost(&without_suites);
    EXPECT_EQ(entry(kOfxActionLoad, nullptr, nullptr, nullptr), kOfxStatErrMissingHostFeature);
}

TEST(Factory, AMessageIsNeverAFormat) {
    const Rig rig(Group{});
    Effect effect(rig);
    // The host's message function takes a printf format. Passed as the format itself, this text
    // would make %s and %n reach for arguments that are not there; it must arrive unchanged.
    effect.plugin().sendMessage(OFX::MessageType::warning, "100%s %n");
    EXPECT_THAT(effect.take_messages(), ElementsAre(host::Message{kOfxMessageWarning, "100%s %n", "100%s %n"}));
}

}  // namespace
}  // namespace vorlane::test
