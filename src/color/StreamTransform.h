/*
 * Declares the kernel that converts between a stream's space and the working space. Its setters
 * only store values, which `setup` and `is_neutral` read afresh at each call.
 */
#pragma once

#include <string>

#include "core/Kernel.h"

namespace vorlane {

/// Converts a frame from a stream's colour space into the working space (inverse), or back (forward).
class StreamTransform : public Kernel {
public:
    // The space is held by value, so later changes to the caller's object do not reach the kernel.
    StreamTransform(const void* command_queue, Texture source, Texture destination, _VRLN_StreamSpace_ space,
                    VRLN_TransformDirection direction, float impact = 1,
                    bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;

    const _VRLN_StreamSpace_& get_space() const { return space_; }
    VRLN_TransformDirection get_direction() const { return direction_; }
    float get_impact() const { return impact_; }
    void set_space(const _VRLN_StreamSpace_& space) { space_ = space; }
    void set_direction(VRLN_TransformDirection direction) { direction_ = direction; }
    // At 0 the kernel counts as neutral, whatever the space holds.
    void set_impact(float impact) { impact_ = impact; }

private:
    // Depends on the direction as well: a space may have a table for one and none for the other.
    bool has_table() const;

    _VRLN_StreamSpace_ space_;
    VRLN_TransformDirection direction_;
    float impact_;
};

}  // namespace vorlane
