// The event scripts' list of record numbers: up to 1,536 ids, a selection and the kind of record
// the ids denote.
#pragma once

#include <cstdint>

// What nPickOut gives: the first, the last or the selected id.
enum EEventContainerPickOutKind : int32_t {
    EVENT_CONTAINER_PICK_FIRST = 0,
    EVENT_CONTAINER_PICK_LAST = 1,
    EVENT_CONTAINER_PICK_SELECTED = 2,
};

class CEventContainer {
public:
    static constexpr int32_t kCapacity = 1536;

    constexpr CEventContainer() = default;
    // Copies the count, the selection and the ids; the data kind stays.
    CEventContainer& operator=(const CEventContainer& other);
    CEventContainer(const CEventContainer&) = delete;

    // Count 0 and no selection; the ids and the data kind stay.
    void Reset() {
        m_nCount = 0;
        m_nSelect = -1;
    }
    // Appends id; a full container ignores it. The selection follows the count's rule.
    void Push(int16_t id);
    // -1 for an empty container; the last id, the selected id (-1 when the selection is outside the
    // entries) or, for any other kind, the first id.
    int32_t nPickOut(EEventContainerPickOutKind kind) const;

    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetSelect() const { return m_nSelect; }
    // The selection := index when it is -1 or below the capacity; other values are ignored.
    void SetSelect(int32_t index);
    // Id i, 0 outside the entries in use.
    int16_t shGetId(int32_t i) const { return i >= 0 && i < m_nCount ? m_ashId[i] : 0; }
    uint32_t uiGetDataKind() const { return m_uiDataKind; }
    void SetDataKind(uint32_t kind) { m_uiDataKind = kind; }

private:
    int16_t m_ashId[kCapacity]{};
    int32_t m_nCount = 0;
    int32_t m_nSelect = -1;
    uint32_t m_uiDataKind = 0;
};
