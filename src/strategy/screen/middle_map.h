// The middle map: the selectable map of all 40 cities on which commands, the information window and
// the opening choose a force, a district, a city or a foreign force, or show a situation (diplomacy,
// secret-plan areas, disasters, city technology, the district formation). Each city is one area
// button drawn from its shape part in six pre-drawn state surfaces; the map colours areas and city
// icons by its mode, keeps the caller's selection rows in step with the buttons, marks chosen cities
// and the command's city, follows the pointer and the direction pad from city to city and places the
// city balloon.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/widget_enums.h"

class CCity;
class CDistrict;
class CForce;
class CImageSprite;
class CQuorNarButton;
class CQuorSurface;
class CSelData;
struct SDistHenseiData;

// What the map is opened for (the rows stand for forces, districts, cities or foreign forces).
enum EMiddleMapMode : int32_t {
    MIDDLEMAP_FORCE = 0,
    MIDDLEMAP_DISTRICT = 1,
    MIDDLEMAP_DIPLOMACY = 2,
    MIDDLEMAP_CITY = 3,
    MIDDLEMAP_HENSEI = 4,
    MIDDLEMAP_FORCE_PLAIN = 5,
    MIDDLEMAP_HISAKU_AREA = 6,
    MIDDLEMAP_HISAKU_SITUATION = 7,
    MIDDLEMAP_DISASTER = 8,
    MIDDLEMAP_HISAKU_FORCE = 9,
    MIDDLEMAP_CITYTECH = 10,
    MIDDLEMAP_FOREIGNER = 11,
    MIDDLEMAP_ATTACK_CITY = 12,
};

// The page of the secret-plan situation and disaster maps; 8 until a host sets one.
enum EMiddleMapStatus : int32_t {
    MIDDLEMAP_STATUS_HISAKU_AREA = 0,
    MIDDLEMAP_STATUS_HISAKU_FORCE = 1,
    MIDDLEMAP_STATUS_DISASTER_FIRST = 2,
    MIDDLEMAP_STATUS_DISASTER_LAST = 5,
    MIDDLEMAP_STATUS_NONE = 8,
};

// The diplomacy legend's colours.
enum EMIDDLE_MAP_DIPLOMACY_COLOR : int32_t {
    MIDDLEMAP_DIPLOMACY_ALLIANCE = 0,
    MIDDLEMAP_DIPLOMACY_TRUCE = 1,
    MIDDLEMAP_DIPLOMACY_UNION_TARGET = 2,
    MIDDLEMAP_DIPLOMACY_UNION_MEMBER = 3,
    MIDDLEMAP_DIPLOMACY_NORMAL = 4,
};

// A formation slot of the district formation (0 to 3).
enum EHENSEI_DISTRICT : int32_t {
    HENSEI_DISTRICT_NONE = -1,
    HENSEI_DISTRICT_NUM = 4,
};

// The city-technology legend's colours.
enum EMIDDLE_MAP_CITYTECH_COLOR : int32_t {
    MIDDLEMAP_CITYTECH_ACQUIRED = 0,
    MIDDLEMAP_CITYTECH_NOT_ACQUIRED = 1,
    MIDDLEMAP_CITYTECH_SEALED = 2,
    MIDDLEMAP_CITYTECH_NOT_IN_CITY = 3,
};

// The union marker drawn on a city of the diplomacy map.
enum ERengouMarker : int32_t {
    RENGOU_MARKER_NONE = -1,
    RENGOU_MARKER_TARGET = 0,
    RENGOU_MARKER_MEMBER = 1,
};

// The map's creation record.
struct SStrategyMiddleMapParam {
    CREGION rgMap;                // where the picture stands in the parent's coordinates
    int32_t nPriority = 0;        // the background's; buttons +1, markers +3, city sprites +4
    CView* pcParent = nullptr;    // receives the buttons and sprites and every event of the map
    EMiddleMapMode eMode = MIDDLEMAP_FORCE;
    CSelData* pRows = nullptr;    // indexed by the mode's key (force, district, city, foreign force)
    int32_t nRowNum = 0;
    int32_t nMinSel = 0;          // read by the host
    int32_t nMaxSel = 0;          // 1 makes city picking single-choice
    ELBMode eSelMode = LBMODE_NORMAL;  // read by the host
    ECity eStartCity = static_cast<ECity>(14);
};

// A map colour record: bytes in memory order blue, green, red, alpha, in the sprite scale (0x40 unit).
struct SMiddleMapColor {
    uint8_t byB;
    uint8_t byG;
    uint8_t byR;
    uint8_t byA;
};

class CMiddleMap : public CView {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kForeignerNum = 6;
    static constexpr int32_t kStateNum = BTN_STATE_COUNT;
    static constexpr uint32_t kViewId = 0x800000;
    static constexpr uint32_t kButtonIdBase = 0x80000;
    static constexpr uint32_t kTimerId = 0x7FFFFFF;
    static constexpr uint32_t kSituationTimerId = 0x8000000;
    static constexpr uint32_t kTimerMs = 100;
    // The colour that leaves an area empty, and the neutral colour.
    static constexpr uint32_t kEmptyColour = 0x01000000u;
    static constexpr uint32_t kNeutralColour = 0x40404040u;
    // Layout: the picture, and the size of a foreign-army sprite.
    static constexpr CREGION kPictureRegion{0, 0, 656, 428};
    static constexpr int32_t kForeignerSpriteSize = 24;
    // The directional lane's half width and the bound of a distance.
    static constexpr int32_t kLane = 64;
    static constexpr int32_t kDistanceMax = 0x7FFFFFFF;
    // The ring's frames: one every 200 ms.
    static constexpr int32_t kRingFrames = 8;
    static constexpr uint32_t kRingFrameMs = 200;
    // The selection marker's frames.
    static constexpr int32_t kMarkerFrames = 6;
    // The pause that paces key repeat in a directional move.
    static constexpr uint32_t kCursorWaitMs = 50;

    CMiddleMap();
    ~CMiddleMap() override;

    // ---- life ----

    // Builds the map from the first allocator (the second is kept, not used).
    void Create(const SStrategyMiddleMapParam& param, ovra::IMemoryAllocator* allocator,
                ovra::IMemoryAllocator* allocator2);
    // Releases everything Create built, in order; safe on a map whose Create stopped early.
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetCreated(int32_t created) { SetFlagBits(kFlagCreated, created != 0); }
    // Running from Create until a single pick ends the map (list-box modes 0, 3 and 4).
    bool isRunning() const { return (m_dwFlags & kFlagRunning) != 0; }
    void ProcessForSingleSelect();
    // The focused city, else the chosen one; -1 for none.
    ECity eGetCurrentCity() const;
    bool isCreated() const { return (m_dwFlags & kFlagCreated) != 0; }
    void SetAnimeAlpha(int32_t alpha);
    void SetAllCountryAlpha(uint8_t alpha);
    void SetHenseiData(SDistHenseiData* data) { m_pHenseiData = data; }
    void GetBlinkArray(int32_t (&out)[kCityNum]) const;
    // The opening's shuffled owners: the flag and the 40 owners (-1 none), set before Create.
    void SetShuffle(int32_t on, const int32_t* owners);

    // ---- colours ----

    uint32_t dwGetForceColor(int32_t city, uint8_t alpha) const;
    uint32_t dwGetForeignerForceColor(int32_t city, uint8_t alpha) const;
    uint32_t dwGetColorForDist(int32_t city, uint8_t alpha) const;
    uint32_t dwGetColor(int32_t city, uint8_t alpha) const;
    uint32_t dwGetAreaColor(int32_t city) const;
    uint32_t dwGetCityColor(int32_t city) const;
    // The tables' records (a value outside a table gives a zero record); the flag picks the first
    // record of a pair when non-zero.
    static SMiddleMapColor sGetDistAreaColor(EHENSEI_DISTRICT slot, int32_t first);
    static SMiddleMapColor sGetDistCityColor(EHENSEI_DISTRICT slot, int32_t first);
    static SMiddleMapColor sGetDiplomacyColor(EMIDDLE_MAP_DIPLOMACY_COLOR colour, int32_t first);
    static SMiddleMapColor sGetCityTechColor(EMIDDLE_MAP_CITYTECH_COLOR colour);
    static uint32_t dwGetAreaColor(EHENSEI_DISTRICT slot, int32_t first);
    static uint32_t dwGetCityColor(EHENSEI_DISTRICT slot, int32_t first);
    // A record as a colour word (alpha, red, green, blue from the high byte), and as the screen's
    // sprite colour.
    static uint32_t dwColorWord(const SMiddleMapColor& colour);
    static SColor sToSColor(const SMiddleMapColor& colour);
    // The colour word of a force colour number's main (0) or light (2) word brought to the map's
    // scale (each channel shifted right by 2), with alpha; 0x40 channels for a number outside the
    // table.
    static uint32_t dwForceColourWord(int32_t colour, int32_t which, uint8_t alpha);
    static ESurfaceParts eGetCityIconParts(ECity city, int32_t first);
    int32_t eGetCityForce(int32_t city) const;
    CForce* pGetCityForce(int32_t city) const;

    // ---- recolouring ----

    void UpdateDistrictMap();
    void UpdateDiplomacyMap(int32_t city);
    void UpdateCityTechMap(ECityTech tech);
    void UpdateShuffleMap(int32_t alpha);
    void UpdateHisakuAreaMap();
    bool UpdateHisakuCityMap(ECity city);
    void UpdateHisakuForceMap(ECity city);
    void UpdateHisakuForceMapNormalState(const uint32_t* colours);
    // Forgets the secret-plan colours drawn last, so that the next plan view recolours every city.
    void ClearHisakuColours();
    void UpdateDisasterMapNormalState(const uint32_t* colours);
    void SetMapStatus(EMiddleMapStatus status);
    void SetHenseiMapButtonColor();
    void SetButtonColor(int32_t city, uint32_t area, uint32_t cityColour, int32_t first);
    void SetButtonColorForHisaku(int32_t city, uint32_t colour);
    void SetNewForceMapColor(int32_t city, uint32_t area, uint32_t cityColour);
    ERengouMarker eGetRengouMarker(int32_t city) const;

    // ---- selection, focus and input ----

    void EventHandle(SEventRecord& record) override;
    void TimerEventHandle(uint32_t id, uint32_t count) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    virtual void Enter() {}
    virtual void Exit() {}

    void SetFocusCityAndMoveCursor(ECity city, int32_t sound);
    void SetAreaButtonEnableAndPushable(int32_t city);
    void SetAreaButtonOn(int32_t city);
    void SetAreaButtonOff(int32_t city);
    void SetAllButtonNormal();
    void PushForce(int32_t city);
    void PushDistrict(int32_t city);
    void PushDiplomacy(int32_t city);
    void PushCity();
    void PushDistHensei(int32_t city);
    void PushHisakuAreaCity();
    void PushForeignerForce(int32_t city);
    void UpdateCurrentPushedIndex();
    void UpdateHenseiData(int32_t city);
    void SelectRulerCity(ECity city);
    void SetFocusForce(int32_t city);
    void SetFocusDistrict(int32_t city);
    void SetFocusDiplomacy(int32_t city);
    void SetFocusCity(int32_t city);
    ECity eGetNearCityIDToDir(int32_t dir) const;
    // The directional distance from one point to another: a candidate must lie in the 64-pixel lane
    // and the 45-degree cone of the direction; cities behind are reached by wrapping round the screen.
    static int32_t GetButtonDistanse(CNPOINT from, CNPOINT to, int32_t dir, int32_t limit);
    void WaitCursorMove();
    void UpdateBalloon(ECity city);
    int32_t nGetSelectedNum() const;

    // ---- read by hosts and tests ----

    static CREGION rgGetCityArea(int32_t city);
    static CNPOINT ptGetCityPoint(int32_t city);
    EMiddleMapMode eGetMode() const { return m_Param.eMode; }
    EMiddleMapStatus eGetMapStatus() const { return m_eMapStatus; }
    int32_t nGetCurrentPushedIndex() const { return m_nCurrentPushedIndex; }
    int32_t nGetLastPushedCity() const { return m_nLastPushedCity; }
    int32_t nGetFocusCity() const { return m_nFocusCity; }
    ECity eGetStartCity() const { return m_Param.eStartCity; }
    CQuorNarButton* pcGetButton(int32_t city) const;
    CQuorSurface* pcGetStateSurface(int32_t city, int32_t state) const;
    const CQuorSprite& rGetMarkerSprite(int32_t city) const { return m_aMarkerSprite[city]; }
    const CQuorSprite& rGetCitySprite(int32_t city) const { return m_aCitySprite[city]; }
    const CQuorSprite& rGetRingSprite() const { return m_RingSprite; }
    CImageSprite* pcGetForeignerSprite(int32_t army) const;
    int32_t nGetMarkerFrame() const { return m_nMarkerFrame; }

private:
    static constexpr uint32_t kFlagCreated = 0x10000;
    static constexpr uint32_t kFlagRunning = 0x20000;

    bool isCity(int32_t city) const { return city >= 0 && city < kCityNum; }
    CCity* pcCity(int32_t city) const;
    CSelData* pRow(int32_t index) const;
    bool isButtonOn(int32_t city) const;
    void CreateButtons();
    void CreateButton(int32_t city, CQuorSurface* parts, const CREGION& sprite);
    void CreateForeignerSprites();
    void PlaceForeignerSprites();
    void CreateRing();
    // The area part of a city drawn into surface in colour with draw type; the union marker after it
    // when marker is set (diplomacy map).
    void DrawArea(int32_t city, CQuorSurface* surface, uint32_t colour, int32_t type, bool marker);
    // The area again over itself at alpha: the lighter focused and the darker disabled look.
    void DrawSelf(int32_t city, CQuorSurface* surface, uint32_t colour, uint8_t alpha, int32_t type);
    void DrawIcon(int32_t city, CQuorSurface* surface, uint32_t colour);
    void RedrawButton(int32_t city);
    void SetStateColours(int32_t city, uint32_t colour);
    // The group push: every city whose key equals the pushed city's follows it; the key's rows.
    template <class TKey>
    void PushGroup(int32_t city, TKey key, int32_t rowNum);
    // The group focus: every city of the focused city's group takes the focus look.
    template <class TKey>
    void FocusGroup(int32_t city, TKey key, int32_t& last, bool overlay);
    void FocusButton(int32_t city, bool suppress, bool overlay);
    void UnfocusAll();
    int32_t DirectionMove(int32_t dir);
    void SetPushable(int32_t city, bool pushable);
    void RedrawHisakuColours(const uint32_t* colours, bool compare);
    void SetAllBaseAlpha(uint8_t alpha);

    CQuorSprite m_BgSprite;
    CQuorSurface* m_apcSurface[kCityNum][kStateNum] = {};
    CImageSprite* m_apcForeignerSprite[kForeignerNum] = {};
    CQuorNarButton* m_apcButton[kCityNum] = {};
    int32_t m_anBlink[kCityNum] = {};
    SDistHenseiData* m_pHenseiData = nullptr;
    CREGION m_rgMap;
    CQuorSurface* m_pcMarkerSurface = nullptr;
    CQuorSprite m_aMarkerSprite[kCityNum];
    CREGION m_rgMarkerFrame;
    CQuorSprite m_aCitySprite[kCityNum];
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    ovra::IMemoryAllocator* m_pAllocator2 = nullptr;
    SStrategyMiddleMapParam m_Param;
    int32_t m_nLastPushedCity = -1;
    EMiddleMapStatus m_eMapStatus = MIDDLEMAP_STATUS_HISAKU_AREA;
    int32_t m_nMarkerFrame = 0;
    int32_t m_nCurrentPushedIndex = -1;
    int32_t m_nFocusCity = -1;
    CQuorSprite m_RingSprite;
    CREGION m_arcRingFrame[kRingFrames];
    bool m_bRingCreated = false;
    uint32_t m_adwLastHisakuColour[kCityNum] = {};
    int32_t m_nLastFocusForce = -1;
    int32_t m_nLastFocusDistrict = -1;
    int32_t m_nLastFocusCity = -1;
    uint8_t m_bySavedCursorFlag = 0;
    bool m_bCursorFlagSaved = false;
    bool m_bGroupsLoaded = false;
    bool m_bTimerStarted = false;
    bool m_bPassing = false;
    int32_t m_bShuffle = 0;
    int32_t m_anShuffleOwner[kCityNum] = {};
};

// The position of district in its force's managed-district array, which is the district's corps slot
// for the district colours; -1 for a null district, a missing force or a district the array does not
// hold.
EHENSEI_DISTRICT eGetDistIndex(const CDistrict* district);
