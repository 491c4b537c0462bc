/*
 * Holds what the host knows of an effect, whether a descriptor or an instance built from one.
 * Parameters and clips are tied to the effect they belong to, so a copy builds its own instead of
 * sharing them. Messages pass through a locked list, so posting and collecting may happen on
 * different threads.
 */
#include "host/Effect.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace vorlane::host {

std::ostream& operator<<(std::ostream& stream, const Message& message) {
    if (message.type == kOfxMessageError) stream << "error: ";
    if (message.type == kOfxMessageWarning) stream << "warning: ";
    return stream << message.text;
}

Effect::Effect(PropertySet properties, bool classic) : classic(classic), properties(properties) {}

// Messages and the counts of images and edits are not taken over; they start afresh.
Effect::Effect(const Effect& descriptor) : Effect(descriptor.properties, descriptor.classic) {
    for (const Parameter& parameter : descriptor.parameters) parameters.emplace_back(*this, parameter);
    for (const auto& [name, clip] : descriptor.clips) clips.emplace(name, Clip{*this, clip.properties});
}

const Parameter* Effect::find(const std::string& name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

Parameter* Effect::find(const std::string& name) { return const_cast<Parameter*>(std::as_const(*this).find(name)); }

const Parameter& Effect::parameter(const std::string& name) const {
    if (const Parameter* found = find(name)) return *found;
    throw std::invalid_argument("the effect has no parameter \"" + name + '"');
}

Parameter& Effect::parameter(const std::string& name) {
    return const_cast<Parameter&>(std::as_const(*this).parameter(name));
}

std::vector<Message> Effect::take_messages() {
    const std::scoped_lock lock(mutex_);
    // Empties the list in the same step under the lock, so no message is lost or handed out twice.
    return std::exchange(messages_, {});
}

void Effect::post(Message message) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(std::move(message));
}

OfxStatus Effect::report_change(const std::string&, const char*, OfxTime) { return kOfxStatOK; }

}  // namespace vorlane::host
