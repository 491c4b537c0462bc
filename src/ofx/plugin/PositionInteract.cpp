#include "ofx/plugin/PositionInteract.h"

#include <cmath>
#include <utility>

#include "ofx/plugin/Interaction.h"
#include "ofx/support/Log.h"

namespace vorlane::ofx {
namespace {

/// Where the pen lies as the point counts it; nothing where the host reports a project without a size, or a pen or a
/// project so far out that the point would not be a finite number, which the vignette could not place.
std::optional<OfxPointD> point_at(OfxPointD pen, OfxPointD project) {
    const auto along = [](double at, double length) { return 2 * (at / length - 0.5); };
    const auto has_length = [](double length) { return length > 0 && std::isfinite(length); };
    const OfxPointD point{along(pen.x, project.x), along(pen.y, project.y)};
    if (!has_length(project.x) || !has_length(project.y) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return std::nullopt;
    }
    return point;
}

}  // namespace

PositionHandle::PositionHandle(OfxInteractHandle handle, OFX::ImageEffect& effect, const char* position,
                               const char* interaction)
    : OverlayInteract(handle, effect) {
    const std::lock_guard lock(Interaction::mutex);
    position_ = effect.fetch_param<OFX::Double2DParam>(position);
    interaction_ = effect.fetch_param<OFX::BooleanParam>(interaction);
    host_has_handle_ = position_.has_host_overlay_handle();
}

bool PositionHandle::penDown(const OFX::PenArgs& args) {
    const std::lock_guard lock(Interaction::mutex);
    if (!takes_pen()) return false;

    drag_ = Drag::dragging;
    last_position_.reset();
    {
        const OFX::EditBlock edit(effect_, interaction_.name());
        interaction_.set_value(true);
    }
    return penMotion(args);
}

bool PositionHandle::penMotion(const OFX::PenArgs& args) {
    const std::lock_guard lock(Interaction::mutex);
    if (!takes_pen()) return false;
    if (drag_ != Drag::dragging) return true;

    const OfxPointD project = effect_.project_size();
    const auto point = point_at(args.position, project);
    if (!point) {
        OFX::Log::error("Pen at %g, %g has no place in a project of %g x %g", args.position.x, args.position.y,
                        project.x, project.y);
        return true;
    }
    last_position_ = point;
    const OFX::EditBlock edit(effect_, position_.name());
    position_.set_value(*point);
    return true;
}

bool PositionHandle::penUp(const OFX::PenArgs&) {
    const std::lock_guard lock(Interaction::mutex);
    const bool was_dragging = std::exchange(drag_, Drag::released) == Drag::dragging;
    if (!takes_pen()) return false;

    const OFX::EditBlock edit(effect_, position_.name());
    interaction_.set_value(false);
    // A release whose press went elsewhere must not throw the point back to where an earlier drag left it.
    if (was_dragging && last_position_) position_.set_value(*last_position_);
    return true;
}

void PositionHandle::loseFocus() {
    const std::lock_guard lock(Interaction::mutex);
    if (std::exchange(drag_, Drag::none) == Drag::none) return;
    interaction_.set_value(false);
    request_redraw();
}

bool PositionHandle::takes_pen() const { return !host_has_handle_ && !position_.is_secret() && position_.is_enabled(); }

}  // namespace vorlane::ofx
