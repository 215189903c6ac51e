// The strategy main screen's base: the screen object the turn engine makes, creates, opens and tears
// down, the requests the player leaves on it, and the map operations the rules call (redraw, city
// blinking, effects).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CForce;
struct CNPOINT;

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

// The blink colours of force's cities on the map: its banner colours from the force colour table.
// Least form until the colour table is loaded: the neutral colour (64 in every channel) in both
// layers, for any force.
SCityColor GetForceCityColour(EForce force);

// Least form until the strategy main screen is drawn: the screen keeps its kind, city, active flag,
// the city buttons' state and its pending request; every operation records its call in the stand-in
// journal ("CTacMainBase::<name>", or "CForceMap::<name>" / "CTacDomainCity::<name>" where the
// derived screen takes it over). City flag arrays hold 40 entries (non-zero: the city is flagged) and
// are recorded as two masks, cities 0..31 and cities 32..39. The operations are virtual, so the
// screen, or a test, can take them over. Update posts the requests a test scripted
// (tac_main_script); with none scripted it ends the turn, so that a headless command loop ends.
class CTacMainBase : public CView {
public:
    static constexpr int32_t kCityNum = 40;
    // The colour of a city that does not blink in DoHisakuBeginingEffectSub.
    static constexpr uint32_t kNoColour = 0x01000000;

    // Screen kinds.
    static constexpr int32_t kScreenKindBase = 0;
    static constexpr int32_t kScreenKindForceMap = 1;
    static constexpr int32_t kScreenKindCity = 2;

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
    ~CTacMainBase() override = default;
    CTacMainBase(const CTacMainBase&) = delete;
    CTacMainBase& operator=(const CTacMainBase&) = delete;

    using CView::Create;
    using CView::Update;

    // ---- life of the screen ----

    // Makes the screen on city for the player's command turn (userTurn 1) or for watching (0) with
    // the screens' allocator; false when it fails. Records (screen kind, city, userTurn); fails when a
    // test scripted a failure of "CTacMainBase::Create" (or the derived screen's own name). A created
    // screen shows city and has no pending request.
    virtual bool Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator);
    // Shows, hides and releases the screen. Record (screen kind).
    virtual void Open();
    virtual void Close();
    void Destroy() override;
    bool isScreenCreated() const { return m_pAllocator != nullptr; }
    bool isOpen() const { return m_bOpen; }

    // Applies the screen's mode to its buttons. Records the call.
    virtual void ReflectMode();
    // One frame of the screen's own input handling: takes the next scripted request, if any, and
    // posts it; without one it posts the end of the turn. Records the call.
    virtual void Update();
    // Places the city view's marker pins. Records the call.
    virtual void UpdateMarkerPos();

    // ---- parts of the screen ----

    // Shows or hides the screen's interface parts: (0, 0, 0, 0, 0) hides it around a dialog,
    // (1, 1, 0, 0, 0) shows it. Records the five flags as one number of five decimal digits, each
    // digit 1 for a non-zero flag: (1, 0, 1, 0, 1) is recorded as 10101.
    virtual void SetUIVisible(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
    // Switches the city buttons on or off; the previous state (1 at creation). Records (on).
    virtual int32_t EnableCityButtons(int32_t on);
    // Sets the active flag (the screen takes input) and returns the previous one; on 0 outside the
    // no-player mode the information balloon is hidden. Records (on).
    int32_t SetActive(int32_t on);
    int32_t isActive() const { return m_bActive; }
    // The input lock: while it is 1 the screen ignores the pad (the marches hold it while armies move).
    void SetDisablePad(int32_t on) { m_bDisablePad = on != 0 ? 1 : 0; }
    int32_t isDisablePad() const { return m_bDisablePad; }
    // Switches the map between the pointer cursor (enable non-zero) and stick emulation (0). Least
    // form until the pointer cursor is drawn: keeps the switch and records (enable).
    void SetEnableMouseCursorAndNoStickEmulate(int32_t enable);
    int32_t isMouseCursor() const { return m_bMouseCursor; }
    // Draws every part / the force information bar. Record the call (force).
    void DrawAll();
    void DrawForceInfo(EForce force);

    // ---- map operations ----

    // Redraws the strategy map (-1: for no force in particular). Records (force).
    virtual void RedrawMap(EForce force);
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
    // Blinks each city in its colour (kNoColour: not blinking). Records (mask 0..31 and 32..39 of
    // the blinking cities, wait).
    virtual void DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait);
    // The screen's own part of a plan's opening effect (force1 runs plan against force2; flag1 the
    // target tried to guard, flag2 the guard succeeded). Records (plan, force1, force2, flag1 x 2 +
    // flag2); forces -1 for null.
    virtual void DoHisakuBeginingEffect(EHisaku plan, const CForce* force1, const CForce* force2, int32_t flag1,
                                        int32_t flag2);
    // Brings the screen's panels up to date. Records the call.
    virtual void UpdateUI();

    // ---- the city picker's calls ----

    // The next (previous) city after (before) city, in number order and wrapping round, among the
    // cities of the districts the player rules directly; -1 when no other city is. Records (city).
    virtual ECity GetNextUserDistrictCityID(ECity city);
    virtual ECity GetPreUserDistrictCityID(ECity city);
    // A country of the city picker took the focus. Records (the record's id).
    virtual void OnFoucusCitySelect(SEventRecord& record);

    // ---- sub-commands ----

    // The growth sub-command of the screen's city: with the screen inactive meanwhile, the petitions
    // of the city's force when some wait for it (IsPetitionExisting); then the screen is drawn again
    // and its parts shown. Nothing without a city. Records (city). Least form until the growth
    // speech is built: without waiting petitions nothing is said.
    void SeichouSubCmd();

    // ---- what the screen tells the turn engine ----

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
    // Forgets any pending request.
    void ClearRequest();

    // The one pending request the screen posts in one frame.
    struct SRequest {
        int32_t bProceedTurn = 0;
        int32_t bSystemRequest = 0;
        int32_t nSystemRequest = 0;
        ECity eRequestCity = static_cast<ECity>(-1);
        int32_t anHisakuRequest[HISAKU_REQUEST_NUM] = {-1, -1, -1, -1, 0, 0};
    };
    // Posts request (sets the leave flag).
    void PostRequest(const SRequest& request);

    // The two masks of a 40-entry flag array (null: no city).
    static uint32_t uiMaskLow(const int32_t* flags);
    static uint32_t uiMaskHigh(const int32_t* flags);

protected:
    // The name a derived screen records its life operations under, such as "CForceMap::Create".
    virtual const char* pszCreateName() const { return "CTacMainBase::Create"; }
    virtual const char* pszOpenName() const { return "CTacMainBase::Open"; }
    virtual const char* pszCloseName() const { return "CTacMainBase::Close"; }
    virtual const char* pszDestroyName() const { return "CTacMainBase::Destroy"; }

    int32_t m_nScreenKind = kScreenKindBase;

private:
    ECity m_eCity = static_cast<ECity>(-1);
    ECity m_eRequestCity = static_cast<ECity>(-1);
    int32_t m_anHisakuRequest[HISAKU_REQUEST_NUM] = {-1, -1, -1, -1, 0, 0};
    int32_t m_bSystemRequest = 0;
    int32_t m_nSystemRequest = 0;
    int32_t m_bProceedTurn = 0;
    int32_t m_bLeave = 0;
    int32_t m_bActive = 0;
    int32_t m_bDisablePad = 0;
    int32_t m_bUserTurn = 0;
    int32_t m_bCityButtons = 1;
    int32_t m_bMouseCursor = 0;
    bool m_bOpen = false;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// ---- the screens' requests, for tests ----

namespace tac_main_script {

// Appends a request that a screen's Update posts (at most 32 pending; further ones are dropped).
// Every Update takes the next one, whichever screen runs it.
void PushRequest(const CTacMainBase::SRequest& request);
// Forgets the pending requests.
void Clear();

}  // namespace tac_main_script
