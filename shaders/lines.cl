// Filters along the rows or the columns of a texture.

kernel void kernel_convolve2_line(TEXTURE(0, source), TEXTURE(1, destination), BUFFER(2, const float, weights),
                                  BUFFER(3, const float, offsets), VALUE(4, int, taps), VALUE(5, float2, direction)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float2 scale = size_of(source) / size_of(destination), centre = centre_of(p) * scale;
    float4 sum = 0;
    for (int i = 0; i < taps; ++i) {
        const float2 offset = offsets[i] * direction * scale;
        sum += weights[i] * (sample(source, centre + offset) + sample(source, centre - offset));
    }
    write(destination, p, sum);
}

INLINE void morph(TEXTURE_PARAMETER(source), TEXTURE_PARAMETER(destination), int size, int2 direction, bool dilates) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    float4 best = read_matching(source, destination, p);
    for (int i = -size; i <= size; ++i) {
        const float4 color = read_matching(source, destination, nearest_inside(destination, p + i * direction));
        best = (dilates ? color > best : color < best) ? color : best;
    }
    write(destination, p, best);
}

kernel void kernel_dilate(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, int, size), VALUE(3, int2, direction)) {
    morph(FORWARD(source), FORWARD(destination), size, direction, true);
}

kernel void kernel_erode(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, int, size), VALUE(3, int2, direction)) {
    morph(FORWARD(source), FORWARD(destination), size, direction, false);
}

kernel void kernel_saturation_average(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, int, size),
                                      VALUE(3, int2, direction)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    float4 sum = 0;
    for (int i = -size; i <= size; ++i) {
        sum += read_matching(source, destination, nearest_inside(destination, p + i * direction));
    }
    const float3 mean = sum.xyz / (2 * size + 1);
    const float4 own = read_matching(source, destination, p);
    write(destination, p, (float4)(mean + (luma(own.xyz) - luma(mean)), own.w));
}

kernel void kernel_derivative_edges(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, edge_width),
                                    VALUE(3, float, edge_strength)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float2 centre = centre_of(p), x = (float2)(edge_width / 2, 0), y = x.yx;
    const float across = luma((sample(source, centre + x) - sample(source, centre - x)).xyz);
    const float along = luma((sample(source, centre + y) - sample(source, centre - y)).xyz);
    write(destination, p, (float4)limit(sqrt(across * across + along * along) * edge_strength, 0, 1));
}
