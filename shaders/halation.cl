// Halation: light that passes the emulsion, comes back from the film base and exposes the red layer, and less so the
// green one above it, around the place where it went in. A float4 here holds one number for each texel of a quad.

// The colours' brightness to the film base. Red gets deepest into the film, and counts more than it does for the eye.
INLINE float4 base_level(float16 colors) {
    const float16 light = glowing(colors);
    return 0.45f * light.s048c + 0.45f * light.s159d + 0.1f * light.s26ae;
}

// How strongly a level halates: 0 up to the source limiter, 1 for white, and little more above that. The
// curve is flat at white, so that a halo shrinks little when scaling the frame softens an edge.
INLINE float4 halation_strength(float4 level, float limiter) {
    const float4 within = limit4(level, 0, 1), beyond = level - within, square = within * within;
    const float4 curve = square * square * within * (6 - 5 * within);
    return curve * smooth_step4(limiter, 0.5f + 0.5f * limiter, level) + beyond / (2 + 2 * beyond);
}

// The mask stays this small, where the blur's transform is nearly straight. The steep part would lift the cut-off ends
// of the Gaussian into view as a square.
#define MASK_SCALE 0.125f

// The strength of the sources. The host widens it with a square window; starting from a small cross makes that an
// octagon, which the blur then rounds.
kernel void kernel_halation_mask(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, limiter)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const int2 arms[] = {(int2)(-3, 0), (int2)(3, 0), (int2)(0, -3), (int2)(0, 3)};
    float4 highest = 0;
#pragma unroll
    for (int i = 0; i < 4; ++i) {
        const float4 level = base_level(read_matching_quad(FORWARD(source), destination, p + arms[i]));
        highest = level > highest ? level : highest;
    }
    write_quad(FORWARD(destination), p, in_each_channel(MASK_SCALE * halation_strength(highest, limiter)));
}

// The sources for the red and the green layer. They are blurred as cubes, which lets a highlight prevail over the soft
// slope around it and gives its halo a long tail.
kernel void kernel_halation_contrast(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, limiter)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float4 strength = halation_strength(base_level(read_matching_quad(FORWARD(source), destination, p)), limiter);
    write_quad(FORWARD(destination), p, in_each_channel(strength * strength * strength));
}

// The halo's red, from the strength that has spread to a pixel and that of the strongest source nearby. Global
// diffusion lifts the faint outskirts.
INLINE float4 halo_red(float4 spread, float4 nearby, float global_diffusion) {
    const float4 square = spread * lerp(spread, limit4(nearby, 0, 2), 0.7f);
    return square / (sqrt(square) + 0.2f - 0.1f * global_diffusion);
}

// Rises gently from 0, where the pixel has as much as has spread to it, so that soft shading gets no contours.
INLINE float4 halo_contrast(float4 spread, float4 own) {
    const float4 excess = limit4(1 - own / spread, 0, 1);
    return excess * excess / (excess * excess + 0.12f);
}

// How much of a halo shows on a ground: most on black, none well above the background gain's level.
INLINE float4 ground_openness(float4 level, float background_gain) {
    return (0.6f + 0.5f * background_gain) * smooth_step4(0, 1.3f, 1.35f - level / background_gain);
}

// Green as a share of red: the better it has kept up with red, the yellower. A dim yellow would look olive.
INLINE float4 halo_yellowness(float16 spread, float4 own, float4 red) {
    const float4 share = limit4((spread.s159d - own) / (spread.s048c - own), 0, 1);
    return 0.08f + 0.7f * share * limit4(red, 0, 0.8f);
}

// Red on blue is purple. More red, and green with it, makes that warm again.
INLINE float16 warmth_over(float16 ground) {
    const float16 light = glowing(ground);
    return in_each_channel(limit4(2 * (light.s26ae - light.s048c), 0, 1)) * in_each_texel((float4)(0.6f, 0.5f, 0, 0));
}

// `attenuation` falls from 1 as the amplification rises.
kernel void kernel_halation_layer(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, ground), TEXTURE(3, cubes),
                                  TEXTURE(4, mask), VALUE(5, flag, mask_view), VALUE(6, float, opacity),
                                  VALUE(9, float, background_gain), VALUE(10, float, global_diffusion),
                                  VALUE(11, float, attenuation), VALUE(12, float, blue_compensation)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 colors = read_matching_quad(FORWARD(source), destination, p);
    const float16 cube = read_matching_quad(FORWARD(cubes), destination, p);

    // A halo shows only where more arrives than the pixel has itself, which leaves even areas their colour. The margin
    // covers noise and rounding. The limiter stays out of it, or dropping a source would make room for more halo.
    const float4 level = base_level(colors), own = 1.03f * halation_strength(level, 0) + 0.02f;
    const int4 is_lit = cube.s048c > own * own * own;
    float16 rise = 0;
    if (is_lit.x | is_lit.y | is_lit.z | is_lit.w) {
        const float16 spread = power16(cube, 1 / 3.0f);
        const float4 nearby = read_matching_quad(FORWARD(mask), destination, p).s048c / MASK_SCALE;
        const float4 red = halo_red(spread.s048c, nearby, global_diffusion) * halo_contrast(spread.s048c, own) *
                           ground_openness(level, background_gain);
        float16 tint = in_each_texel((float4)(1, 0, 0, 0));
        tint.s159d = halo_yellowness(spread, own, red);
        if (blue_compensation > 0) {
            tint += blue_compensation * warmth_over(read_matching_quad(FORWARD(ground), destination, p));
        }
        rise = opacity * (1.5f - 0.6f * attenuation) * in_each_channel(red) * tint;
    }
    write_quad(FORWARD(destination), p, with_rise(colors, rise, mask_view));
}
