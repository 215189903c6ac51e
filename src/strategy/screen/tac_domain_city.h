// The city view of the strategy main screen: one city's own map with its houses as map objects, their
// marker pins, the ambient decoration placed from the location tables, the city picker, the commands
// run on the houses (assignment, construction, extension through the house selection), the city switch,
// the city-technology presentation and the house effects; and the two tables kept across months (the
// house conditions and the growth talks), which the strategy game loop clears.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "strategy/mapfx/bird_manager.h"
#include "strategy/screen/marker_pin_manager.h"
#include "strategy/screen/tac_main_base.h"

class CCity;
class CCitySelectMap;
class CCityTechEntity;
class CEffectAnime;
class CFlareEffect;
class CHouse;
class CMarkerView2;
class CQuorSprite;
class CSimpleFlagManager;
class CTacHaizokuWin;
class CTacHouseSelectWin;
class CTacKensetsuWin;
class CView;

// The life operations are also recorded under the view's name ("CTacDomainCity::Create" (kind, city,
// userTurn), which a scripted failure fails, "CTacDomainCity::Open", "CTacDomainCity::Close",
// "CTacDomainCity::Destroy", "CTacDomainCity::~CTacDomainCity"), as the turn engine's tests read them.
class CBalloonInfo;

class CTacDomainCity : public CTacMainBase {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kHouseConditionNum = 12;
    static constexpr int32_t kSlotMax = 12;
    // Every slot owns this many consecutive map objects.
    static constexpr uint32_t kObjPerSlot = 40;
    static constexpr int32_t kPinPriority = 2148;
    static constexpr int32_t kNoEffect = 119;
    // A house's completion effect and sound (also the sound of a cancelled construction).
    static constexpr int32_t kCompletionEffect = 41;
    static constexpr int32_t kCompletionSE = 35;
    // The commands' modes, kept as the screen's mode: while a command's window is open the strategy
    // screen's own keys (its cancel, functions menu, help, information) are refused, and the window's
    // keys are its own.
    enum ECmdMode : int32_t { CMD_NONE = 0, CMD_HAIZOKU = 1, CMD_KENSETSU = 2, CMD_HOUSE_SELECT = 3 };
    // The location tables: resource, record bytes, entry limit.
    static constexpr uint32_t kFlagLocationRes = 533;
    static constexpr uint32_t kPointLocationRes = 534;
    static constexpr uint32_t kEffectLocationRes = 535;
    static constexpr int32_t kFlagPointMax = 4;
    static constexpr int32_t kEffectPointMax = 7;
    // The city-technology presentation works on the first 9 entities of a city.
    static constexpr int32_t kCityTechShown = 9;

    // A city's banner flags or effect points: count (0..4), then (x, y) pairs.
    struct SPointLocation {
        int32_t nCount;
        int32_t anPoint[kFlagPointMax][2];
    };
    // A city's placed effects: count (0..7), then (kind, angle, x, y).
    struct SEffectLocation {
        int32_t nCount;
        int32_t anEntry[kEffectPointMax][4];
    };
    static_assert(sizeof(SPointLocation) == 36);
    static_assert(sizeof(SEffectLocation) == 116);

    CTacDomainCity();
    ~CTacDomainCity() override;

    // ---- the tables kept across views ----

    // Reads the three location tables from resources 533-535: at most each table's bytes are read,
    // the rest stays zero, and counts are kept within 0 and their limits. A resource that does not
    // open leaves its table zero. Also recorded ("CTacDomainCity::InitLocation").
    static void InitLocation();
    static const SPointLocation& rGetFlagLocation(int32_t city);
    static const SPointLocation& rGetPointLocation(int32_t city);
    static const SEffectLocation& rGetEffectLocation(int32_t city);
    // Decodes count records of a location resource's big-endian words (size bytes) into words, with
    // the rest zero and each record's count kept within 0..limit.
    static void DecodeLocation(const uint8_t* bytes, uint32_t size, int32_t* words, uint32_t wordNum,
                               uint32_t recordWords, int32_t limit);

    // The house condition each city's view last saw (40 cities x 12 words).
    static int32_t (&GetHouseConditionTable())[kCityNum][kHouseConditionNum];
    // Recomputes that table for every house (city x 12 + slot): 1 when it has a design and is
    // under construction, or while its construction counter runs; otherwise 0 (also for a missing
    // record).
    static void UpdateHouseCondition();
    // The condition of one house by the same rule.
    static int32_t nHouseCondition(const CHouse* house);
    // How often each city's officers have talked about their growth this month (40 words).
    static int32_t (&GetSeichouTalkCount())[kCityNum];

    // ---- houses as map objects ----

    // The object showing a house: slot x 40 for a slot beyond the count or a vacant plot, + 1 under
    // construction, + base(kind) + 22 while counting, else + base(kind) + 2 (+ 10 at level 5).
    static uint32_t uiHouseToObjID(int32_t slot, int32_t slotNum, int32_t design, int32_t status, int32_t kind,
                                   int32_t level, int32_t counting);
    static uint32_t uiHouseToObjKind(int32_t design, int32_t status, int32_t kind, int32_t level, int32_t counting);
    static int32_t uiObjToHouseID(uint32_t object) { return static_cast<int32_t>(object / kObjPerSlot); }
    // The object of a house record in its slot (the design level, or the effective level with
    // effective set).
    static uint32_t uiHouseObj(const CHouse& house, int32_t slot, int32_t slotNum, bool effective);
    // A city's slot count kept within 0..12.
    static int32_t nSlotNum(const CCity* city);
    // The work figures a pin shows: the work unit's counter for an academy researching (command 6) or
    // a workshop producing arms (command 3), else -1.
    static int32_t nWorkFigures(int32_t kind, int32_t command, int32_t counter);

    // ---- life ----

    using CTacMainBase::Create;
    bool Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator) override;
    void Open() override;
    void Close() override;
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetUIVisible(int32_t forceBar, int32_t cityPanel, int32_t sidePanel, int32_t extra, int32_t commands) override;
    void UpdateUI() override;
    void UpdateMarkerPos() override;
    void Update() override;
    void DrawCityInfo(ECity city) override;
    void HideSubCmdBtn() override;
    void UpdateEffect() override;
    void UpdateHisakuEffect() override {}
    virtual void UpdateHouseEffect();

    // The screen rectangle of a house's object (cells around its arrangement place, in map pixels).
    void GetObjPos(int32_t slot, int32_t slotNum, CNPOINT& topLeft, CNPOINT& bottomRight) const;
    // Places a slot's pin centred under its house; while a command window is open a pin too low is
    // raised above the window.
    void SetHouseMarkerPos(int32_t slot, int32_t slotNum);
    // The pin's place by the rule above from the house's rectangle, the mode and the screen height.
    static CNPOINT ptMarkerPos(const CNPOINT& topLeft, const CNPOINT& bottomRight, int32_t mode, int32_t screenHeight);
    void SetTab(ECITYINFO_MODE tab);

    // ---- commands and input ----

    void EventHandle(SEventRecord& record) override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseRightDown(EVENT_DATA* event) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;

    void EnterHouseSelectCmd(int32_t type, int32_t slot);
    void LeaveHouseSelectCmd();
    void EnterHaizokuCmd(CHouse* house);
    void LeaveHaizokuCmd();
    void HaizokuSubFunc(CHouse* house);
    void KenchikuSubFunc(CHouse* house);
    void EnterKensetsuCmd(CHouse* house);
    void LeaveKensetsuCmd();
    // The extension step; the result of a cancelled extension (0 when none was cancelled).
    int32_t ZouchikuSubFunc(CHouse* house, int32_t fromConstruction);
    bool bCheckLoseCityTech(const CHouse* house) const;
    void UpdateWorkerBalloon(int32_t slot);
    // Steps 3 and 4 of the worker balloon over a house's screen rectangle target: moved right of the
    // city panel when a balloon of balloonSize above it would reach into the panel; pointing up from
    // below the house when there is no room above it under the force bar.
    static void PlaceWorkerBalloon(CREGION& target, const CNPOINT& balloonSize, const CREGION& cityPanel,
                                   const CREGION& forceBar, CBalloonInfo& balloon);
    void CallCitySwitchList();
    void ptGetSubCmdPos(int32_t slot, CNPOINT& point) const;
    // The slot of a house button id: 31 + k for a pin the view has (k below the pins' count), else -1.
    int32_t nPinSlotOfId(uint32_t id) const;

    // ---- city-technology presentation ----

    bool IsNewCityTech(ECity city) const;
    void CreateCitytechEffect(const CCity* city);
    void StartCityTechEffect();
    void UpdateCityTechEffect(uint32_t elapsed);
    void EndCityTechEffect();
    void DeleteCitytechEffect();
    void UpdateCityTechEffectVisible();
    int32_t eGetCityTechParts(const CCityTechEntity* entity, int32_t status) const;
    void PlayCityTechSE();
    // The sound of a city's presentation: 36 when none of its first 9 entities is newly marked with a
    // non-zero state, else 22.
    static int32_t nCityTechSE(ECity city);
    // The presentation's look at time t: alpha, scale (percent) and grey (for 1,200 <= t < 1,680).
    struct SCityTechLook {
        int32_t nAlpha;
        int32_t nScale;
        int32_t nGrey;
    };
    static SCityTechLook CityTechLook(int32_t t);
    CEffectAnime* pcCreateHouseEffect(int32_t effect, int32_t zoom, const CCity* city, const CHouse* house);
    // The level effect and the maximum-level effect a house shows (119: none).
    static void HouseEffects(const CHouse* house, int32_t& level, int32_t& maxLevel);
    static void HouseEffects(int32_t design, int32_t status, int32_t kind, bool maxLevel, int32_t& level,
                             int32_t& maxEffect);

    // ---- read by tests ----

    int32_t nGetCmdMode() const { return m_nMode; }
    int32_t nGetHouseNum() const { return m_nHouseNum; }
    CHouse* pcGetHouse(int32_t slot) const { return slot >= 0 && slot < kSlotMax ? m_apHouse[slot] : nullptr; }
    CMarkerPinManager& rGetPins() { return m_cPins; }
    const CBirdManager& rGetBirds() const { return m_cBirds; }
    CCitySelectMap* pcGetCityMap() const { return m_pCityMap; }
    CTacHaizokuWin* pcGetHaizokuWin() const { return m_pHaizokuWin; }
    CTacHouseSelectWin* pcGetHouseSelectWin() const { return m_pHouseSelectWin; }
    CTacKensetsuWin* pcGetKensetsuWin() const { return m_pKensetsuWin; }
    CHouse* pcGetCurrentHouse() const { return m_pCurrentHouse; }
    CHouse* pcGetSubCmdHouse() const { return m_pSubCmdHouse; }
    int32_t isCitySwitchRequested() const { return m_bCitySwitch; }
    ECity eGetSwitchCity() const { return m_eSwitchCity; }
    int32_t isCityTechRunning() const { return m_bCityTechRunning; }
    int32_t nGetCityTechTimer() const { return m_nCityTechTimer; }
    int32_t nGetSavedTab() const { return m_nSavedTab; }
    int32_t nGetCurrentTab() const { return m_nCurrentTab; }
    int32_t nGetShownHouseEffect(int32_t slot, int32_t maxLevel) const;
    CView* pcGetCityTechHighlight(int32_t i) const { return i >= 0 && i < kCityTechShown ? m_apTechC[i] : nullptr; }
    CMarkerView2* pcGetCityTechIcon(int32_t i) const { return i >= 0 && i < kCityTechShown ? m_apTechA[i] : nullptr; }
    const CNPOINT& ptGetPointer() const { return m_ptPointer; }
    int32_t isBuilt() const { return m_pBaseSurface != nullptr ? 1 : 0; }

private:
    const CCity* pcCity() const;
    bool isUserCity() const;
    bool isPadDisabled() const;
    // The slot of a pointer event: the pins' focused slot, else the house under the pointer; -1 none.
    int32_t nPointerSlot(const CNPOINT& point) const;
    void ShowSubCmdFor(int32_t slot);
    void RequestCitySwitch(ECity city);
    // L1 (step 1) and R1 (-1): a switch to the next or previous directly ruled city, in mode 0.
    void StepCity(int32_t step);
    void EndCommand();
    // Step 4 of EventHandle: a cancel.
    void CancelCommand();
    void SetPinOfHouse(int32_t slot, const CHouse& house, bool user, int32_t zinzai);
    int32_t nSlotOf(const CHouse* house) const;
    void CloseHouseSelectWin();
    void CloseHaizokuWin();
    void CloseKensetsuWin();
    void DestroyHouseEffects();

    CTacHaizokuWin* m_pHaizokuWin = nullptr;
    CTacKensetsuWin* m_pKensetsuWin = nullptr;
    CTacHouseSelectWin* m_pHouseSelectWin = nullptr;
    CCitySelectMap* m_pCityMap = nullptr;
    CMarkerPinManager m_cPins;
    CBirdManager m_cBirds;
    // Whether this view made the clouds, which it then ends.
    bool m_bClouds = false;
    CFlareEffect* m_pFlare = nullptr;
    CSimpleFlagManager* m_pFlags = nullptr;
    CHouse* m_apHouse[kSlotMax] = {};
    int32_t m_nHouseNum = 0;
    int32_t m_nSlotNum = 0;
    CQuorSurface* m_pBaseSurface = nullptr;
    CQuorSprite* m_apFog[2] = {};
    CEffectAnime* m_apPointEffect[kFlagPointMax] = {};
    CEffectAnime* m_apPlacedEffect[kEffectPointMax] = {};
    CEffectAnime* m_apLevelEffect[kSlotMax] = {};
    CEffectAnime* m_apMaxEffect[kSlotMax] = {};
    int32_t m_anLevelEffect[kSlotMax] = {};
    int32_t m_anMaxEffect[kSlotMax] = {};
    CMarkerView2* m_apTechA[kCityTechShown] = {};
    CMarkerView2* m_apTechB[kCityTechShown] = {};
    CView* m_apTechC[kCityTechShown] = {};
    CREGION m_argTechIcon[kCityTechShown] = {};
    int32_t m_nCityTechTimer = 0;
    int32_t m_bCityTechRunning = 0;
    int32_t m_bCityTechSound = 0;
    CHouse* m_pCurrentHouse = nullptr;
    CHouse* m_pSubCmdHouse = nullptr;
    CNPOINT m_ptPointer;
    int32_t m_bCaptured = 0;
    CView* m_pPrevCapture = nullptr;
    int32_t m_bCitySwitch = 0;
    ECity m_eSwitchCity = static_cast<ECity>(-1);
    int32_t m_nSavedTab = 0;
    int32_t m_nCurrentTab = 0;
    CNPOINT m_ptSavedScroll;
    int32_t m_bFlare = 0;
    int32_t m_bBanners = 0;
    bool m_bGroup0 = false;
    bool m_bGroup95 = false;
};
