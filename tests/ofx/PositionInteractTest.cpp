/*
 * Plays pen events through the host's overlay and checks the vignette centre that results. The
 * project is mapped to a range of -1 to 1 on both axes, so 480 of 1920 gives -0.5 and 810 of 1080
 * gives 0.5. Several tests share a start at 0.1 and 0.2, so a centre that moved by mistake shows
 * at once.
 */
#include <limits>

#include <gmock/gmock.h>

#include "host/Overlay.h"
#include "ofx/Rig.h"

namespace vorlane::test {
namespace {

using host::Value;

class PositionInteract : public testing::Test {
protected:
    Value centre() const { return effect.get("vignettePosition"); }
    Value dragging() const { return effect.get("vignettePositionInteraction"); }

    const host::Bundle bundle{bundle_path("VorlaneFilm")};
    host::Instance effect{bundle, {{"vignettePosition", {0.1, 0.2}}}};
};

TEST_F(PositionInteract, TheCentreFollowsADragAndNothingElse) {
    host::Overlay overlay(effect);
    // Without a pen down, the events are accepted but move nothing.
    EXPECT_TRUE(overlay.pen_motion(0, 0));
    EXPECT_TRUE(overlay.pen_up(0, 0));
    EXPECT_EQ(centre(), (Value{0.1, 0.2}));

    EXPECT_TRUE(overlay.pen_down(480, 810));
    EXPECT_EQ(centre(), (Value{-0.5, 0.5}));
    EXPECT_EQ(dragging(), true);

    overlay.pen_motion(1920, 540);
    // The release at 0, 0 and the motion after it leave the centre where the last motion of the
    // drag put it.
    overlay.pen_up(0, 0);
    overlay.pen_motion(5, 5);
    EXPECT_EQ(centre(), (Value{1, 0}));
    EXPECT_EQ(dragging(), false);
    // Each edit that the drag opened in the host has been closed.
    EXPECT_EQ(effect.open_edits, 0);
    EXPECT_FALSE(overlay.event(kOfxInteractActionDraw));
}

TEST_F(PositionInteract, APointThatTheProjectCannotPlaceLeavesTheCentreAlone) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // A check of the result alone would not do: 0 divided by an infinite size still gives a finite
    // centre of -1, and a negative width gives -2. In the last row both inputs are finite, but
    // their quotient overflows.
    const struct {
        OfxPointD project, pen;
    } kUnplaced[] = {
        {{0, 0}, {960, 540}},
        {{0, 1080}, {0, 540}},
        {{-1920, 1080}, {960, 540}},
        {{kNaN, 1080}, {0, 0}},
        {{kInfinity, kInfinity}, {0, 0}},
        {{1920, 1080}, {kNaN, 540}},
        {{1920, 1080}, {kInfinity, -kInfinity}},
        {{1e-300, 1e-300}, {1e300, 1e300}},
    };
    host::Overlay overlay(effect);
    for (const auto& [project, pen] : kUnplaced) {
        SCOPED_TRACE(testing::Message() << project.x << "x" << project.y << " at " << pen.x << ", " << pen.y);
        effect.properties.set(kOfxImageEffectPropProjectSize, {project.x, project.y});
        overlay.pen_down(pen.x, pen.y);
        overlay.pen_up(pen.x, pen.y);
        EXPECT_EQ(centre(), (Value{0.1, 0.2}));

        // A drag that leaves the project keeps the last point that it placed.
        effect.properties.set(kOfxImageEffectPropProjectSize, {1920.0, 1080.0});
        overlay.pen_down(480, 810);
        // The size changes while the pen is down, so the drag begins with a point that can be
        // placed and goes on with one that cannot.
        effect.properties.set(kOfxImageEffectPropProjectSize, {project.x, project.y});
        overlay.pen_motion(pen.x, pen.y);
        overlay.pen_up(pen.x, pen.y);
        EXPECT_EQ(centre(), (Value{-0.5, 0.5}));
        // Puts the starting centre back for the next row.
        effect.parameter("vignettePosition").store({0.1, 0.2});
    }
}

TEST_F(PositionInteract, LosingFocusEndsADrag) {
    host::Overlay overlay(effect);
    overlay.lose_focus();
    // Without a drag there is nothing to end, so no redraw is requested.
    EXPECT_EQ(overlay.redraws, 0);

    overlay.pen_down(960, 540);
    overlay.lose_focus();
    // If the drag were still active, this motion would take the centre to -1, -1.
    overlay.pen_motion(0, 0);
    EXPECT_EQ(overlay.redraws, 1);
    EXPECT_EQ(dragging(), false);
    EXPECT_EQ(centre(), (Value{0, 0}));
}

TEST_F(PositionInteract, LeavesThePenAloneWhenTheCentreIsNotItsToMove) {
    host::PropertySet& position = effect.parameter("vignettePosition").properties;
    // Each property alone must keep the overlay from taking the pen: the host draws its own
    // handle, or the parameter is hidden or disabled.
    for (const auto& [property, value] : {std::pair<const char*, int>{kOfxParamPropHasHostOverlayHandle, 1},
                                          {kOfxParamPropSecret, 1},
                                          {kOfxParamPropEnabled, 0}}) {
        position.set(property, {value});
        host::Overlay overlay(effect);
        // The calls run one after another as long as each returns false, so a pass means that all
        // three were refused.
        EXPECT_FALSE(overlay.pen_down(0, 0) || overlay.pen_motion(1, 1) || overlay.pen_up(1, 1)) << property;
        EXPECT_EQ(centre(), (Value{0.1, 0.2}));
        // Turns the property back, 1 to 0 or 0 to 1, so that the next one is tested by itself.
        position.set(property, {1 - value});
    }
}

TEST(PositionOverlay, CannotBeCreatedWithoutTheVignettePage) {
    const host::Bundle bundle(bundle_path("VorlaneFalseColors"));
    host::Instance effect(bundle);
    // This bundle has no vignette centre to move, so creating the overlay must fail as an action.
    EXPECT_THROW(host::Overlay{effect}, host::ActionFailed);
}

}  // namespace
}  // namespace vorlane::test
