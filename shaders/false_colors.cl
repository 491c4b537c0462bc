// The exposure zones and the pictures that are laid over them.

// Where `beside` is bound, the columns from `edge` on are read from it, which spares copying them into the source.
kernel void kernel_falseColor(TEXTURE(0, source), TEXTURE(1, destination), BUFFER(2, const float, palette),
                              VALUE(3, int, count), TEXTURE(4, beside), VALUE(5, int, edge)) {
    const int2 p = thread_position();
    if (outside(destination, p) || count < 1) return;
    CHOOSE_TEXTURE(frame, is_bound(beside) && p.x >= edge, beside, source);
    const float4 color = read_matching(frame, destination, p);
    // The luma's weights add up to 1 only within rounding, which must not drop a grey on a boundary into the zone
    // below.
    const float level = color.x == color.y && color.y == color.z ? color.x : luma(color.xyz);
    const int zone = (int)limit(level * count, 0, count - 1);
    write(destination, p, (float4)(vload3(zone, palette), color.w));
}

// Full alpha of an 8-bit picture is 255/256; this leaves room for the rounding of its resampling.
#define OPAQUE_ALPHA (254.9f / 256)

kernel void kernel_overlay_image(TEXTURE(0, source), TEXTURE(1, destination), TEXTURE(2, picture),
                                 VALUE(3, float, factor), VALUE(4, flag, mirrored), VALUE(5, flag, upside_down),
                                 VALUE(6, float2, offset)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    float4 color = read_matching(source, destination, p);

    // Whole pixels keep the marks crisp.
    const float2 corner = limit2(offset, -size_of(picture), size_of(destination));
    int2 texel = p - (int2)(floor_int(corner.x), floor_int(corner.y));
    if (!outside(picture, texel)) {
        if (mirrored) texel.x = picture.width - 1 - texel.x;
        if (upside_down) texel.y = picture.height - 1 - texel.y;
        const float4 paint = read(picture, texel);
        const float cover = paint.w * factor;
        if (cover > 0) color.xyz = cover >= OPAQUE_ALPHA ? paint.xyz : lerp(color.xyz, paint.xyz, cover);
    }
    write(destination, p, color);
}

// For each row of a picture, the column from which on it is transparent. One thread for each row, along x.
kernel void kernel_overlay_row_widths(TEXTURE(0, picture), BUFFER(1, uint, widths)) {
    const int2 p = thread_position();
    if (p.x >= picture.height || p.y > 0) return;
    int width = picture.width;
    while (width > 0 && read(picture, (int2)(width - 1, p.x)).w == 0) --width;
    widths[p.x] = width;
}

// The texels of the source that a smaller destination has room for.
kernel void kernel_overlay_crop(TEXTURE(0, source), TEXTURE(1, destination)) {
    const int2 p = thread_position();
    if (!outside(destination, p)) write(destination, p, read_clamped(source, p));
}
