// What a stencil picture was made of: the target it went to (the texture, its sampler, its device and
// the count of the stencil textures made) and each Z source draw in order. The picture the target holds and the
// one a frame asks for are compared by their keys: equal keys draw the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/quor_surface_gpu.h"

class CStencilPassKey {
public:
    // Nothing known: equal to no key.
    void Forget();
    // A key for the stencil texture as it stands now, with no draws; unknown without the texture.
    void Begin();
    void Add(const quor_surface_gpu::SStencilDraw& draw) { m_vDraws.push_back(draw); }
    bool isKnown() const { return m_bKnown; }
    // Both known, for the same target, with the same draws in the same order.
    bool isSameAs(const CStencilPassKey& other) const;

private:
    bool m_bKnown = false;
    const void* m_pTarget = nullptr;
    uint32_t m_uiDevice = 0;
    uint32_t m_uiTargetMade = 0;
    GX2Sampler m_TargetSampler = {};
    std::vector<quor_surface_gpu::SStencilDraw> m_vDraws;
};
