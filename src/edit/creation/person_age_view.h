// The age panel of the officer editors: for each of the ten scenarios, how old an officer of the given
// birth and death years is in the scenario's starting year, or that he is not alive then.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CFontSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CPersonAgeView : public CView {
public:
    static constexpr int32_t kLineNum = 10;
    // The scenarios' starting years, line by line.
    static constexpr int32_t kStartYear[kLineNum] = {184, 187, 190, 193, 195, 200, 207, 214, 219, 223};

    CPersonAgeView() = default;
    ~CPersonAgeView() override;
    CPersonAgeView(const CPersonAgeView&) = delete;
    CPersonAgeView& operator=(const CPersonAgeView&) = delete;

    // The panel over area (its frame and divider drawn) with ten empty lines; a null allocator means
    // the widgets' default one.
    void Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // Rewrites the ten lines: "<year>年  <scenario>  <age>歳" while birth <= year < death (the birth year
    // counting as age 1), else "<year>年  <scenario>  ----".
    void UpdateAge(int32_t birthYear, int32_t deathYear);
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;

    // The text of line k as last written ("" before the first update or outside 0..9).
    const char* pszGetLine(int32_t k) const { return k >= 0 && k < kLineNum ? m_aszLine[k] : ""; }
    // The text of line k for the years (a ring buffer).
    static const char* pszLineText(int32_t k, int32_t birthYear, int32_t deathYear);

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CFontSprite* m_apcLabel[kLineNum] = {};
    char m_aszLine[kLineNum][48] = {};
};
