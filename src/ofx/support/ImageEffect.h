#pragma once

#include <optional>
#include <string>

#include "ofx/support/Arguments.h"
#include "ofx/support/Clip.h"
#include "ofx/support/Effect.h"

namespace OFX {

enum class MessageType { error, warning };

/// One instance of an effect in the host's project.
class ImageEffect : public Effect {
public:
    using Effect::Effect;
    virtual ~ImageEffect() = default;
    ImageEffect(const ImageEffect&) = delete;
    ImageEffect& operator=(const ImageEffect&) = delete;

    /// The object behind a handle of the host. Null until its creation has returned.
    static ImageEffect* of(OfxImageEffectHandle handle);

    virtual void render(const RenderArguments& args) = 0;
    virtual void changedParam(const InstanceChangedArgs& args, const std::string& name) = 0;

    /// Whether the host may skip the render and show the clip of that name at that time instead.
    virtual bool isIdentity(const RenderArguments& args, std::string& clip, OfxTime& time) = 0;

    /// The result is false when the effect has no parameter of that name.
    template <class Param>
    Param find_param(const std::string& name) const {
        return Param(params(), name);
    }

    /// Throws when the effect has no parameter of that name.
    template <class Param>
    Param fetch_param(const std::string& name) const {
        auto param = find_param<Param>(name);
        if (!param) throw_status(kOfxStatErrUnknown);
        return param;
    }

    std::optional<Clip> find_clip(const char* name) const;

    /// In canonical coordinates.
    OfxPointD project_size() const;

    /// Shows the text to the user. It is also the message's identifier.
    void sendMessage(MessageType type, const std::string& text) const;

private:
    friend class EditBlock;
};

/// Makes the writes to parameters during its life one step of the host's undo history.
class EditBlock {
public:
    EditBlock(const ImageEffect& effect, const std::string& name);
    ~EditBlock();
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

private:
    OfxParamSetHandle params_;
};

}  // namespace OFX
