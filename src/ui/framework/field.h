// A field: the smallest placed thing of the view tree, a rectangle relative to a parent field with a
// priority and a flags word. Views and sprites derive from it, so absolute positions are found by
// walking field parents.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CView;

class CField {
public:
    CField() = default;
    CField(const CREGION& area, uint32_t priority, CField* parent);
    CField(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t priority, CField* parent);
    virtual ~CField() = default;
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;

    virtual void SetParentField(CField* parent);
    virtual void SetArea(const CREGION& area);
    virtual void SetArea(int32_t x, int32_t y, int32_t w, int32_t h);
    // Moves the field (x and y only).
    virtual void SetAreaPos(const CNPOINT& position);
    virtual void SetAreaPos(int32_t x, int32_t y);
    // Resizes the field (width and height only).
    virtual void SetAreaSize(const CNPOINT& size);
    virtual void SetAreaSize(int32_t w, int32_t h);

    // Stores the priority, then sets the parent and the area through the virtual setters.
    void Create(const CREGION& area, uint32_t priority, CField* parent);

    // The position on the screen: the sum of the positions of this field and all its parents.
    CNPOINT ptGetAreaPosAbs() const;
    // The topmost ancestor; null for a field without parent.
    CField* pcGetTopParentField() const;

    const CREGION& rcGetArea() const { return m_rgArea; }
    uint32_t uiGetPriority() const { return m_uiPriority; }
    uint32_t dwGetFlag() const { return m_dwFlags; }
    CField* pGetParent() const { return m_pcParentField; }
    // The field as a view: the view itself, or null for a field that is none (a sprite). Asked of
    // every parent as views are taken out of the tree, so a virtual call rather than a cast.
    virtual CView* pcAsView() { return nullptr; }
    virtual const CView* pcAsView() const { return nullptr; }

protected:
    void SetFlagBits(uint32_t bits, bool on) {
        if (on) {
            m_dwFlags |= bits;
        } else {
            m_dwFlags &= ~bits;
        }
    }

    CREGION m_rgArea;           // relative to the parent
    uint32_t m_uiPriority = 0;  // lists are ordered by ascending priority
    uint32_t m_dwFlags = 0;     // meaning given by the derived classes
    CField* m_pcParentField = nullptr;
};
