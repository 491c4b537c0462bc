// Halation and bloom together.

// What the halation added to the colours. Its result lies in 16 bits; a difference that rounding explains is no light,
// and must not cost a 32-bit frame its precision.
INLINE float16 halation_rise(float16 colors, float16 result) {
    const float16 stored = limit16(colors, -LARGEST_HALF, LARGEST_HALF), rise = result - stored;
    return rise > 0x1p-11f * absolute16(stored) + 0x1p-25f ? rise : 0;
}

// `bloom` is that effect's mask view, `halation` its finished picture. A mask view hides the other effect, unless that
// has its mask view on too.
kernel void kernel_halation_bloom_mixer(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, bloom),
                                        TEXTURE(3, halation), VALUE(4, flag, has_bloom), VALUE(5, flag, has_halation),
                                        VALUE(6, flag, bloom_mask_view), VALUE(7, flag, halation_mask_view)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 colors = read_matching_quad(FORWARD(source), destination, p);
    const bool mask_view = (has_bloom && bloom_mask_view) || (has_halation && halation_mask_view);
    float16 rise = 0;
    if (has_bloom && (bloom_mask_view || !mask_view)) rise += read_matching_quad(FORWARD(bloom), destination, p);
    if (has_halation && (halation_mask_view || !mask_view)) {
        rise += halation_rise(colors, read_matching_quad(FORWARD(halation), destination, p));
    }
    write_quad(FORWARD(destination), p, with_rise(colors, rise, mask_view));
}
