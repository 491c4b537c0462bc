#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ofx/support/Params.h"

// A selector of catalogue records shows their captions, behind a first option that stands for none of them.
namespace vorlane::ofx {

/// Leaves only that first option.
inline void reset_selector(OFX::ChoiceParam& selector, bool enabled) {
    selector.clear_options();
    selector.append_option("Select...");
    selector.set_default(0);
    selector.set_enabled(enabled);
}

/// Fills the selector, and chooses the record with that identifier, or none.
template <class Record>
void set_current_selector_id(const std::string& id, OFX::ChoiceParam& selector, const std::vector<Record>& records) {
    reset_selector(selector, selector.is_enabled());
    for (const Record& record : records) selector.append_option(record.caption);

    const auto chosen = std::ranges::find(records, id, &Record::id);
    const bool found = chosen != records.end();
    if (found && !id.empty()) selector.set_option(0, "Deselect");
    selector.set_value(found ? static_cast<int>(chosen - records.begin()) + 1 : 0);
}

/// The identifier of the first record with the chosen caption; empty when there is none.
template <class Record>
std::string get_input_selector_id(const OFX::ChoiceParam& selector, const std::vector<Record>& records) {
    const int position = selector.value();
    if (position < 1 || position >= selector.option_count()) return {};
    const auto chosen = std::ranges::find(records, selector.option(position), &Record::caption);
    return chosen == records.end() ? "" : chosen->id;
}

}  // namespace vorlane::ofx
