#include "ofx/plugin/PositionInteract.h"

#include <utility>

#include "ofx/plugin/Interaction.h"

namespace vorlane::ofx {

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

    const OfxPointD size = effect_.project_size();
    last_position_ = {2 * (args.position.x / size.x - 0.5), 2 * (args.position.y / size.y - 0.5)};
    const OFX::EditBlock edit(effect_, position_.name());
    position_.set_value(last_position_);
    return true;
}

bool PositionHandle::penUp(const OFX::PenArgs&) {
    const std::lock_guard lock(Interaction::mutex);
    const bool was_dragging = std::exchange(drag_, Drag::released) == Drag::dragging;
    if (!takes_pen()) return false;

    const OFX::EditBlock edit(effect_, position_.name());
    interaction_.set_value(false);
    // A release whose press went elsewhere must not throw the point back to where an earlier drag left it.
    if (was_dragging) position_.set_value(last_position_);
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
