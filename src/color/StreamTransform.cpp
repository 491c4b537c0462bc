/*
 * Binds a stream space, its table and the strength of the effect for one conversion kernel. Each
 * setup asks the shared cache for the table of the current space and direction, so changed
 * settings count from the next run on.
 */
#include "color/StreamTransform.h"

#include <utility>

#include "color/StreamSpaceCache.h"
#include "core/Singleton.h"

namespace vorlane {

StreamTransform::StreamTransform(const void* command_queue, Texture source, Texture destination,
                                 _VRLN_StreamSpace_ space, VRLN_TransformDirection direction, float impact,
                                 bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_stream_transform", std::move(source), std::move(destination), wait_until_completed,
             library_path),
      space_(std::move(space)),
      direction_(direction),
      impact_(impact) {}

void StreamTransform::setup(CommandEncoder& encoder) {
    const auto lut = Singleton<stream_space_cache>::Instance().get_lut(get_command_queue(), space_, direction_);
    if (lut) encoder.set(lut->get_texture(), 2);
    // The cache also returns a texture for a space without a table, hence the separate flag that
    // tells whether to apply it. A failed upload clears that flag too, and slot 2 is then not set
    // here.
    encoder.set_from(3, space_, direction_, lut && has_table(), !space_.transform_func.is_identity, impact_);
}

bool StreamTransform::is_neutral() const {
    const auto& func = space_.transform_func;
    const auto& matrix = direction_ == VRLN_Inverse ? func.inverse_matrix : func.forward_matrix;
    const bool has_function = !func.is_identity && (func.gamma.enabled || matrix != math::float4x4{});
    return impact_ == 0 || !(has_function || has_table());
}

// `find_table` does not look at `is_identity`, so it is tested here.
bool StreamTransform::has_table() const { return !space_.transform_lut.is_identity && find_table(space_, direction_); }

}  // namespace vorlane
