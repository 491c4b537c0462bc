#pragma once

#include <utility>

#include "core/Channels.h"
#include "core/Kernel.h"

namespace vorlane {

/// Splits its source into planes. It has no destination.
class ChannelsInput : public Kernel {
public:
    ChannelsInput(const void* command_queue, Texture source, const ChannelsDesc::Transform& transform = {},
                  const ChannelsDesc::Scales& scale = ChannelsDesc::default_scale,
                  const ChannelsDesc::Active& active = {true, true, true, true},
                  bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    using Kernel::process;
    void process() override;
    void set_source(const Texture& source) override;
    void set_destination(const Texture&) override {}

    virtual void set_transform(const ChannelsDesc::Transform& transform) { transform_ = transform; }
    virtual const ChannelsDesc::Transform& get_transform() const { return transform_; }
    void set_scale(const ChannelsDesc::Scales& scale);

    /// Empty before the first run, and again once the source's size or the scales have changed.
    const Channels& get_channels() const { return channels_; }

private:
    ChannelsDesc::Transform transform_;
    ChannelsDesc::Scales scale_;
    ChannelsDesc::Active active_;
    Channels channels_;
};

/// Merges planes into its destination. It has no source: a channel without a plane stays as it is.
class ChannelsOutput : public Kernel {
public:
    ChannelsOutput(const void* command_queue, Texture destination, Channels channels,
                   const ChannelsDesc::Transform& transform = {}, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                   const std::string& library_path = {});

    using Kernel::process;
    void process() override { merge_over(get_destination()); }
    void set_source(const Texture&) override {}

    /// A run in which the channels without a plane come from `background`.
    void merge_over(Texture background);

    virtual void set_transform(const ChannelsDesc::Transform& transform) { transform_ = transform; }
    virtual const ChannelsDesc::Transform& get_transform() const { return transform_; }
    virtual void set_channels(Channels channels) { channels_ = std::move(channels); }
    const Channels& get_channels() const { return channels_; }

private:
    ChannelsDesc::Transform transform_;
    Channels channels_;
};

}  // namespace vorlane
