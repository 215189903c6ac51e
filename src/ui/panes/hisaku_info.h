// The secret-plan plate: one 600 x 63 line that shows one of an officer's secret-plan slots (the plan's
// name, type, term, the officer's points for it and its explanation), bright when the officer may
// carry out plans and dimmed when he may not. The officer pane and the movie windows show it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class IMemoryAllocator;
}
class CField;
class CFontSprite;
class CQuorSurface;

class CHisakuInfo : public CQuorSprite {
public:
    static constexpr int32_t kWidth = 600;
    static constexpr int32_t kHeight = 63;
    // The plate's backgrounds: bright (usable) and dimmed; the group that holds them.
    static constexpr int32_t kPartBright = 4897;
    static constexpr int32_t kPartDimmed = 4898;
    static constexpr int32_t kPartGroup = 281;
    // The four texts: type, term, points, explanation.
    enum ETextSlot : int32_t { TEXT_TYPE = 0, TEXT_TERM = 1, TEXT_POINT = 2, TEXT_EXPLAIN = 3, TEXT_NUM = 4 };

    CHisakuInfo() = default;
    ~CHisakuInfo() override;
    CHisakuInfo(const CHisakuInfo&) = delete;
    CHisakuInfo& operator=(const CHisakuInfo&) = delete;

    // Loads part group 281 (held until DestroyHisakuInfo), makes the plate surface and the four text
    // sprites (one priority above the plate, its children) and places the plate at position. False
    // when a surface cannot be made (what was made is released).
    bool bCreateHisakuInfo(CNPOINT position, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator);
    void DestroyHisakuInfo();

    // The plan and the officer whose slot it is; usable unless the officer has a record and is neither
    // his force's sovereign nor holds skill 18. Redraws.
    void SetData(EHisaku plan, EPerson officer);
    void UpdateAll();

    // The plate and its four texts.
    void SetVisible(int32_t visible) override;
    // Draws the plate (not its texts) onto target at the plate's area moved by offset.
    void Render(CQuorSurface* target, CNPOINT offset, DRAW_TYPE type) const;
    // Registers the plate and its texts with the active sprite screen.
    bool bAddPlateToManager();
    void RemovePlateFromManager();

    EHisaku eGetPlan() const { return m_ePlan; }
    EPerson eGetPerson() const { return m_ePerson; }
    int32_t isUsable() const { return m_nUsable; }
    CQuorSurface* pGetPlateSurface() const { return m_pPlate; }
    CFontSprite* pGetText(ETextSlot slot) const { return m_apText[slot]; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pPlate = nullptr;
    CFontSprite* m_apText[TEXT_NUM] = {};
    EHisaku m_ePlan = static_cast<EHisaku>(-1);
    EPerson m_ePerson = static_cast<EPerson>(-1);
    int32_t m_nUsable = 0;
    bool m_bGroupLoaded = false;
};
