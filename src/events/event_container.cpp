// The event id container's copy, push and pick-out.
#include "events/event_container.h"

#include <cstring>

// Edits and reads a fixed array of ids in which only the first m_nCount entries are valid, so a
// read checks the count before it indexes.
CEventContainer& CEventContainer::operator=(const CEventContainer& other) {
    if (this != &other) {
        std::memcpy(m_ashId, other.m_ashId, sizeof m_ashId);
        m_nCount = other.m_nCount;
        m_nSelect = other.m_nSelect;
    }
    return *this;
}

void CEventContainer::Push(int16_t id) {
    if (m_nCount >= kCapacity) {
        return;
    }
    m_ashId[m_nCount++] = id;
    // Any push moves the selection back to the front, also when an id further on was selected.
    m_nSelect = 0;
}

int32_t CEventContainer::nPickOut(EEventContainerPickOutKind kind) const {
    if (m_nCount <= 0) {
        return -1;
    }
    switch (kind) {
        case EVENT_CONTAINER_PICK_LAST:
            return m_ashId[m_nCount - 1];
        case EVENT_CONTAINER_PICK_SELECTED:
            // SetSelect checks against the capacity, not the count: with 3 ids a selection of 5 is
            // accepted and gives -1 here.
            return m_nSelect >= 0 && m_nSelect < m_nCount ? m_ashId[m_nSelect] : -1;
        default:
            return m_ashId[0];
    }
}

void CEventContainer::SetSelect(int32_t index) {
    if (index == -1 || (index >= 0 && index < kCapacity)) {
        m_nSelect = index;
    }
}
