// A line source for the list window tests: tabs of columns given as descriptors, cells whose texts
// are made from the line, column, tab and sub-row ("L3C1" for line 3, column 1 of tab 0, with "/t1"
// for tab 1 and ".1" for sub-row 1), sub-rows that can be left out, selection rows held here, and a
// sort that reverses the line order and records its requests.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "params/list_param.h"
#include "ui/widgets/draw_list_line.h"

namespace list_source_fake {

// A column of the width and alignment titled title.
inline LIST_PARAM Column(int32_t width, uint32_t align, const char* title)
{
    LIST_PARAM param;
    param.uiAlign = align;
    param.nWidth = width;
    param.strTitle = title;
    return param;
}

class CFakeSource : public CDrawListLine {
public:
    struct SSort {
        uint32_t uiColumn;
        int32_t nAscending;
    };

    std::vector<std::vector<LIST_PARAM>> m_Tabs;
    uint32_t m_uiLines = 0;
    bool m_bCheckBox = false;
    bool m_bOnce = false;
    bool m_bMinMaxOnce = false;
    uint32_t m_uiMinSelect = 0;
    uint32_t m_uiMaxSelect = 0;
    std::vector<int> m_Selectable;  // by line; a line past the vector is selectable
    std::vector<int> m_Selected;
    std::vector<int> m_Refused;     // lines select-all may not take
    std::vector<uint32_t> m_Order;  // the line shown at each index (its identity in the texts)
    int32_t m_nChoose = 0;
    bool m_bDefaultAscending = false;
    // Whether a sub-row has content; null: every one.
    std::function<bool(uint32_t line, uint32_t column, uint32_t tab, uint32_t sub)> m_Valid;
    // A cell's text override; null or an empty answer: the made-up text.
    std::function<std::string(uint32_t line, uint32_t column, uint32_t tab, uint32_t sub)> m_Text;
    std::vector<SSort> m_Sorts;
    mutable std::string m_Buffer[8];
    mutable uint32_t m_uiNext = 0;

    void SetLines(uint32_t lines)
    {
        m_uiLines = lines;
        m_Order.resize(lines);
        for (uint32_t i = 0; i < lines; ++i) {
            m_Order[i] = i;
        }
        m_Selected.assign(lines, 0);
    }

    uint32_t uiGetItemTotal(uint32_t tab) const override
    {
        return tab < m_Tabs.size() ? static_cast<uint32_t>(m_Tabs[tab].size()) : 0;
    }
    const LIST_PARAM* pGetItemData(uint32_t column, uint32_t tab, int32_t /*unused*/) const override
    {
        return tab < m_Tabs.size() && column < m_Tabs[tab].size() ? &m_Tabs[tab][column] : nullptr;
    }
    const char* strGetItemStr(uint32_t line, uint32_t column, EFontColor& /*colour*/, uint32_t tab,
                              uint32_t sub) override
    {
        std::string& text = m_Buffer[m_uiNext++ % 8];
        text.clear();
        if (m_Text) {
            text = m_Text(line, column, tab, sub);
        }
        if (text.empty()) {
            const uint32_t id = line < m_Order.size() ? m_Order[line] : line;
            text = "L" + std::to_string(id) + "C" + std::to_string(column);
            text += tab != 0 ? "/t" + std::to_string(tab) : "";
            text += sub != 0 ? "." + std::to_string(sub) : "";
        }
        return text.c_str();
    }
    bool bSortItem(uint32_t column, int32_t ascending, int32_t* /*chosen*/, uint32_t /*tab*/) override
    {
        m_Sorts.push_back(SSort{column, ascending});
        std::reverse(m_Order.begin(), m_Order.end());
        return true;
    }
    uint32_t uiGetMinSelect() const override { return m_uiMinSelect; }
    uint32_t uiGetMaxSelect() const override { return m_uiMaxSelect; }
    uint32_t uiGetSelectNum() const override
    {
        return static_cast<uint32_t>(std::count(m_Selected.begin(), m_Selected.end(), 1));
    }
    bool IsCheckBox() const override { return m_bCheckBox; }
    bool IsOnceSelect() const override { return m_bOnce; }
    bool IsMinMaxOnceSelect() const override { return m_bMinMaxOnce; }
    bool IsSelectable(uint32_t line) const override
    {
        return line >= m_Selectable.size() || m_Selectable[line] != 0;
    }
    bool IsSelected(uint32_t line) const override { return line < m_Selected.size() && m_Selected[line] != 0; }
    void SetSelect(uint32_t line, int32_t on) override
    {
        if (line < m_Selected.size()) {
            m_Selected[line] = on != 0 ? 1 : 0;
        }
    }
    bool IsValidItem(uint32_t line, uint32_t column, uint32_t tab, uint32_t sub) const override
    {
        return line < m_uiLines && (!m_Valid || m_Valid(line, column, tab, sub));
    }
    bool IsDefaultAcend(uint32_t /*column*/, uint32_t /*tab*/) const override { return m_bDefaultAscending; }
    int32_t nGetChoose(uint32_t /*unused*/) const override { return m_nChoose; }
    bool IsEnabledContinueAllCheck(uint32_t line) const override
    {
        return std::find(m_Refused.begin(), m_Refused.end(), static_cast<int>(line)) == m_Refused.end();
    }
};

}  // namespace list_source_fake
