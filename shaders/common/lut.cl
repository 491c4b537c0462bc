// Looking colours up in a 3D LUT: a cube of 32-bit floats with red along x, green along y and blue along z.

// Tetrahedral interpolation, with the colour held in 0..1. The four nodes around it lie on a path across its cell, one
// step along each axis, the axis with the largest fraction first. Noisy pixels take every path at random, so the
// choices are written as selections, not as branches.
INLINE float3 look_up(TEXTURE_PARAMETER(lut), float3 rgb) {
    const int size = lut.width, last_cell = size > 1 ? size - 2 : 0;
    const float4 point = limit4((float4)(rgb, 0), 0, 1) * (float)(size - 1);
    int4 cell = convert_int4(point);
    cell = cell < last_cell ? cell : last_cell;
    const float4 fraction = point - convert_float4(cell);
    const float r = fraction.x, g = fraction.y, b = fraction.z;

    const int step_r = size > 1, step_g = step_r * size, step_b = step_g * size, step_all = step_r + step_g + step_b;
    const float high = r > g ? r : g, low = r < g ? r : g;
    const int step_high = r > g ? step_r : step_g, step_low = step_r + step_g - step_high;
    const float most = high > b ? high : b, least = low < b ? low : b, middle = limit(b, low, high);
    const int first_step = b > high ? step_b : step_high, last_step = b > low ? step_low : step_b;

    global const float4* nodes = (global const float4*)lut_texels + cell.x + cell.y * step_g + cell.z * step_b;
    return (nodes[0] * (1 - most) + nodes[first_step] * (most - middle) +
            nodes[step_all - last_step] * (middle - least) + nodes[step_all] * least)
        .xyz;
}

// The colour that a node of a cube of that size stands for.
INLINE float3 color_of_node(int3 node, int size) {
    return (float3)(node.x, node.y, node.z) / (float)(size > 1 ? size - 1 : 1);
}
