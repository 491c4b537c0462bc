#pragma once

#include "core/CommandEncoder.h"
#include "native/Encoder.h"

namespace vorlane::metal {

/// Throws for an empty texture or buffer, and for every binding when it has no native encoder.
class CommandEncoder : public vorlane::CommandEncoder {
public:
    explicit CommandEncoder(native::Encoder* encoder) : encoder_(encoder) {}

    using vorlane::CommandEncoder::set;
    void set(const Texture& texture, int index) override;
    void set(const Memory& buffer, int index) override;
    void set(const void* bytes, size_t length, int index) override;

    /// Passes the block of 480 bytes that the shaders know as `StreamSpace`.
    void set(const _VRLN_StreamSpace_& space, int index) override;

private:
    native::Encoder& encoder_or_throw(const char* complaint) const;

    native::Encoder* encoder_;
};

}  // namespace vorlane::metal
