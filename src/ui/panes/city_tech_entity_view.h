// The plate of one city technology on the city pane's technology page: a base picture coloured by the
// technology's status, its icon and name, and for each facility kind it requires the kind's icon, the
// level the city has against the level required, a bar of their ratio and, when the city cannot reach
// the requirement even by filling its empty places, a red marking with a bar of the reachable level.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "gamedata/realm/city_kinds.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"

class CCity;
class CFontSprite;
class CImageSprite;
class CQuorSprite;
class CQuorSurface;

enum EHouseDesignKind : int32_t;

struct SCityTechEntityViewParam {
    uint32_t uiPriority = 0;
    uint32_t uiId = 0;
    ovra::IMemoryAllocator* pAllocator = nullptr;
    CField* pParent = nullptr;
    ECityTechEntity eEntity = static_cast<ECityTechEntity>(-1);
    ECityTechStatus eStatus = static_cast<ECityTechStatus>(-1);
};

class CCityTechEntityView : public CView {
public:
    static constexpr int32_t kWidth = 204;
    static constexpr int32_t kHeight = 124;
    static constexpr int32_t kSlotNum = 26;
    static constexpr int32_t kRows = 3;
    // Slots: 1 the icon; by row r: 2 + r the kind icon, 5 + r / 8 + r the tens and units of the level
    // held, 11 + r / 14 + r those of the level required, 17 + r the separator, 20 + r the level bar,
    // 23 + r the reachable-level bar.
    static constexpr int32_t kSlotIcon = 1;
    static constexpr int32_t kSlotKind = 2;
    static constexpr int32_t kSlotHaveTens = 5;
    static constexpr int32_t kSlotHaveUnits = 8;
    static constexpr int32_t kSlotNeedTens = 11;
    static constexpr int32_t kSlotNeedUnits = 14;
    static constexpr int32_t kSlotSeparator = 17;
    static constexpr int32_t kSlotBar = 20;
    static constexpr int32_t kSlotReach = 23;
    // The red tint of what is out of reach.
    static constexpr uint32_t kOutOfReach = 0x40601818u;
    static constexpr uint32_t kNeutral = 0x40404040u;

    // What a slot shows: its UI part (-1: empty), its place and size in the view, its priority above
    // the view's and its colour word. The sprite exists only where the part's group is loaded.
    struct SSlot {
        int32_t nPart = -1;
        CREGION area;
        uint32_t uiPriority = 0;
        uint32_t dwColour = kNeutral;
    };

    CCityTechEntityView() = default;
    ~CCityTechEntityView() override;

    bool Create(const SCityTechEntityViewParam& param);
    using CView::Update;
    // Rebuilds the view for another entity and status.
    void Update(ECityTechEntity entity, ECityTechStatus status);
    void Destroy() override;
    void DestroySprite();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Draws the base picture, the slots and the name into target, shifted by offset.
    void Render(CQuorSurface* target, CNPOINT offset, DRAW_TYPE type) const;

    // The entity's technology; -1 without an entity record.
    ECityTech eGetCityTech() const;
    // 5 x (the city's facilities of the kind + its empty places): the level the kind can reach.
    static int32_t nGetHouseLevelMax(const CCity* city, EHouseDesignKind kind);
    // Whether row's requirement of kind lies beyond what the city can reach (true when the entity, its
    // city or its technology is missing; false for a kind of 8 or more or a row past 2).
    bool bNeedToBreakHouse(EHouseDesignKind kind, int32_t row) const;
    // A bar's width for have of need in a bar part width wide: have / need of it, at most all of it;
    // a requirement of 0 is met whatever the city has, so its bar is full.
    static int32_t nBarWidth(int32_t have, int32_t need, int32_t width);

    // ---- what the pane and tests read ----
    const SCityTechEntityViewParam& rGetParam() const { return m_Param; }
    const SSlot& rGetSlot(int32_t slot) const { return m_aSlot[slot]; }
    CImageSprite* pcGetSprite(int32_t slot) const { return m_apcSprite[slot]; }
    CFontSprite* pcGetName() const { return m_pcName; }
    int32_t nGetBasePart() const { return m_nBasePart; }
    int32_t nGetNameColour() const { return m_nNameColour; }

private:
    void CreateSprite();
    void CreateHouse(int32_t row, EHouseDesignKind kind);
    void CreateNumber(int32_t row, int32_t have, int32_t need, int32_t outOfReach);
    // Fills a slot with part at (x, y) and makes its sprite when the part is loaded.
    void PutSlot(int32_t slot, int32_t part, int32_t x, int32_t y, uint32_t priority, uint32_t colour = kNeutral);
    void RenderSub(CQuorSurface* target, CNPOINT offset, const CQuorSprite* sprite, DRAW_TYPE type) const;

    SCityTechEntityViewParam m_Param;
    CImageSprite* m_apcSprite[kSlotNum] = {};
    SSlot m_aSlot[kSlotNum];
    CFontSprite* m_pcName = nullptr;
    int32_t m_nBasePart = -1;
    int32_t m_nNameColour = -1;
};
