// Looking colours up in a 3D LUT: a cube of 32-bit floats with red along x, green along y and blue along z.

// The four nodes around a colour, numbered with red fastest, and their shares in it.
typedef struct {
    uint nodes[4];
    float weights[4];
} Tetrahedron;

// The colour is held in 0..1. Its nodes lie on a path across its cell, one step along each axis, the axis with the
// largest fraction first. Noisy pixels take every path at random, so the choices are selections, not branches.
INLINE Tetrahedron tetrahedron_around(float3 rgb, int size) {
    const int last_cell = size > 1 ? size - 2 : 0;
    const float4 point = limit4((float4)(rgb, 0), 0, 1) * (float)(size - 1);
    int4 cell = convert_int4(point);
    cell = cell < last_cell ? cell : last_cell;
    const float4 fraction = point - convert_float4(cell);
    const float r = fraction.x, g = fraction.y, b = fraction.z;

    const int step_r = size > 1, step_g = step_r * size, step_b = step_g * size, step_all = step_r + step_g + step_b;
    const float high = greater(r, g), low = lesser(r, g);
    const int step_high = r > g ? step_r : step_g, step_low = step_r + step_g - step_high;
    const float most = greater(high, b), middle = limit(b, low, high), least = lesser(low, b);
    const int first_step = b > high ? step_b : step_high, last_step = b > low ? step_low : step_b;

    const int corner = cell.x + cell.y * step_g + cell.z * step_b;
    return (Tetrahedron){{corner, corner + first_step, corner + step_all - last_step, corner + step_all},
                         {1 - most, most - middle, middle - least, least}};
}

INLINE float3 interpolate(TEXTURE_PARAMETER(lut), Tetrahedron t) {
    const float4 sum = read_floats(lut, t.nodes[0]) * t.weights[0] + read_floats(lut, t.nodes[1]) * t.weights[1] +
                       read_floats(lut, t.nodes[2]) * t.weights[2] + read_floats(lut, t.nodes[3]) * t.weights[3];
    return sum.xyz;
}

INLINE float3 look_up(TEXTURE_PARAMETER(lut), float3 rgb) {
    return interpolate(FORWARD(lut), tetrahedron_around(rgb, lut.width));
}

// The colour that a node of a cube of that size stands for.
INLINE float3 color_of_node(int3 node, int size) {
    return (float3)(node.x, node.y, node.z) / (float)(size > 1 ? size - 1 : 1);
}

// Exactly `graded` at full impact, even where `rgb` is not finite.
INLINE float3 with_impact(float3 rgb, float3 graded, float impact) {
    return impact == 1 ? graded : lerp(rgb, graded, impact);
}
