// Reference-counted bases of the engine's objects: released through InterRelease when the last
// holder lets go. Counts change only under the engine system's mutex (see cafe_system.h).
#pragma once
#include <cstdint>

namespace ovra {

class CResource {
public:
    CResource() : m_uiRefCount(0) {}
    virtual ~CResource() = default;
    CResource(const CResource&) = delete;
    CResource& operator=(const CResource&) = delete;

    virtual bool IsSafe() const { return false; }
    // Destroys the object and returns its memory; called once the count has reached zero.
    virtual void InterRelease() = 0;

    // Raw count operations; callers hold the engine system's mutex.
    uint32_t uiGetRefCount() const { return m_uiRefCount; }
    void SetRefCount(uint32_t count) { m_uiRefCount = count; }
    uint32_t uiIncRef() { return ++m_uiRefCount; }
    // True when the count went from 1 to 0. A count already at zero stays there: a release without
    // a holder is refused rather than wrapped round or reported as a second last release.
    bool bDecRef() { return m_uiRefCount != 0 && --m_uiRefCount == 0; }

private:
    uint32_t m_uiRefCount;
};

class CSafeResource : public CResource {
public:
    CSafeResource() = default;
    bool IsSafe() const override { return true; }
};

}  // namespace ovra
