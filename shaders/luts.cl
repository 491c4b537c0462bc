// Making identity LUTs, and converting LUTs between shapes and sizes.

// Curves are held as the cube that they span. A square image has level x level tiles of level^2 x level^2 nodes.
enum { LUT_CURVES, LUT_SQUARE, LUT_CUBE };

// The highest level that fits, so that an image of any shape is read within its bounds.
INLINE int level_of(Shape image) {
    int level = 1;
    for (int next = 2; next * next * next <= image.width && next * next * next <= image.height; ++next) level = next;
    return level;
}

// The colour that a texel of a square image stands for.
INLINE float3 color_in_square(int2 position, int level) {
    const int size = level * level;
    const int2 tile = position / size;
    return color_of_node((int3)(position % size, tile.y * level + tile.x), size);
}

INLINE float3 read_square_node(TEXTURE_PARAMETER(image), int level, int node) {
    const int size = level * level, red = node % size, green = node / size % size, blue = node / size / size;
    return read(image, (int2)(blue % level * size + red, blue / level * size + green)).xyz;
}

INLINE float3 look_up_in(TEXTURE_PARAMETER(lut), int shape, float3 rgb) {
    if (shape != LUT_SQUARE) return look_up(FORWARD(lut), rgb);
    const int level = level_of(lut);
    const Tetrahedron t = tetrahedron_around(rgb, level * level);
    return read_square_node(FORWARD(lut), level, t.nodes[0]) * t.weights[0] +
           read_square_node(FORWARD(lut), level, t.nodes[1]) * t.weights[1] +
           read_square_node(FORWARD(lut), level, t.nodes[2]) * t.weights[2] +
           read_square_node(FORWARD(lut), level, t.nodes[3]) * t.weights[3];
}

// Identities: `line` is a slope and an offset.

INLINE void make_cube(TEXTURE_PARAMETER(lut), float2 line) {
    const int3 p = thread_position3();
    if (outside3(lut, p)) return;
    write3(lut, p, (float4)(line.x * color_of_node(p, lut.width) + line.y, 1));
}

kernel void kernel_make1DLut(TEXTURE(0, lut), VALUE(1, float2, line)) { make_cube(FORWARD(lut), line); }

kernel void kernel_make3DLut(TEXTURE(0, lut), VALUE(1, float2, line)) { make_cube(FORWARD(lut), line); }

kernel void kernel_make2DLut(TEXTURE(0, lut), VALUE(1, float2, line), VALUE(2, uint, level)) {
    const int2 p = thread_position();
    if (outside(lut, p)) return;
    write(lut, p, (float4)(line.x * color_in_square(p, level) + line.y, 1));
}

// Conversions: the destination arrives as an identity, so each of its nodes holds the colour to look up.

INLINE void convert_lut(TEXTURE_PARAMETER(identity), TEXTURE_PARAMETER(destination), TEXTURE_PARAMETER(source),
                        int source_shape, int destination_shape) {
    const int3 p = thread_position3();
    if (outside3(destination, p)) return;
    const float3 rgb = read3(identity, p).xyz;
    float3 node;
    if (destination_shape == LUT_CURVES) {
        node.x = look_up_in(FORWARD(source), source_shape, rgb.xxx).x;
        node.y = look_up_in(FORWARD(source), source_shape, rgb.yyy).y;
        node.z = look_up_in(FORWARD(source), source_shape, rgb.zzz).z;
    } else {
        node = look_up_in(FORWARD(source), source_shape, rgb);
    }
    write3(destination, p, (float4)(node, 1));
}

#define DEFINE_LUT_CONVERSION(name, source_shape, destination_shape)                                            \
    kernel void name(TEXTURE(0, identity), TEXTURE(1, destination), TEXTURE(2, source)) {                       \
        convert_lut(FORWARD(identity), FORWARD(destination), FORWARD(source), source_shape, destination_shape); \
    }
DEFINE_LUT_CONVERSION(kernel_convert1DLut_to_2DLut, LUT_CURVES, LUT_SQUARE)
DEFINE_LUT_CONVERSION(kernel_convert1DLut_to_3DLut, LUT_CURVES, LUT_CUBE)
DEFINE_LUT_CONVERSION(kernel_convert2DLut_to_1DLut, LUT_SQUARE, LUT_CURVES)
DEFINE_LUT_CONVERSION(kernel_resample2DLut_to_2DLut, LUT_SQUARE, LUT_SQUARE)
DEFINE_LUT_CONVERSION(kernel_convert2DLut_to_3DLut, LUT_SQUARE, LUT_CUBE)
DEFINE_LUT_CONVERSION(kernel_convert3DLut_to_1DLut, LUT_CUBE, LUT_CURVES)
DEFINE_LUT_CONVERSION(kernel_convert3DLut_to_2DLut, LUT_CUBE, LUT_SQUARE)
DEFINE_LUT_CONVERSION(kernel_resample3DLut_to_3DLut, LUT_CUBE, LUT_CUBE)
