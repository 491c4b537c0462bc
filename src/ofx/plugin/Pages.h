#pragma once

#include <memory>
#include <vector>

#include "ofx/plugin/EffectContext.h"

namespace vorlane::ofx {

using Pages = std::vector<std::unique_ptr<EffectContext>>;

/// The pages of the setup's features, in the order in which the host shows them.
Pages make_pages_to_describe(const PageSetup& setup);

/// The same pages, in the order in which an instance passes its state through them.
Pages make_pages_to_dispatch(const PageSetup& setup);

}  // namespace vorlane::ofx
