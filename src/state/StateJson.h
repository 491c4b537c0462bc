#pragma once

#include <iosfwd>
#include <string>

#include "state/State.h"

namespace vorlane {

/// The document that the LUT generator reads. Its keys, their order and its version marks are a contract.
std::string to_json_text(const State& state);

/// Reads a document of this or an older version. What it does not hold keeps its value in `state`. Damaged text throws
/// a `std::exception`, and what was read until then stays.
void read_json_text(std::istream& in, State& state);

}  // namespace vorlane
