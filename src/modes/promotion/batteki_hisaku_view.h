// The view of an officer's secret plans on the promoted officer's sheet: a captioned plate and one
// name plate for each plan of his that exists, in slot order, without gaps.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CFontSprite;
class CParamView2;
class CQuorSurface;

class CBattekiPersonHisakuView : public CView {
public:
    static constexpr int32_t kPlateMax = 5;
    static constexpr int32_t kPlateX = 20;
    static constexpr int32_t kPlateY = 47;
    static constexpr int32_t kPlateStep = 31;
    static constexpr int32_t kPlateWidth = 150;
    static constexpr int32_t kPlateHeight = 36;

    CBattekiPersonHisakuView() = default;
    ~CBattekiPersonHisakuView() override;

    // The view over region under parent for officer: its base plate, the caption row and the plates;
    // false when the view cannot be made.
    bool Create(uint32_t id, uint32_t priority, CView* parent, const CREGION& region,
                ovra::IMemoryAllocator* allocator, EPerson officer);
    void Destroy() override;
    bool bAddToManager() override;

    EPerson eGetPerson() const { return m_eOfficer; }
    // The plates shown and plate n (null past them).
    int32_t nGetPlateNum() const;
    const CFontSprite* pcGetPlate(int32_t n) const;

private:
    void CreateFontSprite();
    void DeleteFontSprite();

    CParamView2* m_pcCaption = nullptr;
    EPerson m_eOfficer = static_cast<EPerson>(-1);
    CFontSprite* m_apPlate[kPlateMax] = {};
    CQuorSurface* m_pcBase = nullptr;
};
