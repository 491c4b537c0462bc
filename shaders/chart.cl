// Drawing a colour chart.

// Darker than any patch.
#define CHART_GUTTER_LEVEL 0.04f
// The margin around a patch, as a part of the shorter side of its cell.
#define CHART_MARGIN 0.06f

// From CIE L*a*b* under D50. The matrix holds the Bradford adaptation to D65 and the Rec.709 primaries.
INLINE float3 color_of_lab(float3 lab) {
    const float3 f = (lab.x + 16) / 116 + (float3)(lab.y / 500, 0, -lab.z / 200);
    const float3 relative = f > 6.0f / 29 ? f * f * f : (f - 4.0f / 29) * (108.0f / 841);
    const float3 xyz = relative * (float3)(0.96422f, 1, 0.82521f);
    const float3 light = xyz.x * (float3)(3.1338561f, -0.9787684f, 0.0719453f) +
                         xyz.y * (float3)(-1.6168667f, 1.9161415f, -0.2289914f) +
                         xyz.z * (float3)(-0.4906146f, 0.0334540f, 1.4052427f);
    return from_linear3(limit3(light, 0, 1));
}

// The chart hides the source, so index 0 is not read.
kernel void kernel_color_checker(TEXTURE(1, destination), BUFFER(2, const float, patches), VALUE(3, int, rows),
                                 VALUE(4, int, columns)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    const float2 cell = size_of(destination) / (float2)(columns, rows);
    const float2 from_top_left = centre_of((int2)(p.x, destination.height - 1 - p.y));
    const int column = limit_int((int)(from_top_left.x / cell.x), 0, columns - 1);
    const int row = limit_int((int)(from_top_left.y / cell.y), 0, rows - 1);

    const float2 offset = from_top_left - centre_of((int2)(column, row)) * cell;
    const float2 reach = cell / 2 - CHART_MARGIN * lesser(cell.x, cell.y);
    const bool in_patch = magnitude(offset.x) < reach.x && magnitude(offset.y) < reach.y;
    const float3 rgb = in_patch ? color_of_lab(vload3(row * columns + column, patches)) : CHART_GUTTER_LEVEL;
    write(destination, p, (float4)(rgb, 1));
}
