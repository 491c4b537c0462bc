#pragma once

#include "kernels/StateKernel.h"

// The colour adjustments that treat every pixel alike.
namespace vorlane {

class CameraExposureComp : public StateKernel<"kernel_vorlane_camera_exposure_comp"> {
public:
    using StateKernel::StateKernel;

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;
};

/// White balance.
class WBKernel : public StateKernel<"kernel_white_balance"> {
public:
    using StateKernel::StateKernel;

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;
};

/// Moves the black point to 0 and the white point to 1.
class FilmExpandKernel : public StateKernel<"kernel_film_expand"> {
public:
    using StateKernel::StateKernel;

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;
};

/// The yellow, magenta and cyan filters of an enlarger.
class ColorHeadKernel : public StateKernel<"kernel_color_head"> {
public:
    using StateKernel::StateKernel;

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;
};

class FilmSaturationKernel : public StateKernel<"kernel_film_saturation"> {
public:
    using StateKernel::StateKernel;

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;
};

}  // namespace vorlane
