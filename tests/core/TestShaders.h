/*
 * Gives tests a kernel library extended by two functions: one scales and offsets each texel, the
 * other writes its arguments out as a colour, with -1 where no table is bound.
 */
#pragma once

#include <string>

#include "support/Gpu.h"

namespace vorlane::test {

/// The kernel library with a few functions that show what reaches a shader.
inline const std::string& test_library() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends.
    static const std::string path = library_with(R"(
        kernel void test_affine(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float2, line)) {
            const int2 p = thread_position();
            if (!outside(destination, p)) write(destination, p, read_matching(source, destination, p) * line.x + line.y);
        }

        kernel void Quillon__test_echo(TEXTURE(0, destination), TEXTURE(2, optional), VALUE(2, float, number),
                                       VALUE(3, uint, word), BUFFER(4, const float, table)) {
            const int2 p = thread_position();
            if (!outside(destination, p)) write(destination, p, (float4)(optional.width, number, word, table ? table[1] : -1));
        }
    )");
    return path;
}

}  // namespace vorlane::test
