#pragma once

#include "color/CLutInput.h"
#include "color/LutCache.h"

namespace vorlane {

/// The space's table for that direction; null when it has none.
const VRLN_StreamSpace_LutParams* find_table(const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction);

/// The uploaded tables of the stream spaces. Reached through `Singleton`.
class stream_space_cache : public LutCache<CLutCubeInput, const float*> {
public:
    /// A small cube of zeros when the space has no table for the direction; empty when the upload fails.
    std::shared_ptr<CLutCubeInput> get_lut(const void* command_queue, const _VRLN_StreamSpace_& space,
                                           VRLN_TransformDirection direction);

    /// Not unique.
    static uint64_t get_hash(const void* command_queue, const _VRLN_StreamSpace_& space,
                             VRLN_TransformDirection direction);
};

}  // namespace vorlane
