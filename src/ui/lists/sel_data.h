// A row of a data list: the record it shows, whether it may be chosen and whether it was chosen. Rows
// travel as contiguous arrays with a separate count; lists read and write only the two flags and may
// reorder the array.
#pragma once

#include <cstdint>

// Lists sort and move their rows as whole values.
class CSelData {
public:
    constexpr CSelData() = default;
    // A row over data, selectable unless told otherwise, not chosen.
    constexpr explicit CSelData(void* data, bool selectable = true)
        : m_pData(data), m_nSelectable(selectable ? 1 : 0), m_nSelected(0) {}
    // A row with its two flags as given (any value other than 0 sets a flag).
    constexpr CSelData(void* data, int32_t selectable, int32_t selected)
        : m_pData(data), m_nSelectable(selectable), m_nSelected(selected) {}

    void* pGetData() const { return m_pData; }
    void SetData(void* data) { m_pData = data; }
    // The player may choose the row.
    bool isSelectable() const { return m_nSelectable != 0; }
    void SetSelectable(bool selectable) { m_nSelectable = selectable ? 1 : 0; }
    // Set by the list when the player chooses the row.
    bool isSelected() const { return m_nSelected != 0; }
    void SetSelected(bool selected) { m_nSelected = selected ? 1 : 0; }

private:
    void* m_pData = nullptr;
    int32_t m_nSelectable = 1;
    int32_t m_nSelected = 0;
};
// The record pointer and the two flag words, nothing else.
static_assert(sizeof(CSelData) == sizeof(void*) + 2 * sizeof(int32_t));
