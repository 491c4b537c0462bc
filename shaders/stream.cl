// Between the colour space of a stream and the working space.

enum { DIRECTION_FORWARD, DIRECTION_INVERSE };

// What is read of the block that metal::CommandEncoder makes of a space. A matrix is its four columns.
typedef struct {
    char before_forward_matrix[80];
    float4 forward_matrix[4];
    char before_inverse_matrix[64];
    float4 inverse_matrix[4];
    char before_gamma[16];
    flag gamma_enabled;
    float gamma_exponent;
    char rest[184];
} StreamSpace;
#define BYTES_OF_StreamSpace 480

// A matrix of zeros is one that was never set.
INLINE float3 through_matrix(const float4* columns, float3 rgb) {
    const float4 used = absolute4(columns[0]) + absolute4(columns[1]) + absolute4(columns[2]) + absolute4(columns[3]);
    if (used.x + used.y + used.z + used.w == 0) return rgb;
    return (columns[0] * rgb.x + columns[1] * rgb.y + columns[2] * rgb.z + columns[3]).xyz;
}

kernel void kernel_stream_transform(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, lut),
                                    VALUE(3, StreamSpace, space), VALUE(4, int, direction), VALUE(5, flag, use_lut),
                                    VALUE(6, flag, apply_function), VALUE(7, float, impact)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float4 color = read_matching(source, destination, p);
    const bool apply_gamma = apply_function && space.gamma_enabled;
    float3 rgb = color.xyz;
    if (direction == DIRECTION_INVERSE) {
        if (apply_gamma) rgb = signed_power3(rgb, space.gamma_exponent / WORKING_GAMMA);
        if (apply_function) rgb = through_matrix(space.inverse_matrix, rgb);
        if (use_lut) rgb = look_up(FORWARD(lut), rgb);
    } else {
        if (use_lut) rgb = look_up(FORWARD(lut), rgb);
        if (apply_function) rgb = through_matrix(space.forward_matrix, rgb);
        if (apply_gamma) rgb = signed_power3(rgb, WORKING_GAMMA / space.gamma_exponent);
    }
    write(destination, p, (float4)(with_impact(color.xyz, rgb, impact), color.w));
}
