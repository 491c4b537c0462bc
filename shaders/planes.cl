// Planes: one channel of an image as rows of floats.

// Numbered like ChannelsDesc::Transform::Mode.
enum { PLANE_ENCODE, PLANE_DECODE };

// b (2^(a v) - 1) and its inverse, continued along the tangents outside 0..1.
INLINE float transform_plane_value(float value, float a, float b, int mode) {
    if (a == 0 || b == 0 || (mode != PLANE_ENCODE && mode != PLANE_DECODE)) return value;
    if (mode == PLANE_ENCODE) {
        const float inside = limit(value, 0, 1), power = exp2(a * inside);
        return b * (power - 1 + (value - inside) * a * M_LN2_F * power);
    }
    const float top = exp2(a), power = value / b + 1;
    const float inside = limit(power, top < 1 ? top : 1, top < 1 ? 1 : top);
    return (log2(inside) + (power - inside) / (M_LN2_F * inside)) / a;
}

INLINE float channel_of(float4 color, int channel) {
    return channel == 0 ? color.x : channel == 1 ? color.y : channel == 2 ? color.z : color.w;
}

// There is one type of transform, so the last argument is not read.
kernel void image_to_one_channel(TEXTURE(0, source), BUFFER(1, float, plane), VALUE(2, int, width),
                                 VALUE(3, int, height), VALUE(4, int, channel), VALUE(5, float, a), VALUE(6, float, b),
                                 VALUE(7, uint, transforms), VALUE(8, int, mode)) {
    const Shape shape = {width, height, 1, RGBA32_FLOAT};
    const int2 p = thread_position();
    if (outside(shape, p)) return;
    const float value = channel_of(read_resampled(FORWARD(source), shape, p, FILTER_BOX), channel);
    plane[texel_index(shape, p)] = transforms ? transform_plane_value(value, a, b, mode) : value;
}

kernel void one_channel_to_image(TEXTURE(0, source), TEXTURE(1, destination), BUFFER(2, const float, plane),
                                 VALUE(3, int, width), VALUE(4, int, height), VALUE(5, int, channel),
                                 VALUE(6, float, a), VALUE(7, float, b), VALUE(8, uint, transforms),
                                 VALUE(9, int, mode)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float2 point = centre_of(p) * ((float2)(width, height) / size_of(destination)) - 0.5f;
    const float x = limit(point.x, 0, width - 1), y = limit(point.y, 0, height - 1);
    const int column = (int)x, row = (int)y;
    const int right = x > column ? 1 : 0, up = y > row ? width : 0;
    plane += row * width + column;
    const float lower = lerp(plane[0], plane[right], x - column),
                upper = lerp(plane[up], plane[up + right], x - column);
    float value = lerp(lower, upper, y - row);
    if (transforms) value = transform_plane_value(value, a, b, mode);
    write(destination, p, (int4)(0, 1, 2, 3) == channel ? value : read_matching(source, destination, p));
}

INLINE void convolve_plane(global const float* source, global float* destination, Shape shape,
                           global const float* weights, int count, int2 direction) {
    const int2 p = thread_position();
    if (outside(shape, p)) return;
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i] * source[texel_index(shape, nearest_inside(shape, p + (i - count / 2) * direction))];
    }
    destination[texel_index(shape, p)] = sum;
}

// There is one edge mode, and the channel makes no difference, so the last two arguments are not read.
kernel void kernel_convolve_horizontal(BUFFER(0, const float, source), BUFFER(1, float, destination),
                                       VALUE(2, int, width), VALUE(3, int, height), BUFFER(4, const float, weights),
                                       VALUE(5, int, count)) {
    convolve_plane(source, destination, (Shape){width, height}, weights, count, (int2)(1, 0));
}

kernel void kernel_convolve_vertical(BUFFER(0, const float, source), BUFFER(1, float, destination),
                                     VALUE(2, int, width), VALUE(3, int, height), BUFFER(4, const float, weights),
                                     VALUE(5, int, count)) {
    convolve_plane(source, destination, (Shape){width, height}, weights, count, (int2)(0, 1));
}
