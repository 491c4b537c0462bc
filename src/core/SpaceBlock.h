#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "core/StreamSpace.h"

namespace vorlane {

/// Lays the parts of a stream space out at fixed byte offsets for a shader. All other bytes are zero.
template <size_t Length>
class SpaceBlock : public std::array<std::byte, Length> {
public:
    SpaceBlock() { this->fill({}); }

    template <class T>
    void put(size_t offset, const T& value) {
        std::memcpy(this->data() + offset, &value, sizeof value);
    }

    /// Both curve blocks: 72 bytes.
    void put_curves(size_t offset, const VRLN_StreamSpace_TransformFunc& func) {
        put(offset, func.gamma.enabled);
        put(offset + 4, func.gamma.params);
        put(offset + 28, func.aux.enabled);
        put(offset + 32, func.aux.params);
    }

    /// All but the table itself: 12 bytes.
    void put_lut(size_t offset, const VRLN_StreamSpace_LutParams& lut) {
        put(offset, lut.enabled);
        put(offset + 4, lut.size);
        put(offset + 8, lut.channels);
    }
};

}  // namespace vorlane
