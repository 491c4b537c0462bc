// The working space is Rec.709 primaries with gamma 2.2.

INLINE float luma(float3 rgb) { return 0.2126f * rgb.x + 0.7152f * rgb.y + 0.0722f * rgb.z; }
