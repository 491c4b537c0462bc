/*
 * Prints the effect's label and identifier, then one line for each visible control, in the order
 * of the instance's parameters. A heading appears where the parent group changes, so the controls
 * of a group must stand together to share one.
 */
#include "host/command/Describe.h"

#include <iomanip>
#include <ostream>

namespace vorlane::host {
namespace {

std::string label_of(const PropertySet& properties) {
    return properties.has(kOfxPropLabel) ? properties.get<std::string>(kOfxPropLabel) : "";
}

bool is_hidden(const Parameter& parameter) { return parameter.properties.get<int>(kOfxParamPropSecret); }

void describe_control(std::ostream& stream, const Parameter& parameter) {
    stream << "  " << std::left << std::setw(31) << parameter.name << ' ' << std::setw(23)
           << label_of(parameter.properties) << ' ';
    if (parameter.type == kOfxParamTypePushButton) stream << "(button)";
    if (parameter.has_value()) stream << parameter.value() << "  (" << parameter.accepted() << ')';
    stream << '\n';
}

}  // namespace

void describe(std::ostream& stream, const Bundle& bundle, const Instance& instance) {
    stream << label_of(instance.properties) << " (" << bundle.plugin().pluginIdentifier << ")\n";
    std::vector<std::string> heading;
    for (const Parameter& parameter : instance.parameters) {
        // Groups and pages hold no value; a group shows only as the heading of its controls.
        if (parameter.type == kOfxParamTypeGroup || parameter.type == kOfxParamTypePage || is_hidden(parameter))
            continue;
        const auto parent = parameter.properties.all<std::string>(kOfxParamPropParent);
        const Parameter* group = parent.empty() ? nullptr : instance.find(parent[0]);
        if (group && parent != heading) stream << '\n' << label_of(group->properties) << '\n';
        // Kept even when no heading was printed, so a control without a parent makes the next
        // group print its heading again.
        heading = parent;
        describe_control(stream, parameter);
    }
}

}  // namespace vorlane::host
