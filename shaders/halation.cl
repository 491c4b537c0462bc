// Halation: light that passes the emulsion, comes back from the film base and exposes the red layer, and less so the
// green one above it, around the place where it went in.

// A colour's brightness to the film base. Red gets deepest into the film, and counts more than it does for the eye.
INLINE float base_level(float3 rgb) {
    const float3 light = glowing(rgb);
    return 0.45f * light.x + 0.45f * light.y + 0.1f * light.z;
}

// How strongly a level halates: 0 up to the source limiter, 1 for white, and little more above that.
INLINE float halation_strength(float level, float limiter) {
    const float within = lesser(level, 1), beyond = level - within;
    return within * within * within * smooth_step(limiter, 0.5f + 0.5f * limiter, level) + beyond / (2 + 2 * beyond);
}

// The mask stays this small, where the blur's transform is nearly straight. The steep part would lift the cut-off ends
// of the Gaussian into view as a square.
#define MASK_SCALE 0.125f

// The strength of the sources. The host widens it with a square window; starting from a small cross makes that an
// octagon, which the blur then rounds.
kernel void kernel_halation_mask(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, limiter)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const int2 across = (int2)(3, 0), up = (int2)(0, 3);
#define LEVEL_AT(position) base_level(read_matching(source, destination, nearest_inside(destination, position)).xyz)
    const float level =
        greater(greater(LEVEL_AT(p - across), LEVEL_AT(p + across)), greater(LEVEL_AT(p - up), LEVEL_AT(p + up)));
#undef LEVEL_AT
    write(destination, p, (float4)(MASK_SCALE * halation_strength(level, limiter)));
}

// The sources for the red and the green layer. They are blurred as cubes, which lets a highlight prevail over the soft
// slope around it and gives its halo a long tail.
kernel void kernel_halation_contrast(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, limiter)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float strength = halation_strength(base_level(read_matching(source, destination, p).xyz), limiter);
    write(destination, p, (float4)((float2)(strength * strength * strength), 0, 0));
}

// The halo's red, from the strength that has spread to a pixel and that of the strongest source nearby. Global
// diffusion lifts the faint outskirts.
INLINE float halo_red(float spread, float nearby, float global_diffusion) {
    const float square = spread * lerp(spread, nearby, 0.7f);
    return square / (sqrt(square) + 0.2f - 0.1f * global_diffusion);
}

// Green as a share of red: the better it keeps up with red, the yellower. A dim yellow would look olive.
INLINE float halo_yellowness(float2 spread, float own, float red) {
    const float share = limit((spread.y - own) / (spread.x - own), 0, 1);
    return 0.1f + share * share * 0.6f * lesser(red, 0.9f);
}

// How much of a halo shows on a ground: most on black, none well above the background gain's level.
INLINE float ground_openness(float level, float background_gain) {
    return (0.6f + 0.5f * background_gain) * smooth_step(0, 1.3f, 1.35f - level / background_gain);
}

// `attenuation` falls from 1 as the amplification rises.
kernel void kernel_halation_layer(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, ground), TEXTURE(3, cubes),
                                  TEXTURE(4, mask), VALUE(5, flag, mask_view), VALUE(6, float, opacity),
                                  VALUE(8, float, limiter), VALUE(9, float, background_gain),
                                  VALUE(10, float, global_diffusion), VALUE(11, float, attenuation),
                                  VALUE(12, float, blue_compensation)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p), cube = read_matching(cubes, destination, p);
    const float level = base_level(color.xyz), own = halation_strength(level, limiter);

    // A halo shows only where more arrives than the pixel has itself, which leaves even areas their colour. The margin
    // covers noise and rounding.
    const float least = 1.03f * own + 0.02f;
    float3 rise = 0;
    if (cube.x > least * least * least) {
        const float2 spread = power4(cube, 1 / 3.0f).xy;
        const float red = halo_red(spread.x, read_matching(mask, destination, p).x / MASK_SCALE, global_diffusion);
        float3 tint = (float3)(1, halo_yellowness(spread, own, red), 0);
        if (blue_compensation > 0) {
            // Red on blue is purple. More red, and green with it, makes that warm again.
            const float3 behind = glowing(read_matching(ground, destination, p).xyz);
            tint += blue_compensation * limit(2 * (behind.z - behind.x), 0, 1) * (float3)(0.7f, 0.6f, 0);
        }
        const float excess = 1 - least / spread.x, contrast = excess * excess / (excess * excess + 0.12f);
        const float shown = contrast * ground_openness(level, background_gain);
        rise = opacity * (1.5f - 0.6f * attenuation) * shown * red * tint;
    }
    write(destination, p, with_rise(color, rise, mask_view));
}
