#pragma once

#include "host/Bundle.h"
#include "host/Image.h"

namespace vorlane::host {

struct RenderOptions {
    OfxTime time = 0;
    /// The host's queue, on which the images then lie; null for main memory.
    const GpuQueue* queue = nullptr;
    bool thumbnail = false;
    /// The output's bounds unless given.
    std::optional<OfxRectI> window = {};
};

/// One use of the effect. Instances may work on different threads, and a change may overlap a render; one instance
/// renders one frame at a time. An action that fails throws `ActionFailed`; what the plug-in says is only collected.
///
///     Bundle bundle("VorlaneFalseColors.ofx.bundle");
///     Instance effect(bundle);
///     effect.set("falseColorEnabled", true);
///     Picture zones = effect.render(picture);
class Instance : public Effect {
public:
    /// `saved` is in place before the plug-in creates its side, as when a project is opened: unchecked and unreported.
    explicit Instance(const Bundle& bundle, const Settings& saved = {});
    Instance(const Instance&) = delete;
    ~Instance() override;

    /// Changes a parameter as a user does; see `Parameter::interpret`. With a time it sets a key.
    void set(const std::string& name, const Value& entry, std::optional<OfxTime> time = {});
    void set(const Settings& settings);
    void press(const std::string& button);
    Value get(const std::string& name) const { return parameter(name).value(); }

    /// What a project keeps: the values of the persistent parameters.
    Settings save() const;

    /// Pixels that the plug-in leaves alone are `kUnwritten`. The project takes the picture's size.
    Picture render(const Picture& source, const RenderOptions& options = {});

    /// Renders between images of any layout, and waits for the queue. A null image cannot be fetched.
    void render(const Image* source, Image* output, const RenderOptions& options = {});

    /// Sends any action.
    OfxStatus send(const char* action, PropertySet::Lists arguments = {});

    OfxStatus report_change(const std::string& name, const char* reason, OfxTime time) override;

private:
    void attach(const char* clip_name, const Image* image);

    const OfxPlugin& plugin_;
};

}  // namespace vorlane::host
