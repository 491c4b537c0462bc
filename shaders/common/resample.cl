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

INLINE float catmull_rom(float x) {
    return x < 1 ? (1.5f * x - 2.5f) * x * x + 1 : ((2.5f - 0.5f * x) * x - 4) * x + 2;
}

// Not normalised. The distance is within the filter's reach.
INLINE float filter_weight(int filter, float stretch, float distance) {
    if (filter == FILTER_TRIANGLE) return stretch - distance;
    if (filter == FILTER_CATMULL_ROM) return catmull_rom(distance / stretch);
    return limit(filter_reach(filter, stretch) - distance, 0, stretch < 1 ? stretch : 1);
}

// The filtered colour around `point`, which may lie anywhere.
INLINE float4 filter_around(TEXTURE_PARAMETER(source), float2 point, float2 scale, int filter) {
    const float2 stretch = (float2)(filter_stretch(filter, scale.x), filter_stretch(filter, scale.y));
    const float2 reach = (float2)(filter_reach(filter, stretch.x), filter_reach(filter, stretch.y));
    const float2 centre = limit2(point - 0.5f, -reach, size_of(source) + reach);
    const int first_x = floor_int(centre.x - reach.x) + 1, end_x = -floor_int(-centre.x - reach.x);
    const int first_y = floor_int(centre.y - reach.y) + 1, end_y = -floor_int(-centre.y - reach.y);

    float4 sum = 0;
    float total = 0;
    for (int y = first_y; y < end_y; ++y) {
        const float row_weight = filter_weight(filter, stretch.y, magnitude(y - centre.y));
        for (int x = first_x; x < end_x; ++x) {
            const float weight = row_weight * filter_weight(filter, stretch.x, magnitude(x - centre.x));
            sum += weight * read_clamped(source, (int2)(x, y));
            total += weight;
        }
    }
    return sum / total;
}

// What `source`, scaled to the size of `frame`, has at `position`. Equal sizes read texel for texel.
INLINE float4 read_resampled(TEXTURE_PARAMETER(source), Shape frame, int2 position, int filter) {
    const bool enlarges = source.width <= frame.width && source.height <= frame.height;
    if (same_size(source, frame) || (enlarges && filter == FILTER_TRIANGLE)) {
        return read_matching(source, frame, position);
    }
    const float2 scale = size_of(source) / size_of(frame);
    return filter_around(FORWARD(source), centre_of(position) * scale, scale, filter);
}
