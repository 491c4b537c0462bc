#pragma once

#include <memory>

#include "ofx/support/ImageEffect.h"

namespace OFX {

/// An effect's overlay in the host's viewer. It draws nothing and takes no keys.
class OverlayInteract {
public:
    OverlayInteract(OfxInteractHandle handle, ImageEffect& effect) : effect_(effect), handle_(handle) {}
    virtual ~OverlayInteract() = default;

    /// The pen handlers return whether they took the event.
    virtual bool penDown(const PenArgs& args) = 0;
    virtual bool penMotion(const PenArgs& args) = 0;
    virtual bool penUp(const PenArgs& args) = 0;
    virtual void loseFocus() = 0;

protected:
    void request_redraw() const;

    ImageEffect& effect_;

private:
    OfxInteractHandle handle_;
};

using OverlayMaker = std::unique_ptr<OverlayInteract>(OfxInteractHandle handle, ImageEffect& effect);

/// Answers an action that the host sends to an overlay.
OfxStatus overlay_action(OverlayMaker& make, const char* action, const void* handle, OfxPropertySetHandle in_args);

/// Gives the host an entry point for overlays of the type `Overlay`.
template <class Overlay>
struct DefaultEffectOverlayDescriptor {
    static std::unique_ptr<OverlayInteract> createInstance(OfxInteractHandle handle, ImageEffect& effect) {
        return std::make_unique<Overlay>(handle, effect);
    }

    static OfxStatus entry(const char* action, const void* handle, OfxPropertySetHandle in_args, OfxPropertySetHandle) {
        return overlay_action(createInstance, action, handle, in_args);
    }
};

}  // namespace OFX
