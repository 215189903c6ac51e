// The shadow mapper's jitter volume for soft-shadow filtering: per texel column, 64 stratified and
// jittered points of the unit disc turned by a random angle of the column's own.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shadow/shadow_mapper.h"

namespace ovra {

namespace shadow_jitter {

constexpr int32_t kSize = 32;  // texels along each edge
constexpr uint32_t kTexelBytes = 4;
constexpr float kTwoPi = 6.28318501f;
constexpr float kRandMax = 32767.0f;

// A draw mapped to [-1, 1].
float fJitter(int (*pRand)()) { return 2.0f * static_cast<float>(pRand()) / kRandMax - 1.0f; }

// A component in [-1, 1] as a byte.
uint8_t byComponent(float c)
{
    const float v = (c + 1.0f) * 0.5f * 255.0f;
    if (!(v > 0.0f)) {
        return 0;
    }
    return v >= 255.0f ? 255 : static_cast<uint8_t>(v);
}

// A point of the disc from a cell position: radius square r2, angle 2 pi a + rot. The jitter of the
// outer and inner rows reaches past the disc's edge (a radius square above 1) or its centre (below
// 0): such a sample is held at the edge or centre, so that its components stay inside a byte.
void Point(float out[2], float a, float r2, float rot)
{
    const float r = std::sqrt(std::clamp(r2, 0.0f, 1.0f));
    out[0] = r * std::cos(kTwoPi * a + rot);
    out[1] = r * std::sin(kTwoPi * a + rot);
}

}  // namespace shadow_jitter

namespace sj = shadow_jitter;

void CShadowMapper::FillJitterVolume(uint8_t* data, uint32_t rowPitch, uint32_t slicePitch, int (*pRand)())
{
    if (data == nullptr || pRand == nullptr) {
        return;
    }
    for (int32_t x = 0; x < sj::kSize; ++x) {
        for (int32_t y = 0; y < sj::kSize; ++y) {
            const float rot = sj::kTwoPi * (static_cast<float>(pRand()) / sj::kRandMax - 1.0f);
            for (int32_t z = 0; z < sj::kSize; ++z) {
                // Two cells a slice: columns 2a and 2a + 1 of row 7 - b of an 8 x 8 grid.
                const float a = static_cast<float>(z % 4);
                const float row = static_cast<float>(7 - z / 4);
                const float j1 = sj::fJitter(pRand);
                const float j2 = sj::fJitter(pRand);
                const float j3 = sj::fJitter(pRand);
                const float j4 = sj::fJitter(pRand);
                const float x1 = (2.0f * a + 0.5f) / 8.0f + j1 / 8.0f;
                const float y1 = (row + 0.5f) / 8.0f + j2 / 8.0f;
                const float x2 = (2.0f * a + 1.5f) / 8.0f + j3 / 8.0f;
                const float y2 = (row + 0.5f) / 8.0f + j4 / 8.0f;
                float p1[2];
                float p2[2];
                sj::Point(p1, x1, y1, rot);
                sj::Point(p2, x2, y2, rot);
                uint8_t* texel = data + size_t{static_cast<uint32_t>(z)} * slicePitch +
                                 size_t{static_cast<uint32_t>(y)} * rowPitch + sj::kTexelBytes * static_cast<uint32_t>(x);
                texel[0] = sj::byComponent(p1[0]);
                texel[1] = sj::byComponent(p1[1]);
                texel[2] = sj::byComponent(p2[0]);
                texel[3] = sj::byComponent(p2[1]);
            }
        }
    }
}

S_CAFE_TEXCTX_ELEM* CShadowMapper::pGetJitterTextureElement() const
{
    return m_pJitter != nullptr ? &m_pJitter->GetElem() : nullptr;
}

void CShadowMapper::SetJitterTexture(CCafeVolumeTexture* texture)
{
    AddRefResource(texture);
    bReleaseResource(m_pJitter);
    m_pJitter = texture;
}

bool CShadowMapper::CreateJitterTexture(CCafeGraphicsDevice* device)
{
    if (m_pJitter != nullptr) {
        return true;
    }
    if (device == nullptr) {
        return false;
    }
    CCafeVolumeTexture* volume = device->CreateVolumeTexture(sj::kSize, sj::kSize, sj::kSize, 1,
                                                             OVRA_PIXEL_FORMAT_LINEAR_B8G8R8A8,
                                                             OVRA_GD_TEXTURE_USAGE_DEFAULT);
    if (volume == nullptr) {
        return false;
    }
    void* pixels = nullptr;
    volume->Lock(&pixels, 0, S_INT_BOX{}, static_cast<OVRA_LOCK_HINT>(2));
    // The lock gives the texels of the whole volume, packed.
    const uint32_t rowPitch = sj::kTexelBytes * sj::kSize;
    const uint32_t slicePitch = rowPitch * sj::kSize;
    if (pixels == nullptr) {
        bReleaseResource(volume);
        return false;
    }
    FillJitterVolume(static_cast<uint8_t*>(pixels), rowPitch, slicePitch, &std::rand);
    S_CAFE_TEXCTX_ELEM& element = volume->GetElem();
    element.SetTexFilterMode(OVRA_GD_TEXFILTER_POINT, OVRA_GD_TEXFILTER_POINT, OVRA_GD_MIPFILTER_NONE);
    element.SetTexAddrMode(OVRA_GD_TEXADDRESS_WRAP, OVRA_GD_TEXADDRESS_WRAP, OVRA_GD_TEXADDRESS_WRAP);
    m_pJitter = volume;
    return true;
}

}  // namespace ovra
