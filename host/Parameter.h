#pragma once

#include <optional>

#include "host/PropertySet.h"
#include "host/Value.h"
#include "ofx/api/Names.h"

namespace vorlane::host {

class Effect;

/// A parameter of a descriptor or of an instance. Safe on any thread.
class Parameter {
public:
    /// Throws for a type that this host does not have.
    Parameter(Effect& effect, std::string name, std::string type, bool classic);
    Parameter(Effect& effect, const Parameter& descriptor);

    /// The default until something is stored.
    Value value(OfxTime time = 0) const;

    /// Keeps the value unchecked and tells no one. With a time it is a key, which holds until the next key.
    void store(Value value, std::optional<OfxTime> time = {});
    void delete_keys();

    /// The value that a user's entry stands for: numbers can be a text such as "0.5,-1" or "true", and a choice can be
    /// its position, its option or its stored value. Throws `std::invalid_argument` when the control refuses it.
    Value interpret(const Value& entry) const;

    /// What `interpret` accepts, in words.
    std::string accepted() const;

    /// What a choice shows.
    std::vector<std::string> options() const { return properties.all<std::string>(kOfxParamPropChoiceOption); }

    /// How many numbers a value has.
    int components() const;
    bool is_whole() const;
    bool is_text() const;
    bool has_value() const { return is_text() || components() > 0; }

    Effect& effect;
    const std::string name;
    const std::string type;
    PropertySet properties;

private:
    mutable std::mutex mutex_;
    std::optional<Value> value_;
    std::map<OfxTime, Value> keys_;
};

}  // namespace vorlane::host
