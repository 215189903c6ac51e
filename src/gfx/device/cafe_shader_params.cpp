// The device's high-level shader parameter setters: single values and packed arrays padded to one
// four-component register each before they go to the uniform registers.
#include <algorithm>
#include <cstring>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"

namespace ovra {

namespace cafe_shader_params {

// Packed elements of per 32-bit words each, padded to one register each, then uploaded through
// the stage's register setter; elements past the register file are dropped.
template <bool kPixel>
void UploadPadded(CCafeGraphicsDevice* device, const S_GFX2_UNIFORM& uniform, const void* values, uint32_t count,
                  uint32_t per)
{
    // A null array or a count of 0 ends here, before any setter call is made.
    if (values == nullptr || count == 0) {
        return;
    }
    // Room for the whole register file on the call stack: 256 registers of four words, 4096 bytes.
    // It starts uninitialised; just the registers that are sent get cleared below.
    uint32_t padded[kGfx2Registers * 4];
    // Must come before the clear and the copy loop, since both write count registers into the
    // fixed buffer: a count of 300 becomes 256.
    count = std::min(count, kGfx2Registers);
    // The copy fills only the first per words of each register, so this is what makes the
    // remaining components arrive as zero.
    std::memset(padded, 0, size_t{count} * 16u);
    const auto* source = static_cast<const uint32_t*>(values);
    for (uint32_t j = 0; j < count; ++j) {
        // Source elements are tightly packed while targets lie four words apart. With per 3 and j
        // 2, source words 6 to 8 land in padded words 8 to 10 and word 11 stays 0. per must not
        // exceed 4, or an element would run into the next register; the callers here pass 1 to 3.
        std::memcpy(&padded[j * 4u], &source[j * per], size_t{per} * 4u);
    }
    // Reinterprets the bits and converts nothing: an integer 1 goes on as the word 0x00000001, not
    // as 1.0f.
    const float* data = reinterpret_cast<const float*>(padded);
    if constexpr (kPixel) {
        device->SetPixelShaderParamsInternal(uniform, 0, count * 4u, data);
    } else {
        device->SetVertexShaderParamsInternal(uniform, 0, count * 4u, data);
    }
}

}  // namespace cafe_shader_params

namespace csp = cafe_shader_params;

// The value passes as its full 32-bit pattern; a nonzero value other than 1 is not normalised.
void CCafeGraphicsDevice::SetHLVertexShaderParamBool(const S_GFX2_UNIFORM& u, int32_t value)
{
    csp::UploadPadded<false>(this, u, &value, 1, 1);
}
void CCafeGraphicsDevice::SetHLVertexShaderParamInt(const S_GFX2_UNIFORM& u, int32_t value)
{
    csp::UploadPadded<false>(this, u, &value, 1, 1);
}
void CCafeGraphicsDevice::SetHLVertexShaderParamFloat(const S_GFX2_UNIFORM& u, float value)
{
    csp::UploadPadded<false>(this, u, &value, 1, 1);
}
// Reads two floats from values; the third and fourth components are sent as 0.
void CCafeGraphicsDevice::SetHLVertexShaderParamFloat2(const S_GFX2_UNIFORM& u, const float* values)
{
    csp::UploadPadded<false>(this, u, values, 1, 2);
}
void CCafeGraphicsDevice::SetHLVertexShaderParamFloat3(const S_GFX2_UNIFORM& u, const float* values)
{
    csp::UploadPadded<false>(this, u, values, 1, 3);
}
void CCafeGraphicsDevice::SetHLVertexShaderParamBoolArray(const S_GFX2_UNIFORM& u, uint32_t n, const int32_t* values)
{
    csp::UploadPadded<false>(this, u, values, n, 1);
}
// One word per element, each in a register of its own: n of 3 reads 3 words and sends 12.
void CCafeGraphicsDevice::SetHLVertexShaderParamIntArray(const S_GFX2_UNIFORM& u, uint32_t n, const int32_t* values)
{
    csp::UploadPadded<false>(this, u, values, n, 1);
}
void CCafeGraphicsDevice::SetHLVertexShaderParamFloatArray(const S_GFX2_UNIFORM& u, uint32_t n, const float* values)
{
    csp::UploadPadded<false>(this, u, values, n, 1);
}
void CCafeGraphicsDevice::SetHLVertexShaderParamFloat2Array(const S_GFX2_UNIFORM& u, uint32_t n, const float* values)
{
    csp::UploadPadded<false>(this, u, values, n, 2);
}
// values must hold 3 * n floats, up to the 256 elements that are read.
void CCafeGraphicsDevice::SetHLVertexShaderParamFloat3Array(const S_GFX2_UNIFORM& u, uint32_t n, const float* values)
{
    csp::UploadPadded<false>(this, u, values, n, 3);
}

// The pixel setters mirror the vertex ones and differ in the template argument alone, so a change
// of element width belongs in both halves.
void CCafeGraphicsDevice::SetHLPixelShaderParamBool(const S_GFX2_UNIFORM& u, int32_t value)
{
    csp::UploadPadded<true>(this, u, &value, 1, 1);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamInt(const S_GFX2_UNIFORM& u, int32_t value)
{
    csp::UploadPadded<true>(this, u, &value, 1, 1);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamFloat(const S_GFX2_UNIFORM& u, float value)
{
    csp::UploadPadded<true>(this, u, &value, 1, 1);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamFloat2(const S_GFX2_UNIFORM& u, const float* values)
{
    csp::UploadPadded<true>(this, u, values, 1, 2);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamFloat3(const S_GFX2_UNIFORM& u, const float* values)
{
    csp::UploadPadded<true>(this, u, values, 1, 3);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamBoolArray(const S_GFX2_UNIFORM& u, uint32_t n, const int32_t* values)
{
    csp::UploadPadded<true>(this, u, values, n, 1);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamIntArray(const S_GFX2_UNIFORM& u, uint32_t n, const int32_t* values)
{
    csp::UploadPadded<true>(this, u, values, n, 1);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamFloatArray(const S_GFX2_UNIFORM& u, uint32_t n, const float* values)
{
    csp::UploadPadded<true>(this, u, values, n, 1);
}
// Takes pairs: n of 3 reads 6 floats and sends 12.
void CCafeGraphicsDevice::SetHLPixelShaderParamFloat2Array(const S_GFX2_UNIFORM& u, uint32_t n, const float* values)
{
    csp::UploadPadded<true>(this, u, values, n, 2);
}
void CCafeGraphicsDevice::SetHLPixelShaderParamFloat3Array(const S_GFX2_UNIFORM& u, uint32_t n, const float* values)
{
    csp::UploadPadded<true>(this, u, values, n, 3);
}

}  // namespace ovra
