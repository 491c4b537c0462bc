// The adjustments that work on each pixel by itself. A gain in linear light is a gain of the coded values too, so none
// of them has to decode.

#define read_color(source, destination, p) with_headroom(read_matching(source, destination, p))

INLINE float4 times_gain(float4 color, float3 gain) { return color * (float4)(gain, 1); }

// By how many stops a grey gets brighter when its channels change by these.
INLINE float stops_of_grey(float3 stops) { return binary_log(luma(binary_exp3(stops))); }

kernel void kernel_vorlane_camera_exposure_comp(TEXTURE(0, source), TEXTURE(1, destination),
                                                VALUE(2, float, compensation)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    write(destination, p, times_gain(read_color(source, destination, p), gain_of_stops(4 * compensation)));
}

kernel void kernel_white_balance(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, temperature),
                                 VALUE(3, float, tint)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float3 stops = (float3)(temperature, -tint, -temperature);
    write(destination, p, times_gain(read_color(source, destination, p), gain_of_stops3(stops - stops_of_grey(stops))));
}

// At ratio 0 the vignette has the shape of the frame; at 1 it is twice as wide for its height.
kernel void kernel_vignette(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float2, centre),
                            VALUE(3, float, start), VALUE(4, float, end), VALUE(5, float, exposure),
                            VALUE(6, float, ratio), VALUE(7, float, opacity)) {
    // A thread takes four pixels of a row, since four gains take no longer than one.
    const int2 first = thread_position() * (int2)(4, 1);
    if (outside(destination, first)) return;
    const float4 x = (first.x + (float4)(0.5f, 1.5f, 2.5f, 3.5f)) * (1.0f / destination.width) - centre.x;
    const float y = (first.y + 0.5f) / destination.height - centre.y;
    const float4 distance = sqrt(x * x * binary_exp(1 - ratio) + y * y * binary_exp(1 + ratio));
    // A wide feather starts below 0, which would darken the centre as well.
    float4 gains = lerp(1, gain_of_stops4(exposure * smooth_step4(greater(start, 0), end, distance)), opacity);
#pragma unroll
    for (int i = 0; i < 4; ++i, gains = gains.yzwx) {
        const int2 p = first + (int2)(i, 0);
        if (p.x < destination.width) write(destination, p, times_gain(read_color(source, destination, p), gains.x));
    }
}

enum { EXPAND_NORMAL, EXPAND_LUMA };

INLINE float3 expanded(float3 rgb, float black, float white) {
    if (white == black) return rgb > black ? (float3)1 : (float3)0;
    return (rgb - black) * (1 / (white - black));
}

kernel void kernel_film_expand(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, black),
                               VALUE(3, float, white), VALUE(4, float, impact), VALUE(5, int, mode)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_color(source, destination, p);
    const float3 level = mode == EXPAND_LUMA ? (float3)luma(color.xyz) : color.xyz;
    const float3 moved = level * (1 - impact) + expanded(level, black, white) * impact;
    write(destination, p, (float4)(color.xyz - level + moved, color.w));
}

enum { COLOR_HEAD_NORMAL, COLOR_HEAD_KEEP_LUMA = 2 };

// A filter holds its complement back from the paper, which then forms less of the filter's own dye.
kernel void kernel_color_head(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, yellow),
                              VALUE(3, float, magenta), VALUE(4, float, cyan), VALUE(5, float, stops_per_unit),
                              VALUE(6, float, preserve_exposure), VALUE(7, float, opacity), VALUE(8, int, mode)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float3 stops = (float3)(cyan, magenta, yellow) * stops_per_unit;
    float3 gain = gain_of_stops3(stops - preserve_exposure * stops_of_grey(stops));
    const float4 color = read_color(source, destination, p);
    if (mode == COLOR_HEAD_KEEP_LUMA) {
        // Without their signs the channels cannot cancel, so the correction stays as small as the filters.
        const float3 weights = absolute3(color.xyz) + 1e-12f;
        gain *= luma(weights) / luma(weights * gain);
    }
    write(destination, p, times_gain(color, lerp(1, gain, opacity)));
}

// Index 2 is always 0 and is not read.
kernel void kernel_film_saturation(TEXTURE(0, source), TEXTURE(1, destination), VALUE(3, float, saturation)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_color(source, destination, p);
    write(destination, p, (float4)(color.xyz * saturation + luma(color.xyz) * (1 - saturation), color.w));
}

// At either end the other picture is not read, so that not even a NaN gets through.
kernel void kernel_vorlane_output_blend(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, input),
                                        VALUE(3, float, opacity)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    float4 color = 0;
    if (opacity != 1) color += read_matching(input, destination, p) * (1 - opacity);
    if (opacity != 0) color += read_matching(source, destination, p) * opacity;
    write(destination, p, color);
}
