// The movement of the frame in the gate.

// The weights of the texels at -1, 0, 1 and 2 for a point that lies `t` past texel 0.
INLINE float4 cubic_weights(float t) {
    const float s = 1 - t;
    return (float4)(-0.5f * t * s * s, (1.5f * t - 2.5f) * t * t + 1, (1.5f * s - 2.5f) * s * s + 1, -0.5f * s * t * t);
}

INLINE float4 weigh_row(TEXTURE_PARAMETER(source), int4 columns, int row, float4 weights) {
    const int y = limit_int(row, 0, source.height - 1);
    return read(source, (int2)(columns.x, y)) * weights.x + read(source, (int2)(columns.y, y)) * weights.y +
           read(source, (int2)(columns.z, y)) * weights.z + read(source, (int2)(columns.w, y)) * weights.w;
}

// Catmull-Rom interpolation at any point.
INLINE float4 sample_cubic(TEXTURE_PARAMETER(source), float2 point) {
    point = limit2(point - 0.5f, -1, size_of(source));
    const int x = floor_int(point.x), y = floor_int(point.y);
    int4 columns = x + (int4)(-1, 0, 1, 2);
    columns = columns > 0 ? columns : 0;
    columns = columns < source.width - 1 ? columns : source.width - 1;
    // The cubic overshoots; at half scale its sums cannot overflow.
    const float4 across = 0.5f * cubic_weights(point.x - x), up = cubic_weights(point.y - y);
    return 2 * with_headroom(weigh_row(FORWARD(source), columns, y - 1, across) * up.x +
                             weigh_row(FORWARD(source), columns, y, across) * up.y +
                             weigh_row(FORWARD(source), columns, y + 1, across) * up.z +
                             weigh_row(FORWARD(source), columns, y + 2, across) * up.w);
}

// Cosine and sine, by a series for a sixteenth of the angle that is then doubled four times. Unlike the built-ins, this
// is worked out once for a whole threadgroup.
INLINE float2 direction_of(float angle) {
    const float a = angle / 16, a2 = a * a;
    float2 d = (float2)(1 - a2 / 2 * (1 - a2 / 12), a * (1 - a2 / 6 * (1 - a2 / 20)));
#pragma unroll
    for (int i = 0; i < 4; ++i) d = (float2)(1 - 2 * d.y * d.y, 2 * d.x * d.y);
    return d;
}

// The source is never the destination, and has its size.
kernel void kernel_gate_weave(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, scale),
                              VALUE(3, float, translate_x), VALUE(4, float, translate_y), VALUE(5, float, angle)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float2 size = size_of(destination), offset = centre_of(p) - size / 2, turn = scale * direction_of(angle);
    const float2 turned = offset.x * turn + offset.y * (float2)(-turn.y, turn.x);
    write(destination, p, sample_cubic(FORWARD(source), size * (0.5f + (float2)(translate_x, translate_y)) + turned));
}
