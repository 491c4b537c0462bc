// Printing onto print stock: the settings are baked into a LUT, which is then laid on the frame.

// The slope at mid grey is 2 to the power of this times the contrast.
#define PRINT_CONTRAST_RANGE 1.5f
// What a colour density of 1 takes from a pure colour.
#define PRINT_DENSITY_STOPS 1.25f

// Half of the S-curve, after Schlick's bias function: from (0, 0) with 1 / slope to (1, 1) with slope. Below 0 it runs
// straight on.
INLINE float3 half_s_curve(float3 t, float slope) { return t / (slope + limit3(t, 0, 1) * (1 - slope)); }

// Black, mid grey and white stay.
INLINE float3 s_curve(float3 rgb, float slope) {
    const float3 shadows = MID_GREY * half_s_curve(rgb / MID_GREY, slope);
    const float3 lights = 1 - (1 - MID_GREY) * half_s_curve((1 - rgb) / (1 - MID_GREY), slope);
    return rgb < MID_GREY ? shadows : lights;
}

// Dyes subtract: the purer a colour, the less light it passes.
INLINE float3 with_color_density(float3 rgb, float density) {
    const float purity = 1 - least_channel(rgb) / greater(greatest_channel(rgb), 1e-6f);
    return rgb * gain_of_stops(-density * PRINT_DENSITY_STOPS * purity * purity);
}

// The densest black still passes 10^-density of the light, and the highlights approach white without reaching it.
INLINE float3 within_print_range(float3 rgb, float density) {
    const float least_light = power(10, -greater(density, 0));
    return from_linear3(lerp(least_light, 1, to_linear3(compress_highlights(rgb, 1))));
}

// There is one exposure model, so index 7 is not read. Alpha holds the slope with which the print goes on outside the
// cube.
kernel void kernel_film_print_lut(TEXTURE(0, identity), TEXTURE(1, lut), VALUE(2, float, exposure),
                                  VALUE(3, flag, film_emulation), VALUE(4, float, contrast),
                                  VALUE(5, float, print_density), VALUE(6, float, color_density)) {
    const int3 p = thread_position3();
    if (outside3(lut, p)) return;
    const float gain = gain_of_stops(exposure), slope = binary_exp(PRINT_CONTRAST_RANGE * contrast);
    const float3 rgb = s_curve(with_color_density(read3(identity, p).xyz, color_density) * gain, slope);
    write3(lut, p, film_emulation ? (float4)(within_print_range(rgb, print_density), 0) : (float4)(rgb, gain / slope));
}

// What the LUT's edges cut off is put back. Otherwise the slightest film breath would clip the highlights, and release
// them each time that it passes through zero.
kernel void kernel_film_print(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, lut), VALUE(3, float, strength)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p);
    const float3 rgb = with_headroom(color).xyz;
    const float3 cut_off = (rgb - limit3(rgb, 0, 1)) * read_floats(lut, 0).w;
    write(destination, p,
          (float4)(rgb * (1 - strength) + (look_up(FORWARD(lut), color.xyz) + cut_off) * strength, color.w));
}
