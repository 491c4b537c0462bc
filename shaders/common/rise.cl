// What halation and bloom share. A "rise" is what a glow adds to the coded values of a pixel.

// No source glows more than one of this coded value, so that a glint cannot flood its surroundings.
#define BRIGHTEST_SOURCE 4.0f

// The sun stays far below this coded value. Above it lies an infinite pixel, or what 16 bits and shrinking left of one.
#define BRIGHTEST_LIGHT 1000.0f

// The colours as a glow sees them. What is negative, NaN or too bright to be true is black.
INLINE float16 glowing(float16 colors) { return colors <= BRIGHTEST_LIGHT ? limit16(colors, 0, BRIGHTEST_SOURCE) : 0; }

// The colours with their rise, or for a mask view the rise alone.
INLINE float16 with_rise(float16 colors, float16 rise, bool mask_view) {
    return with_alpha_of(mask_view ? rise : colors + rise, colors);
}
