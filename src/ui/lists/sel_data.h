// A row of a data list: the record it shows, whether it may be chosen and whether it was chosen.
#pragma once

#include <cstdint>

// Lists sort and move their rows as whole values.
class CSelData {
public:
    constexpr CSelData() = default;
    // A row over data, selectable unless told otherwise, not chosen.
    constexpr explicit CSelData(void* data, bool selectable = true)
        : m_pData(data), m_nSelectable(selectable ? 1 : 0), m_nSelected(0) {}

    void* pGetData() const { return m_pData; }
    void SetData(void* data) { m_pData = data; }
    // 1 when the player may choose the row.
    bool isSelectable() const { return m_nSelectable == 1; }
    void SetSelectable(bool selectable) { m_nSelectable = selectable ? 1 : 0; }
    // Set by the list when the player chooses the row.
    bool isSelected() const { return m_nSelected != 0; }
    void SetSelected(bool selected) { m_nSelected = selected ? 1 : 0; }

private:
    void* m_pData = nullptr;
    int32_t m_nSelectable = 1;
    int32_t m_nSelected = 0;
};
