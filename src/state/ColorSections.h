/*
 * Holds the colour settings as plain aggregates, whose member initialisers are the settings of a
 * new effect instance. `Input` gathers the input space with camera, white balance and aberration
 * settings, while `Print` embeds a `FilmProfile` for its medium and a `ColorHead` for its filters.
 * Nothing here checks a value against its range. The JSON code makes its keys from the names of
 * the members that it saves, so renaming one of those changes the format of saved projects.
 */
#pragma once

#include <cstdint>

#include "core/StreamSpace.h"
#include "state/CLutFile.h"
#include "state/Values.h"

namespace vorlane {

// Saved projects hold the number, both in `Expand` and in the colour head's blending, so the
// present modes must keep theirs and a new mode needs a new one.
enum VRLN_BlendingMode : uint32_t { VRLN_BlendNormal = 0, VRLN_BlendLuma = 1 };

enum VRLN_PrintExposureModel : uint32_t { VRLN_StandardPrintModel = 200 };

}  // namespace vorlane

namespace vorlane::state {

struct Camera {
    struct Exposure {
        bool enabled = true;
        float compensation = 0;  ///< the slider's value divided by `delim`
        float min = -3;
        float max = 3;
        // With the default of 4, a slider standing at 2 is kept as a `compensation` of 0.5.
        float delim = 4;
    };

    bool include = true;
    bool enabled = true;
    CLutFile profile;
    Exposure exposure;
};

struct WhiteBalance {
    Limits temperature = centred(100, 0.8f);
    Limits tint = centred(100, 0.8f);
};

/// The reduction of chromatic aberration.
struct CAReduction {
    bool include = true;
    bool enabled = false;
    float basic_size = 720;  ///< the frame height that its sizes refer to
    Limits amount = percent(50);
    Limits details = percent(50, 0, 6);
};

struct Input {
    bool include = true;
    bool enabled = false;
    bool precision_half = true;  ///< process in 16-bit textures rather than 32-bit ones
    _VRLN_StreamSpace_ space = stream_space_identity();
    Camera camera;
    WhiteBalance wb;
    CAReduction ca_reduction;
};

/// Serves both the film and the print medium.
struct FilmProfile {
    bool include = true;
    bool enabled = true;
    bool compensate_paper = false;
    float iso_index = 0;  ///< push or pull, in exposure values
    Limits impact = percent(100);
    bool compression_enabled = true;
    Limits compression_impact = percent(100);
    CLutFile profile{};
};

struct Expand {
    struct Value {
        // A plain `int`, so it can hold a number from a saved project that matches no enumerator.
        int mode = VRLN_BlendNormal;
        float impact = 1;
    };

    bool include = true;
    bool enabled = true;
    bool auto_enabled = false;
    Cut blacks{0, -20, 30};
    Cut whites{100, 30, 120};
    Value value;
    Clipping clipping;
};

struct ColorHead {
    struct Blending {
        VRLN_BlendingMode mode = VRLN_BlendNormal;
        Limits opacity = percent(100);
    };

    bool include = true;
    bool enabled = true;
    Limits yellow = centred(50, 1);
    Limits magenta = centred(50, 1);
    Limits cyan = centred(50, 1);
    Limits preserve_exposure = percent(100);
    Blending blending;
    bool preserve_density = false;
    bool colors_gang = false;  ///< the three filters move together
};

struct Print {
    bool include = true;
    bool enabled = true;
    bool cineon_print_space = true;
    // The medium takes the defaults of `FilmProfile` except for compression, which starts off here
    // and on for the film.
    FilmProfile print_media{.compression_enabled = false};
    float print_density = 4;
    float exposure = 0;
    Limits tonal_contrast = centred(50, 0.5f);
    Limits color_density = centred(100, 1);
    Limits saturation = percent(100);
    bool print_film_emulation = false;
    VRLN_PrintExposureModel print_model = VRLN_StandardPrintModel;
    ColorHead color_head;
};

}  // namespace vorlane::state
