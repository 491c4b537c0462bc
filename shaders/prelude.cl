// What every compute function is written with. Of the shaders, only this file knows how arguments arrive and how
// textures lie in memory; src/native/ is its other half.

#define INLINE static inline __attribute__((always_inline))

// For rare cases, which should stay out of the passes' loops.
#define OUTLINE static __attribute__((noinline))

// Arguments
//
// Each macro declares an argument with its index. The marker before it carries the table and the index in its name,
// which the host reads by reflection. Textures have one table; buffers and values share the other.

#define TEXTURE(index, name) char at_texture_##index, TEXTURE_PARAMETER(name)
#define BUFFER(index, type, name) char at_buffer_##index, global type *name
#define VALUE(index, type, name) SIZED_VALUE(index, BYTES_OF_##type, type, name)

#define SIZED_VALUE(index, bytes, type, name) MARKED_VALUE(index, bytes, type, name)
#define MARKED_VALUE(index, bytes, type, name) char at_value_##index##_bytes_##bytes, type name

// A C++ bool. OpenCL has no bool arguments.
typedef uchar flag;

// A type needs a line like these before it can be a VALUE.
#define BYTES_OF_flag 1
#define BYTES_OF_int 4
#define BYTES_OF_uint 4
#define BYTES_OF_float 4
#define BYTES_OF_int2 8
#define BYTES_OF_float2 8
#define BYTES_OF_long2 16
#define BYTES_OF_float4 16

// Numbers
//
// On a CPU device the built-in clamp, floor, dot and mix are calls that can double the cost of a pass; these are not.

// NaN becomes `low`.
#define DEFINE_LIMIT(name, type)                        \
    INLINE type name(type value, type low, type high) { \
        const type raised = value > low ? value : low;  \
        return raised < high ? raised : high;           \
    }
DEFINE_LIMIT(limit, float)
DEFINE_LIMIT(limit2, float2)
DEFINE_LIMIT(limit3, float3)
DEFINE_LIMIT(limit4, float4)
DEFINE_LIMIT(limit16, float16)
DEFINE_LIMIT(limit_int, int)

// For values in the range of an int.
INLINE int floor_int(float value) {
    const int truncated = (int)value;
    return truncated - (value < truncated);
}

INLINE float magnitude(float value) { return value < 0 ? -value : value; }

// Exactly `a` where the two are equal. Evaluates `a` twice.
#define lerp(a, b, t) ((a) + ((b) - (a)) * (t))

// Textures
//
// A texture `t` is its shape, with t.width, t.height and t.depth, and the pointer t_texels. A helper function declares
// one with TEXTURE_PARAMETER(t) and is handed one with FORWARD(t). Texel centres lie at +0.5.

enum { RGBA16_FLOAT, RGBA32_FLOAT, RGBA8_UINT, RGBA16_UINT, RGBA32_UINT };

typedef struct {
    int width, height, depth, format;
} Shape;

#define TEXTURE_PARAMETER(name) Shape name, global void *name##_texels
#define FORWARD(name) name, name##_texels

// Declares the texture `name` as one of two others.
#define CHOOSE_TEXTURE(name, condition, if_true, if_false) \
    const Shape name = (condition) ? if_true : if_false;   \
    global void* const name##_texels = (condition) ? if_true##_texels : if_false##_texels

// The texel at an int2 that lies inside the texture, or at an int3.
#define read(t, position) load_texel(t, t##_texels, texel_index(t, position))
#define write(t, position, color) store_texel(t, t##_texels, texel_index(t, position), color)
#define read3(t, position) load_texel(t, t##_texels, texel_index3(t, position))
#define write3(t, position, color) store_texel(t, t##_texels, texel_index3(t, position), color)

// The texel with that number, x fastest, of a texture that is known to hold 32-bit floats.
#define read_floats(t, index) (((global const float4*)t##_texels)[index])

// The texel at any int2; beyond an edge, the nearest one.
#define read_clamped(t, position) read(t, nearest_inside(t, position))

// Linear interpolation at any float2, in texels.
#define sample(t, point) sample_slice(t, t##_texels, point, 0)

// What lies in `t` where `position` lies in the texture `frame`: the same texel if the two have one size, which keeps a
// pass that reads its own destination free of races, else a sample at the same relative position.
#define read_matching(t, frame, position) read_matching_texel(t, t##_texels, frame, position)

INLINE int2 thread_position(void) { return (int2)(get_global_id(0), get_global_id(1)); }
INLINE int3 thread_position3(void) { return (int3)(get_global_id(0), get_global_id(1), get_global_id(2)); }

// The grid is whole threadgroups, so every function begins by leaving if its thread lies outside. It may be
// run with nothing bound, and then all threads do.
INLINE bool outside(Shape t, int2 position) {
    return (uint)position.x >= (uint)t.width || (uint)position.y >= (uint)t.height;
}
INLINE bool outside3(Shape t, int3 position) { return outside(t, position.xy) || (uint)position.z >= (uint)t.depth; }

// The same where each thread does `span` texels of a row. A CPU skips a threadgroup that lies outside as a whole.
INLINE bool span_outside(Shape t, int2 position, int span) {
    if ((int)(get_group_id(0) * get_local_size(0)) * span >= t.width) return true;
    return outside(t, position);
}

// A texture that is not bound must not be read.
INLINE bool is_bound(Shape t) { return t.width > 0; }
INLINE bool same_size(Shape a, Shape b) { return a.width == b.width && a.height == b.height; }
INLINE float2 size_of(Shape t) { return (float2)(t.width, t.height); }
INLINE float2 centre_of(int2 position) { return (float2)(position.x, position.y) + 0.5f; }

INLINE int2 nearest_inside(Shape t, int2 position) {
    return (int2)(limit_int(position.x, 0, t.width - 1), limit_int(position.y, 0, t.height - 1));
}

INLINE int texel_index(Shape t, int2 position) { return position.y * t.width + position.x; }
INLINE int texel_index3(Shape t, int3 position) { return (position.z * t.height + position.y) * t.width + position.x; }

// No frame has an integer format.
OUTLINE float4 load_integers(int format, global const void* texels, int index) {
    if (format == RGBA8_UINT) return convert_float4(((global const uchar4*)texels)[index]);
    if (format == RGBA16_UINT) return convert_float4(((global const ushort4*)texels)[index]);
    return convert_float4(((global const uint4*)texels)[index]);
}

OUTLINE void store_integers(int format, global void* texels, int index, float4 color) {
    if (format == RGBA8_UINT) {
        ((global uchar4*)texels)[index] = convert_uchar4_sat_rte(color);
    } else if (format == RGBA16_UINT) {
        ((global ushort4*)texels)[index] = convert_ushort4_sat_rte(color);
    } else {
        ((global uint4*)texels)[index] = convert_uint4_sat_rte(color);
    }
}

INLINE float4 load_texel(Shape t, global const void* texels, int index) {
    if (t.format == RGBA16_FLOAT) return vload_half4(index, (global const half*)texels);
    if (t.format == RGBA32_FLOAT) return ((global const float4*)texels)[index];
    return load_integers(t.format, texels, index);
}

#define LARGEST_HALF 65504.0f

INLINE void store_texel(Shape t, global void* texels, int index, float4 color) {
    if (t.format == RGBA16_FLOAT) {
        // Saturates, and leaves NaN as it is.
        color = color > LARGEST_HALF ? LARGEST_HALF : color;
        color = color < -LARGEST_HALF ? -LARGEST_HALF : color;
        vstore_half4(color, index, (global half*)texels);
    } else if (t.format == RGBA32_FLOAT) {
        ((global float4*)texels)[index] = color;
    } else {
        store_integers(t.format, texels, index, color);
    }
}

// Four texels that follow each other in a texture of floats.
INLINE float16 load_quad(Shape t, global const void* texels, int index) {
    if (t.format == RGBA16_FLOAT) return vload_half16(0, (global const half*)texels + 4 * (size_t)index);
    return vload16(0, (global const float*)texels + 4 * (size_t)index);
}

INLINE void store_quad(Shape t, global void* texels, int index, float16 colors) {
    if (t.format == RGBA16_FLOAT) {
        colors = colors > LARGEST_HALF ? LARGEST_HALF : colors;
        colors = colors < -LARGEST_HALF ? -LARGEST_HALF : colors;
        vstore_half16(colors, 0, (global half*)texels + 4 * (size_t)index);
    } else {
        vstore16(colors, 0, (global float*)texels + 4 * (size_t)index);
    }
}

INLINE bool holds_floats(Shape t) { return t.format <= RGBA32_FLOAT; }

INLINE float4 sample_slice(Shape t, global const void* texels, float2 point, int slice) {
    const float x = limit(point.x - 0.5f, 0, t.width - 1), y = limit(point.y - 0.5f, 0, t.height - 1);
    const int column = (int)x, row = (int)y;
    const int first = (slice * t.height + row) * t.width + column;
    const int right = column + 1 < t.width ? 1 : 0, up = row + 1 < t.height ? t.width : 0;
    const float4 a = load_texel(t, texels, first), b = load_texel(t, texels, first + right);
    const float4 c = load_texel(t, texels, first + up), d = load_texel(t, texels, first + up + right);
    const float4 lower = lerp(a, b, x - column), upper = lerp(c, d, x - column);
    return lerp(lower, upper, y - row);
}

INLINE float4 read_matching_texel(Shape t, global const void* texels, Shape frame, int2 position) {
    if (same_size(t, frame)) return load_texel(t, texels, texel_index(t, position));
    return sample_slice(t, texels, centre_of(position) * (size_of(t) / size_of(frame)), 0);
}
