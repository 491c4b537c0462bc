#pragma once

#include "host/Instance.h"

namespace vorlane::host {

/// An instance's overlay in the viewer. Positions are pixels of the project (`kOfxImageEffectPropProjectSize`, at first
/// 1920x1080) with y upwards. Each event returns whether the plug-in handled it.
class Overlay {
public:
    /// Throws `ActionFailed` when the plug-in cannot create it, and `std::invalid_argument` when it has none.
    explicit Overlay(Instance& instance);
    Overlay(const Overlay&) = delete;
    ~Overlay();

    bool pen_down(double x, double y) { return event(kOfxInteractActionPenDown, x, y); }
    bool pen_motion(double x, double y) { return event(kOfxInteractActionPenMotion, x, y); }
    bool pen_up(double x, double y) { return event(kOfxInteractActionPenUp, x, y); }
    bool lose_focus() { return event(kOfxInteractActionLoseFocus); }
    bool event(const char* action, double x = 0, double y = 0);

    PropertySet properties;
    int redraws = 0;  ///< that the plug-in has asked for

private:
    void* effect_;
    OfxPluginEntryPoint* entry_;
};

}  // namespace vorlane::host
