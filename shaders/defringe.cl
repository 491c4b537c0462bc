// Defringe. A fringe is a thin band of purple or blue, found on neither side of it, where a bright area meets a dark
// one. Other hues are never touched, so skin, foliage and the glow of lamps are safe.

INLINE float16 excess(float16 a, float16 b) { return a > b ? a - b : 0; }
INLINE float16 purple_in(float16 colors) { return excess(quad_blue(colors), quad_green(colors)); }

// The share of the purple at `p` that is a fringe between the texels `step` before and after it. The two sides must
// differ in luma, unless `least_contrast` stands in for that.
INLINE float16 fringe_across(TEXTURE_PARAMETER(frame), int2 p, int2 step, float16 purple, float16 least_contrast) {
    const float16 before = read_quad(FORWARD(frame), p - step), after = read_quad(FORWARD(frame), p + step);
    const float16 alone = excess(purple, greater16(purple_in(before), purple_in(after)));
    const float16 contrast = smooth_step16(0.1f, 0.35f, absolute16(quad_luma(after - before)));
    // The floor keeps the noise of a grey from counting.
    return smooth_step16(0.05f, 0.8f, alone / greater16(purple, 0.05f)) * greater16(contrast, least_contrast);
}

// Narrows the mask of all edges down to the fringes. `highlights` is the frame with its highlights spread.
kernel void kernel_ca_reduction_overlay(TEXTURE(0, frame), TEXTURE(1, destination), TEXTURE(2, edges),
                                        TEXTURE(3, highlights), VALUE(4, float, amount), VALUE(5, float, spread)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 purple = purple_in(read_quad(FORWARD(frame), p));

    // Beside a burnt highlight even a twig has a fringe, though the sky is the same on both its sides.
    const float16 burnt = smooth_step16(0.7f, 0.9f, quad_luma(read_quad(FORWARD(highlights), p)));
    const int reach = 2 + (int)limit(4 * spread + 0.5f, 0, 100);
    const float16 fringe = greater16(fringe_across(FORWARD(frame), p, (int2)(reach, 0), purple, burnt),
                                     fringe_across(FORWARD(frame), p, (int2)(0, reach), purple, burnt));
    const float16 edge = smooth_step16(0.1f, 0.5f, read_quad(FORWARD(edges), p));
    write_quad(FORWARD(destination), p, limit16(amount * edge * fringe, 0, 1));
}

// Colour is only ever taken away, so none bleeds across an edge. The weaker the mask, the more it spares the purple
// that the whole neighbourhood has.
kernel void kernel_ca_reduction(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, mask), TEXTURE(3, average)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    float16 colors = read_matching_quad(FORWARD(source), destination, p);
    const float16 weight = read_matching_quad(FORWARD(mask), destination, p);
    if (weight.s0 + weight.s4 + weight.s8 + weight.sc > 0) {
        const float16 purple = purple_in(colors),
                      around = purple_in(read_matching_quad(FORWARD(average), destination, p));
        const float16 share = weight * (1 - (1 - weight) * limit16(around / purple, 0, 1));
        // Red beyond the blue belongs to the subject.
        const float16 red = lesser16(purple, excess(quad_red(colors), quad_green(colors)));
        const float16 tint = share * (QUAD_CHANNELS == 0 ? red : QUAD_CHANNELS == 2 ? purple : 0);
        colors = with_alpha_of(colors - finite_or_zero16(tint - quad_luma(tint)), colors);
    }
    write_quad(FORWARD(destination), p, colors);
}
