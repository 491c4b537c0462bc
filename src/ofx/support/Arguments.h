#pragma once

#include "ofx/api/Core.h"

// What the host sends with its actions.
namespace OFX {

struct RenderArguments {
    OfxTime time = 0;
    OfxRectI render_window{};
    OfxPointD render_scale{};
    bool is_for_thumbnail = false;
    /// The host's OpenCL queue, whose buffers then hold the images. Null when they lie in main memory.
    void* command_queue = nullptr;
};

enum class ChangeReason { user_edit, plugin_edit, time };

struct InstanceChangedArgs {
    ChangeReason reason = ChangeReason::user_edit;
    OfxTime time = 0;
};

struct PenArgs {
    OfxPointD position{};  ///< in canonical coordinates, y upwards
};

}  // namespace OFX
