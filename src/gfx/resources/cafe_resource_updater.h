// A deferred GPU-cache invalidation: memory the CPU wrote is made visible to the GPU once, right
// before the GPU next uses it. Every texture element and stream carries one.
#pragma once
#include <cstdint>

namespace ovra {

class CCafeResourceUpdater {
public:
    CCafeResourceUpdater() = default;
    CCafeResourceUpdater(const CCafeResourceUpdater&) = default;
    CCafeResourceUpdater& operator=(const CCafeResourceUpdater&) = default;
    virtual ~CCafeResourceUpdater() = default;

    // Records an invalidation of kind (GX2InvalidateMode bits) over the range. A pending one that
    // differs is performed first. The record is pending only when address and size are nonzero.
    // Returns whether one is pending.
    bool SetInvalidateParam(uint32_t kind, void* address, uint32_t size);
    // Performs the pending invalidation: in full on the GPU's owning thread; elsewhere only its
    // CPU-cache part. Nothing when none is pending.
    void InvalidateResource();

    bool isPending() const { return m_bPending; }
    uint32_t uiGetKind() const { return m_uiKind; }
    void* pGetAddress() const { return m_pAddress; }
    uint32_t uiGetSize() const { return m_uiSize; }

private:
    bool m_bPending = false;
    uint32_t m_uiKind = 1;
    void* m_pAddress = nullptr;
    uint32_t m_uiSize = 0;
};

}  // namespace ovra
