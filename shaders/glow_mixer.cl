// What the halation added to `rgb`. Its result lies in 16 bits; a difference that rounding explains is no light, and
// must not cost a 32-bit frame its precision.
INLINE float3 halation_rise(float3 rgb, float3 result) {
    const float3 stored = limit3(rgb, -LARGEST_HALF, LARGEST_HALF), rise = result - stored;
    return rise > 0x1p-11f * absolute3(stored) + 0x1p-25f ? rise : 0;
}

// `bloom` is that effect's mask view, `halation` its finished picture. Only those that are enabled may be read.
kernel void kernel_halation_bloom_mixer(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, bloom),
                                        TEXTURE(3, halation), VALUE(4, flag, has_bloom), VALUE(5, flag, has_halation),
                                        VALUE(6, flag, bloom_mask_view), VALUE(7, flag, halation_mask_view)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p);
    const bool mask_view = (has_bloom && bloom_mask_view) || (has_halation && halation_mask_view);
    float3 rise = 0;
    if (has_bloom && (bloom_mask_view || !mask_view)) rise += read_matching(bloom, destination, p).xyz;
    if (has_halation && (halation_mask_view || !mask_view)) {
        rise += halation_rise(color.xyz, read_matching(halation, destination, p).xyz);
    }
    write(destination, p, with_rise(color, rise, mask_view));
}
