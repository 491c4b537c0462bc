#include "kernels/HalationBloomMixer.h"

#include "kernels/FilmBloomKernel.h"
#include "kernels/HalationKernel.h"

namespace vorlane {

template <class Effect>
Texture HalationBloomMixer::result_of(const State& settings) const {
    Texture result = get_source()->get_desc().low_res().make(get_command_queue());
    helper<Effect>(settings, get_source(), result).process();
    return result;
}

void HalationBloomMixer::process() {
    if (!get_source() || !get_destination()) return;
    const State::Bloom& bloom = state().bloom_options;
    const State::Halation& halation = state().halation_options;

    // The mixing function takes the bloom's added light and the halation's whole picture, whatever the user looks at.
    State settings = state();
    settings.bloom_options.mask_view.mode = true;
    settings.halation_options.mask_view.mode = false;

    // The texture of an effect that is off is not read, so any will do.
    const Texture halation_result = halation.enabled ? result_of<HalationKernel>(settings) : get_source();
    const Texture bloom_result = bloom.enabled ? result_of<FilmBloomKernel>(settings) : get_source();

    execute(CommandEncoder::Size::From(get_destination()), get_source(), get_destination(), bloom_result,
            halation_result, bloom.enabled, halation.enabled, bloom.mask_view.mode, halation.mask_view.mode);
}

}  // namespace vorlane
