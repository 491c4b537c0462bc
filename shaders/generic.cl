// Copying, scaling and blending.

kernel void kernel_vorlane_pass(TEXTURE(0, source), TEXTURE(1, destination)) {
    const int3 p = thread_position3();
    if (outside3(destination, p)) return;
    if (same_size(source, destination) && source.depth == destination.depth) {
        write3(destination, p, read3(source, p));
        return;
    }
    const float2 point = centre_of(p.xy) * (size_of(source) / size_of(destination));
    const float z = limit((p.z + 0.5f) * source.depth / destination.depth - 0.5f, 0, source.depth - 1);
    const int slice = (int)z;
    float4 color = sample_slice(FORWARD(source), point, slice);
    if (z > slice) color += (sample_slice(FORWARD(source), point, slice + 1) - color) * (z - slice);
    write3(destination, p, color);
}

INLINE void resample(TEXTURE_PARAMETER(source), TEXTURE_PARAMETER(destination), int filter) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    write_quad(FORWARD(destination), p, read_resampled_quad(FORWARD(source), destination, p, filter));
}

kernel void kernel_bilinear(TEXTURE(0, source), TEXTURE(1, destination)) {
    resample(FORWARD(source), FORWARD(destination), FILTER_TRIANGLE);
}

kernel void kernel_bicubic(TEXTURE(0, source), TEXTURE(1, destination)) {
    resample(FORWARD(source), FORWARD(destination), FILTER_CATMULL_ROM);
}

kernel void kernel_box_average(TEXTURE(0, source), TEXTURE(1, destination)) {
    resample(FORWARD(source), FORWARD(destination), FILTER_BOX);
}

// There is one mode, so index 5 is not read. Each channel of the mask weighs its own channel.
kernel void kernel_blend(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, overlay), VALUE(3, flag, has_mask),
                         VALUE(4, float, opacity), VALUE(6, int, interpolation), TEXTURE(7, mask)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    float16 colors = read_matching_quad(FORWARD(source), destination, p);
    if (opacity != 0) {
        float16 weight = opacity;
        if (has_mask) {
            const bool is_uniform = mask.width == 1 && mask.height == 1;
            weight *=
                is_uniform ? in_each_texel(read(mask, (int2)0)) : read_matching_quad(FORWARD(mask), destination, p);
        }
        colors = colors * (1 - weight) + read_resampled_quad(FORWARD(overlay), destination, p, interpolation) * weight;
    }
    write_quad(FORWARD(destination), p, colors);
}
