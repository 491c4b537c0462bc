#pragma once

#include <atomic>
#include <deque>

#include "host/Parameter.h"

namespace vorlane::host {

class Effect;
class Image;

struct Message {
    std::string type;  ///< such as `kOfxMessageError`
    std::string identifier;
    std::string text;

    bool operator==(const Message&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Message& message);

struct Clip {
    Effect& effect;
    PropertySet properties;
    const Image* image = nullptr;  ///< during a render
};

/// What an effect handle points to: a descriptor, or the part of an `Instance` that the plug-in sees.
class Effect {
public:
    Effect(PropertySet properties, bool classic);
    Effect(const Effect& descriptor);
    virtual ~Effect() = default;

    /// Null when there is no such parameter.
    const Parameter* find(const std::string& name) const;
    Parameter* find(const std::string& name);

    /// Throws `std::invalid_argument` when there is no such parameter.
    const Parameter& parameter(const std::string& name) const;
    Parameter& parameter(const std::string& name);

    /// What the plug-in has told the user since the last call.
    std::vector<Message> take_messages();
    void post(Message message);

    /// Tells the plug-in that a parameter has changed. A descriptor has no one to tell.
    virtual OfxStatus report_change(const std::string& name, const char* reason, OfxTime time);

    OfxImageEffectHandle handle() { return reinterpret_cast<OfxImageEffectHandle>(this); }

    const bool classic;
    PropertySet properties;
    std::deque<Parameter> parameters;  ///< in the order of their definition
    std::map<std::string, Clip> clips;
    std::atomic<int> unreleased_images = 0;
    std::atomic<int> open_edits = 0;

private:
    std::mutex mutex_;
    std::vector<Message> messages_;
};

}  // namespace vorlane::host
