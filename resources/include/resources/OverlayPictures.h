#pragma once

#include <cstdint>

// The pictures of the false-colour tool: RGBA PNG files of 3840x2160 pixels with straight alpha, drawn by the build.
// The three resolution classes of a picture are names for one copy of it.
extern "C" {

extern const uint8_t vorlane_falsecolor_gradient_1K[];
extern const uint8_t vorlane_falsecolor_gradient_4K[];
extern const uint8_t vorlane_falsecolor_gradient_8K[];
extern const uint32_t vorlane_falsecolor_gradient_1K_len;
extern const uint32_t vorlane_falsecolor_gradient_4K_len;
extern const uint32_t vorlane_falsecolor_gradient_8K_len;

extern const uint8_t vorlane_falsecolor_scale_1K[];
extern const uint8_t vorlane_falsecolor_scale_4K[];
extern const uint8_t vorlane_falsecolor_scale_8K[];
extern const uint32_t vorlane_falsecolor_scale_1K_len;
extern const uint32_t vorlane_falsecolor_scale_4K_len;
extern const uint32_t vorlane_falsecolor_scale_8K_len;
}
