// Builds the enumeration text lists from the common text table on first use.
#include "text/str_text_list.h"

void CStrTextList::Build() {
    const SStrTextListRange range = str_text_data::kListRange[m_eList];
    for (uint32_t i = 0; i < range.uiNum; ++i) {
        m_apText[i] = str_text_data::kText[str_text_data::kIndex[range.uiFirst + i]];
    }
    m_uiNum = range.uiNum;
    m_bBuilt = true;
}

uint32_t CStrTextList::uiGetNum() {
    if (!m_bBuilt) {
        Build();
    }
    return m_uiNum;
}

const char* CStrTextList::strGet(int32_t value, const char* outside) {
    const uint32_t i = static_cast<uint32_t>(value);
    return i < uiGetNum() ? m_apText[i] : outside;
}
