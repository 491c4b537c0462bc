// Film grain as sparse convolution noise (Lewis, "Algorithms for solid noise synthesis", 1989): each cell of a grid
// holds one soft round speck, at a random place and of a random density about 0. Since the specks are independent and
// lie anywhere in their cells, the grid leaves no trace: the noise is alike at every point and in every direction.

// A thread makes the grain of a run of pixels in a row, one in each lane of a vector.
#define GRAIN_RUN 16
#define GRAIN_LANES ((float16)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15))

// The radius of a middling speck at the smallest size, in texels of the canvas: about one pixel of 1080 lines.
#define CANVAS_SPECK_RADIUS 3.0f

// The grain's deviation for each unit of the amount.
#define GRAIN_DEPTH 0.16f

typedef struct {
    float radius;        // of a middling speck, in the units of the positions
    float footprint;     // the width of a pixel of the frame, likewise
    float cluster_size;  // the radius of a cluster, in middling specks
    float clumping;      // from 0, even noise, to 1, clumps with firm outlines
    float chroma;
    float rotation;
    float seed;
} Emulsion;

// Three independent noises with a deviation of 1. `kept` is the share of it that averaging over a pixel leaves.
typedef struct {
    float16 density, red, blue;
    float kept;
} Specks;

typedef union {
    float16 lanes[3];
    float values[3][GRAIN_RUN];
} GrainRun;

// Good in its high bits once it is multiplied by an odd number.
INLINE uint16 grain_hash(uint16 key) {
    key = (key ^ key >> 16) * 0x7feb352du;
    return key ^ key >> 15;
}

// From -0.5 to 0.5. Each odd `salt` draws another number from the same hash.
INLINE float16 grain_random(uint16 hash, uint salt) { return convert_float16(as_int16(hash * salt)) * 0x1p-32f; }

// A unit vector that turns with `rotation`, by about that many radians while it is small. Cheaper than sin and cos.
INLINE float2 grain_axis(float rotation) {
    const float t = limit(0.5f * rotation, -1000, 1000);
    return (float2)(1 - t * t, 2 * t) / (1 + t * t);
}

// One layer of the emulsion along the run that begins at `start`.
INLINE Specks scatter_specks(Emulsion emulsion, int2 start, int layer, float relative_radius) {
    // A pixel's averaging is taken for a widening of the specks, which keeps the grain alike at every frame size.
    const float radius = limit(emulsion.radius * relative_radius, 0.001f, 1000);
    const float cells_per_unit = rsqrt(radius * radius + (2.0f / 3) * emulsion.footprint * emulsion.footprint);

    // The cells are as wide as the specks' radius, so the nine around a point hold all that reach it.
    const float2 axis = cells_per_unit * grain_axis(emulsion.rotation);
    const float16 x = start.x + GRAIN_LANES;
    const float16 u = x * axis.x - start.y * axis.y, v = x * axis.y + start.y * axis.x;
    const float16 column = u + ROUNDER, row = v + ROUNDER;
    const float16 within_u = u - (column - ROUNDER), within_v = v - (row - ROUNDER);
    const uint seed = grain_hash(as_uint(emulsion.seed) * 3 + layer).s0;

    float16 density = 0, red = 0, blue = 0;
#pragma unroll
    for (int cell = 0; cell < 9; ++cell) {
        const int i = cell % 3 - 1, j = cell / 3 - 1;
        const uint16 hash =
            grain_hash((as_uint16(column) + i) * 0x8da6b343u + (as_uint16(row) + j) * 0xd8163841u + seed);
        const float16 du = grain_random(hash, 0x846ca68bu) + (i - within_u);
        const float16 dv = grain_random(hash, 0x9e3779b1u) + (j - within_v);
        const float16 nearness = 1 - du * du - dv * dv;
        const float16 cover = nearness > 0 ? nearness * nearness : 0;
        density += cover * grain_random(hash, 0x2c1b3c6du);
        red += cover * grain_random(hash, 0xc2b2ae35u);
        blue += cover * grain_random(hash, 0x297a2d39u);
    }
    // The squared cover of a speck comes to pi / 5 and its density has a variance of 1 / 12.
    const float unit = 4.37f;
    return (Specks){unit * density, unit * red, unit * blue, radius * cells_per_unit};
}

// What the grain adds to red, green and blue along the run that begins at `start`, with a deviation of about 1.
INLINE GrainRun develop_grain(Emulsion emulsion, int2 start) {
    const Specks fine = scatter_specks(emulsion, start, 0, 0.6f);
    const Specks middling = scatter_specks(emulsion, start, 1, 1);
    const Specks clusters = scatter_specks(emulsion, start, 2, emulsion.cluster_size);
    const float3 weights = (float3)(0.6f * fine.kept, 0.68f * middling.kept, 0.42f * clusters.kept);
    const float16 sum = weights.x * fine.density + weights.y * middling.density + weights.z * clusters.density;

    // Where specks overlap they merge rather than add up, which gives the clumps their outlines.
    const float merging = 0.12f * emulsion.clumping;
    const float16 density = (1 + 1.1f * merging) * sum / sqrt(1 + merging * sum * sum);

    // The dye layers differ in colour alone, not in luma. The blue one is the grainiest, as in film.
    const float chroma = emulsion.chroma * middling.kept;
    const float16 red = 0.7f * chroma * middling.red, blue = chroma * middling.blue;
    const float16 green = -(0.2126f / 0.7152f) * red - (0.0722f / 0.7152f) * blue;
    return (GrainRun){{density + red, density + green, density + blue}};
}

INLINE float3 grain_in_lane(const GrainRun* run, int lane) {
    return (float3)(run->values[0][lane], run->values[1][lane], run->values[2][lane]);
}

// Where the run of this thread begins; for most threads, outside the texture.
INLINE int2 grain_run_start(void) { return thread_position() * (int2)(GRAIN_RUN, 1); }
INLINE int grain_run_length(Shape t, int2 start) { return limit_int(t.width - start.x, 0, GRAIN_RUN); }

// `tones` holds the amounts for shadows, midtones and highlights.
INLINE float4 add_grain(float4 color, float3 grain, float amount, float3 tones) {
    const float level = luma(color.xyz);
    const float up_to_grey = lerp(tones.x, tones.y, smooth_step(0.1f, MID_GREY, level));
    const float tone = lerp(up_to_grey, tones.z, smooth_step(MID_GREY, 0.85f, level));

    // Grain fades in the toe. In black it would be clipped on its dark side, which lifts the black.
    const float exposure = limit(level * 4, 0, 1);

    // The amount arrives as 0.2 when its slider is at 0.
    const float depth = GRAIN_DEPTH * greater(amount - 0.2f, 0);
    return color + (float4)(grain * (depth * tone * exposure * (2 - exposure)), 0);
}

// Of the frame only the size is used. The integers at the indices 2 and 5 are not read.
kernel void kernel_film_grain_generator(TEXTURE(0, frame), TEXTURE(1, canvas), VALUE(3, float, cluster_size),
                                        VALUE(4, float, size), VALUE(6, float, chroma), VALUE(7, float, rotation),
                                        VALUE(8, float, seed)) {
    const int2 start = grain_run_start();
    if (span_outside(canvas, start, GRAIN_RUN)) return;

    // The resampler enlarges the canvas by about `size`.
    const float2 texels_per_pixel = size_of(canvas) / size_of(frame);
    const float footprint = greater(texels_per_pixel.x, texels_per_pixel.y) / greater(size, 1);
    const Emulsion emulsion = {CANVAS_SPECK_RADIUS * size, footprint, cluster_size, 1, chroma, rotation, seed};
    const GrainRun run = develop_grain(emulsion, start);
    for (int i = 0; i < grain_run_length(canvas, start); ++i) {
        write(canvas, start + (int2)(i, 0), (float4)(grain_in_lane(&run, i), 0));
    }
}

// For each lane, three neighbouring texels along one axis and their weights.
typedef struct {
    int texel[3][GRAIN_RUN];
    float weight[3][GRAIN_RUN];
} SplineTaps;

// A quadratic spline. Linear interpolation would weaken the grain between texels, in bands that beat with the pixels.
INLINE void find_spline_taps(SplineTaps* taps, float16 coordinate, int texel_count) {
    const int16 texel = convert_int16(coordinate), first = 0, last = texel_count - 1;
    for (int i = 0; i < 3; ++i) vstore16(clamp(texel + i - 1, first, last), 0, taps->texel[i]);
    const float16 after = coordinate - convert_float16(texel), before = 1 - after;
    vstore16(0.5f * before * before, 0, taps->weight[0]);
    vstore16(0.5f + before * after, 0, taps->weight[1]);
    vstore16(0.5f * after * after, 0, taps->weight[2]);
}

kernel void kernel_film_grain_resampler(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, canvas),
                                        VALUE(3, float, scale), VALUE(4, float, amount), VALUE(5, float, shadows),
                                        VALUE(6, float, midtones), VALUE(7, float, highlights)) {
    const int2 start = grain_run_start();
    if (span_outside(destination, start, GRAIN_RUN)) return;

    // Coarser grain is a smaller part of the canvas, enlarged.
    const float2 step = size_of(canvas) / (size_of(destination) * greater(scale, 1));
    SplineTaps across, up;
    find_spline_taps(&across, (start.x + 0.5f + GRAIN_LANES) * step.x, canvas.width);
    find_spline_taps(&up, (start.y + 0.5f) * step.y, canvas.height);
    const float3 tones = (float3)(shadows, midtones, highlights);
    for (int i = 0; i < grain_run_length(destination, start); ++i) {
        float4 grain = 0;
#pragma unroll
        for (int x = 0; x < 3; ++x) {
            float4 column = 0;
#pragma unroll
            for (int y = 0; y < 3; ++y) {
                column += up.weight[y][0] * read(canvas, (int2)(across.texel[x][i], up.texel[y][0]));
            }
            grain += across.weight[x][i] * column;
        }
        const int2 p = start + (int2)(i, 0);
        write(destination, p, add_grain(read_matching(source, destination, p), grain.xyz, amount, tones));
    }
}

// `diameter` is that of a middling speck, in pixels. The integer at index 8 is not read.
kernel void kernel_scan_grain(TEXTURE(0, source), TEXTURE(1, destination), VALUE(2, float, diameter),
                              VALUE(3, float, half_amount), VALUE(4, float, shadows), VALUE(5, float, midtones),
                              VALUE(6, float, highlights), VALUE(7, float, cluster_size), VALUE(9, float, chroma),
                              VALUE(10, float, rotation), VALUE(11, float, seed)) {
    const int2 start = grain_run_start();
    if (span_outside(destination, start, GRAIN_RUN)) return;

    const Emulsion emulsion = {0.5f * diameter, 1, cluster_size, 0, chroma, rotation, seed};
    const GrainRun run = develop_grain(emulsion, start);
    const float3 tones = (float3)(shadows, midtones, highlights);
    for (int i = 0; i < grain_run_length(destination, start); ++i) {
        const int2 p = start + (int2)(i, 0);
        const float4 color = read_matching(source, destination, p);
        write(destination, p, add_grain(color, grain_in_lane(&run, i), 2 * half_amount, tones));
    }
}
