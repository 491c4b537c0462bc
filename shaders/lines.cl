// Filters along the rows or the columns of a texture. A direction is (1, 0) or (0, 1).

// Whether every quad up to `reach` steps from `position` can be loaded as it lies. Each filter has its loop once with
// this known, and once for the borders and for textures of another size.
INLINE bool is_clear_line(Shape t, Shape frame, int2 position, int2 direction, int reach) {
    const int2 margin = reach * direction;
    return same_size(t, frame) && has_columns(t, position.x - margin.x, 4 + 2 * margin.x) && position.y >= margin.y &&
           position.y + margin.y < t.height;
}

INLINE float16 read_on_line(TEXTURE_PARAMETER(t), Shape frame, int2 position, int2 direction, int steps,
                            bool is_clear) {
    if (is_clear) return load_quad(FORWARD(t), texel_index(t, position) + steps * texel_index(t, direction));
    return read_matching_quad(FORWARD(t), frame, position + steps * direction);
}

#define ON_LINE(steps) read_on_line(FORWARD(source), frame, p, direction, steps, is_clear)

INLINE float16 sum_of_taps(TEXTURE_PARAMETER(source), Shape frame, int2 p, int2 direction, global const float* weights,
                           global const float* offsets, int taps, bool is_clear) {
    float16 nearer = 0, further = 0;
    for (int i = 0; i < taps; ++i) {
        const int steps = (int)offsets[i];
        const float share = weights[i] * (offsets[i] - steps);
        nearer += (weights[i] - share) * (ON_LINE(steps) + ON_LINE(-steps));
        further += share * (ON_LINE(steps + 1) + ON_LINE(-steps - 1));
    }
    return nearer + further;
}

// The offsets ascend.
kernel void kernel_convolve2_line(TEXTURE(0, source), TEXTURE(1, destination), BUFFER(2, const float, weights),
                                  BUFFER(3, const float, offsets), VALUE(4, int, taps), VALUE(5, float2, axis)) {
    const int2 p = quad_position(), direction = (int2)((int)axis.x, (int)axis.y);
    if (quad_outside(destination, p) || taps < 1) return;
    const float16 sum = is_clear_line(source, destination, p, direction, (int)offsets[taps - 1] + 1)
                            ? sum_of_taps(FORWARD(source), destination, p, direction, weights, offsets, taps, true)
                            : sum_of_taps(FORWARD(source), destination, p, direction, weights, offsets, taps, false);
    write_quad(FORWARD(destination), p, sum);
}

enum { WINDOW_MAXIMUM, WINDOW_MINIMUM, WINDOW_MEAN_CHROMA };

// In none of the operations does a NaN reach its neighbours.
INLINE float16 over_window(TEXTURE_PARAMETER(source), Shape frame, int2 p, int2 direction, int radius, int operation,
                           bool is_clear) {
    const float16 own = ON_LINE(0);
    float16 result = operation == WINDOW_MEAN_CHROMA ? 0 : own;
    for (int steps = -radius; steps <= radius; ++steps) {
        const float16 colors = ON_LINE(steps);
        if (operation == WINDOW_MAXIMUM) result = colors > result ? colors : result;
        if (operation == WINDOW_MINIMUM) result = colors < result ? colors : result;
        if (operation == WINDOW_MEAN_CHROMA) result += finite_or_zero16(colors);
    }
    if (operation != WINDOW_MEAN_CHROMA) return result;
    const float16 mean = result * (1.0f / (2 * radius + 1));
    return with_alpha_of(mean + quad_luma(own - mean), own);
}

INLINE void window_pass(TEXTURE_PARAMETER(source), TEXTURE_PARAMETER(destination), int radius, int2 direction,
                        int operation) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float16 result = is_clear_line(source, destination, p, direction, radius)
                               ? over_window(FORWARD(source), destination, p, direction, radius, operation, true)
                               : over_window(FORWARD(source), destination, p, direction, radius, operation, false);
    write_quad(FORWARD(destination), p, result);
}

kernel void kernel_dilate(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, int, size), VALUE(3, int2, direction)) {
    window_pass(FORWARD(source), FORWARD(destination), size, direction, WINDOW_MAXIMUM);
}

kernel void kernel_erode(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, int, size), VALUE(3, int2, direction)) {
    window_pass(FORWARD(source), FORWARD(destination), size, direction, WINDOW_MINIMUM);
}

kernel void kernel_saturation_average(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, int, size),
                                      VALUE(3, int2, direction)) {
    window_pass(FORWARD(source), FORWARD(destination), size, direction, WINDOW_MEAN_CHROMA);
}

// What lies `reach` steps ahead less what lies as far behind, sampled linearly.
INLINE float16 difference_across(TEXTURE_PARAMETER(source), Shape frame, int2 p, int2 direction, float reach,
                                 bool is_clear) {
    const int steps = (int)reach;
    const float16 nearer = ON_LINE(steps) - ON_LINE(-steps);
    return lerp(nearer, ON_LINE(steps + 1) - ON_LINE(-steps - 1), reach - steps);
}

INLINE float16 squared_gradient(TEXTURE_PARAMETER(source), Shape frame, int2 p, float reach, bool is_clear) {
    const float16 x = quad_luma(difference_across(FORWARD(source), frame, p, (int2)(1, 0), reach, is_clear));
    const float16 y = quad_luma(difference_across(FORWARD(source), frame, p, (int2)(0, 1), reach, is_clear));
    return x * x + y * y;
}

kernel void kernel_derivative_edges(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, edge_width),
                                    VALUE(3, float, edge_strength)) {
    const int2 p = quad_position();
    if (quad_outside(destination, p)) return;
    const float reach = limit(edge_width / 2, 0, destination.width + destination.height);
    const float16 squared = is_clear_line(source, destination, p, (int2)1, (int)reach + 1)
                                ? squared_gradient(FORWARD(source), destination, p, reach, true)
                                : squared_gradient(FORWARD(source), destination, p, reach, false);
    const float4 gradient = sqrt(squared.s048c);
    write_quad(FORWARD(destination), p, in_each_channel(limit4(gradient * edge_strength, 0, 1)));
}
