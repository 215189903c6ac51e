// The strategy main screen's base: the screen object the turn engine makes, creates, opens and tears
// down, with the parts the force map and the city view share (force bar, city panel with its tabs and
// city-technology markers, command strip, main and sub-command buttons, secret-plan box, attention
// icons, tutorial circles, key guide, work heap), the requests the player leaves on it, and the map
// operations the rules call (redraw, city blinking, effects).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/data_index.h"
#include "strategy/screen/panel_text_steps.h"
#include "strategy/screen/sub_cmd_win.h"
#include "ui/framework/window.h"

class CBalloonInfo;
class CForce;
class CHouse;
class CGroupButton;
class CImageSprite;
class CKeyGuideHelper;
class CMarkerView2;
class CQuorButton;
class CQuorSprite;
class CQuorSurface;
class CTextAreaBase;
class CTutoCircle;
class CEffectAnime;
class CQuorNarButton;

namespace ovra {
class IMemoryAllocator;
}

// A map effect shown over blinking cities.
enum EEffect : int32_t;

// A sprite colour: A, R, G, B, 64 meaning full intensity.
struct SColor {
    uint8_t byA;
    uint8_t byR;
    uint8_t byG;
    uint8_t byB;
};

// A city's two target colours: its piece's and its colour layer's (0 leaves a layer untouched).
struct SCityColor {
    SColor cPiece;
    SColor cLayer;
};

// The blink colours of force's cities on the map: its banner colours from the force map's colour
// table; the colour of cities without owner for a force that does not exist.
SCityColor GetForceCityColour(EForce force);

// The screen's calls made from outside it (creation of the derived screens, visibility, modes,
// updates, drawing requests, map operations) are traced in the stand-in journal as
// "CTacMainBase::<name>" with their arguments, the outermost call only, so that the turn engine's
// tests read what was asked of the screen. The map operations (blinks, effects, redraw) are the
// force map's: the base, which has no map, only records them, and the force map's overrides record
// through it before they draw. City flag arrays hold 40 entries (non-zero: the city is
// flagged) and are recorded as two masks, cities 0..31 and cities 32..39.
class CTacMainBase : public CWindow {
public:
    static constexpr int32_t kCityNum = 40;
    // The colour of a city that does not blink in DoHisakuBeginingEffectSub.
    static constexpr uint32_t kNoColour = 0x01000000;

    // Screen kinds.
    static constexpr int32_t kScreenKindBase = 0;
    static constexpr int32_t kScreenKindForceMap = 1;
    static constexpr int32_t kScreenKindCity = 2;

    // Parts by count.
    static constexpr int32_t kPanelNum = 5;
    static constexpr int32_t kButtonNum = 31;
    static constexpr int32_t kExtraSurfaceNum = 4;
    static constexpr int32_t kMarkerNum = 9;
    static constexpr int32_t kEffectAnimeNum = 6;
    static constexpr int32_t kTutoCircleNum = 3;
    static constexpr uint32_t kTurnCaptionSize = 256;
    static constexpr uint32_t kWorkHeapSize = 0x500000;

    // Button indices.
    static constexpr int32_t kButtonTabFirst = 0;
    static constexpr int32_t kButtonCityType = 3;
    static constexpr int32_t kButtonNaisei = 4;
    static constexpr int32_t kButtonHisaku = 5;
    static constexpr int32_t kButtonGunji = 6;
    static constexpr int32_t kButtonJinzai = 7;
    static constexpr int32_t kButtonGaikou = 8;
    static constexpr int32_t kButtonShoubatsu = 9;
    static constexpr int32_t kButtonGundan = 10;
    static constexpr int32_t kButtonSubFirst = 11;
    static constexpr int32_t kButtonSubLast = 30;
    // The markers' button indices follow the buttons'.
    static constexpr int32_t kMarkerIndexFirst = 31;
    // The command id of every button's event id.
    static constexpr uint32_t kButtonCommand = 10060;

    // Panel kinds (rgCalcPut) and the panel sprites' slots, created in the kind order 0, 4, 1, 2, 3.
    enum EPanelKind : int32_t { PANEL_FORCE = 0, PANEL_CITY = 1, PANEL_CITY_FOOT = 2, PANEL_COMMAND = 3, PANEL_SIDE = 4 };
    static constexpr int32_t kSlotForceBar = 0;
    static constexpr int32_t kSlotSide = 1;
    static constexpr int32_t kSlotCity = 2;
    static constexpr int32_t kSlotCityFoot = 3;
    static constexpr int32_t kSlotCommand = 4;

    // The city information tabs.
    enum ECITYINFO_MODE : int32_t { CITYINFO_GENERAL = 0, CITYINFO_TROOPS = 1, CITYINFO_CITY_TECH = 2, CITYINFO_NUM = 3 };

    // The six words of a secret-plan request: the plan (-1 none), its force, two officers, two flags.
    enum EHisakuRequest : int32_t {
        HISAKU_REQUEST_PLAN = 0,
        HISAKU_REQUEST_FORCE,
        HISAKU_REQUEST_PERSON1,
        HISAKU_REQUEST_PERSON2,
        HISAKU_REQUEST_FLAG1,
        HISAKU_REQUEST_FLAG2,
        HISAKU_REQUEST_NUM
    };

    // Nothing is made before Create: no city, no request, inactive, kind 0.
    CTacMainBase();
    // Destroys what is still created.
    ~CTacMainBase() override;
    CTacMainBase(const CTacMainBase&) = delete;
    CTacMainBase& operator=(const CTacMainBase&) = delete;

    using CView::Update;
    using CWindow::Create;

    // ---- life of the screen ----

    // Tears everything down; the screen can be created again.
    void Destroy() override;
    // On hide: the five panel sprites and the sub-command background hidden, no sub-command menu shown.
    void SetVisible(int32_t visible) override;
    // The screen's sprites and child views into (out of) the managers, then the screen itself.
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Builds the screen on city for the player's command turn (userTurn 1) or for watching (0) with
    // the screens' allocator (null: the widgets' default one). False only when the 5 MB work heap
    // cannot be had. On a created screen only retargets: city and turn flag, redraw. Every other part
    // that cannot be made is absent, and every operation skips it.
    virtual bool Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator);
    // Draws the city panel for city (-1: the screen's city) on the current tab.
    virtual void DrawCityInfo(ECity city);
    // Shows and hides groups of parts: the force bar, the city panel, the side panel, extra (no
    // effect), the commands. Traced with the five flags as five decimal digits, each 1 for a non-zero
    // flag: (1, 0, 1, 0, 1) as 10101.
    virtual void SetUIVisible(int32_t forceBar, int32_t cityPanel, int32_t sidePanel, int32_t extra, int32_t commands);
    // Applies the screen's mode: the free map pointer (mode 4) or the buttons.
    virtual void ReflectMode();
    // The sub-command menus (menu 0-6; passive: shown without being opened for real).
    virtual int32_t IsShowSubCmdBtn() const;
    virtual void ShowSubCmdBtn(int32_t menu, const CNPOINT* position, int32_t passive);
    virtual void HideSubCmdBtn();
    // Refreshes the main command buttons and the secret-plan box.
    virtual void UpdateUI();
    // Nothing in the base; the derived screens run their effects and pins.
    virtual void UpdateEffect();
    virtual void UpdateHisakuEffect();
    virtual void UpdateMarkerPos();
    // Per-frame work of the turn loop: effects by the frame time (gaps over 300 ms skipped), the held
    // look of the focused main command, the sub-command cursor; then the player's input.
    virtual void Update();
    // Switches the city buttons on or off; the previous state (1 at creation).
    virtual int32_t EnableCityButtons(int32_t on);

    // ---- map operations (the force map's; recorded here) ----

    // Blinks one city. Records (city).
    virtual void BlinkCity1(ECity city);
    // Blinks one city. Records (city, a, b).
    virtual void BlinkCity(ECity city, int32_t a, int32_t b);
    // Starts a city's blinking and returns a handle that BlinkCityEnd takes back (0 here); a and b
    // receive 0. Records (city).
    virtual uint32_t BlinkCityStart(ECity city, int32_t& a, int32_t& b);
    // Ends it. Records (city, handle, a, b).
    virtual void BlinkCityEnd(ECity city, uint32_t handle, int32_t a, int32_t b);
    // Blinks the flagged cities. Records (mask 0..31, mask 32..39, count, wait).
    virtual void BlinkCities(int32_t* flags, int32_t count, int32_t wait);
    // Blinks each city with a colour in it (40 entries; an entry whose two colours are 0 does not
    // blink). Records (mask 0..31 and 32..39 of the blinking cities, count, wait).
    virtual void BlinkCities2(SCityColor* colours, int32_t count, int32_t wait, int32_t option);
    // Blinks the flagged cities and shows effect over the effect-flagged ones. Records
    // "CTacMainBase::BlinkCities3" (flag masks 0..31 and 32..39, effect-flag masks 0..31 and 32..39),
    // then "CTacMainBase::BlinkCities3 args" (effect, count, a, b), then, only when a position is
    // given, "CTacMainBase::BlinkCities3 position" (x, y).
    virtual void BlinkCities3(int32_t* flags, int32_t* effectFlags, EEffect effect, int32_t count,
                              CNPOINT* position, int32_t a, int32_t b);
    // The screen's own part of a plan's opening effect (force1 runs plan against force2; flag1 the
    // target tried to guard, flag2 the guard succeeded). Records (plan, force1, force2, flag1 x 2 +
    // flag2); forces -1 for null.
    virtual void DoHisakuBeginingEffect(EHisaku plan, const CForce* force1, const CForce* force2, int32_t flag1,
                                        int32_t flag2);
    // Blinks each city in its colour (kNoColour: not blinking). Records (mask 0..31 and 32..39 of
    // the blinking cities, wait).
    virtual void DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait);
    // Redraws the strategy map (-1: for no force in particular). Records (force).
    virtual void RedrawMap(EForce force);

    // ---- parts of the screen ----

    // Sets the active flag (the screen takes input) and returns the previous one; on 0 outside the
    // no-player mode the information balloon is hidden.
    int32_t SetActive(int32_t on);
    int32_t isActive() const { return m_bActive; }
    // The pad lock: while it is 1 the screen ignores the pad (the marches hold it while armies move).
    void SetDisablePad(int32_t on) { m_bPadLock = on != 0 ? 1 : 0; }
    int32_t isDisablePad() const { return m_bPadLock; }
    // Switches between the pointer cursor (enable non-zero, kept in the pointer-cursor range) and
    // stick emulation (0, the cursor's place saved).
    void SetEnableMouseCursorAndNoStickEmulate(int32_t enable);
    int32_t isMouseCursor() const { return CView::bNoStickEmulate; }
    // Redraws the force bar, the city panel and the command strip (nothing without a city).
    void DrawAll();
    // Draws the force bar for force (-1: the current city's force). With nobody watching (no input
    // script playing, a GPU backend that renders nothing, so that no frame reads the picture) what
    // the bar shows is read from the realm now and drawn when the bar's sprite or surface is first
    // handed out, the same picture then.
    void DrawForceInfo(EForce force);
    // Whether a force bar is left to draw.
    bool isForceInfoOwed() const { return m_aOwedPanel[kSlotForceBar].isOwed(); }
    // Whether a city panel is left to draw: with nobody watching (see DrawForceInfo) the city panel's
    // picture is drawn when its sprite or surface is first handed out, the same picture then.
    bool isCityInfoOwed() const { return m_aOwedPanel[kSlotCity].isOwed(); }
    // Draws the command strip's background.
    void DrawCityCmd();
    // Paints the secret-plan box of force into surface.
    void UpdateHisakuSurface(CQuorSurface* surface, CForce* force);
    // The dial of the secret-plan box: the angle swept with remaining of duration turns left (the
    // remaining limited to the duration), the mask's case by angle (0 below pi/2, 1 below pi, 2 below
    // 3 pi/2, else 3), and the y offset of a name plate by name index (-1: no plate).
    static double dHisakuDialAngle(int32_t remaining, int32_t duration);
    static int32_t nHisakuDialCase(double theta);
    static int32_t nHisakuPlateOffset(int32_t nameIndex);
    // The font colour of the defence value (warning below 50), the force bar's background part by
    // the current year (the wider one for a negative year), the part of a city-technology marker by
    // its technology and status (-1: no marker for a technology of 37 or more), and the city-type
    // picture by type (-1 outside the six types).
    static int32_t nGetDefenseColor(int32_t defence);
    static int32_t nGetForceBarPart(int32_t year);
    static int32_t nGetCityTechMarkerPart(int32_t tech, int32_t status);
    static int32_t nGetCityTypePart(int32_t type);
    // The text colour code of a city's security: 41 at 1,000, 33 below 100, 40 below 500, else 0.
    static int32_t nGetSecurityColor(int32_t security);
    // Opens the city-technology list of city modally (nothing without an allocator or the city).
    static void ShowCityTech(ECity city, ovra::IMemoryAllocator* allocator);
    // The narration message of a main command button (4-10) and of a sub-command button (11-30, the
    // growth and secret-plan buttons in their plain state); 0 for any other index.
    static int32_t nMainCmdNarrationMsg(int32_t index);
    static int32_t nSubCmdNarrationMsg(int32_t index);
    // The panel region of a kind (on the force map the command strip lies 71 further right).
    CREGION rgCalcPut(int32_t kind) const;
    // The size of a sub-command menu's background for items: items x 70 + 10 by 40.
    static void GetSubCmdBaseSize(CNPOINT& size, int32_t items);
    // Non-virtual parts the screens do not draw.
    void DrawMiniMap() {}
    void DrawShortCut() {}
    void DrawHisakuKaihatsuBtnSurface() {}

    // ---- the city picker's calls ----

    // The next (previous) city after (before) city, in number order and wrapping round, among the
    // cities of the districts the player rules directly; -1 when no other city is. From a city outside
    // them the first such city counting up from 0 (down from 39). Records (city).
    virtual ECity GetNextUserDistrictCityID(ECity city);
    virtual ECity GetPreUserDistrictCityID(ECity city);
    // A country of the city picker took the focus: an open domestic menu closes. Records (the
    // record's id).
    virtual void OnFoucusCitySelect(SEventRecord& record);

    // ---- the city list ----

    // The rows of the city list: the cities of the player's own districts, his other cities, then all
    // other valid cities, each in city order; the count (at most 40).
    static int32_t nCitySwitchOrder(ECity (&out)[kCityNum]);
    // Runs the city list (caption 73, the city preselect marked, the switch lists' tabs, the list type
    // it was last left in) and remembers the type it is left in; the chosen city, -1 on a cancel.
    ECity eChooseFromCityList(ECity preselect);

    // ---- input and command dispatch ----

    // The screen's handler of its children's events: the focus previews a main command's menu and
    // moves the sub-command and marker cursors, a push runs the button's action, a right click closes
    // an open menu, the pointer over the city-type button shows its balloon. Nothing while the screen
    // is left, inactive, without a city or under the message window.
    void EventHandle(SEventRecord& record) override;
    // The seven main commands' menus opened for real (menu 0-6).
    void NaiseiSubCmd();
    void HisakuSubCmd();
    void GunjiSubCmd();
    void JinzaiSubCmd();
    void GaikouSubCmd();
    void ShoubatsuSubCmd();
    void GundanSubCmd();
    // The secret-plan command over parent: on a started plan the screen is left with the plan's
    // request.
    void HisakuSubCmd(CView* parent);
    // The search command.
    void KensakuSubCmd();
    // The marker cursor on marker n (0-8); any other value hides it.
    void SetMarkerCursor(int32_t n);
    // The city-type balloon under button 3 while the pointer is over it (index 3 only, enabled).
    void DispBalloonInfo(uint32_t index, CBalloonInfo* balloon);
    // Runs the sub-command of index 17-30 through its controller (a refusal does nothing).
    void RunSubCommand(int32_t index);
    // Index 15: cancels the running plan after question 10232, or starts one.
    void HisakuCommand();

    // ---- sub-command menus ----

    // The strip of menu (0-6) at its place: width and x of its region before clamping.
    static CREGION rgSubCmdMenu(int32_t menu);
    // The sub-command cursor on button index, in the frame of its pushable state.
    void SetSubCmdCursor(int32_t index);
    // Gives sub-command button index the image set from UI part b on (b, b+1, b+2, b+2, b+3, b+3).
    void SetSubCmdImageSet(int32_t index, int32_t b);
    // The cursor's colour word at m milliseconds into its one-second pulse.
    static uint32_t uiSubCmdCursorColour(uint32_t m);
    // Pulses the cursor's colour while a menu is shown.
    void UpdateSubCmdCursorColor();
    // Whether the running plan may be cancelled now (plan 3 not while an army of the force is out).
    void UpdateCancelButton(const CForce* force, CQuorNarButton* button);
    // Pad navigation of the buttons first..last as one wrapping row.
    void SetBtnPadInfo(int32_t first, int32_t last);
    // Buttons 11-13 of the city view for one building; placed beside the menu background when pos is
    // given.
    void SetupHaizokuSubBtn(const CHouse* house, const CNPOINT* pos);
    // The menu opened for real (-1 none).
    int32_t nGetSubCmdMenu() const { return m_nSubCmdMenu; }
    int32_t nGetSubCmdFocus() const { return m_nSubCmdFocus; }
    int32_t isMarkerCursor() const { return m_bMarkerCursor; }
    const CREGION& rgGetSubCmdStrip() const { return m_rgSubCmdStrip; }
    int32_t nGetSubCmdCursorWidth() const { return m_nSubCmdCursorWidth; }
    // The first UI part of the image set a sub-command button (11-30) was last given by the menus
    // (0: the one it was created with).
    int32_t nGetSubCmdImageSet(int32_t index) const
    {
        return index >= kButtonSubFirst && index <= kButtonSubLast ? m_anSubCmdImageSet[index] : 0;
    }

    // ---- pad, pointer and turn controls ----

    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    int32_t on_ls_down(EVENT_DATA* event) override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    void OnKeyDown(EVENT_DATA* event) override;
    // Whether the pad is refused now (true: refused); the short test of the controls that also work
    // in the no-player mode and outside the player's turn.
    bool bDisablePad() const;
    bool bDisablePadSp() const;
    // Whether full-screen effect 0 or 1 still runs.
    static bool bExistScreenEffect();
    // The stick's pointer step: the axes scaled by 10.14 and truncated.
    static CNPOINT ptStickStep(float x, float y);
    // The previous and next city-information tab.
    void CityInfoTabLeft();
    void CityInfoTabRight();
    // Pad navigation of the nine markers.
    void SetMarkerPadInfo();
    // The one-line narration bar's text.
    void DrawNarration(const char* text) override;
    // The turn-end question, naming the district's idle cities; true to end the turn.
    bool bShinkouConfirm();
    // The functions menu and what its result asks for.
    void FunctionsSubCmd();
    // Acts on a functions-menu result (0-7; others nothing).
    void ReflectFunctionsResult(int32_t result);
    // Leaves the no-player mode: the player takes a force back.
    void FunctionStopZeroNin();
    // The information window.
    void JouhouSubCmd();

    // ---- information commands (for derived screens and menus) ----

    void CityTechJouhouSubCmd(ECity city);
    void BushouJouhouSubCmd(ECity city);
    void ForeignerJouhouSubCmd(ECity city);
    void BattleFieldJouhouSubCmd(ECity city);
    void ForceHisakuJouhouSubCmd(ECity city);
    void HisakuJoutaiSubCmd();
    int32_t DispSetting();
    void KenkyuuSubCmd();
    void Shinkou();

    // ---- sub-commands ----

    // The growth sub-command of the screen's city: the menu hidden, and with the screen inactive
    // meanwhile the petitions of the city's force when some wait for it (IsPetitionExisting), else
    // the growth speech; then the screen is drawn again, its parts shown and the focus given back to
    // the main command. Nothing without a city or outside mode 0. Records (city).
    void SeichouSubCmd();

    // ---- what the screen tells the turn engine ----

    bool isScreenCreated() const { return m_pAllocator != nullptr; }
    int32_t nGetScreenKind() const { return m_nScreenKind; }
    ECity eGetCity() const { return m_eCity; }
    // The screen serves the player's command turn (Create's userTurn).
    int32_t isUserTurn() const { return m_bUserTurn; }
    // A request is pending: the command loop takes it and ends the screen's loop.
    int32_t isLeave() const { return m_bLeave; }
    // The player ended the turn.
    int32_t isProceedTurn() const { return m_bProceedTurn; }
    // A functions-menu request (the battle tutorials) and its kind 0..2.
    int32_t isSystemRequest() const { return m_bSystemRequest; }
    int32_t nGetSystemRequest() const { return m_nSystemRequest; }
    // The city handed back with the request, -1 none.
    ECity eGetRequestCity() const { return m_eRequestCity; }
    // Word i of the secret-plan request (EHisakuRequest); 0 outside 0..5.
    int32_t nGetHisakuRequest(int32_t i) const;
    // Takes the plan the secret-plan command left in the force's template into request (the opening
    // effect's words) and clears the template.
    static void TakeHisakuTemplate(CForce& force, int32_t (&request)[HISAKU_REQUEST_NUM]);
    // Forgets any pending request.
    void ClearRequest();

    // One request the screen posts in one frame.
    struct SRequest {
        int32_t bProceedTurn = 0;
        int32_t bSystemRequest = 0;
        int32_t nSystemRequest = 0;
        ECity eRequestCity = static_cast<ECity>(-1);
        int32_t anHisakuRequest[HISAKU_REQUEST_NUM] = {-1, -1, -1, -1, 0, 0};
    };
    // Posts request through the request fields and sets the leave flag.
    void PostRequest(const SRequest& request);

    // A scripted player for the command loops of tests and headless runs: a source asked once a frame
    // while the screen is not left, which may post one request (true when it posted one). The player's
    // own input reaches the screen's handlers through the frame pump; without a source only they act.
    using PFN_INPUT_SOURCE = bool (*)(CTacMainBase& screen);
    static void SetInputSource(PFN_INPUT_SOURCE source);
    // The source of a run without a player: every frame it ends the turn (true).
    static bool bEndTurnAtOnce(CTacMainBase& screen);

    // The screens the turns made on the heap and have not deleted yet. A run that ends within a turn
    // leaves them up (the turn that holds one never returns); a run inside a test process, whose end
    // gives back everything the process would, finds them here. Noted by their maker; a screen leaves
    // the list when it is deleted, by whatever path. Null when none is left.
    static void NoteHeapScreen(CTacMainBase* screen);
    static CTacMainBase* pFirstHeapScreen();

    // ---- read by the derived screens and tests ----

    int32_t nGetMode() const { return m_nMode; }
    void SetMode(int32_t mode) { m_nMode = mode; }
    // The plan-effect flag: 1 while a secret plan's activation runs over the screen.
    int32_t nGetHisakuEffectFlag() const { return m_nHisakuEffectFlag; }
    void SetHisakuEffectFlag(int32_t on) { m_nHisakuEffectFlag = on; }
    int32_t nGetInfoTab() const { return m_nInfoTab; }
    void SetInfoTab(int32_t tab) { m_nInfoTab = static_cast<ECITYINFO_MODE>(tab); }
    int32_t nGetMainCmdFirst() const { return m_nMainCmdFirst; }
    int32_t nGetMainCmdFocus() const { return m_nMainCmdFocus; }
    int32_t isSubCmdShown() const { return m_bSubCmdShown; }
    const char* pszGetTurnCaption() const { return m_szTurnCaption; }
    CQuorNarButton* pcGetButton(int32_t index) const;
    // A panel's sprite and surface, the force bar or city panel left to draw drawn first.
    CQuorSprite* pcGetPanelSprite(int32_t slot) const;
    CQuorSurface* pcGetPanelSurface(int32_t slot) const;
    CMarkerView2* pcGetMarker(int32_t i) const;
    CMarkerView2* pcGetMarkerBack(int32_t i) const;
    CQuorSprite* pcGetHisakuSprite() const { return m_pHisakuSprite; }
    CQuorSurface* pcGetHisakuSurface() const { return m_pHisakuSurface; }
    CQuorSprite* pcGetAttentionIcon(int32_t i) const;
    CTutoCircle* pcGetTutoCircle(int32_t i) const;
    CKeyGuideHelper* pcGetCityKeyGuide() const { return m_pCityKeyGuide; }
    CGroupButton* pcGetInfoTabGroup() const { return m_pInfoTabGroup; }
    CImageSprite* pcGetMarkerCursor() const { return m_pMarkerCursor; }
    CImageSprite* pcGetCitySwitchBase(int32_t i) const;
    CImageSprite* pcGetCitySwitchArrow(int32_t i) const;
    CQuorButton* pcGetSubCmdBaseButton() const { return m_pSubCmdBaseBtn; }
    CQuorSprite* pcGetSubCmdCursorSprite() const { return m_pSubCmdCursorSprite; }
    ovra::CMemoryAllocator& rGetWorkHeap() { return m_cWorkHeap; }
    CSubCmdWin& rGetSubCmdWin() { return m_cSubCmdWin; }

    // Copies a created message into the one-line narration text: at most 255 bytes, cut at the last
    // whole Shift-JIS character (null: empty).
    static void CopyTurnCaption(char (&caption)[kTurnCaptionSize], const char* text);
    // The panels' drawing into a text area of the caller's (the screen binds one to its panel
    // surfaces): the force bar into surface for force, or with kept its steps kept there (what it
    // shows read from the realm now).
    void DrawForceInfoInto(CQuorSurface* surface, CTextAreaBase& text, EForce force,
                           std::vector<SPanelStep>* kept = nullptr);
    // The city panel drawn into surface through text, or with kept its steps kept there (what it
    // shows read from the realm now; the governor's face copied at once, after the steps before it).
    void DrawCityInfoInto(CQuorSurface* surface, CTextAreaBase& text, ECity city, int32_t tab,
                          std::vector<SPanelStep>* kept = nullptr);

    // The two masks of a 40-entry flag array (null: no city).
    static uint32_t uiMaskLow(const int32_t* flags);
    static uint32_t uiMaskHigh(const int32_t* flags);

protected:
    // The outermost of the screen's traced calls: records name with args while no other traced call
    // of this screen runs; the guard lasts the call.
    class CTrace {
    public:
        CTrace(CTacMainBase& screen, const char* name);
        CTrace(CTacMainBase& screen, const char* name, int32_t a);
        CTrace(CTacMainBase& screen, const char* name, int32_t a, int32_t b, int32_t c);
        ~CTrace() { --m_rScreen.m_nTraceDepth; }
        CTrace(const CTrace&) = delete;
        CTrace& operator=(const CTrace&) = delete;

    private:
        CTacMainBase& m_rScreen;
    };

    // The parts Create builds, step by step.
    void CreatePanels();
    void CreateSubCmdBase();
    void CreateTabs();
    void CreateCityTypeButton();
    void CreateMarkers();
    void CreateCitySwitchAndCursor();
    void CreateKeyGuide();
    void CreateCommandButtons();
    void CreateTurnCaption(int32_t userTurn);
    void CreateHisakuAndIcons();
    void CreateTutoCircles();
    // One button by index with its images, at its region, under the screen.
    CQuorNarButton* pCreateButton(int32_t index, uint32_t priority, const CREGION& region);
    // A button's region by index (relative to the screen).
    CREGION rgButton(int32_t index) const;
    // The region of marker i (relative to the screen).
    CREGION rgMarker(int32_t i) const;
    // A sprite on a surface of size made from the screen allocator at priority, placed, hidden.
    bool bCreateSurfaceSprite(CQuorSurface*& surface, CQuorSprite*& sprite, const CNPOINT& size, uint32_t priority,
                              const CREGION& area);
    // The redraws without tracing (Create and the derived screens).
    void DrawPanels();
    // The secret-plan box and the main command buttons' pushable rules and narrations.
    void RefreshCommands();
    // The scripted player's frame (SetInputSource): its source may post a request.
    void TakeInput();
    // A push on the screen's button index.
    void DispatchPush(int32_t index);
    // The focus back on the main command button that opened the menu.
    void FocusMainCommand();
    // The information tab made current by the pad (only while active, in the turn, panel shown).
    void SelectInfoTab(int32_t tab);
    // One sub-command button of a menu filled: visible, enabled, pushable, narration and refusal.
    void FillSubCmdButton(int32_t index, bool pushable, int32_t narration, const char* refusal);
    // The buttons of menu filled by their rules.
    void FillSubCmdMenu(int32_t menu, bool withSeichou);

    CQuorButton* m_pSubCmdBaseBtn = nullptr;
    CQuorSurface* m_pSubCmdBaseSurface = nullptr;
    CSubCmdWin m_cSubCmdWin;
    int32_t m_nSubCmdMenu = -1;
    CQuorSprite* m_apPanelSprite[kPanelNum] = {};
    CQuorSurface* m_apPanelSurface[kPanelNum] = {};
    CQuorNarButton* m_apButton[kButtonNum] = {};
    CQuorSurface* m_apExtraSurface[kExtraSurfaceNum] = {};
    CMarkerView2* m_apMarker[kMarkerNum] = {};
    CMarkerView2* m_apMarkerBack[kMarkerNum] = {};
    CImageSprite* m_apCitySwitchBase[2] = {};
    CImageSprite* m_apCitySwitchArrow[2] = {};
    CImageSprite* m_pMarkerCursor = nullptr;
    CKeyGuideHelper* m_pCityKeyGuide = nullptr;
    CQuorSurface* m_pHisakuSurface = nullptr;
    CQuorSprite* m_pHisakuSprite = nullptr;
    CQuorSprite* m_apAttentionIcon[2] = {};
    CTutoCircle* m_apTutoCircle[kTutoCircleNum] = {};
    CGroupButton* m_pInfoTabGroup = nullptr;
    int32_t m_nDerivedWork = 0;
    char m_szTurnCaption[kTurnCaptionSize] = {};
    ECity m_eCity = static_cast<ECity>(-1);
    int32_t m_nMode = 0;
    int32_t m_nHisakuEffectFlag = 0;
    ECITYINFO_MODE m_nInfoTab = CITYINFO_GENERAL;
    int32_t m_bMarkerCursor = 0;
    ECity m_eRequestCity = static_cast<ECity>(-1);
    int32_t m_anHisakuRequest[HISAKU_REQUEST_NUM] = {-1, -1, -1, -1, 0, 0};
    int32_t m_bSystemRequest = 0;
    int32_t m_bProceedTurn = 0;
    int32_t m_nSystemRequest = 0;
    int32_t m_bLeave = 0;
    int32_t m_anCityWork[2] = {};
    CNPOINT m_ptMouse;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    ovra::CMemoryAllocator m_cWorkHeap;
    void* m_pWorkHeapBlock = nullptr;
    CEffectAnime* m_apEffectAnime[kEffectAnimeNum] = {};
    int32_t m_bActive = 0;
    int32_t m_bUserTurn = 0;
    int32_t m_nScreenKind = kScreenKindBase;
    int32_t m_bSubCmdShown = 0;
    int32_t m_nMainCmdFocus = 0;
    int32_t m_nMainCmdFirst = 0;
    int32_t m_nMainCmdLast = 0;
    int32_t m_nSubCmdFocus = 0;
    int32_t m_nSubCmdFirst = 0;
    int32_t m_nSubCmdLast = 0;
    CQuorSprite* m_pSubCmdCursorSprite = nullptr;
    CQuorSurface* m_pSubCmdCursorSurface = nullptr;
    // The strip of the menu shown last and the width of the cursor's frame.
    CREGION m_rgSubCmdStrip;
    int32_t m_nSubCmdCursorWidth = 0;
    int32_t m_anSubCmdImageSet[kButtonNum] = {};
    CNPOINT m_ptCursor;
    int32_t m_bPadLock = 0;

private:
    // The buttons, markers and sub-command background leave the screen's child list (the tab
    // buttons the tab group's); a view never linked is left as it is.
    void DelChildViews();
    // What the force bar shows, read from the realm: the year (its texts and its number, which picks
    // the background and widens it when negative), the force's colour, fame and secret-plan points,
    // the district's commander, gold and food.
    struct SForceBar {
        int32_t nYear = 0;
        std::string strYear;
        std::string strMonth;
        bool bForce = false;
        uint32_t dwColour = 0;
        uint32_t uiFame = 0;
        uint32_t uiHisaku = 0;
        bool bDistrict = false;
        bool bCommander = false;
        std::string strCommander;
        uint32_t uiGold = 0;
        uint32_t uiFood = 0;
    };
    // The force bar of force (-1: the current city's force) as the realm holds it now.
    SForceBar ForceBarOf(EForce force) const;
    // Draws a force bar into surface (null: the texts only) through text, or with kept keeps its steps
    // there.
    static void PaintForceBar(CQuorSurface* surface, CTextAreaBase& text, const SForceBar& bar,
                              std::vector<SPanelStep>* kept);
    // Draws the steps left to draw of the panel of slot into it (nothing when none are).
    void DrawOwedPanel(int32_t slot) const;
    // Nobody watching (no input script playing) and a GPU backend that renders nothing: no frame reads
    // the panels' pictures, which may be drawn when first handed out.
    static bool isPanelUnread();

    // Each panel's steps left to draw (the force bar and the city panel keep theirs).
    mutable COwedPanelSteps m_aOwedPanel[kPanelNum];
    int32_t m_bCityButtons = 1;
    int32_t m_nTraceDepth = 0;
    bool m_bGroupsLoaded = false;
    bool m_bGroupCommonLoaded = false;
    bool m_bGroupScreenLoaded = false;
    bool m_bInManager = false;
};
