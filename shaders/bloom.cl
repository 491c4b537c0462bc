// Bloom: the light of the highlights, scattered at three widths. From the threshold on, the textures hold light,
// taken as the square of the coded value: close to the working space's gamma, and far cheaper.

// The light of the highlights in their own colour. The falloff holds back those just above the threshold.
kernel void kernel_glowUpperThreshold(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, threshold),
                                      VALUE(3, float, falloff)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float3 rgb = glowing(read_matching(source, destination, p).xyz);
    // By luma alone a coloured lamp would never count as a highlight.
    const float level = lerp(luma(rgb), greatest_channel(rgb), 0.6f);
    const float height = smooth_step(threshold, threshold + 0.42f, level);
    const float weight = height / (1 + 16 * falloff * falloff * (1 - height));
    write(destination, p, (float4)(weight * rgb * rgb, weight));
}

// Keeps the light, and puts into alpha where the highlights are or, reversed, where they are not.
kernel void kernel_glowReveresedEdges(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, flag, reversed)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 light = read_matching(source, destination, p);
    write(destination, p, (float4)(light.xyz, reversed ? 1 - light.w : light.w));
}

// Favours faint light, since a small lamp that the camera clipped was far brighter than its pixels say. Alpha hands
// the gain on to the next pass.
kernel void kernel_glowBrightness(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, brightness)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float3 light = read_matching(source, destination, p).xyz;
    const float gain = 0.7f + 5 / (1 + 5 * greatest_channel(light));
    write(destination, p, (float4)(brightness * gain * light, brightness));
}

// `surroundings` is the widely blurred result of kernel_glowReveresedEdges. Where much of them is bright the glow is
// held back, or a sky would swallow whatever stands against it; a faint veil of their light takes its place.
kernel void kernel_glowBlendInverseMask(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, surroundings)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 glow = read_matching(source, destination, p), around = read_matching(surroundings, destination, p);
    const float kept = 0.15f + 0.85f * around.w * around.w * around.w;
    write(destination, p, (float4)(kept * glow.xyz + 0.04f * glow.w * around.xyz, 0));
}

kernel void kernel_glowMaskBlender(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, edges)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float edge = limit(read_matching(edges, destination, p).x, 0, 1);
    write(destination, p, read_matching(source, destination, p) * (1 - 0.6f * edge));
}

// How far `light` raises a coded value: sqrt(ground^2 + light) - ground, in a form that gives exactly 0 for no light.
// Film has a fog level, without which the faintest veil would show on black.
INLINE float3 rise_by_light(float3 rgb, float3 light) {
    const float3 ground = limit3(rgb, 0, LARGEST_HALF) + 0.1f;
    return light / (sqrt(ground * ground + light) + ground);
}

kernel void kernel_glowBlender(TEXTURE(0, soft_glow), TEXTURE(1, destination), TEXTURE(2, source), TEXTURE(3, glow),
                               VALUE(4, flag, mask_view), VALUE(5, float, save_lights), VALUE(6, float, impact),
                               VALUE(7, float, saturation)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p);
    const float4 both = 1.15f * read_matching(soft_glow, destination, p) + 0.12f * read_matching(glow, destination, p);
    const float grey = luma(both.xyz);
    const float3 light = limit3(lerp(grey, both.xyz, saturation), 0, LARGEST_HALF);
    // Like a screen blend, this only ever fills a part of the room that is left below white.
    const float3 ground = limit3(color.xyz, 0, 1);
    const float3 spared = light / (1 + light) * (1 - ground * ground);
    const float3 rise = impact * rise_by_light(color.xyz, lerp(light, spared, save_lights));
    write(destination, p, with_rise(color, rise, mask_view));
}
