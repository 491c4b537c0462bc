#pragma once

#include <iosfwd>

#include "host/Instance.h"

namespace vorlane::host {

/// Lists the effect and its visible controls by group: name, label, value, and what `--set` accepts.
void describe(std::ostream& stream, const Bundle& bundle, const Instance& instance);

}  // namespace vorlane::host
