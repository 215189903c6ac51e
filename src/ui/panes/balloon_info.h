// The information balloon: the one tool-tip panel that summarises the record under the cursor or the
// focus beside the element it points at, in one of 32 kinds, and its manager, which the scenes that
// need balloons create and destroy.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/font_color.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area_base.h"

namespace ovra {
class IMemoryAllocator;
}
class CCity;
class CPerson;
class CForce;
class CHouse;
class CHouseDesign;
class CUnitFormation;
class CUnitSrc;
struct LIST_PARAM;
struct SCamStageConfig;

class CBalloonInfo : public CQuorSprite {
public:
    // What the three data slots hold depends on the kind; slot 2 only for the house-design kinds.
    enum E_BALLOON_DATA : int32_t { BALLOON_DATA_0 = 0, BALLOON_DATA_1 = 1, BALLOON_DATA_2 = 2, BALLOON_DATA_NUM = 3 };
    // Kinds 0-31; -1 draws nothing.
    using E_BALLOON_TYPE = int32_t;
    static constexpr int32_t kKindNum = 32;
    static constexpr int32_t kKindNone = -1;
    static constexpr int32_t kKindString = 31;
    // Position codes: above, below, left of, right of the target.
    enum E_BALLOON_POS : int32_t { BALLOON_POS_UP = 0, BALLOON_POS_DOWN = 1, BALLOON_POS_LEFT = 2, BALLOON_POS_RIGHT = 3 };
    // The largest size of the size table: the surface is made once at it.
    static constexpr int32_t kSurfaceWidth = 508;
    static constexpr int32_t kSurfaceHeight = 340;
    // The kind-31 text: 19 bytes and the terminator.
    static constexpr uint32_t kKindTextSize = 20;
    // The text a balloon button hands over, kept as given (255 bytes, cut at a character boundary).
    static constexpr uint32_t kTextSize = 256;

    CBalloonInfo();
    ~CBalloonInfo() override;
    CBalloonInfo(const CBalloonInfo&) = delete;
    CBalloonInfo& operator=(const CBalloonInfo&) = delete;

    // Loads the balloon's part groups, makes its surface at the largest size and binds the sprite to
    // it, hidden and registered with the active sprite screen. False when the surface cannot be made.
    bool bCreateBalloonInfo(ovra::IMemoryAllocator* allocator);
    void DestroyBalloonInfo();
    bool hasSurface() const { return m_pSurface != nullptr; }

    // ---- what callers set ----
    void SetBalloonType(E_BALLOON_TYPE kind) { m_eKind = kind; }
    void SetData(E_BALLOON_DATA slot, void* data);
    // The kind and the record in data slot 0 at once (slots 1 and 2 cleared).
    void SetData(int32_t kind, const void* record);
    // The target region (screen coordinates), the offset and the position code.
    void SetTargetRegion(const CREGION& region) { m_rgTarget = region; }
    void SetOffset(const CNPOINT& offset)
    {
        m_nOffsetX = offset.x;
        m_nOffsetY = offset.y;
    }
    void SetPositionCode(int32_t code) { m_ePos = code; }
    void SetAnchor(const CREGION& region, int32_t offsetX, int32_t offsetY, int32_t side)
    {
        m_rgTarget = region;
        m_nOffsetX = offsetX;
        m_nOffsetY = offsetY;
        m_ePos = side;
    }
    // Below the target (position code 1) or above it (0).
    void SetBelow(int32_t below) { m_ePos = below != 0 ? BALLOON_POS_DOWN : BALLOON_POS_UP; }
    // A balloon button's text and option, kept for the button.
    void SetString(const char* text);
    void SetOption(int32_t option) { m_nOption = option; }

    // ---- the setters of the kinds: each sets the kind and its slots, then UpdateData ----
    void SetData_Person(EPerson person);
    void SetData_PersonYobiyose(EPerson person, ECity destination);
    void SetData_PersonShutsujin(EPerson person);
    void SetData_PersonKanshakuKainin(EPerson person);
    void SetData_PersonShoubatsu(EPerson person);
    void SetData_PersonYusou(EPerson person);
    void SetData_City(ECity city);
    void SetData_CityMapLM(ECity city);
    void SetData_CityMMapIdou(ECity from, ECity city);
    void SetData_CityMMapYusou(ECity from, ECity city);
    void SetData_CitySMap(ECity city);
    void SetData_ForceGaikou(EForce shown, EForce viewer);
    void SetData_Item(EItem item);
    void SetData_Technology(ETechnology technology, EForce force);
    void SetData_Technology(ETechnology technology, const CForce* force);
    void SetData_Skill(ESkill skill);
    void SetData_CityType(ECity city);
    void SetData_UnitFormation(CUnitFormation* unit);
    void SetData_UnitSrc(CUnitSrc* source);
    void SetData_CityMapL(ECity city);
    void SetData_NetCardSkill(ENetUserCard card);
    void SetData_NetCardTactics(ENetUserCard card);
    void SetData_CityTech(ECityTech technology);
    void SetData_CityTechEntity(ECityTechEntity entity);
    void SetData_StrategistCouncil(EPerson person);
    void SetData_StrategistShutsujin(EPerson person);
    void SetData_Heika(EHeika heika, EForce force);
    void SetData_CampaignStrategistCouncil(EPerson person, const SCamStageConfig* stage);
    void SetData_String(const char* text);

    // Redraws when the kind, a data slot or (kind 31) the text changed since the last drawing, and
    // places the balloon either way.
    void UpdateData();
    // The size the current kind and data give.
    void GetBalloonSize(CNPOINT& size) const;
    // Places the balloon beside its target by the position code and the offset, kept inside the
    // screen's safe area.
    void UpdatePosition();
    // The secret plan active in the force that holds the city; -1 for null or a city without force.
    static EHisaku GetActiveHisaku(const CCity* city);
    // The size table's entry of a kind (0-31); (0, 0) for any other.
    static CNPOINT ptGetTableSize(int32_t kind);
    // The plate (UI-part group) of a plan in the campaign's strategist kind (30). The campaign's own
    // officer shows what the campaign data has learnt: 42 until learnt, 38 when the stage's
    // configuration names the plan among its four, 37 when it does not (38 without campaign data); any
    // other officer 38 for the plans he knows, else 42.
    static int32_t nGetCampaignPlanPlate(const CPerson& person, EHisaku plan, const SCamStageConfig& stage);

    // ---- showing ----
    void SetVisible(int32_t visible) override;
    void Show() { SetVisible(1); }
    void Hide();
    // Takes the balloon out of the sprite manager and puts it back above everything.
    void BringToTop();

    // ---- the drawing primitives of the kinds, in balloon-local pixels ----
    void RenderLineX(const CREGION& region);
    void RenderFontBase(const CREGION& region);
    void RenderDlgStlFontBase(const CREGION& region);
    // The text drawn safely (a "%" in it reads nothing) in the colour, anchored by placement (0 left,
    // 1 right edge, 2 centre); nothing for a null text.
    void RenderFont(EFontColor colour, const CREGION& region, const char* text, ETextLocate placement);
    void RenderMidashi(const CREGION& region, const char* text, ETextLocate placement);
    void RenderMidashi(const CREGION& region, const LIST_PARAM* column, ETextLocate placement);
    void RenderParam(const CREGION& region, const char* text, ETextLocate placement, EFontColor colour);
    // A skill-style plate of a marker kind with its caption.
    void RenderMarker(const CREGION& region, const char* text, int32_t plate);

    // ---- what callers and tests read ----
    E_BALLOON_TYPE nGetType() const { return m_eKind; }
    void* pGetData(E_BALLOON_DATA slot) const { return m_apData[slot]; }
    const void* pGetRecord() const { return m_apData[BALLOON_DATA_0]; }
    const char* pszGetKindText() const { return m_szKindText; }
    const char* pszGetString() const { return m_szText; }
    const CREGION& rcGetTargetRegion() const { return m_rgTarget; }
    const CREGION& rgGetAnchor() const { return m_rgTarget; }
    CNPOINT ptGetOffset() const { return CNPOINT(m_nOffsetX, m_nOffsetY); }
    int32_t nGetOption() const { return m_nOption; }
    int32_t nGetSide() const { return m_ePos; }
    int32_t isBelow() const { return m_ePos == BALLOON_POS_DOWN ? 1 : 0; }
    // The cities the city setters were given (-1 for none).
    ECity eGetCity() const { return m_eCity; }
    ECity eGetFromCity() const { return m_eFromCity; }
    // How often the balloon was redrawn (not only placed) since it was made.
    uint32_t uiGetDrawCount() const { return m_uiDrawCount; }
    CQuorSurface* pGetBalloonSurface() const { return m_pSurface; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

private:
    // Sets the kind and the slots (null for cleared ones), then UpdateData.
    void SetKind(E_BALLOON_TYPE kind, void* slot0, void* slot1);
    // The kind's contents over the frame (balloon_kinds.cpp).
    void RenderKind();

    void Render_Person();
    void Render_PersonYobiyose();
    void Render_PersonShutsujin();
    void Render_PersonKanshakuKainin();
    void Render_PersonShoubatsu();
    void Render_PersonYusou();
    void Render_City();
    void Render_CityMapLM();
    void Render_CityMMap(bool yusou);
    void Render_CitySMap();
    void Render_ForceGaikou();
    void Render_Item();
    void Render_Technology();
    void Render_Skill();
    void Render_CityType();
    void Render_Council();
    void Render_Design();
    void RenderCityTechForHouse(CCity* city, const CHouse* house, const CHouseDesign* design);
    void Render_CityMapL();
    void Render_NetCardSkill();
    void Render_NetCardTactics();
    void Render_CityTech();
    void Render_CityTechEntity();
    void Render_Strategist();
    void Render_Heika();
    void Render_String();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pSurface = nullptr;
    void* m_apData[BALLOON_DATA_NUM] = {};
    char m_szKindText[kKindTextSize] = {};
    E_BALLOON_TYPE m_eLastKind = kKindNone;
    void* m_apLastData[BALLOON_DATA_NUM] = {};
    char m_szLastKindText[kKindTextSize] = {};
    CREGION m_rgTarget{};
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
    E_BALLOON_TYPE m_eKind = 0;
    int32_t m_ePos = BALLOON_POS_UP;
    bool m_bGroupsLoaded = false;
    uint32_t m_uiDrawCount = 0;
    char m_szText[kTextSize] = {};
    int32_t m_nOption = 0;
    ECity m_eCity = static_cast<ECity>(-1);
    ECity m_eFromCity = static_cast<ECity>(-1);
};

// Owns the one balloon of the current scene: Create makes it from the scene's allocator, Destroy
// releases it.
class CBalloonInfoManager {
public:
    // Makes the balloon's surface and sprite; false when they cannot be made (the balloon then draws
    // nothing, but callers may still hide and fill it).
    static bool Create(ovra::IMemoryAllocator* allocator);
    // Hides the balloon and releases its surface; nothing when no balloon exists.
    static void Destroy();
    static bool isCreated();
    // The balloon while one exists, else null.
    static CBalloonInfo* pGetBalloon();
    static ovra::IMemoryAllocator* pGetAllocator();
};

// One of the running battle's chosen combos as the council balloons show it: the two units (either
// may be null when a strategist takes part), the combo (-1 once it fired), the strategist (-1 for a
// pair of units) and the battle colour of each unit's army group.
struct SBalloonCombo {
    const CUnitFormation* pFirst = nullptr;
    const CUnitFormation* pSecond = nullptr;
    int32_t eCombo = -1;
    int32_t eOfficer = -1;
    int32_t nFirstColour = 0;
    int32_t nSecondColour = 0;
};
// Writes up to max of the battle's chosen combos into out and returns how many it wrote.
using PFN_BALLOON_COMBOS = int32_t (*)(SBalloonCombo* out, int32_t max);
// The battle scene installs its combos when it starts; without a hook (or with null) the balloons
// show no combo.
void SetBalloonComboHook(PFN_BALLOON_COMBOS hook);

// The one information balloon object (it stays for the program's whole life, so that callers that
// hide it before any scene made it stay safe; it draws only between Create and Destroy).
CBalloonInfo* pGetBalloonInfo();
