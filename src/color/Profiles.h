#pragma once

#include <array>
#include <memory>
#include <vector>

#include "color/CLutTransform.h"

namespace vorlane {

class CameraLutXmp;
class MLutXmp;

/// Turns the images of a LUT file into 3D LUTs. Running out of GPU memory may also throw.
class LutProfile : public Command {
public:
    using Lut = std::shared_ptr<CLutTransform>;

    LutProfile(const void* command_queue, _VRLN_StreamSpace_ space, VRLN_TransformDirection direction,
               bool wait_until_completed = WAIT_UNTIL_COMPLETED);

protected:
    /// Leaves `lut` as it was unless the bytes are the picture file of a square LUT.
    Error load_image(const std::vector<uint8_t>& bytes, Lut& lut) const;

private:
    _VRLN_StreamSpace_ space_;
    VRLN_TransformDirection direction_;
};

class CameraProfile : public LutProfile {
public:
    using LutProfile::LutProfile;

    Error load(const CameraLutXmp& file);

    /// Empty until a load succeeds.
    const Lut& get() const { return lut_; }
    bool empty() const { return !lut_; }

private:
    Lut lut_;
};

/// The LUTs of a film or a print medium, in the order of its file.
class FilmProfile : public LutProfile {
public:
    enum class Type : int32_t { pulled, normal, pushed, spare };

    using LutProfile::LutProfile;

    /// Stops at the first image that fails, and keeps those before it.
    Error load(const MLutXmp& file);

    /// Empty when no load has filled that slot.
    const Lut& get(Type type) const { return luts_.at(static_cast<size_t>(type)); }
    bool empty() const { return !luts_.front(); }

private:
    std::array<Lut, 4> luts_;
};

}  // namespace vorlane
