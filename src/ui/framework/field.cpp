// The field: placement relative to a parent, priority and flags.
#include "ui/framework/field.h"

// Stores a rectangle relative to a parent field and finds absolute positions by following the
// parent pointers, which it does not own, up to null. The setters taking separate numbers forward
// to the virtual ones taking a struct, so an override of the latter serves both forms.
CField::CField(const CREGION& area, uint32_t priority, CField* parent)
    : m_rgArea(area), m_uiPriority(priority), m_pcParentField(parent) {}

CField::CField(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t priority, CField* parent)
    : m_rgArea(x, y, w, h), m_uiPriority(priority), m_pcParentField(parent) {}

void CField::SetParentField(CField* parent) { m_pcParentField = parent; }

void CField::SetArea(const CREGION& area) { m_rgArea = area; }

void CField::SetArea(int32_t x, int32_t y, int32_t w, int32_t h) { SetArea(CREGION(x, y, w, h)); }

void CField::SetAreaPos(const CNPOINT& position) {
    m_rgArea.x = position.x;
    m_rgArea.y = position.y;
}

void CField::SetAreaPos(int32_t x, int32_t y) { SetAreaPos(CNPOINT(x, y)); }

void CField::SetAreaSize(const CNPOINT& size) {
    m_rgArea.width = size.x;
    m_rgArea.height = size.y;
}

void CField::SetAreaSize(int32_t w, int32_t h) { SetAreaSize(CNPOINT(w, h)); }

void CField::Create(const CREGION& area, uint32_t priority, CField* parent) {
    m_uiPriority = priority;
    // The parent comes before the area so that an override of SetArea already sees the new parent.
    SetParentField(parent);
    SetArea(area);
}

CNPOINT CField::ptGetAreaPosAbs() const {
    CNPOINT position(m_rgArea.x, m_rgArea.y);
    // A field at (5, 5) in a parent at (10, 20) under a root at (100, 0) gives (115, 25).
    for (const CField* field = m_pcParentField; field != nullptr; field = field->m_pcParentField) {
        position = position + CNPOINT(field->m_rgArea.x, field->m_rgArea.y);
    }
    return position;
}

CField* CField::pcGetTopParentField() const {
    CField* top = m_pcParentField;
    while (top != nullptr && top->m_pcParentField != nullptr) {
        top = top->m_pcParentField;
    }
    return top;
}
