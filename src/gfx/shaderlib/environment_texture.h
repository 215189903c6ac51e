// An environment texture: a texture context whose entries each carry the range of an RGBS-encoded
// map and the map's type.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

class CCafeTexContext;

class CEnvironmentTexture : public CResource {
public:
    // One entry per texture of the context (16 bytes).
    struct S_ENTRY {
        float fRGBSMax;  // above 0: the map is RGBS-encoded with this range
        int32_t nMapType;
        uint32_t auiReserved[2];
    };
    static_assert(sizeof(S_ENTRY) == 16);

    // Holds neither: the creator keeps the context and the entries alive as long as the texture,
    // and the texture itself; the last release leaves it to its creator.
    CEnvironmentTexture(CCafeTexContext* context, const S_ENTRY* entries, uint32_t count)
        : m_pContext(context), m_pEntries(entries), m_uiCount(count)
    {
    }
    void InterRelease() override {}

    CCafeTexContext* pGetTexContext() const { return m_pContext; }
    uint32_t uiGetCount() const { return m_uiCount; }
    // Entry i, or null past the end.
    const S_ENTRY* pGetEntry(uint32_t index) const
    {
        return index < m_uiCount && m_pEntries != nullptr ? m_pEntries + index : nullptr;
    }

private:
    CCafeTexContext* m_pContext;
    const S_ENTRY* m_pEntries;
    uint32_t m_uiCount;
};

}  // namespace ovra
