/*
 * Reads a texture's size for a dispatch and packs a stream space into one block of bytes for the
 * shader.
 */
#include "core/CommandEncoder.h"

#include "core/SpaceBlock.h"

namespace vorlane {

CommandEncoder::Size CommandEncoder::Size::From(const Texture& texture) {
    if (!texture) return {};
    return {texture->get_width(), texture->get_height(), texture->get_depth()};
}

void CommandEncoder::set(const _VRLN_StreamSpace_& space, int index) {
    // The fields are packed without alignment: the first matrix starts at byte 6 and takes 64, so
    // the second starts at 70. The last table starts at 224 and has the remaining 12 bytes.
    SpaceBlock<236> block;
    block.put(0, space.type);
    block.put(4, space.expandable);
    block.put(5, space.transform_func.is_identity);
    block.put(6, space.transform_func.forward_matrix);
    block.put(70, space.transform_func.inverse_matrix);
    block.put_curves(134, space.transform_func);
    block.put(208, space.transform_lut.is_identity);
    block.put_lut(212, space.transform_lut.forward);
    block.put_lut(224, space.transform_lut.inverse);
    set(block.data(), block.size(), index);
}

}  // namespace vorlane
