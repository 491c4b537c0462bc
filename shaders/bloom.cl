// Bloom: the light of the highlights, scattered at three widths. From the threshold on the textures hold light, taken
// as the square of the coded value: close to the working space's gamma, and far cheaper.

// For each texel, in all its channels.
INLINE float16 quad_peak(float16 colors) {
    return greater16(quad_red(colors), greater16(quad_green(colors), quad_blue(colors)));
}
INLINE float16 quad_alpha(float16 colors) { return in_each_channel(colors.s37bf); }

// The picture for the edge detector, whose blur would turn one extreme pixel into a square of edges. At half the
// contrast no edge saturates the detector, so that a finer setting always finds it stronger.
kernel void kernel_glowEdgesSource(TEXTURE(0, source), TEXTURE(1, destination)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 colors = glowing(read_matching_quad(FORWARD(source), destination, p));
    write_quad(FORWARD(destination), p, 0.5f * limit16(colors, 0, 1));
}

// The light of the highlights in their own colour, and in alpha how much each pixel counts as one. The falloff holds
// back those that are little above the threshold.
kernel void kernel_glowUpperThreshold(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, threshold),
                                      VALUE(3, float, falloff)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 colors = glowing(read_matching_quad(FORWARD(source), destination, p));
    // By luma alone a coloured lamp would never count.
    const float16 level = 0.4f * quad_luma(colors) + 0.6f * quad_peak(colors);
    const float16 height = smooth_step16(threshold, threshold + 0.42f, level);
    const float16 weight = height / (1 + 16 * falloff * falloff * (1 - height));
    write_quad(FORWARD(destination), p, with_alpha_of(weight * colors * colors, weight));
}

// Keeps the light. Reversed, alpha comes to say where the highlights are not.
kernel void kernel_glowReveresedEdges(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, flag, reversed)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 light = read_matching_quad(FORWARD(source), destination, p);
    write_quad(FORWARD(destination), p, reversed ? with_alpha_of(light, 1 - light) : light);
}

// Favours faint light, since a small lamp that the camera clipped was far brighter than its pixels say. Alpha hands
// the brightness on to the next pass.
kernel void kernel_glowBrightness(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, brightness)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 light = read_matching_quad(FORWARD(source), destination, p);
    const float16 gain = 0.7f + 5 / (1 + 5 * quad_peak(light));
    write_quad(FORWARD(destination), p, with_alpha_of(brightness * gain * light, brightness));
}

// `surroundings` is the widely blurred result of kernel_glowReveresedEdges. Where much of them is bright the glow is
// held back, or a sky would swallow whatever stands against it; a faint veil of their light takes its place.
kernel void kernel_glowBlendInverseMask(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, surroundings)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 glow = read_matching_quad(FORWARD(source), destination, p);
    const float16 around = read_matching_quad(FORWARD(surroundings), destination, p), dark = quad_alpha(around);
    const float16 kept = 0.15f + 0.85f * dark * dark * dark;
    write_quad(FORWARD(destination), p, kept * glow + 0.04f * quad_alpha(glow) * around);
}

// Takes the glow off strong edges.
kernel void kernel_glowMaskBlender(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, edges)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 edge = read_matching_quad(FORWARD(edges), destination, p);
    const float16 kept = 1 - limit16(2.5f * edge * edge, 0, 1);
    write_quad(FORWARD(destination), p, kept * read_matching_quad(FORWARD(source), destination, p));
}

// How far `light` raises coded values: sqrt(ground^2 + light) - ground, in a form that gives exactly 0 for no light.
// Film has a fog level, without which the faintest veil would show on black.
INLINE float16 rise_by_light(float16 colors, float16 light) {
    const float16 ground = limit16(colors, 0, LARGEST_HALF) + 0.1f;
    return light / (sqrt(ground * ground + light) + ground);
}

kernel void kernel_glowBlender(TEXTURE(0, soft_glow), TEXTURE(1, destination), TEXTURE(2, source), TEXTURE(3, glow),
                               VALUE(4, flag, mask_view), VALUE(5, float, save_lights), VALUE(6, float, impact),
                               VALUE(7, float, saturation)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 colors = read_matching_quad(FORWARD(source), destination, p);
    const float16 both = 1.15f * read_matching_quad(FORWARD(soft_glow), destination, p) +
                         0.12f * read_matching_quad(FORWARD(glow), destination, p);
    const float16 grey = quad_luma(both), light = limit16(lerp(grey, both, saturation), 0, LARGEST_HALF);

    // Like a screen blend, this only ever fills a part of the room that is left below white.
    const float16 shown = limit16(colors, 0, 1), spared = light / (1 + light) * (1 - shown * shown);
    const float16 rise = impact * rise_by_light(colors, lerp(light, spared, save_lights));
    write_quad(FORWARD(destination), p, with_rise(colors, rise, mask_view));
}
