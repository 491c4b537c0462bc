#include <cmath>

#include <gmock/gmock.h>

#include "Witness.h"
#include "host/Instance.h"

namespace vorlane::host {
namespace {

using test::Witness;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bundle, SendsTheActionsInOrderWithSavedValuesInPlaceAtCreation) {
    {
        Bundle bundle(Witness::plugin());
        Instance(bundle, {{"gain", 99}});
        bundle.reload();
    }
    const char* in_context = kOfxImageEffectActionDescribeInContext;
    EXPECT_THAT(Witness::events, ElementsAre(kOfxActionLoad, kOfxActionDescribe, in_context,
                                             "OfxActionCreateInstance 99", kOfxActionDestroyInstance, kOfxActionUnload,
                                             kOfxActionLoad, kOfxActionDescribe, in_context, kOfxActionUnload));
}

TEST(Bundle, AClassicHostHasNoStringChoice) {
    const Bundle bundle(Witness::plugin(), {.classic = true});
    EXPECT_TRUE(bundle.descriptor().find("size"));
    EXPECT_FALSE(bundle.descriptor().find("stock"));
}

struct HostInstance : testing::Test {
    Bundle bundle{Witness::plugin()};
    Instance effect{bundle};

    void SetUp() override { Witness::events.clear(); }
};

TEST_F(HostInstance, ThePluginsOwnWriteComesBackFromInsideItsCall) {
    const Instance other(bundle);
    effect.set("gain", 3);
    EXPECT_THAT(Witness::events,
                ElementsAre(testing::_, "gain OfxChangeUserEdited", "echo OfxChangePluginEdited", "echo written"));
    EXPECT_EQ(effect.get("echo"), 3);
    EXPECT_EQ(other.get("gain"), 1);
}

TEST_F(HostInstance, TakesWhatAUserCouldEnter) {
    const std::tuple<const char*, Value, Value> cases[] = {
        {"gain", "-1.5", -1.5}, {"gain", 8, 8},
        {"count", "12", 12},    {"on", "true", 1},
        {"on", "0", 0},         {"on", true, 1},
        {"size", "Coarse", 2},  {"size", "0", 1},
        {"size", 0, 0},         {"size", "2", 2},
        {"stock", "Fine", "a"}, {"stock", "c", "c"},
        {"stock", 1, "b"},      {"centre", "0.5,-1", {0.5, -1}},
    };
    for (const auto& [name, entry, stored] : cases) {
        effect.set(name, entry);
        EXPECT_EQ(effect.get(name), stored) << name << '=' << entry;
    }
}

TEST_F(HostInstance, RefusesTheRestAndSaysWhatWouldDo) {
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"gain", 8.5, "-2 to 8"},     {"gain", "1x", "a number"},       {"gain", "", "a number"},
        {"echo", "nan", "a number"},  {"count", 1.5, "a whole number"}, {"count", 1e10, "a whole number"},
        {"on", 2, "0 or 1"},          {"centre", 1, "2 numbers"},       {"size", 3, "2 \"Coarse\""},
        {"stock", "d", "0 \"Fine\""}, {"button", 1, "no value"},        {"gian", 1, "no parameter \"gian\""},
    };
    for (const auto& [name, entry, hint] : cases) {
        const auto set = [this, name = name, entry = entry] { effect.set(name, entry); };
        EXPECT_THAT(set, ThrowsMessage<std::invalid_argument>(HasSubstr(hint))) << name << '=' << entry;
    }
    EXPECT_THAT(Witness::events, testing::IsEmpty());
}

TEST_F(HostInstance, SavesOnlyPersistentParameters) {
    effect.set({{"centre", {1, 2}}, {"size", 2}});
    const Instance reopened(bundle, effect.save());
    EXPECT_EQ(reopened.get("centre"), Value({1, 2}));
    EXPECT_EQ(reopened.get("size"), 0);
}

TEST_F(HostInstance, CollectsMessagesOnce) {
    effect.press("button");
    EXPECT_THAT(effect.take_messages(), ElementsAre(Message{kOfxMessageWarning, "id", "pressed 1"}));
    EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
}

TEST_F(HostInstance, RendersBottomUpWithTheKeysOfItsTime) {
    effect.set("gain", 2, 10.0);
    effect.set("gain", 5, 20.0);
    EXPECT_EQ(effect.render(Picture(3, 2), {.time = 19}).at(2, 0), (Pixel{2, 1, 19, 2}));
    EXPECT_EQ(effect.render(Picture(3, 2), {.time = 20}).at(0, 1), (Pixel{0, 0, 20, 5}));
    EXPECT_EQ(Witness::events.back(), "1 held");
    EXPECT_EQ(effect.unreleased_images, 0);
}

TEST_F(HostInstance, EveryLayoutShowsTheSamePicture) {
    const Picture expected = painted(3, 4, [](float x, float y) { return Pixel{x - 5, 10 - y, 0, 1}; });
    for (const bool top_down : {false, true}) {
        Image output(Picture(3, 4), {.x = -5, .y = 7, .padding = 20, .top_down = top_down});
        effect.render(nullptr, &output);
        EXPECT_EQ(output.picture(), expected);
    }
    EXPECT_THROW(effect.render(nullptr, nullptr), ActionFailed);
}

TEST(Image, SurvivesTheQueueAndNoticesWrittenPadding) {
    const Picture picture = painted(3, 2, [](float x, float y) { return Pixel{x, y, -1, 1e9}; });
    EXPECT_EQ(Image(picture, {.padding = 4, .top_down = true}, roads()[1]).picture(), picture);

    const Image padded(picture, {.padding = 4});
    static_cast<float*>(PropertySet(padded.properties()).get<void*>(kOfxImagePropData))[3 * 4] = 0;
    EXPECT_THROW(padded.picture(), std::runtime_error);
}

TEST(Picture, ADifferenceCannotHideBehindNaNOrSize) {
    const Picture odd(2, 1, {NAN, INFINITY, 0, 1});
    EXPECT_EQ(largest_difference(odd, Picture(2, 1, {NAN, INFINITY, 0, 0.75})), 0.25);
    EXPECT_EQ(largest_difference(odd, Picture(2, 1, {0, INFINITY, 0, 1})), INFINITY);
    EXPECT_EQ(largest_difference(Picture(1, 2), Picture(2, 1)), INFINITY);
}

}  // namespace
}  // namespace vorlane::host
