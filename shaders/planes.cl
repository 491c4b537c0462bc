// Planes: one channel of an image as rows of floats. Each thread does a run of 16 values of a row, and the threads that
// are left over leave at once.

#define RUN 16

typedef union {
    float16 all;
    float values[RUN];
} Run;

INLINE int2 run_position(void) { return thread_position() * (int2)(RUN, 1); }

OUTLINE float16 gather_run(global const float* row, int width, int column) {
    Run run;
    for (int i = 0; i < RUN; ++i) run.values[i] = row[limit_int(column + i, 0, width - 1)];
    return run.all;
}

OUTLINE void scatter_run(global float* row, int width, int column, float16 values) {
    const Run run = {values};
    for (int i = 0; column + i < width; ++i) row[column + i] = run.values[i];
}

// At any position; beyond an edge, the nearest values.
INLINE float16 read_run(global const float* plane, Shape shape, int2 position) {
    global const float* row = plane + row_start(shape, position.y);
    if (position.x < 0 || position.x + RUN > shape.width) return gather_run(row, shape.width, position.x);
    return vload16(0, row + position.x);
}

// At a position inside the plane. What reaches beyond the row's end is dropped.
INLINE void write_run(global float* plane, Shape shape, int2 position, float16 values) {
    global float* row = plane + position.y * shape.width;
    if (position.x + RUN <= shape.width) {
        vstore16(values, 0, row + position.x);
    } else {
        scatter_run(row, shape.width, position.x, values);
    }
}

// Numbered like ChannelsDesc::Transform::Mode.
enum { PLANE_ENCODE, PLANE_DECODE, PLANE_AS_IT_IS };

typedef struct {
    float a, b;
    int mode;
} PlaneTransform;

INLINE PlaneTransform plane_transform(float a, float b, uint enabled, int mode) {
    return (PlaneTransform){a, b, enabled && a != 0 && b != 0 ? mode : PLANE_AS_IT_IS};
}

// b (2^(a v) - 1) and its inverse, continued along the tangents outside 0..1.
INLINE float16 transform_run(float16 values, PlaneTransform t) {
    if (t.mode == PLANE_ENCODE) {
        const float16 inside = limit16(values, 0, 1), raised = binary_exp16(t.a * inside);
        return t.b * (raised - 1 + (values - inside) * (t.a * M_LN2_F) * raised);
    }
    if (t.mode == PLANE_DECODE) {
        const float top = binary_exp(t.a);
        const float16 raised = values * (1 / t.b) + 1, inside = limit16(raised, lesser(top, 1), greater(top, 1));
        return (binary_log16(inside) + (raised - inside) / (M_LN2_F * inside)) * (1 / t.a);
    }
    return values;
}

INLINE float16 read_channel_run(TEXTURE_PARAMETER(t), int2 position, int channel) {
    const float16 a = read_quad(FORWARD(t), position), b = read_quad(FORWARD(t), position + (int2)(4, 0));
    const float16 c = read_quad(FORWARD(t), position + (int2)(8, 0)),
                  d = read_quad(FORWARD(t), position + (int2)(12, 0));
    const float16 first = channel & 1 ? (float16)(a.odd, b.odd) : (float16)(a.even, b.even);
    const float16 second = channel & 1 ? (float16)(c.odd, d.odd) : (float16)(c.even, d.even);
    return channel & 2 ? (float16)(first.odd, second.odd) : (float16)(first.even, second.even);
}

// How much of the texel `index` lies between `from` and `to`.
INLINE float coverage(int index, float from, float to) { return lesser(index + 1, to) - greater(index, from); }

// The values are transformed before they are averaged, so that a small highlight weighs the same at every scale.
OUTLINE float16 average_channel_run(TEXTURE_PARAMETER(source), Shape shape, int2 position, int channel,
                                    PlaneTransform transform) {
    const float2 scale = size_of(source) / size_of(shape);
    const float bottom = position.y * scale.y, top = (position.y + 1) * scale.y;
    Run columns, means = {0};
    int first_column = -RUN;
    for (int i = 0; i < RUN && position.x + i < shape.width; ++i) {
        const float left = (position.x + i) * scale.x, right = (position.x + i + 1) * scale.x;
        float sum = 0;
        for (int column = (int)left; column < right; ++column) {
            if (column >= first_column + RUN) {
                first_column = column;
                float16 sums = 0;
                for (int row = (int)bottom; row < top; ++row) {
                    const float16 values = read_channel_run(FORWARD(source), (int2)(column, row), channel);
                    sums += coverage(row, bottom, top) * transform_run(values, transform);
                }
                columns.all = sums;
            }
            sum += coverage(column, left, right) * columns.values[column - first_column];
        }
        means.values[i] = sum / (right - left);
    }
    return means.all / (top - bottom);
}

// There is one type of transform, so the last argument is not read.
kernel void image_to_one_channel(TEXTURE(0, source), BUFFER(1, float, plane), VALUE(2, int, width),
                                 VALUE(3, int, height), VALUE(4, int, channel), VALUE(5, float, a), VALUE(6, float, b),
                                 VALUE(7, uint, transforms), VALUE(8, int, mode)) {
    const Shape shape = {width, height};
    const int2 p = run_position();
    if (span_outside(shape, p, RUN)) return;
    const PlaneTransform transform = plane_transform(a, b, transforms, mode);
    const float16 values = same_size(source, shape)
                               ? transform_run(read_channel_run(FORWARD(source), p, channel), transform)
                               : average_channel_run(FORWARD(source), shape, p, channel, transform);
    write_run(plane, shape, p, values);
}

// What the plane, scaled bilinearly to the size of `frame`, has in the run at `position`.
OUTLINE float16 sample_run(global const float* plane, Shape shape, Shape frame, int2 position) {
    const float2 scale = size_of(shape) / size_of(frame);
    const float y = limit((position.y + 0.5f) * scale.y - 0.5f, 0, shape.height - 1);
    const int row = (int)y;
    Run columns, result;
    int first_column = -RUN;
    for (int i = 0; i < RUN; ++i) {
        const float x = limit((position.x + i + 0.5f) * scale.x - 0.5f, 0, shape.width - 1);
        const int column = (int)x;
        if (column + 1 >= first_column + RUN) {
            first_column = column;
            const float16 lower = read_run(plane, shape, (int2)(column, row));
            columns.all = lerp(lower, read_run(plane, shape, (int2)(column, row + 1)), y - row);
        }
        const float* pair = columns.values + (column - first_column);
        result.values[i] = lerp(pair[0], pair[1], x - column);
    }
    return result.all;
}

kernel void one_channel_to_image(TEXTURE(0, source), TEXTURE(1, destination), BUFFER(2, const float, plane),
                                 VALUE(3, int, width), VALUE(4, int, height), VALUE(5, int, channel),
                                 VALUE(6, float, a), VALUE(7, float, b), VALUE(8, uint, transforms),
                                 VALUE(9, int, mode)) {
    int2 p = run_position();
    if (span_outside(destination, p, RUN)) return;
    const Shape shape = {width, height};
    float16 values =
        same_size(shape, destination) ? read_run(plane, shape, p) : sample_run(plane, shape, destination, p);
    values = transform_run(values, plane_transform(a, b, transforms, mode));
    for (int i = 0; i < 4 && p.x < destination.width; ++i, p.x += 4) {
        const float16 others = read_matching_quad(FORWARD(source), destination, p);
        write_quad(FORWARD(destination), p, QUAD_CHANNELS == channel ? in_each_channel(values.s0123) : others);
        values = values.s456789abcdef0123;
    }
}

INLINE void convolve_plane(global const float* source, global float* destination, Shape shape,
                           global const float* weights, int count, int2 direction) {
    const int2 p = run_position();
    if (span_outside(shape, p, RUN)) return;
    const int2 first = p - count / 2 * direction, last = first + (count - 1) * direction;
    float16 sum = 0;
    if (outside(shape, first) || outside(shape, last + (int2)(RUN - 1, 0))) {
        for (int i = 0; i < count; ++i) sum += weights[i] * read_run(source, shape, first + i * direction);
    } else {
        source += texel_index(shape, first);
        for (int i = 0; i < count; ++i) sum += weights[i] * vload16(0, source + i * texel_index(shape, direction));
    }
    write_run(destination, shape, p, sum);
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
