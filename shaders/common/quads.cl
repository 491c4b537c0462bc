// A quad is four neighbouring texels of a row in one float16, which fills a CPU's widest registers. In a function that
// works on quads each thread does one, and the threads that are left over leave at once.

#define QUAD_CHANNELS ((int16)(0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3))

// Of the first texel of this thread's quad.
INLINE int2 quad_position(void) { return thread_position() * (int2)(4, 1); }
INLINE bool quad_outside(Shape t, int2 position) { return span_outside(t, position, 4); }

// One colour in all four texels; one value for each texel in all its channels.
INLINE float16 in_each_texel(float4 color) { return (float16)(color, color, color, color); }
INLINE float16 in_each_channel(float4 values) { return (float16)(values.xxxx, values.yyyy, values.zzzz, values.wwww); }

INLINE float16 quad_centres(int column) { return column + in_each_channel((float4)(0.5f, 1.5f, 2.5f, 3.5f)); }

// One channel of each texel, or its luma, in all its channels.
INLINE float16 quad_red(float16 colors) { return colors.s000044448888cccc; }
INLINE float16 quad_green(float16 colors) { return colors.s111155559999dddd; }
INLINE float16 quad_blue(float16 colors) { return colors.s22226666aaaaeeee; }
INLINE float16 quad_luma(float16 colors) { return LUMA_OF(quad_red(colors), quad_green(colors), quad_blue(colors)); }

// The colours of one quad with the alphas of another.
INLINE float16 with_alpha_of(float16 colors, float16 other) { return QUAD_CHANNELS == 3 ? other : colors; }

// Whether `count` columns from `first` on can be taken with load_quad and store_quad.
INLINE bool has_columns(Shape t, int first, int count) {
    return holds_floats(t) && first >= 0 && first + count <= t.width;
}

INLINE int row_start(Shape t, int row) { return limit_int(row, 0, t.height - 1) * t.width; }

OUTLINE float16 gather_quad(TEXTURE_PARAMETER(t), int x, int y) {
    return (float16)(read_clamped(t, (int2)(x, y)), read_clamped(t, (int2)(x + 1, y)),
                     read_clamped(t, (int2)(x + 2, y)), read_clamped(t, (int2)(x + 3, y)));
}

OUTLINE void scatter_quad(TEXTURE_PARAMETER(t), int x, int y, float16 colors) {
    for (const int end = limit_int(x + 4, 0, t.width); x < end; ++x) {
        write(t, (int2)(x, y), colors.s0123);
        colors = colors.s456789abcdef0123;
    }
}

// At any position; beyond an edge, the nearest texels.
INLINE float16 read_quad(TEXTURE_PARAMETER(t), int2 position) {
    if (!has_columns(t, position.x, 4)) return gather_quad(FORWARD(t), position.x, position.y);
    return load_quad(FORWARD(t), row_start(t, position.y) + position.x);
}

// At a position inside the texture. What reaches beyond the row's end is dropped.
INLINE void write_quad(TEXTURE_PARAMETER(t), int2 position, float16 colors) {
    if (has_columns(t, position.x, 4)) {
        store_quad(FORWARD(t), texel_index(t, position), colors);
    } else {
        scatter_quad(FORWARD(t), position.x, position.y, colors);
    }
}

// Linear interpolation between the rows, at any height in texels.
INLINE float16 read_quad_between_rows(TEXTURE_PARAMETER(t), int column, float height) {
    const float y = limit(height - 0.5f, 0, t.height - 1);
    const int row = (int)y;
    const float16 lower = read_quad(FORWARD(t), (int2)(column, row));
    return lerp(lower, read_quad(FORWARD(t), (int2)(column, row + 1)), y - row);
}

OUTLINE float16 sample_quad(TEXTURE_PARAMETER(t), float4 x, float y) {
    return (float16)(sample(t, (float2)(x.s0, y)), sample(t, (float2)(x.s1, y)), sample(t, (float2)(x.s2, y)),
                     sample(t, (float2)(x.s3, y)));
}

// Like read_matching.
INLINE float16 read_matching_quad(TEXTURE_PARAMETER(t), Shape frame, int2 position) {
    if (same_size(t, frame)) return read_quad(FORWARD(t), position);
    const float2 scale = size_of(t) / size_of(frame);
    const float16 centres = quad_centres(position.x) * scale.x;
    const float y = (position.y + 0.5f) * scale.y;
    if (t.width == 2 * frame.width) {
        const float16 left = read_quad_between_rows(FORWARD(t), 2 * position.x, y);
        const float16 right = read_quad_between_rows(FORWARD(t), 2 * position.x + 4, y);
        const float16 even = (float16)(left.s012389ab, right.s012389ab);
        return lerp(even, (float16)(left.s4567cdef, right.s4567cdef), 0.5f);
    }
    if (3 * t.width > 2 * frame.width) {
        return sample_quad(FORWARD(t), centres.s048c, y);
    }
    // Enlarged by a half or more, all four samples lie within one quad of `t`.
    const float16 x = limit16(centres - 0.5f, 0, t.width - 1);
    const int column = (int)x.s0;
    const float16 texels = read_quad_between_rows(FORWARD(t), column, y), along = x - column;
    const float16 a = in_each_texel(texels.s0123), b = in_each_texel(texels.s4567);
    const float16 c = in_each_texel(texels.s89ab), d = in_each_texel(texels.scdef);
    return along < 1 ? lerp(a, b, along) : along < 2 ? lerp(b, c, along - 1) : lerp(c, d, along - 2);
}
