// The force map of the strategy main screen: the whole-country picture of the 40 cities in their
// forces' colours with icons, flags, badges, soldier plates, the ruler's portrait, the foreign armies,
// the selection cursor and the district arrows; the one map the settlement steps blink on, and the
// screen of the force turns.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/sprite_number.h"

class CQuorAnime;
class CEffectAnime;
class CPerson;
class CForeignerGunzei;

// The sprite colour of a table colour 0xAARRGGBB: each channel c becomes c x 64 / 255 (255 gives 64).
SColor sScaledColour(uint32_t argb);
// MAKE_BLINK_COLOR: R, G and B each raised by 48 (at most 255), A set to 64.
SColor MAKE_BLINK_COLOR(const SColor& colour);
// A sprite colour as its colour word 0xAARRGGBB.
uint32_t dwColourWord(const SColor& colour);
// The force colour of a force record's colour index (signed 8-bit): per index the main colour [0],
// a grey [1] and a light colour [2], converted; an index outside the table, like a city without a
// force, takes the no-owner colour (A 1, R G B 64).
SColor sGetForceMapColour(int32_t colourIndex, int32_t which);
// A city's piece and layer colours of a colour index: its main and light force map colours.
SCityColor sGetCityColourOfIndex(int32_t colourIndex);
// The no-owner colour and the neutral colour.
inline constexpr SColor kNoOwnerColour{1, 64, 64, 64};
inline constexpr SColor kNeutralColour{64, 64, 64, 64};

class CForceMap : public CTacMainBase {
public:
    static constexpr int32_t kForeignerNum = 6;
    static constexpr int32_t kArrowNum = 2;
    static constexpr int32_t kCursorFrameNum = 8;
    static constexpr int32_t kFreePointerMode = 4;
    static constexpr int32_t kCityConfirmedMode = 5;
    // The command group of the city buttons' ids.
    static constexpr uint32_t kCityButtonGroup = 20;
    // The march of a foreign army lasts this long.
    static constexpr uint32_t kMarchMs = 2000;
    // A wait for an effect or the screen effect ends after this long at the latest.
    static constexpr uint32_t kWaitBoundMs = 10000;

    // The constructor makes nothing: no map surface, no city, no march (-1), no effects. A force map
    // made while no other is current becomes the current one of the force turns.
    CForceMap();
    // Destroys the member views; a map deleted while created (a failed creation) gives its parts back.
    ~CForceMap() override;

    // ---- record-only mode ----

    // While set (off unless a test or QUOR_FORCE_MAP_RECORD_ONLY=1 asks for it), every operation only
    // records what was asked of it in the stand-in journal, as the strategy screen base does, and
    // pGetForceMap answers the force turns' map (null when none); otherwise the map draws, blinks
    // and marches, and pGetForceMap answers the one static map.
    static void SetRecordOnly(int32_t on);
    static int32_t isRecordOnly();

    // ---- the map ----

    using CTacMainBase::Create;
    bool Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator) override;
    void Open() override;
    void Close() override;
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void ReflectMode() override;
    void UpdateUI() override;
    void Update() override;
    int32_t EnableCityButtons(int32_t on) override;
    void RedrawMap(EForce force) override;
    // The map counts as created exactly while it has its map surface.
    bool isMapCreated() const { return m_bMapCreated; }

    // The development level of city's icon: 4 when the city has the facilities any of the city
    // technologies 12 to 15 needs, otherwise by the design levels of its finished facilities summed:
    // 1 below 20, 2 below 40, 3 from 40; 0 for a city that does not exist.
    static int32_t nGetCityIconLevel(ECity city);
    // The icon part of a city for kind 0 (colour layer) or 1 (icon picture); a missing city counts as
    // level 1.
    static ESurfaceParts eGetCityIconParts(ECity city, int32_t kind);
    // The icon part for kind of an icon level (outside 1 to 4 counting as the nearest).
    static ESurfaceParts eGetIconPartsOfLevel(int32_t level, int32_t kind);
    // The sprite colour word of a sovereign city's flag by the union, alliance and truce between the
    // city's force and the player's (neutral when either is missing).
    static uint32_t dwGetCityFlagColor(const CForce* cityForce, const CForce* userForce);
    // Whether the city shows the idle-officer badge: an officer who may take orders there is not in an
    // action unit, and one of its houses could take him.
    static bool bCheckHaizokuForCityBtn(ECity city);
    // The display place of a reference point and size (1280 x 720 frame) on a display of W x H.
    static CNPOINT ptScaled(const CNPOINT& point, const CNPOINT& display);
    // A city's area rectangle and anchor in the reference frame (empty outside 0..39).
    static CREGION rgReferenceArea(int32_t city);
    static CNPOINT ptReferenceAnchor(int32_t city);
    // The icon region of city on the display as the last created map left it (empty outside 0..39).
    static CREGION rgGetCityIcon(int32_t city);

    // City visuals: icons, flags, badges, plates and numbers by the realm; then the portrait.
    void UpdateCityBtnsVisualAll();
    // Every piece in its force's main colour (the no-owner colour without a force).
    void ResetPieciesForceColor();
    // The selection cursor on a city (nothing for -1 or 40 and above).
    void SetCitySelectedColor(ECity city);
    // One city's piece colour, or that of every flagged city of 40.
    void ChangeCityColor(ECity city, SColor colour);
    void ChangeCityColors(const int32_t* flags, SColor colour);
    // The ruler's portrait.
    void CreateSovereignSprite();
    void UpdateSovereignSprite();

    // Blends colour into dst's colour channels wherever mask's alpha is non-zero, weighted by shape's
    // alpha x alpha / 255 (all three surfaces of dst's size, 32-bit): each channel becomes
    // (old x (255 - w) + colour x w) / 255, at most 255. Nothing on mismatched or missing surfaces.
    static void _DrawWithMask(CQuorSurface* dst, CQuorSurface* mask, CQuorSurface* shape, uint32_t colour, uint8_t alpha);
    // Draws person's face through the mask of UI part 166 into a 32 x 32 work surface and blends it
    // into dst at pos.
    static void DrawMaskedFaceSurface(CQuorSurface* dst, const CNPOINT& pos, const CPerson* person,
                                      ovra::IMemoryAllocator* allocator);

    // ---- city blinking and the secret-plan presentation ----

    void BlinkCity1(ECity city) override;
    void BlinkCity(ECity city, int32_t count, int32_t restore) override;
    uint32_t BlinkCityStart(ECity city, int32_t& active, int32_t& enable) override;
    void BlinkCityEnd(ECity city, uint32_t start, int32_t active, int32_t enable) override;
    void BlinkCities(int32_t* flags, int32_t count, int32_t restore) override;
    void BlinkCities2(SCityColor* colours, int32_t count, int32_t restore, int32_t updateEffect) override;
    void BlinkCities3(int32_t* blink, int32_t* effectFlags, EEffect effect, int32_t count, CNPOINT* offset,
                      int32_t restore, int32_t waitEffect) override;
    void DoHisakuBeginingEffect(EHisaku plan, const CForce* force, const CForce* target, int32_t flag1,
                                int32_t flag2) override;
    void DoHisakuBeginingEffectSub(uint32_t* codes, int32_t effect) override;
    // The plan's colour pulse: two pulses of 1,000 ms over the plan's city codes.
    void BlinkCitiesForHisaku(SCityColor* colours);
    // The pulse heights at r milliseconds left in a pulse: a reaches 12, b 38.
    static void CalcHisakuPulse(int32_t msLeft, int32_t& a, int32_t& b);
    // A city's colour during the pulses: its code plus the pulse its code's row adds; 0 for a city the
    // plan does not touch.
    static SColor sHisakuPulseColour(const SColor& code, int32_t a, int32_t b);

    // ---- foreign armies ----

    void CreateForeignerAnime();
    void DeleteForeignerAnime();
    // Places and animates the six figures.
    void UpdateForeignerAnime();
    // Plays the march of tribe ff from city `from` to city `to` (both 0..39), modally, 2,000 ms;
    // cities outside 0..39 end it at once.
    void DoForeignerMove(EForeignerForce ff, ECity from, ECity to);
    void CreateForeignerEffect();
    // Shows army g's notice effect at its notice city (0..39) or, with none, takes it off the map.
    void UpdateForeignerEffect(EForeignerGunzei army);
    void MakeForeignerEffect(EForeignerGunzei army, ECity city);
    void DestroyForeignerEffect(EForeignerGunzei army);
    void DeleteForeignerEffect();
    // The idle animation: frame (T / 50 + 20 t) mod 120 (0 for a tribe of 6 and above), its direction
    // and patrol offset while userTurn is set (9 and (0, 0) otherwise).
    static int32_t nCalcForeignerAnimeFrame(int32_t tribe, uint32_t elapsedMs);
    static int32_t nCalcForeignerDirection(int32_t frame, int32_t userTurn);
    static CNPOINT ptCalcForeignerPosition(int32_t frame, int32_t userTurn);
    // The march's point at elapsed ms between two points (held at the end after 2,000 ms).
    static CNPOINT ptMarchPoint(const CNPOINT& from, const CNPOINT& to, uint32_t elapsedMs);
    CQuorSprite& rGetForeignerSprite(int32_t tribe) { return m_acForeignerSprite[tribe]; }
    CEffectAnime* pcGetForeignerEffect(int32_t army) const;
    ECity eGetForeignerEffectCity(int32_t army) const;

    // ---- input and city selection ----

    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    // The information balloon for a city (40 and above hide it).
    void DispBalloonInfo(uint32_t city, CBalloonInfo* balloon);
    // The pointer to the centre of the city's icon and the city panel for it (nothing outside 0..39).
    void SetCityFocus(int32_t city);
    // The first city one of whose three buttons has the focus; the screen's city when none has.
    int32_t GetCurrentFocusCityID() const;
    // The city list; a chosen city is requested from the turn loop.
    void CallCitySwitchList();
    // The nearest city in a direction (0 up, 1 down, 2 left, 3 right) from the focused city's icon
    // centre into city; -1 without a focused or current city.
    void GetNearCityIDToDir(int32_t dir, int32_t* city) const;
    // The balloon beside a city's colour layer, kept clear of the city panel (hidden outside 0..39).
    void UpdateCityBalloon(ECity city);

    // ---- read by tests ----

    CQuorButton& rGetPieceButton(int32_t city) { return m_acPieceButton[city]; }
    CQuorButton& rGetCityColorButton(int32_t city) { return m_acCityColorButton[city]; }
    CQuorButton& rGetCityIconButton(int32_t city) { return m_acCityIconButton[city]; }
    CQuorSprite& rGetFlagSprite(int32_t city) { return m_acFlagSprite[city]; }
    CQuorSprite& rGetIdleBadgeSprite(int32_t city) { return m_acIdleBadgeSprite[city]; }
    CQuorSprite& rGetSoldierPlateSprite(int32_t city) { return m_acSoldierPlateSprite[city]; }
    CSpriteNumber& rGetSoldierNumber(int32_t city) { return m_acSoldierNumber[city]; }
    int32_t nGetSoldierNumberValue(int32_t city) const { return m_anSoldierValue[city]; }
    CQuorSprite& rGetCursorSprite() { return m_cCursorSprite; }
    CQuorSprite& rGetSovereignSprite() { return m_cSovereignSprite; }
    CImageSprite& rGetArrow(int32_t i) { return m_acCityArrow[i]; }
    const CREGION& rgGetMap() const { return m_rgMap; }
    CQuorSurface* pcGetMapSurface() const { return m_pMapSurface; }
    CQuorSurface* pcGetOverlaySurface() const { return m_pOverlaySurface; }
    // The piece colour and the colour layer's colour of a city (0 without an image sprite).
    uint32_t dwGetPieceColour(int32_t city) const;
    uint32_t dwGetLayerColour(int32_t city) const;
    ECity eGetMoveFrom() const { return m_eMoveFrom; }
    ECity eGetMoveTo() const { return m_eMoveTo; }

private:
    // The colour of a city's piece and layer sprites (skipped without an image sprite).
    static CQuorSprite* pcImageSprite(const CQuorButton& button);
    void SetPieceColour(int32_t city, uint32_t colour);
    void SetLayerColour(int32_t city, uint32_t colour);
    // One frame of a map wait: the frame pump and a millisecond's sleep.
    static void WaitFrame();
    // BlinkCities3's work without its record (BlinkCities runs it too).
    void RunBlinkCities3(int32_t* blink, int32_t* effectFlags, EEffect effect, int32_t count, CNPOINT* offset,
                         int32_t restore, int32_t waitEffect);
    // Keeps advancing the effects and rendering frames until effect ends, the bound passes or there
    // is no effect manager.
    static void WaitEffectEnd(CEffectAnime* effect);
    // Releases every part of the map that exists (nothing when the map is not created); the map
    // surface last.
    void ReleaseMap();
    // The city buttons out of the manager and out of the map's child list (once).
    void DetachCityButtons();
    void CreateCityButtons(int32_t city);
    void CreateCitySprites(int32_t city);
    void CreateCursor(ECity city);
    bool bCreateArrows();
    void DrawMap();
    void DrawPieceSurface();
    void UpdateArrows();
    void UpdateForeignerMove();
    bool bUpdateForeignerMove();
    // The frame of tribe t for a direction: the sprite shows it; its size and hot spot returned.
    void DrawForeignerAnime(int32_t tribe, int32_t dir, CNPOINT& size, CNPOINT& hotSpot, int32_t walk, uint32_t time);
    // The foreign army of a tribe that has a leader, or null.
    static const CForeignerGunzei* pcShownArmy(int32_t tribe);
    // The focus flag on all three buttons of every city that has it on one.
    void SyncCityFocus();
    void ClearCityFocus();
    bool isCityButton(const CView* view, int32_t city) const;
    // The city picked: current city, cursor and panels.
    void SelectCity(ECity city);
    // The cross pad's step in a direction (0 up, 1 down, 2 left, 3 right) between cities.
    int32_t StepCrossPad(EVENT_DATA* event, int32_t dir);
    // The shoulder buttons: the next (previous) city of the player's district.
    void StepDistrictCity(bool next);
    // The icon region table entry of a city, written by Create.
    static void SetCityIconRegion(int32_t city, const CREGION& region);

    CQuorSurface* m_pMapSurface = nullptr;
    bool m_bMapCreated = false;
    CQuorSprite m_cMapSprite;
    CQuorSurface* m_pOverlaySurface = nullptr;
    CQuorSprite m_cOverlaySprite;
    CQuorSurface* m_apPieceSurface[kCityNum] = {};
    CQuorButton m_acPieceButton[kCityNum];
    CQuorButton m_acCityColorButton[kCityNum];
    CQuorButton m_acCityIconButton[kCityNum];
    // The icon part each city's colour layer [0] and icon [1] were last given.
    ESurfaceParts m_aeIconPartShown[2][kCityNum] = {};
    CQuorSprite m_cCursorSprite;
    CREGION m_argCursorFrame[kCursorFrameNum];
    CQuorSprite m_acFlagSprite[kCityNum];
    CQuorSprite m_acIdleBadgeSprite[kCityNum];
    CQuorSprite m_acSoldierPlateSprite[kCityNum];
    CSpriteNumber m_acSoldierNumber[kCityNum];
    int32_t m_anSoldierValue[kCityNum] = {};
    CQuorSprite m_cSovereignSprite;
    CQuorSurface* m_pSovereignSurface = nullptr;
    // The frame part the portrait holds alone (drawn without a ruler), -1 for none.
    int32_t m_nSovereignFrameOnly = -1;
    CQuorSurface* m_apForeignerSurface[kForeignerNum] = {};
    CQuorAnime* m_apForeignerAnime[kForeignerNum] = {};
    CQuorSprite m_acForeignerSprite[kForeignerNum];
    uint32_t m_dwForeignerAnimeStart = 0;
    uint32_t m_dwForeignerMoveStart = 0;
    EForeignerForce m_eMoveForeigner = static_cast<EForeignerForce>(-1);
    ECity m_eMoveFrom = static_cast<ECity>(-1);
    ECity m_eMoveTo = static_cast<ECity>(-1);
    CEffectAnime* m_apForeignerEffect[kForeignerNum] = {};
    ECity m_aeForeignerEffectCity[kForeignerNum] = {
        static_cast<ECity>(-1), static_cast<ECity>(-1), static_cast<ECity>(-1),
        static_cast<ECity>(-1), static_cast<ECity>(-1), static_cast<ECity>(-1)};
    CREGION m_rgMap;
    CImageSprite m_acCityArrow[kArrowNum];
    bool m_bCloudsCreated = false;
    bool m_bButtonsInList = false;
    bool m_bMapGroupsLoaded = false;
};

// The force map the settlement steps and the map presentation use: the one static map (never null)
// unless the map only records, then the force turns' map (null when none).
CForceMap* pGetForceMap();
// Closes and destroys the one static map when it was created (a run that ends while the map is up);
// makes none when there is none.
void ReleaseStaticForceMap();
// Brings the map up to date for force (-1: none) and shows one frame; creates and opens the static
// map first when it is not created. Recorded ("UpdateForceMap": force).
void UpdateForceMap(EForce force);
