// A list of the enumeration texts, copied from the common text table when it is first asked for.
#pragma once

#include <cstdint>

// A list's first entry in the generated index array and its number of texts.
struct SStrTextListRange {
    uint32_t uiFirst;
    uint32_t uiNum;
};

#include "str_texts.inc"

// The texts of one generated list. The first call copies the list's text pointers out of the
// common table; every call then answers the text of a value in 0..count-1 or the caller's text
// for any other value. Main thread only: the first use is not guarded.
class CStrTextList {
public:
    constexpr explicit CStrTextList(str_text_data::EList eList) : m_eList(eList) {}

    // The value's text, or outside for a value out of range.
    const char* strGet(int32_t value, const char* outside);
    uint32_t uiGetNum();

private:
    void Build();

    str_text_data::EList m_eList;
    bool m_bBuilt = false;
    uint32_t m_uiNum = 0;
    const char* m_apText[str_text_data::kListMaxNum] = {};
};

// The common empty text, shared by every list's "empty" answer.
inline const char* strGetCommonEmptyText() { return str_text_data::kText[0]; }
