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

// What Selection keeps: around the selection, the first p, all but the first p, every other entry.
enum EEventContainerSelectionKind : int32_t {
    EVENT_CONTAINER_SELECT_AROUND = 0,
    EVENT_CONTAINER_SELECT_HEAD = 1,
    EVENT_CONTAINER_SELECT_TAIL = 2,
    EVENT_CONTAINER_SELECT_ALTERNATE = 3,
};

class CEventContainer {
public:
    static constexpr int32_t kCapacity = 1536;
    // The comparison byte of a set command without a condition.
    static constexpr uint32_t kNoComparison = 7;
    // The bytes of a set, limit, exclude or search command: its word, the comparison value's
    // descriptor and the attribute's standard descriptor.
    static constexpr uint32_t kSetCommandBytes = 20;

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

    // ---- the set operations of the container commands (command: the command's bytes) ----
    // Count 0, data kind byte +1, filled with every id of the kind (0 for kinds without records),
    // selection 0, and limited by the condition when there is one.
    void Set(const uint8_t* command);
    // Keeps the ids whose attribute meets the condition (with exclude, those that do not); nothing
    // without a condition or with a non-standard attribute descriptor.
    void Limit(const uint8_t* command, int32_t exclude);
    void Exclude(const uint8_t* command) { Limit(command, 1); }
    // The selection := the first entry whose attribute equals the comparison value (-1 for none).
    void Search(const uint8_t* command);
    // Keeps a part of the entries by kind and parameter p.
    void Selection(EEventContainerSelectionKind kind, int32_t p);
    // Keeps entries first .. last (clamped to the entries in use), moved to the front.
    void SelectionClip(int32_t first, int32_t last);
    // Sort kind 0 by the key descriptor (order 0 largest first), 1 shuffle, 2 reverse.
    void Sort(const uint8_t* command);
    // Shifts the entries back and puts id in front; a full container ignores it.
    void PushFront(int16_t id);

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
