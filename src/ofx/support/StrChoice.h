#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ofx/support/ParamDescriptors.h"
#include "ofx/support/Params.h"

// A string choice stores a text for the chosen option instead of its position. Many hosts have none. There an ordinary
// choice with the same options stands in, and these classes translate between its positions and the stored texts.
namespace OFX {

class StrChoiceParamDescriptor : public ParamDescriptor {
public:
    StrChoiceParamDescriptor(std::string name, PropertySet properties, bool is_stand_in);

    void append_option(const std::string& value, const std::string& text);

    /// `value` is that of an option appended earlier.
    void set_default(const std::string& value);

private:
    bool is_stand_in_;
};

class StrChoiceParam : public Param {
public:
    StrChoiceParam() = default;
    StrChoiceParam(OfxParamSetHandle params, const std::string& name);

    std::string value() const;

private:
    StringParam text_;
    IntParam position_;
    std::optional<std::vector<std::string>> stand_in_values_;
};

}  // namespace OFX
