#include "ofx/plugin/Plugin.h"

namespace vorlane::ofx {

void Plugin::render(const OFX::RenderArguments& args) { update_state(args); }

}  // namespace vorlane::ofx
