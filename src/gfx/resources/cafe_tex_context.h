// Texture contexts: the textures of one G1T file. A master owns the elements (and their image
// memory) and may be shared; each context hands out one element handle per texture.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/resources/cafe_texctx_elem.h"

namespace ovra {

class CCafeGraphicsDevice;

class CCafeTexContextMaster : public CResource {
public:
    // count elements back to back at elements (placed by the device).
    CCafeTexContextMaster(uint32_t count, S_CAFE_TEXCTX_ELEM* elements) : m_uiCount(count), m_pElements(elements) {}

    // Hands the master to the device's deletion, which frees every element's image.
    void InterRelease() override;
    static CCafeGraphicsDevice* GetGraphicsDevice();

    uint32_t uiGetCount() const { return m_uiCount; }
    S_CAFE_TEXCTX_ELEM* pGetElements() const { return m_pElements; }
    // Element i, or null past the end.
    S_CAFE_TEXCTX_ELEM* pGetElement(uint32_t index) const
    {
        return index < m_uiCount && m_pElements != nullptr ? m_pElements + index : nullptr;
    }

private:
    uint32_t m_uiCount;
    S_CAFE_TEXCTX_ELEM* m_pElements;
};

class CCafeTexContext : public CResource {
public:
    // count handles at handles (placed by the device); master may be null (a context without file).
    CCafeTexContext(CCafeTexContextMaster* master, S_CAFE_TEXCTX_ELEM** handles, uint32_t count)
        : m_pMaster(master), m_ppHandles(handles), m_uiCount(count)
    {
    }

    // Points handle i at the master's element i; without a master every handle becomes null.
    void ReloadAllTexHandle();

    // Hands the context to the device's deletion, which drops its reference to the master.
    void InterRelease() override;
    static CCafeGraphicsDevice* GetGraphicsDevice();

    CCafeTexContextMaster* pGetMaster() const { return m_pMaster; }
    void SetMaster(CCafeTexContextMaster* master) { m_pMaster = master; }
    uint32_t uiGetCount() const { return m_uiCount; }
    S_CAFE_TEXCTX_ELEM** ppGetHandles() const { return m_ppHandles; }
    // Handle i, or null past the end.
    S_CAFE_TEXCTX_ELEM* pGetHandle(uint32_t index) const
    {
        return index < m_uiCount && m_ppHandles != nullptr ? m_ppHandles[index] : nullptr;
    }

private:
    CCafeTexContextMaster* m_pMaster;
    S_CAFE_TEXCTX_ELEM** m_ppHandles;
    uint32_t m_uiCount;
};

}  // namespace ovra
