// The working space is Rec.709 primaries with gamma 2.2.

#define WORKING_GAMMA 2.2f
#define MID_GREY 0.459f

#define LUMA_OF(red, green, blue) (0.2126f * (red) + 0.7152f * (green) + 0.0722f * (blue))

INLINE float luma(float3 rgb) { return LUMA_OF(rgb.x, rgb.y, rgb.z); }
INLINE float lesser(float a, float b) { return a < b ? a : b; }
INLINE float greater(float a, float b) { return a > b ? a : b; }
INLINE float16 lesser16(float16 a, float16 b) { return a < b ? a : b; }
INLINE float16 greater16(float16 a, float16 b) { return a > b ? a : b; }
INLINE float least_channel(float3 rgb) { return lesser(rgb.x, lesser(rgb.y, rgb.z)); }
INLINE float greatest_channel(float3 rgb) { return greater(rgb.x, greater(rgb.y, rgb.z)); }

// Adding this to a float rounds it to a whole number, which then stands in the low bits.
#define ROUNDER 12582912.0f
#define SIGN_BIT INT_MIN
#define BITS_OF_INFINITY 0x7f800000
#define BITS_OF_ROOT_HALF 0x3f3504f3

// On a CPU device the built-in pow, exp2 and log2 cost several passes each. These are good to about one part in a
// million, and their results are finite whatever goes in. Each exists for float and, with the width after its name,
// for float3, float4 and float16: to_linear, to_linear3 and so on.
#define DEFINE_COLOR_FUNCTIONS(n)                                                                                   \
    INLINE float##n absolute##n(float##n x) { return as_float##n(as_int##n(x) & ~SIGN_BIT); }                       \
                                                                                                                    \
    INLINE float##n finite_or_zero##n(float##n x) { return (as_int##n(x) & ~SIGN_BIT) < BITS_OF_INFINITY ? x : 0; } \
                                                                                                                    \
    /* Exact for whole numbers. Saturates at 2^-120 and 2^120. */                                                   \
    INLINE float##n binary_exp##n(float##n x) {                                                                     \
        x = limit##n(x, -120, 120);                                                                                 \
        const float##n rounded = x + ROUNDER, f = x - (rounded - ROUNDER), f2 = f * f;                              \
        const float##n tail = 0.05550742f + 0.009671513f * f + 0.001326473f * f2;                                   \
        const float##n fraction = 1 + 0.6931470f * f + f2 * (0.2402224f + tail * f);                                \
        return as_float##n(as_uint##n(fraction) + (as_uint##n(rounded) << 23));                                     \
    }                                                                                                               \
                                                                                                                    \
    /* Ignores the sign; 0 gives -127. */                                                                           \
    INLINE float##n binary_log##n(float##n x) {                                                                     \
        const int##n bits = as_int##n(x) & ~SIGN_BIT, exponent = (bits - BITS_OF_ROOT_HALF) >> 23;                  \
        const float##n mantissa = as_float##n(bits - exponent * (1 << 23));                                         \
        const float##n s = (mantissa - 1) / (mantissa + 1), s2 = s * s;                                             \
        const float##n whole = as_float##n(exponent + as_int(ROUNDER)) - ROUNDER;                                   \
        return whole + s * (2.8853913f + s2 * (0.9614706f + s2 * 0.5989739f));                                      \
    }                                                                                                               \
                                                                                                                    \
    /* 0 unless x is above 0. */                                                                                    \
    INLINE float##n power##n(float##n x, float##n exponent) {                                                       \
        const float##n raised = binary_exp##n(exponent * binary_log##n(x));                                         \
        return x > 0 ? raised : 0;                                                                                  \
    }                                                                                                               \
                                                                                                                    \
    /* Mirrored about 0. NaN gives 0. */                                                                            \
    INLINE float##n signed_power##n(float##n x, float##n exponent) {                                                \
        return as_float##n(as_int##n(power##n(absolute##n(x), exponent)) | (as_int##n(x) & SIGN_BIT));              \
    }                                                                                                               \
                                                                                                                    \
    INLINE float##n to_linear##n(float##n coded) { return signed_power##n(coded, WORKING_GAMMA); }                  \
    INLINE float##n from_linear##n(float##n light) { return signed_power##n(light, 1 / WORKING_GAMMA); }            \
                                                                                                                    \
    /* What to multiply coded values by to change their light by so many stops. */                                  \
    INLINE float##n gain_of_stops##n(float##n stops) { return binary_exp##n(stops * (1 / WORKING_GAMMA)); }         \
                                                                                                                    \
    /* 0 up to `start`, 1 from `end` on. A hard step at `start` unless `end` lies above it. */                      \
    INLINE float##n smooth_step##n(float start, float end, float##n x) {                                            \
        const float##n t = limit##n((x - start) * (1 / greater(end - start, 1e-20f)), 0, 1);                        \
        return t * t * (3 - 2 * t);                                                                                 \
    }
DEFINE_COLOR_FUNCTIONS()
DEFINE_COLOR_FUNCTIONS(3)
DEFINE_COLOR_FUNCTIONS(4)
DEFINE_COLOR_FUNCTIONS(16)

INLINE bool is_finite(float x) { return (as_int(x) & ~SIGN_BIT) < BITS_OF_INFINITY; }
INLINE bool is_finite3(float3 rgb) { return is_finite(rgb.x) & is_finite(rgb.y) & is_finite(rgb.z); }

// Far beyond any light, and so far below the largest float that no stage's gain overflows.
#define LARGEST_COLOR 1e24f

// Holds the colour within that bound. Leaves NaN and alpha as they are.
INLINE float4 with_headroom(float4 color) {
    const float4 bound = (float4)((float3)LARGEST_COLOR, INFINITY);
    color = color > bound ? bound : color;
    return color < -bound ? -bound : color;
}

#define COMPRESSION_KNEE 0.75f

// Above the knee, values approach 1 without a kink. The bound keeps the square finite.
INLINE float3 compress_highlights(float3 rgb, float impact) {
    const float room = 1 - COMPRESSION_KNEE;
    const float3 excess = limit3((rgb - COMPRESSION_KNEE) * (1 / room), 0, 1e6f);
    const float3 kept = impact / sqrt(1 + excess * excess) + (1 - impact);
    return limit3(rgb, 0, COMPRESSION_KNEE) + room * excess * kept;
}
