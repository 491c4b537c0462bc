#pragma once

#include <string>

#include "core/Kernel.h"
#include "kernels/FilmGrainGenerator.h"
#include "state/State.h"

namespace vorlane {

/// What both kinds of grain do: soften the frame to the film's resolution, then lay new grain on it at every run.
class GrainKernel : public Kernel {
public:
    using Kernel::process;

    /// Does nothing without a source and a destination.
    void process() override;

    /// Leaves the canvas size as it was at construction.
    void update_state(const State& state) { grain_ = state.grain_options; }

    /// The state's canvas at construction, held to finite sides between a pixel and the usual canvas's longer side.
    State::Grain::CanvasSize get_canvas_size() const { return canvas_size_; }
    FilmGrainGenerator::Options get_options() const;

    /// Texels of the canvas to one pixel of the destination, which must be set.
    float get_grain_scale_factor() const;

    /// Of the softening, in pixels of the destination, which must be set.
    float get_resolution_radius() const;

protected:
    GrainKernel(const void* command_queue, const std::string& name, const State& state, Texture source,
                Texture destination, bool wait_until_completed, const std::string& library_path);

    const State::Grain& grain() const { return grain_; }

private:
    void soften() const;

    /// Works in place on the destination.
    virtual void add_grain() = 0;

    State::Grain grain_;
    State::Grain::CanvasSize canvas_size_;
};

/// Analogue grain: made at the resolution of the film's canvas and resampled onto the frame.
class FilmGrainKernel : public GrainKernel {
public:
    FilmGrainKernel(const void* command_queue, const State& state, Texture source = nullptr,
                    Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                    const std::string& library_path = {});

    /// Covers the canvas in the destination's aspect. Without a source and a destination both are empty.
    TextureDesc make_grain_desc() const;
    Texture make_grain_texture() const;

private:
    void add_grain() override;
};

/// Digital grain: computed at the frame's own resolution.
class ScanGrainKernel : public GrainKernel {
public:
    ScanGrainKernel(const void* command_queue, const State& state, Texture source = nullptr,
                    Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                    const std::string& library_path = {});

private:
    void add_grain() override;
};

}  // namespace vorlane
