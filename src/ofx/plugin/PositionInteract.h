#pragma once

#include <optional>

#include "ofx/support/Interact.h"
#include "ofx/support/Params.h"

namespace vorlane::ofx {

/// Lets the user drag a point in the viewer. The point is (0, 0) in the middle of the project, and -1 and 1 at its
/// edges. A hidden switch is on while the drag lasts.
class PositionHandle : public OFX::OverlayInteract {
public:
    /// Throws when the effect lacks either parameter.
    PositionHandle(OfxInteractHandle handle, OFX::ImageEffect& effect, const char* position, const char* interaction);

    bool penDown(const OFX::PenArgs& args) override;
    bool penMotion(const OFX::PenArgs& args) override;
    bool penUp(const OFX::PenArgs& args) override;
    void loseFocus() override;

private:
    enum class Drag { none, released, dragging };

    bool takes_pen() const;

    Drag drag_ = Drag::none;
    OFX::Double2DParam position_;
    OFX::BooleanParam interaction_;
    std::optional<OfxPointD> last_position_;  ///< that this drag has placed
    bool host_has_handle_ = false;
};

/// The handle of the parameters that `Names` gives.
template <class Names>
class PositionInteract : public PositionHandle {
public:
    PositionInteract(OfxInteractHandle handle, OFX::ImageEffect& effect)
        : PositionHandle(handle, effect, Names::name(), Names::interactive_name()) {}
};

template <class Names>
using PositionOverlayDescriptor = OFX::DefaultEffectOverlayDescriptor<PositionInteract<Names>>;

}  // namespace vorlane::ofx
