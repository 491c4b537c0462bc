// Reading a texture at another size. The filters are numbered like ResampleKernel::Mode.
enum { FILTER_TRIANGLE, FILTER_CATMULL_ROM, FILTER_BOX };

// When shrinking, a filter is stretched over the footprint of the new texel, so that nothing falls between its taps.
// The wide cubic is stretched only so far, which bounds the work of one thread.
#define MOST_CUBIC_STRETCH 8.0f

// `scale` is the number of source texels to one new texel.
INLINE float filter_stretch(int filter, float scale) {
    if (filter == FILTER_BOX) return scale;
    return limit(scale, 1, filter == FILTER_CATMULL_ROM ? MOST_CUBIC_STRETCH : MAXFLOAT);
}

// The distance from which on a texel's centre has no weight.
INLINE float filter_reach(int filter, float stretch) {
    return filter == FILTER_BOX ? 0.5f * stretch + 0.5f : filter == FILTER_CATMULL_ROM ? 2 * stretch : stretch;
}

// Not normalised, and 0 beyond the filter's reach.
#define DEFINE_FILTER_WEIGHT(n)                                                                         \
    INLINE float##n filter_weight##n(int filter, float stretch, float##n offset) {                      \
        const float##n distance = absolute##n(offset), left = filter_reach(filter, stretch) - distance; \
        if (filter == FILTER_TRIANGLE) return left > 0 ? left : 0;                                      \
        if (filter == FILTER_BOX) return limit##n(left, 0, lesser(stretch, 1));                         \
        const float##n x = distance * (1 / stretch);                                                    \
        return x < 1 ? (1.5f * x - 2.5f) * x * x + 1 : x < 2 ? ((2.5f - 0.5f * x) * x - 4) * x + 2 : 0; \
    }
DEFINE_FILTER_WEIGHT()
DEFINE_FILTER_WEIGHT(16)

// The texels that have weight around centres from `low` to `high`: the first, and the one after the last.
INLINE int2 filter_span(int filter, float stretch, float low, float high) {
    const float reach = filter_reach(filter, stretch);
    return (int2)(floor_int(low - reach) + 1, -floor_int(-high - reach));
}

// What `source`, scaled to the size of `frame`, has in the quad at `position`. Equal sizes read texel for texel.
INLINE float16 read_resampled_quad(TEXTURE_PARAMETER(source), Shape frame, int2 position, int filter) {
    const bool enlarges = source.width <= frame.width && source.height <= frame.height;
    if (same_size(source, frame) || (enlarges && filter == FILTER_TRIANGLE)) {
        return read_matching_quad(FORWARD(source), frame, position);
    }
    const float2 scale = size_of(source) / size_of(frame);
    const float2 stretch = (float2)(filter_stretch(filter, scale.x), filter_stretch(filter, scale.y));
    const float16 x = quad_centres(position.x) * scale.x - 0.5f;
    const float y = (position.y + 0.5f) * scale.y - 0.5f;
    const int2 columns = filter_span(filter, stretch.x, x.s0, x.sf), rows = filter_span(filter, stretch.y, y, y);

    // Four columns at a time are filtered down the rows, then shared out among the four new texels.
    float16 sum = 0, total = 0;
    float rows_total = 0;
    for (int column = columns.x; column < columns.y; column += 4) {
        float16 filtered = 0;
        rows_total = 0;
        for (int row = rows.x; row < rows.y; ++row) {
            const float weight = filter_weight(filter, stretch.y, row - y);
            filtered += weight * read_quad(FORWARD(source), (int2)(column, row));
            rows_total += weight;
        }
        const float4 texels[4] = {filtered.s0123, filtered.s4567, filtered.s89ab, filtered.scdef};
#pragma unroll
        for (int i = 0; i < 4; ++i) {
            const float16 weight = filter_weight16(filter, stretch.x, (column + i) - x);
            sum = weight != 0 ? sum + weight * in_each_texel(texels[i]) : sum;  // 0 x NaN would spread it.
            total += weight;
        }
    }
    return sum / (total * rows_total);
}
