// A texture element: one bindable texture and the sampler settings that go with it (least body:
// the options word that holds the sampler filters).
#pragma once
#include <cstdint>

namespace ovra {

// Texture filters of a sampler.
enum OVRA_GD_TEXFILTER : int32_t {
    OVRA_GD_TEXFILTER_POINT = 0,
    OVRA_GD_TEXFILTER_LINEAR = 1,
    OVRA_GD_TEXFILTER_ANISOTROPIC = 2,
};

// Filters between mip levels.
enum OVRA_GD_MIPFILTER : int32_t {
    OVRA_GD_MIPFILTER_NONE = 0,
    OVRA_GD_MIPFILTER_POINT = 1,
    OVRA_GD_MIPFILTER_LINEAR = 2,
};

struct S_CAFE_TEXCTX_ELEM {
    // Sampler options word: bits 15..12 magnification filter, 11..8 minification filter, 7..6 mip
    // filter (the other bits belong to address modes, anisotropy, mip level and colour space).
    static constexpr uint32_t kMagFilterShift = 12;
    static constexpr uint32_t kMinFilterShift = 8;
    static constexpr uint32_t kMipFilterShift = 6;

    // Sets the sampler filters of this element; values are kept as they are, in their bit fields.
    void SetTexFilterMode(OVRA_GD_TEXFILTER minFilter, OVRA_GD_TEXFILTER magFilter, OVRA_GD_MIPFILTER mipFilter);

    OVRA_GD_TEXFILTER eGetMinFilter() const;
    OVRA_GD_TEXFILTER eGetMagFilter() const;
    OVRA_GD_MIPFILTER eGetMipFilter() const;

    uint32_t options = 0;
};

}  // namespace ovra
