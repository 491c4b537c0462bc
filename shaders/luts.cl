// Making identity LUTs, and converting LUTs between shapes and sizes.

INLINE float4 identity_node(int3 node, int size, float2 line) {
    return (float4)(line.x * color_of_node(node, size) + line.y, 1);
}

kernel void kernel_make3DLut(TEXTURE(0, lut), VALUE(1, float2, line)) {
    const int3 p = thread_position3();
    if (outside3(lut, p)) return;
    write3(lut, p, identity_node(p, lut.width, line));
}
