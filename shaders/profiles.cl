// The camera, film and print profiles.

kernel void kernel_vorlane_camera_profile(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, lut)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p);
    write(destination, p, (float4)(look_up(FORWARD(lut), color.xyz), color.w));
}

// Brings a colour into a LUT's range by way of its own grey, which keeps the hue that clipping would shift.
kernel void kernel_vorlane_clut_normalize(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, flag, clip_whites)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p);
    float3 rgb = color.xyz;
    const float least = least_channel(rgb);
    if (least < 0) {
        const float grey = greater(luma(rgb), 0);
        rgb = limit3(lerp((float3)grey, rgb, grey / (grey - least)), 0, MAXFLOAT);
    }
    if (clip_whites) rgb = limit3(rgb, 0, 1);
    write(destination, p, (float4)(rgb, color.w));
}

// What a LUT makes of black and of white.
INLINE float3 black_of(TEXTURE_PARAMETER(lut)) { return read_floats(lut, 0).xyz; }
INLINE float3 white_of(TEXTURE_PARAMETER(lut)) { return read_floats(lut, lut.width * lut.height * lut.depth - 1).xyz; }

// A channel that does not rise from black to white has no range to stretch.
INLINE float3 stretch_to_full_range(float3 rgb, float3 black, float3 white) {
    const float3 range = white - black;
    return range > 1e-3f ? (rgb - black) / range : rgb;
}

kernel void kernel_vorlane_film_profile(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, pulled),
                                        TEXTURE(3, given_normal), TEXTURE(4, pushed), VALUE(5, float, impact),
                                        VALUE(6, float, iso_index), VALUE(7, float, normal_share),
                                        VALUE(8, flag, compress), VALUE(9, float, compression_impact),
                                        VALUE(10, flag, compensate_paper)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    CHOOSE_TEXTURE(normal, is_bound(given_normal), given_normal, pulled);
    CHOOSE_TEXTURE(wanted, iso_index > 0, pushed, pulled);
    CHOOSE_TEXTURE(developed, is_bound(wanted), wanted, normal);

    float4 color = read_matching(source, destination, p);
    if (is_bound(normal)) {
        const bool compresses = compress && greatest_channel(color.xyz) > COMPRESSION_KNEE;
        const float3 exposed = compresses ? compress_highlights(color.xyz, compression_impact) : color.xyz;
        Tetrahedron around = tetrahedron_around(exposed, normal.width);
        float3 graded = interpolate(FORWARD(normal), around);
        if (normal_share < 1) {
            if (developed.width != normal.width) around = tetrahedron_around(exposed, developed.width);
            graded = lerp(graded, interpolate(FORWARD(developed), around), 1 - normal_share);
        }
        if (compensate_paper) {
            const float3 black = lerp(black_of(FORWARD(developed)), black_of(FORWARD(normal)), normal_share);
            const float3 white = lerp(white_of(FORWARD(developed)), white_of(FORWARD(normal)), normal_share);
            graded = stretch_to_full_range(graded, black, white);
        }
        color.xyz = with_impact(color.xyz, graded, impact);
    }
    write(destination, p, color);
}
