// The specialised data lists: the district's result list, the building list within the corps' gold, the
// online card list within a cost, the city editor's technology list (one troop-type technology), the
// officer editor's secret-plan list (three per group of plan types), the secret-plan achievement and
// activation lists, the officer dictionary's achievement list and the campaign's officer collection.
// Each puts its panels above the table and runs through its own modal function.
#pragma once

#include <cstdint>

#include "ui/dialogs/param_view2.h"
#include "ui/lists/list_base.h"

class CForce;
class CImageSprite;
class CParamView2;

// The thirteen arguments every specialised modal function takes.
#define QUOR_SPECIAL_LIST_ARGS                                                                                    \
    CSelData *rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView *parent,                 \
        PFN_GET_LIST_PARAM provider, LIST_TAB_PARAM *tabs, CListBase::eIMAGE_LIST_TYPE imageType, uint32_t priority, \
        ECancel cancel, ovra::IMemoryAllocator *allocator, uint32_t lineHeight

int32_t nSelectResultListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectHouseListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectNetUserCardListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectCityEditCityTechListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectPersonEditHisakuListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectHisakuJissekiListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectHisakuHatsudouListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectPersonJissekiListBaseMain(QUOR_SPECIAL_LIST_ARGS);
int32_t nSelectPersonCampaignListBaseMain(QUOR_SPECIAL_LIST_ARGS);

// A data list with panels above its table: the panels it made are shown with the list and given
// back when it goes.
class CPanelListBase : public CListBase {
public:
    static constexpr int32_t kPanelMax = 4;
    static constexpr int32_t kSpriteMax = 4;
    // The panels' priority above the list's.
    static constexpr uint32_t kPanelPriority = 4096;

    using CListBase::CListBase;
    void Destroy() override;

    CParamView2* pGetPanel(int32_t i) const { return i >= 0 && i < kPanelMax ? m_apPanel[i] : nullptr; }
    CImageSprite* pGetSprite(int32_t i) const { return i >= 0 && i < kSpriteMax ? m_apSprite[i] : nullptr; }
    const CREGION& rcGetList() const { return m_rgList; }

protected:
    // Panel i over region (relative to the screen) with a caption of captionWidth and a value after it
    // (with split, a first value, an arrow and a second value); null when it cannot be made.
    CParamView2* pMakePanel(int32_t i, const CREGION& region, int32_t captionWidth, bool split = false);
    // Panel i over region with the layout given word for word.
    CParamView2* pMakePanel(int32_t i, const CREGION& region, const CParamView2::SLayoutParam& layout);
    // A gauge sprite: a frame of parts 736 to 738 or a bar of part 997 at the place; null when it
    // cannot be made.
    CImageSprite* pMakeSprite(int32_t i, const CREGION& region, bool bar);
    // The panels and sprites made so far shown as the list's children.
    void ShowPanels();
    // After the list box: the carousel's area adjusted and the panels shown.
    void CompleteCreate();
    void DeleteParam();

    CParamView2* m_apPanel[kPanelMax] = {};
    CImageSprite* m_apSprite[kSpriteMax] = {};
    uint32_t m_uiPriority = 0;
    CREGION m_rgList;
};

class CResultListBase : public CPanelListBase {
public:
    using CPanelListBase::CPanelListBase;
    bool Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel, uint32_t lineHeight,
                uint32_t currentLine, int32_t background) override;
    bool IsResultList() const override { return true; }
    void UpdateKeyGuide() override;
    // No tab buttons.
    void CreateIndexButton(uint32_t /*priority*/, CNPOINT /*origin*/) override { m_nTabCount = 0; }
    // The sums over every row of the result words 1, 2, 3 and 6 (gold, food, troops, fame).
    static void Totals(const CSelData* rows, uint32_t count, int32_t (&sums)[4]);

private:
    void CreateParam();
    void SetAppend();
};

// The building list's rows: buildings whose investment costs fit in the corps' gold.
class CListHouseDL : public CListBaseDL {
public:
    CListHouseDL(CListBaseData* data, uint32_t count) : CListBaseDL(data), m_uiCount(count) {}
    bool IsSelectable(uint32_t row) const override;
    bool IsEnabledContinueAllCheck(uint32_t row) const override { return IsSelectable(row); }
    // The investment cost of the chosen rows among the first count.
    static int32_t nChosenCost(const CSelData* rows, uint32_t count);

private:
    uint32_t m_uiCount = 0;
};

class CHouseListBase : public CPanelListBase {
public:
    using CPanelListBase::CPanelListBase;
    bool Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel, uint32_t lineHeight,
                uint32_t currentLine, int32_t background) override;
    bool IsResultList() const override { return true; }
    void CreateIndexButton(uint32_t /*priority*/, CNPOINT /*origin*/) override { m_nTabCount = 0; }
    void UpdateSelect() override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    // The technique-hall and strategy-office lines for a force's level sums (the texts the panels show;
    // a level is shown as 99 at most).
    static void GihoujyoText(int32_t sum, char* out, uint32_t size);
    static void KeiryakufuText(int32_t sum, char* out, uint32_t size);

private:
    void CreateParam();
    void CalcCost();
    void UpdateCost();
    void UpdateSelectedNum();
    // The force of the first row whose building belongs to an existing force; null none.
    const CForce* pRowForce() const;
};

// The online card list's rows answer as the base's.
class CListNetUserCardDL : public CListBaseDL {
public:
    using CListBaseDL::CListBaseDL;
};

class CNetUserCardListBase : public CPanelListBase {
public:
    using CPanelListBase::CPanelListBase;
    bool Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel, uint32_t lineHeight,
                uint32_t currentLine, int32_t background) override;
    void UpdateSelect() override;
    // The cost text "used/maximum" and its font colour (1 past the maximum, else 0).
    static EFontColor eCostColour(int32_t used, int32_t maximum) { return static_cast<EFontColor>(used > maximum); }

private:
    void CreateParam();
    void CalcCost();
    void UpdateCost(int32_t used, int32_t maximum);
};

// The city editor's technologies: one troop-type technology at most.
class CListCityTechDL : public CListBaseDL {
public:
    CListCityTechDL(CListBaseData* data, uint32_t count) : CListBaseDL(data), m_uiCount(count) {}
    bool IsSelectable(uint32_t row) const override;

private:
    uint32_t m_uiCount = 0;
};

// The officer editor's secret plans: three of the own-force and other-force plans together, three of
// the battle plans and three of the defensive ones.
class CListHisakuDL : public CListBaseDL {
public:
    CListHisakuDL(CListBaseData* data, uint32_t count) : CListBaseDL(data), m_uiCount(count) {}
    bool IsSelectable(uint32_t row) const override;
    bool IsEnabledContinueAllCheck(uint32_t row) const override { return IsSelectable(row); }

private:
    uint32_t m_uiCount = 0;
};

// The record lists (achievements, activations, the collection) share one layout and their own line sources; the counting lists add panels.
class CEditRecordListBase : public CPanelListBase {
public:
    // What the list builds beside the base: its line source kind and whether it counts.
    enum EKind : int32_t {
        KIND_CITY_EDIT_CITY_TECH,
        KIND_PERSON_EDIT_HISAKU,
        KIND_HISAKU_JISSEKI,
        KIND_HISAKU_HATSUDOU,
        KIND_PERSON_JISSEKI,
        KIND_PERSON_CAMPAIGN,
    };
    CEditRecordListBase(CListBaseData* data, EKind kind) : CPanelListBase(data), m_eKind(kind) {}
    bool Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel, uint32_t lineHeight,
                uint32_t currentLine, int32_t background) override;
    bool IsResultList() const override { return m_eKind >= KIND_HISAKU_JISSEKI; }

    // The counts the achievement lists show.
    struct SHisakuCounts {
        int32_t nKindsActivated = 0;
        int32_t nActivations = 0;
        int32_t nKindsInAll = 0;
    };
    static SHisakuCounts HisakuCounts();
    // Officers counted and met: the dictionary's (campaign false) or the campaign's collection.
    static void PersonCounts(bool campaign, int32_t& counted, int32_t& met);
    // A gauge's width: min(room, room / total x part), single precision, truncated; 0 with no total.
    static int32_t nGaugeWidth(int32_t room, int32_t total, int32_t part);
    // Whether the dictionary counts officer number n.
    static bool IsDictionaryPerson(int32_t n);

private:
    void CreateHisakuJisseki();
    void CreateHisakuHatsudou();
    void CreatePersonCounts(bool campaign);

    EKind m_eKind;
};
