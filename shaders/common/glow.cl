// What halation and bloom share. A "rise" is what a glow adds to the coded values of a pixel.

// No source glows more than one of this coded value, so that a glint cannot flood its surroundings.
#define BRIGHTEST_SOURCE 4.0f

// The sun stays far below this coded value. Above it lies an infinite pixel, or what 16 bits and shrinking left of one.
#define BRIGHTEST_LIGHT 1000.0f

// The colour as a glow sees it. What is negative, NaN or too bright to be true is black.
INLINE float3 glowing(float3 rgb) { return rgb <= BRIGHTEST_LIGHT ? limit3(rgb, 0, BRIGHTEST_SOURCE) : 0; }

// The colour with its rise, or for a mask view the rise alone.
INLINE float4 with_rise(float4 color, float3 rise, bool mask_view) {
    return (float4)(mask_view ? rise : color.xyz + rise, color.w);
}
