/*
 * Splits an image into single-channel planes and merges such planes back, with one dispatch for
 * each plane that exists. Both directions bind a plane through the same helper, so their shaders
 * take the plane arguments in the same order. The splitter creates its planes when it first runs
 * and reuses them until size or scale changes; the merger works on planes it is given.
 */
#include "core/ChannelsKernels.h"

namespace vorlane {
namespace {

/// The arguments that splitting and merging have in common.
void set_plane(CommandEncoder& encoder, int first_index, const ChannelsHolder& channels, int channel,
               const ChannelsDesc::Transform& transform, bool transforms) {
    // Takes nine slots from `first_index` on. With `transforms` false the channel's flag is sent
    // as 0, whatever the transform says.
    encoder.set_from(first_index, channels.at(channel), static_cast<int32_t>(channels.get_width(channel)),
                     static_cast<int32_t>(channels.get_height(channel)), channel, transform.coef_a[channel],
                     transform.coef_b[channel], transforms ? transform.enabled[channel] : 0u, transform.mode,
                     transform.type);
}

}  // namespace

ChannelsInput::ChannelsInput(const void* command_queue, Texture source, const ChannelsDesc::Transform& transform,
                             const ChannelsDesc::Scales& scale, const ChannelsDesc::Active& active,
                             bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "image_to_one_channel", std::move(source), nullptr, wait_until_completed, library_path),
      transform_(transform),
      scale_(scale),
      active_(active) {}

void ChannelsInput::process() {
    const auto size = CommandEncoder::Size::From(get_source());
    // Later runs write into the same planes, so a holder of the pointer sees the new contents.
    if (!channels_) channels_ = ChannelsDesc{size.width, size.height, scale_}.make(get_command_queue(), active_);
    for (int channel = 0; channel < 4; ++channel) {
        if (!channels_->at(channel)) continue;
        execute([&](CommandEncoder& encoder) {
            encoder.set(get_source(), 0);
            set_plane(encoder, 1, *channels_, channel, transform_, transform_.on_split);
            // The grid is the plane's size, not the source's, so a channel at half scale runs a
            // quarter of the threads.
            return CommandEncoder::Size{channels_->get_width(channel), channels_->get_height(channel), 1};
        });
    }
}

void ChannelsInput::set_source(const Texture& source) {
    Kernel::set_source(source);
    if (!channels_) return;
    const ChannelsDesc desc = channels_->get_desc();
    // A source of equal size keeps the planes, which hold the earlier image until the next run.
    // Resetting drops only this kernel's share; others may still hold the old planes.
    if (!source || source->get_width() != desc.width || source->get_height() != desc.height) channels_.reset();
}

void ChannelsInput::set_scale(const ChannelsDesc::Scales& scale) {
    // `exchange` stores the new scales and returns the old ones, so equal scales keep the planes.
    if (std::exchange(scale_, scale) != scale) channels_.reset();
}

ChannelsOutput::ChannelsOutput(const void* command_queue, Texture destination, Channels channels,
                               const ChannelsDesc::Transform& transform, bool wait_until_completed,
                               const std::string& library_path)
    : Kernel(command_queue, "one_channel_to_image", nullptr, std::move(destination), wait_until_completed,
             library_path),
      transform_(transform),
      channels_(std::move(channels)) {}

void ChannelsOutput::merge_over(Texture background) {
    if (!channels_) return;
    for (int channel = 0; channel < 4; ++channel) {
        if (!channels_->at(channel)) continue;
        execute([&](CommandEncoder& encoder) {
            encoder.set_from(0, background, get_destination());
            set_plane(encoder, 2, *channels_, channel, transform_, transform_.on_merge);
            return CommandEncoder::Size::From(get_destination());
        });
        // From the second plane on, the destination is the background, or each pass would bring
        // back the original values of channels merged before. With planes 0 and 2, the first pass
        // reads the background and the second reads the result of the first.
        background = get_destination();
    }
    // Still different only when no plane was merged, and then the background is copied whole.
    // `process` passes the destination itself and so never copies.
    if (background != get_destination()) helper<PassKernel>(background, get_destination()).process();
}

}  // namespace vorlane
