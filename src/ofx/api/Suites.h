/*
 * Lays out the function tables through which an effect calls its host. A table comes from
 * fetchSuite as an untyped pointer and is cast to one of these structs, so each call finds its
 * function purely by offset. Removing, adding or swapping a slot would make later calls land in
 * the wrong function without any compiler error. Results come back through pointer arguments,
 * while the return value is mostly a status to be checked first.
 */
#pragma once

#include "ofx/api/Core.h"

// The tables of functions that a host hands out. Hosts rely on the order of the slots.
extern "C" {

/// Holds the place of a function that is never called.
using OfxUnusedSlot = OfxStatus (*)();

struct OfxPropertySuiteV1 {
    OfxStatus (*propSetPointer)(OfxPropertySetHandle, const char* name, int index, void* value);
    OfxStatus (*propSetString)(OfxPropertySetHandle, const char* name, int index, const char* value);
    OfxStatus (*propSetDouble)(OfxPropertySetHandle, const char* name, int index, double value);
    OfxStatus (*propSetInt)(OfxPropertySetHandle, const char* name, int index, int value);
    // The N forms pass count values at once, starting from index 0; the array must hold at least
    // that many.
    OfxStatus (*propSetPointerN)(OfxPropertySetHandle, const char* name, int count, void* const* values);
    OfxStatus (*propSetStringN)(OfxPropertySetHandle, const char* name, int count, const char* const* values);
    OfxStatus (*propSetDoubleN)(OfxPropertySetHandle, const char* name, int count, const double* values);
    OfxStatus (*propSetIntN)(OfxPropertySetHandle, const char* name, int count, const int* values);
    OfxStatus (*propGetPointer)(OfxPropertySetHandle, const char* name, int index, void** value);
    // The text belongs to the host: copy what must last, and free nothing.
    OfxStatus (*propGetString)(OfxPropertySetHandle, const char* name, int index, const char** value);
    OfxStatus (*propGetDouble)(OfxPropertySetHandle, const char* name, int index, double* value);
    OfxStatus (*propGetInt)(OfxPropertySetHandle, const char* name, int index, int* value);
    OfxStatus (*propGetPointerN)(OfxPropertySetHandle, const char* name, int count, void** values);
    OfxStatus (*propGetStringN)(OfxPropertySetHandle, const char* name, int count, const char** values);
    OfxStatus (*propGetDoubleN)(OfxPropertySetHandle, const char* name, int count, double* values);
    OfxStatus (*propGetIntN)(OfxPropertySetHandle, const char* name, int count, int* values);
    OfxStatus (*propReset)(OfxPropertySetHandle, const char* name);
    // Gives the number of values held, which is the way to size an array for the N getters.
    OfxStatus (*propGetDimension)(OfxPropertySetHandle, const char* name, int* count);
};

struct OfxImageEffectSuiteV1 {
    OfxStatus (*getPropertySet)(OfxImageEffectHandle, OfxPropertySetHandle* properties);
    OfxStatus (*getParamSet)(OfxImageEffectHandle, OfxParamSetHandle* params);
    // For use while describing; an instance gets its clips through clipGetHandle instead.
    OfxStatus (*clipDefine)(OfxImageEffectHandle, const char* name, OfxPropertySetHandle* properties);
    OfxStatus (*clipGetHandle)(OfxImageEffectHandle, const char* name, OfxImageClipHandle* clip,
                               OfxPropertySetHandle* properties);
    OfxStatus (*clipGetPropertySet)(OfxImageClipHandle, OfxPropertySetHandle* properties);
    /// A null region asks for the whole image.
    OfxStatus (*clipGetImage)(OfxImageClipHandle, OfxTime, const OfxRectD* region, OfxPropertySetHandle* image);
    // Each image from clipGetImage must be given back here once, also when the render fails
    // midway. Its data must not be used afterwards.
    OfxStatus (*clipReleaseImage)(OfxPropertySetHandle image);
    OfxStatus (*clipGetRegionOfDefinition)(OfxImageClipHandle, OfxTime, OfxRectD* bounds);
    // A plain flag and not an OfxStatus: nonzero asks the render to stop.
    int (*abort)(OfxImageEffectHandle);
    OfxUnusedSlot imageMemoryAlloc, imageMemoryFree, imageMemoryLock, imageMemoryUnlock;
};

/// The variadic functions take the components of a value: the getters a pointer to each, the setters each by value.
struct OfxParameterSuiteV1 {
    OfxStatus (*paramDefine)(OfxParamSetHandle, const char* type, const char* name, OfxPropertySetHandle* properties);
    OfxStatus (*paramGetHandle)(OfxParamSetHandle, const char* name, OfxParamHandle* param,
                                OfxPropertySetHandle* properties);
    OfxStatus (*paramSetGetPropertySet)(OfxParamSetHandle, OfxPropertySetHandle* properties);
    OfxStatus (*paramGetPropertySet)(OfxParamHandle, OfxPropertySetHandle* properties);
    // The compiler cannot check these arguments. A double parameter needs a double*, since the
    // host writes eight bytes through it, and an RGBA one needs four of them.
    OfxStatus (*paramGetValue)(OfxParamHandle, ...);
    OfxStatus (*paramGetValueAtTime)(OfxParamHandle, OfxTime, ...);
    // Counted from zero these are slots 6 and 7, which keeps paramSetValue at 8.
    OfxUnusedSlot paramGetDerivative, paramGetIntegral;
    // A float passed here is promoted to double, as the host expects, but an int given for a
    // double parameter is not converted.
    OfxStatus (*paramSetValue)(OfxParamHandle, ...);
    // Sets a key at that time, unlike paramSetValue.
    OfxStatus (*paramSetValueAtTime)(OfxParamHandle, OfxTime, ...);
    OfxUnusedSlot paramGetNumKeys, paramGetKeyTime, paramGetKeyIndex, paramDeleteKey;
    OfxStatus (*paramDeleteAllKeys)(OfxParamHandle);
    OfxUnusedSlot paramCopy;
    // Opens a block of changes that the host can undo as one step under this name. Each begin
    // needs its paramEditEnd.
    OfxStatus (*paramEditBegin)(OfxParamSetHandle, const char* name);
    OfxStatus (*paramEditEnd)(OfxParamSetHandle);
};

struct OfxMessageSuiteV1 {
    // Takes a printf format, so text from elsewhere belongs in an argument behind "%s", never in
    // format itself.
    OfxStatus (*message)(void* effect, const char* type, const char* identifier, const char* format, ...);
};

struct OfxInteractSuiteV1 {
    OfxStatus (*interactSwapBuffers)(OfxInteractHandle);
    OfxStatus (*interactRedraw)(OfxInteractHandle);
    OfxStatus (*interactGetPropertySet)(OfxInteractHandle, OfxPropertySetHandle* properties);
};
}
