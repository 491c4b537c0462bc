/*
 * Finds the table of a stream space for one direction and keeps its upload for later calls. A
 * request picks the space's own table or the shared stand-by one, builds a key from it, and
 * uploads only through the callback given to `find_or_make`.
 */
#include "color/StreamSpaceCache.h"

#include "core/Hash.h"

namespace vorlane {
namespace {

/// Rounded towards zero; 0 for what 64 bits cannot hold.
uint64_t hundredths(float parameter) {
    // 2.2 becomes 220 and 0.456 becomes 45.
    const float value = 100 * parameter;
    if (value >= 0 && value < 0x1p64f) return static_cast<uint64_t>(value);
    // -0.5 becomes -50, which wraps to 2^64 - 50. NaN fails both tests and gives 0.
    return value < 0 && value >= -0x1p63f ? static_cast<int64_t>(value) : 0;
}

}  // namespace

// The result points into `space`, so it lasts no longer than that object.
const VRLN_StreamSpace_LutParams* find_table(const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction) {
    const auto& tables = space.transform_lut;
    if (direction == VRLN_Forward && tables.forward.enabled) return &tables.forward;
    if (direction == VRLN_Inverse && tables.inverse.enabled) return &tables.inverse;
    return nullptr;
}

std::shared_ptr<CLutCubeInput> stream_space_cache::get_lut(const void* command_queue, const _VRLN_StreamSpace_& space,
                                                           VRLN_TransformDirection direction) {
    const auto* own_table = find_table(space, direction);
    const auto table = own_table ? *own_table : stream_space_transform_lut_identity().forward;
    // The hash alone may collide, so the key also carries the values that tell tables apart, down
    // to the address of the data.
    const Key key{get_hash(command_queue, space, direction), command_queue, space.id, direction, table.data};
    return find_or_make(key, [&] {
        const auto lut = std::make_shared<CLutCubeInput>(command_queue);
        return lut->load_from_data(table.data, table.size) ? nullptr : lut;
    });
}

uint64_t stream_space_cache::get_hash(const void* command_queue, const _VRLN_StreamSpace_& space,
                                      VRLN_TransformDirection direction) {
    const auto& func = space.transform_func;
    // A sum of 100 here adds 1'000'000 to the hash, just as `expandable` does.
    const uint64_t curves = space.type + hundredths(func.aux.params[0]) + hundredths(func.gamma.params[0]);
    // Our own hash rather than the standard library's, so that the key is worked out alike on every platform.
    return reinterpret_cast<uintptr_t>(command_queue) + hash(space.id) + 100 * direction + 10'000 * curves +
           1'000'000 * space.expandable + 100'000'000 * func.aux.enabled + 1'000'000'000 * func.gamma.enabled;
}

}  // namespace vorlane
