#pragma once

#include <memory>
#include <string>

#include "core/Kernel.h"
#include "state/State.h"

namespace vorlane {

class CameraProfile;
class FilmProfile;

/// Applies a profile from the user's catalogues. Without one, or when its file cannot be used, the frame passes
/// through.
class ProfileKernel : public Kernel {
public:
    using Kernel::Kernel;
    using Kernel::process;

    void process() override { is_neutral() ? pass_through() : Kernel::process(); }
};

class CameraProfileKernel : public ProfileKernel {
public:
    CameraProfileKernel(const void* command_queue, const State& state, Texture source = nullptr,
                        Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                        const std::string& library_path = {});

    void update_state(const State& state);
    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override { return !profile_; }

private:
    std::shared_ptr<CameraProfile> profile_;
};

/// Mixes the normal LUT of a film or a print medium with the pushed or the pulled one.
class FilmBaseProfileKernel : public ProfileKernel {
public:
    FilmBaseProfileKernel(const void* command_queue, const State::FilmProfile& record, const _VRLN_StreamSpace_& space,
                          VRLN_TransformDirection direction, Texture source = nullptr, Texture destination = nullptr,
                          bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    void update_state(const State::FilmProfile& record, const _VRLN_StreamSpace_& space,
                      VRLN_TransformDirection direction);
    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;

private:
    State::FilmProfile record_;
    std::shared_ptr<FilmProfile> profile_;
};

class FilmProfileKernel : public FilmBaseProfileKernel {
public:
    FilmProfileKernel(const void* command_queue, const State& state, Texture source = nullptr,
                      Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                      const std::string& library_path = {});

    void update_state(const State& state);
};

/// Never compresses the highlights.
class FilmPrintProfileKernel : public FilmBaseProfileKernel {
public:
    FilmPrintProfileKernel(const void* command_queue, const State& state, Texture source = nullptr,
                           Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                           const std::string& library_path = {});

    void update_state(const State& state);
};

/// Prepares a frame for the film's LUT: desaturates each colour until none of its channels is negative.
class FilmNormalizeKernel : public Kernel {
public:
    explicit FilmNormalizeKernel(const void* command_queue, Texture source = nullptr, Texture destination = nullptr,
                                 bool clip_whites = false, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                                 const std::string& library_path = {});

    void setup(CommandEncoder& encoder) override { encoder.set(clip_whites_, 2); }

private:
    bool clip_whites_;
};

}  // namespace vorlane
