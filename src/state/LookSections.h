#pragma once

#include <cstdint>

#include "state/Values.h"

namespace vorlane::state {

struct Grain {
    enum ResolutionType : uint32_t { negative = 0, positive = 1 };
    enum Type : uint32_t { analogue = 0, digital = 1 };

    struct CanvasSize {
        float width = 5200;
        float height = 3100;
    };

    bool include = true;
    bool enabled = false;
    CanvasSize canvas_size;
    Segment scale{1, 1, 12};
    Segment amount{20, 0, 100};
    Segment shadows{50, 0, 100};
    Segment midtones{75, 0, 100};
    Segment highlights{50, 0, 100};
    Segment color{50, 0, 100};
    Limits resolution_factor{50, 100, 0, 0.01f, 8};  ///< reversed bounds: more resolution means less blur
    float cluster_size = 1.6f;
    float rotation = 1;
    bool is_colored = true;
    bool is_clustered = true;
    ResolutionType resolution_type = negative;
    Type type = analogue;
};

struct Halation {
    struct Exposure {
        Limits threshold = percent(80);
        Limits low = percent(0, 0, 0.95f);    ///< the source limiter
        Limits high = percent(80, 0.05f, 1);  ///< the background gain
    };

    bool include = true;
    bool enabled = false;
    float basic_size = 1080;  ///< the frame height that its sizes refer to
    MaskView mask_view;
    Exposure exposure;
    Limits local_diffusion = percent(15, 0, 16);
    Limits hue = percent(50);
    Limits power = percent(40, -0.5f, 2);
    Limits edge_blending = percent(0);
    Limits blue_compensation = percent(0);
    Limits global_diffusion = percent(15, 0, 1.5f);
    Limits opacity = percent(80);
};

struct Bloom {
    struct EdgesMask {
        float edge_radius = 5;
        float edge_width = 4;
        float edge_strength = 2;
        Limits details_radius = percent(50);
    };

    struct InverseMask {
        float edge_radius = 32;
    };

    struct Emitter {
        Threshold thresholds;
        Limits diffusion_amount = percent(70);
        Limits brightness_amplify = percent(50, 0, 1.1f);
        InverseMask inverse_mask;

        float get_diffusion_depth() const { return diffusion_amount.get_normalized_value() * 12; }
    };

    bool include = true;
    bool enabled = false;
    float basic_size = 1080;  ///< the frame height that its sizes refer to
    MaskView mask_view;
    Limits lights_mask_level = percent(100);
    EdgesMask edges_mask;
    Emitter bloom;
    Limits falloff = percent(30);
    Limits saturation = percent(100);
    Limits impact = percent(60);

    float get_smoothness() const { return bloom.diffusion_amount.get_normalized_value() * 36; }
};

struct Vignette {
    struct Gradient {
        Limits size = percent(50);
        Limits feather = percent(100);

        float get_start() const { return size.get_normalized_value() - feather.get_normalized_value(); }
        float get_end() const { return size.get_normalized_value() + feather.get_normalized_value(); }
    };

    bool include = true;
    bool enabled = false;
    MaskView mask_view;
    Gradient gradient;
    Limits exposure{-0.25f, -2, 2, 0, 1};  ///< the change at the edge
    Position position;
    Limits ratio{0, -100, 100, 0, 1};
    Limits opacity = percent(100);
};

/// A slow random drift of the print's exposure, contrast and colour.
struct FilmBreath {
    bool include = false;
    bool enabled = false;
    int period = 3;   ///< frames between two knots of a time curve
    int length = 24;  ///< periods in a time curve
    TimeCurve exposure{percent(10, 0, 0.2f)};
    TimeCurve contrast{percent(10, 0, 4)};
    TimeCurve color{percent(10, 0, 5)};
    Limits impact = percent(100);
};

/// A small random movement of the frame in the gate.
struct GateWeave {
    bool include = false;
    bool enabled = false;
    bool auto_zoom = true;
    int period = 3;
    int length = 24;

    // Where the current frame stands; the animator writes these.
    float scale = 1;
    float translate_x = 0;
    float translate_y = 0;
    float angle = 0;

    TimeCurve translate_curve_x{percent(10, 0, 0.0025f)};
    TimeCurve translate_curve_y{percent(10, 0, 0.0025f)};
    TimeCurve rotate{percent(5, 0, 0.01f)};
    Limits impact = percent(100);
};

}  // namespace vorlane::state
