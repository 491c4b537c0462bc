/*
 * Passes colour settings from the state to their kernels and tells when a kernel can be left out.
 * Each setup() packs its values from index 2 on, in the order that its kernel expects, and
 * is_neutral() compares settings with their resting values. These are 0 for most, but 1 for the
 * white point and the saturation.
 */
#include "kernels/GradeKernels.h"

namespace vorlane {
namespace {

// Exact comparison: a slider that is off zero by the smallest step counts as an adjustment.
bool all_zero(const auto&... sliders) { return ((sliders.get_normalized_value() == 0) && ...); }

}  // namespace

void CameraExposureComp::setup(CommandEncoder& encoder) { encoder.set(state().input.camera.exposure.compensation, 2); }

bool CameraExposureComp::is_neutral() const { return state().input.camera.exposure.compensation == 0; }

void WBKernel::setup(CommandEncoder& encoder) {
    const auto& balance = state().input.wb;
    encoder.set_from(2, balance.temperature.get_normalized_value(), balance.tint.get_normalized_value());
}

bool WBKernel::is_neutral() const { return all_zero(state().input.wb.temperature, state().input.wb.tint); }

void FilmExpandKernel::setup(CommandEncoder& encoder) {
    const auto& expand = state().expand;
    encoder.set_from(2, expand.blacks.get_normalized_value(), expand.whites.get_normalized_value(), expand.value.impact,
                     expand.value.mode);
}

// Blacks at 0 and whites at 1 already are the target range, so impact and mode do not matter then.
bool FilmExpandKernel::is_neutral() const {
    return all_zero(state().expand.blacks) && state().expand.whites.get_normalized_value() == 1;
}

void ColorHeadKernel::setup(CommandEncoder& encoder) {
    constexpr float kStopsPerUnit = 1;
    // The kernel receives one of these as its last argument, so they have to agree with its
    // numbering.
    constexpr int kNormal = 0, kKeepLuma = 2;
    const auto& head = state().print_options.color_head;
    encoder.set_from(2, head.yellow.get_normalized_value(), head.magenta.get_normalized_value(),
                     head.cyan.get_normalized_value(), kStopsPerUnit, head.preserve_exposure.get_normalized_value(),
                     head.blending.opacity.get_normalized_value(), head.preserve_density ? kKeepLuma : kNormal);
}

// Either condition is enough: yellow at 0.3 is neutral with an opacity of 0, but not with 0.5.
bool ColorHeadKernel::is_neutral() const {
    const auto& head = state().print_options.color_head;
    return all_zero(head.yellow, head.magenta, head.cyan) || all_zero(head.blending.opacity);
}

void FilmSaturationKernel::setup(CommandEncoder& encoder) {
    encoder.set_from(2, 0.0f, state().print_options.saturation.get_normalized_value());
}

// A saturation of 1 keeps the colours, so all_zero() would be the wrong test here.
bool FilmSaturationKernel::is_neutral() const { return state().print_options.saturation.get_normalized_value() == 1; }

}  // namespace vorlane
