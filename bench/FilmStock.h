#pragma once

#include <filesystem>

#include "support/Catalogues.h"

namespace vorlane::bench {

/// Adds a film with three LUTs of 64 nodes a side, for pull, normal and push. Its files go into `folder`.
void add_film_stock(test::Catalogues& catalogues, const std::filesystem::path& folder);

}  // namespace vorlane::bench
