/*
 * Reads clips and their frames through the host's property sets. The host describes depth and
 * components as strings, which the helpers turn into enumerators, and an Image holds its frame
 * from fetch_image until its destructor.
 */
#include "ofx/support/Clip.h"

#include <algorithm>
#include <span>

#include "ofx/api/Names.h"
#include "ofx/api/Properties.h"
#include "ofx/support/Host.h"

namespace OFX {
namespace {

// In the order of the enumerators.
constexpr const char* kDepths[] = {kOfxBitDepthNone, kOfxBitDepthByte, kOfxBitDepthShort, kOfxBitDepthHalf,
                                   kOfxBitDepthFloat};
constexpr const char* kComponents[] = {kOfxImageComponentNone, kOfxImageComponentRGBA, kOfxImageComponentRGB,
                                       kOfxImageComponentAlpha};

// The position in the table is the enumerator's value: kOfxImageComponentRGB stands at index 2,
// which is PixelComponents::rgb. A string that is not in the table gives none, so a new enumerator
// needs its string at the same place.
template <class Enum>
Enum from_text(const std::string& text, std::span<const char* const> texts) {
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? Enum::none : static_cast<Enum>(found - texts.begin());
}

PixelDepth depth_of(const PropertySet& properties) {
    return from_text<PixelDepth>(properties.get<std::string>(kOfxImageEffectPropPixelDepth), kDepths);
}

PixelComponents components_of(const PropertySet& properties) {
    return from_text<PixelComponents>(properties.get<std::string>(kOfxImageEffectPropComponents), kComponents);
}

}  // namespace

// Each image is to be released once, which is why Image cannot be copied.
Image::~Image() { suites().effect->clipReleaseImage(properties_.handle()); }

void* Image::pixel_data() const { return properties_.get<void*>(kOfxImagePropData); }

OfxRectI Image::bounds() const { return properties_.get_rectangle(kOfxImagePropBounds); }

int Image::row_bytes() const { return properties_.get<int>(kOfxImagePropRowBytes); }

PixelDepth Image::pixel_depth() const { return depth_of(properties_); }

PixelComponents Image::pixel_components() const { return components_of(properties_); }

PixelDepth Clip::pixel_depth() const { return depth_of(properties_); }

PixelComponents Clip::pixel_components() const { return components_of(properties_); }

std::unique_ptr<Image> Clip::fetch_image(OfxTime time) const {
    OfxPropertySetHandle image = nullptr;
    const OfxStatus status = suites().effect->clipGetImage(handle_, time, nullptr, &image);
    // This status is how a host says that it has no image at that time, so it must be sorted out
    // before check sees it as an error.
    if (status == kOfxStatFailed) return nullptr;
    check(status);
    return image ? std::make_unique<Image>(image) : nullptr;
}

}  // namespace OFX
