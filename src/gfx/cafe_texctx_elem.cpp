// Sampler filter settings of a texture element.
#include "gfx/cafe_texctx_elem.h"

namespace ovra {

namespace {

// Packs the three sampler filters into bit fields of one options word and reads them back with the
// same shifts and masks.
constexpr uint32_t kFilterMask = 0xF;
constexpr uint32_t kMipMask = 0x3;

}  // namespace

void S_CAFE_TEXCTX_ELEM::SetTexFilterMode(OVRA_GD_TEXFILTER minFilter, OVRA_GD_TEXFILTER magFilter,
                                          OVRA_GD_MIPFILTER mipFilter)
{
    uint32_t value = options;
    // Clears just the three filter fields (0xFFC0), so the other option bits survive. From an
    // options word of 0, magnification 2, minification 1 and mip 2 give 0x2000 + 0x100 + 0x80 =
    // 0x2180. Each value is masked so that it cannot spill into a neighbouring field.
    value &= ~((kFilterMask << kMagFilterShift) | (kFilterMask << kMinFilterShift) | (kMipMask << kMipFilterShift));
    value |= (static_cast<uint32_t>(magFilter) & kFilterMask) << kMagFilterShift;
    value |= (static_cast<uint32_t>(minFilter) & kFilterMask) << kMinFilterShift;
    value |= (static_cast<uint32_t>(mipFilter) & kMipMask) << kMipFilterShift;
    options = value;
}

OVRA_GD_TEXFILTER S_CAFE_TEXCTX_ELEM::eGetMinFilter() const
{
    return static_cast<OVRA_GD_TEXFILTER>((options >> kMinFilterShift) & kFilterMask);
}

OVRA_GD_TEXFILTER S_CAFE_TEXCTX_ELEM::eGetMagFilter() const
{
    return static_cast<OVRA_GD_TEXFILTER>((options >> kMagFilterShift) & kFilterMask);
}

OVRA_GD_MIPFILTER S_CAFE_TEXCTX_ELEM::eGetMipFilter() const
{
    return static_cast<OVRA_GD_MIPFILTER>((options >> kMipFilterShift) & kMipMask);
}

}  // namespace ovra
