// Between a host's image and a texture. `rows` gives the start of the image's first row and the step to the next, in
// floats; a host's pixels need not be aligned like a float4.

kernel void kernel_buffer_to_texture(BUFFER(0, const float, image), TEXTURE(1, destination), VALUE(2, long2, rows)) {
    const int2 p = thread_position();
    if (outside(destination, p)) return;
    write(destination, p, vload4(p.x, image + rows.x + rows.y * p.y));
}

kernel void kernel_texture_to_buffer(TEXTURE(0, source), BUFFER(1, float, image), VALUE(2, long2, rows),
                                     VALUE(3, int2, image_size), VALUE(4, int2, origin)) {
    const int2 p = thread_position();
    if (p.x >= image_size.x || p.y >= image_size.y || outside(source, p - origin)) return;
    vstore4(read(source, p - origin), p.x, image + rows.x + rows.y * p.y);
}
