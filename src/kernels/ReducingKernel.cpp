/*
 * Guards the effect's passes against missing textures and works out the size of the reduced copy
 * they study.
 */
#include "kernels/ReducingKernel.h"

#include <algorithm>
#include <utility>

namespace vorlane {

ReducingKernel::ReducingKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                               Mode mode, bool wait_until_completed, const std::string& library_path)
    : ResampleKernel(command_queue, std::move(source), std::move(destination), mode, wait_until_completed,
                     library_path),
      state_(state) {}

void ReducingKernel::process() {
    if (get_source() && get_destination()) render(get_source(), get_destination());
}

TextureDesc ReducingKernel::make_resample_desc() const {
    if (!get_source()) return {};
    TextureDesc desc = get_source()->get_desc();
    const auto lines = static_cast<double>(desc.height);
    // A frame with no more lines than that keeps its size, so nothing is enlarged. `lines` holds
    // the original height because the loop overwrites `desc.height`. With a basic size of 512,
    // 4096 x 2160 becomes 970 x 512, the fraction being cut off.
    if (basic_size() < lines) {
        // Multiplying first keeps a whole quotient whole.
        for (size_t* side : {&desc.width, &desc.height}) {
            *side = static_cast<size_t>(std::max(1.0, static_cast<double>(*side) * basic_size() / lines));
        }
    }
    return desc;
}

}  // namespace vorlane
