// The message window (one global): a dialog in which the game speaks to the player. It shows narration,
// an officer's speech beside his portrait (bust-up) and name plate, a still picture above the window,
// or a question with two choice buttons, page by page with a small talking animation while it waits for
// the player; a dark veil may hold the picture behind it. Opened as the modal view and closed around
// every message. A window that was never created (no parts, not in the window system) shows nothing and
// waits for nothing; every text it is given still goes into the transcript.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/callback_manager.h"
#include "ui/widgets/dialog.h"

class CPerson;
class CNetCard;
class CView;
class CImageSprite;
class CFontSprite;
class CAnimeSprite;
class CQuorSurface;
class CQuorStrButton;
class CQuorBalloonButton;
struct CMenuData;

namespace ovra {
class IMemoryAllocator;
}

// Where an officer's bust-up portrait stands over the window: the large portraits centred, at the left
// and at the right of the window, the small ones likewise, or none (the name plate only).
enum E_BUSTUP_POS : int32_t {
    BUSTUP_POS_CENTRE = 0,
    BUSTUP_POS_LEFT = 1,
    BUSTUP_POS_RIGHT = 2,
    BUSTUP_POS_SMALL_CENTRE = 3,
    BUSTUP_POS_SMALL_LEFT = 4,
    BUSTUP_POS_SMALL_RIGHT = 5,
    BUSTUP_POS_NONE = 6,
};

class CMesWin : public CDialog {
public:
    // The priority the window opens at: just in front of a tutorial still.
    static constexpr uint32_t kPriorityFront = 0x10001000;
    // The text sprite and name plate stand in front of the frame; portrait and still behind it, the
    // veil behind those.
    static constexpr uint32_t kPriorityText = 0x10001001;
    static constexpr uint32_t kPriorityBustup = 0x10000FFF;
    static constexpr uint32_t kPriorityVeil = 0x10000FFE;
    // The frame, its group, the talk animation's four frames and the fast-forward button's states.
    static constexpr int32_t kGroup = 82;
    static constexpr int32_t kFramePart = 878;
    static constexpr int32_t kAnimePart = 817;
    static constexpr int32_t kFastPart = 953;
    static constexpr int32_t kChoicePart = 303;
    // The parts' places within the frame.
    static constexpr CREGION kTextRegion{244, 64, 508, 92};
    static constexpr CREGION kNameRegion{118, 64, 100, 28};
    static constexpr CREGION kChoiceRegion[2] = {{251, 92, 470, 36}, {251, 130, 470, 36}};
    static constexpr CREGION kFastRegion{765, 124, 104, 36};
    static constexpr CNPOINT kAnimePos{474, 162};
    static constexpr CNPOINT kAnimeSize{24, 20};
    static constexpr CNPOINT kBustupSize{360, 512};
    static constexpr CNPOINT kPortraitSize{468, 665};
    static constexpr CNPOINT kStillSize{1024, 512};
    // The window's two timers: the talking animation and the automatic advance by message speed.
    static constexpr uint32_t kTimerAnime = 0x20111201;
    static constexpr uint32_t kTimerAdvance = 0x20120130;
    static constexpr uint32_t kAnimePeriodMs = 200;
    static constexpr uint32_t kAdvancePeriodMs = 100;
    // The wait of each message speed (0: never by itself).
    static constexpr int32_t kSpeedCount = 6;
    static constexpr uint32_t kSpeedWaitMs[kSpeedCount] = {0, 6000, 3000, 1000, 200, 0};
    // The window's view flag while the talking animation runs: it hears pointer input that falls on no
    // other view.
    static constexpr uint32_t kFlagTalking = 0x20000;
    // A touch that ends further than this from where it began is a drag, not a tap.
    static constexpr int32_t kDragHalf = 16;
    // The decide sound, and the sound of the fast-forward switch.
    static constexpr int32_t kDecideSe = 12;
    static constexpr int32_t kFastSe = 1;
    // The event-skip mode's wait after a fast-forward push, and what a push of the button takes back.
    static constexpr uint32_t kSkipWaitMs = 700;
    static constexpr uint32_t kFastBackMs = 600;
    // Officers from this number on have no portrait and no name.
    static constexpr int32_t kPersonLimit = 1500;

    // The still kinds: a still picture, a secret plan's picture, an item still of the portrait cache.
    enum ESTL_TYPE : int32_t {
        STL_STILL = 0,
        STL_HISAKU = 1,
        STL_ITEM = 2,
    };

    CMesWin();
    ~CMesWin() override;

    // Makes the window's parts from alloc (everything it makes comes from it and goes back to it),
    // with portraits, stills and the talk animation when withPortraits is set.
    void Create(ovra::IMemoryAllocator* alloc, int32_t withPortraits);
    void Destroy() override;
    bool isCreated() const { return m_nCreated != 0; }

    // ---- the window's geometry on the window system's screen ----
    // The window: 972 x 212, centred across, its top 456 below the 720 lines of the screen's middle
    // (332 below the middle 576 lines of a screen lower than 720).
    static void CalcMsgWinRegion(CREGION& region);
    // The region of event messages: the window's.
    static void CalcEvMsgWinRegion(CREGION& region);
    // The window centred on the screen.
    static void CalcMsgWinRegionCentering(CREGION& region);
    // The portrait region of a placement (0 to 5), relative to the window's left edge and to the
    // screen's middle 567 lines; a placement out of range gives placement 0's.
    static void CalcPersonRegion(CREGION& region, E_BUSTUP_POS position);

    // Opens the window at priority as the modal view (owner null) or under owner; on an open window only
    // the online errors are ignored once more. Returns whether it is open.
    using CWindow::Open;
    bool Open(uint32_t priority, CView* owner);
    void Close() override;
    bool IsOpen() const { return m_nOpen != 0; }
    // The entry functions' opening and closing around one message: the same, kept out of the window's
    // journal (their own journals record the message).
    void OpenForMessage();
    void CloseForMessage();
    // Makes sure the window is open on the active sprite screen and shows frame and text at region's
    // place.
    void Setup(const CREGION& region, EPerson person);

    // ---- the pieces of the picture ----
    // Draws the officer's portrait at pos (unless pos is 6) and his name (or name when given) on the
    // plate; faceId -1: his own face.
    void CreateBustupSprite(EPerson person, E_BUSTUP_POS pos, const char* name, int32_t faceId);
    void DrawName(const char* name);
    void RefreshName();
    void CreateStillSprite(ESTL_TYPE type, int32_t id);
    void LoadMesWinBack();
    void LoadBackGrp() { LoadMesWinBack(); }
    void InitGrp();
    // Ends a message: with veil set the veil fades out.
    void InvalidateWin(int32_t veil);
    void ChangePriority(uint32_t priority) override;
    void SetVisible(int32_t visible) override;
    void SetEventVisible(int32_t visible);
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void AddToManagerSelectButtonSprite();
    void RemoveFromManagerSelectButtonSprite();
    void SetPriority(uint32_t priority) { ChangePriority(priority); }

    // ---- the display operations: wait 1 waits for the player after the last page; with wait 0, ms
    // is how long the last page stays (0: one frame); veil 1 darkens the picture behind the window ----
    void Narration(const char* text, const CNPOINT* position, int32_t wait, uint32_t ms, int32_t veil);
    void PersonMes(EPerson person, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos, int32_t veil,
                   int32_t faceId);
    void PersonMes(EPerson person, uint32_t messageId, EPerson addressee, int32_t wait, uint32_t ms,
                   E_BUSTUP_POS pos, int32_t veil);
    // Without an officer the text is a narration at the standard place.
    void PersonMes(const CPerson* speaker, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos,
                   int32_t veil, int32_t faceId);
    void PersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee, int32_t wait, uint32_t ms,
                   E_BUSTUP_POS pos, int32_t veil);
    void PersonMes(const CNetCard* card, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos,
                   int32_t veil, int32_t unused);
    // The officer's portrait with an empty name plate.
    void NarrationWithPersonStill(EPerson person, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos,
                                  int32_t veil);
    // Speech inside event scenes: the name plate only, the window at its event place.
    void EventPersonMes(EPerson person, const char* text, int32_t wait, const char* name);
    void StillMes(ESTL_TYPE type, int32_t id, const char* text, int32_t wait, uint32_t ms, int32_t veil);
    // Narration at region's place; always waits.
    void MessageWindow(const char* text, const CREGION& region);
    // Narration (or speech), then the pop-up command menu: the command chosen, -1 when cancelled.
    int32_t dwNarration(const CMenuData& menu, const char* text, const CNPOINT* position);
    // The speech forms: the officer's number or handle, with a text or with message messageId of the
    // game message manager (the addressee is not used by the window); without an officer (a negative
    // number, a null handle) the text is a narration at the standard place.
    int32_t dwPersonMes(const CMenuData& menu, EPerson person, const char* text);
    int32_t dwPersonMes(const CMenuData& menu, EPerson person, uint32_t messageId, EPerson addressee);
    int32_t dwPersonMes(const CMenuData& menu, const CPerson* speaker, const char* text);
    int32_t dwPersonMes(const CMenuData& menu, const CPerson* speaker, uint32_t messageId, const CPerson* addressee);
    // Narration (or speech), then the yes/no box: true for yes. The speech forms as dwPersonMes's.
    bool bYesNoNarration(const char* text, const CNPOINT* position);
    bool bYesNoPersonMes(EPerson person, const char* text);
    bool bYesNoPersonMes(EPerson person, uint32_t messageId, EPerson addressee);
    bool bYesNoPersonMes(const CPerson* speaker, const char* text);
    bool bYesNoPersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee);
    // Narration (or speech) with the two choice buttons: 0 or 1, the button chosen; -1 when the wait is
    // cancelled; 0 when the window is not open.
    int32_t nSelectNarration(const char* text, const char* first, const char* second, const CNPOINT* position);
    int32_t nSelectPersonMes(EPerson person, const char* text, const char* first, const char* second);
    int32_t nSelectPersonMes(const CPerson* speaker, const char* text, const char* first, const char* second);
    // The same with the text and the two captions taken from the game message manager.
    int32_t nSelectPersonMes(EPerson person, uint32_t textId, uint32_t firstId, uint32_t secondId, EPerson addressee);
    int32_t nSelectPersonMes(const CPerson* speaker, uint32_t textId, uint32_t firstId, uint32_t secondId,
                             const CPerson* addressee);

    // ---- the internal steps ----
    void NarrationCore(const CREGION& region, int32_t veil);
    void NarrationCore(const char* text, const CNPOINT* position, int32_t veil);
    void MessageCore(EPerson person, E_BUSTUP_POS pos, int32_t veil, const char* name, int32_t faceId);
    void MessageCore(ESTL_TYPE type, int32_t id, int32_t veil);
    void EventMessageCore(EPerson person);
    // Draws text page by page, waiting for the player between pages; the last page stays.
    void DrawText(const char* text);
    void StartAnime();
    void StopAnime();
    // Waits for the player (or the message speed's time); true.
    bool bInpWait();
    void EnterFastButton();

    // ---- input ----
    void EventHandle(SEventRecord& record) override;
    void TimerEventHandle(uint32_t id, uint32_t count) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    void OnGestureBegin(EVENT_DATA* event) override;
    void OnMouseMove(EVENT_DATA* event) override;
    // The touch panel's gestures as the pointer's: a touch begins a gesture, its moves may make it a
    // drag, and its release (a tap, or the end of a drag) is the pointer's release on the window.
    int32_t on_drag_start(EVENT_DATA* event) override;
    int32_t on_drag(EVENT_DATA* event) override;
    int32_t on_drag_end(EVENT_DATA* event) override;
    int32_t on_tap(EVENT_DATA* event) override;

    // ---- switches the event system sets around its scenes ----
    void SetFastForwardEnabled(int32_t on) { m_nFastEnabled = on; }
    int32_t nGetFastForwardEnabled() const { return m_nFastEnabled; }
    void SetNoRender(int32_t on) { m_nNoRender = on; }
    int32_t nGetNoRender() const { return m_nNoRender; }
    void SetInputSuspended(int32_t on) { m_nInputSuspended = on; }
    int32_t nGetInputSuspended() const { return m_nInputSuspended; }
    void SetAutoAdvanceHeld(int32_t on) { m_nAutoHeld = on; }
    void SetKeepBar(int32_t on) { m_nKeepBar = on; }
    int32_t nGetKeepBar() const { return m_nKeepBar; }
    // Quiet: opening and closing neither render a frame nor count in the journal.
    void SetQuiet(int32_t on) { m_nQuiet = on; }
    int32_t nGetQuiet() const { return m_nQuiet; }
    void SetEventSkip(int32_t on) { m_nEventSkip = on; }
    int32_t isEventSkip() const { return m_nEventSkip; }
    int32_t nGetWaitFlag() const { return m_nWait; }
    int32_t isSelectMode() const { return m_nSelect; }

    // ---- the parts, for drawing tests ----
    CImageSprite* pcGetBackSprite() const { return m_pcBack; }
    CFontSprite* pcGetTextSprite() const { return m_pcText; }
    CFontSprite* pcGetNamePlate() const { return m_pcName; }
    CImageSprite* pcGetBustupSprite() const { return m_pcBustup; }
    CImageSprite* pcGetStillSprite() const { return m_pcStill; }
    CAnimeSprite* pcGetAnimeSprite() const { return m_pcAnime; }
    CQuorStrButton* pcGetChoiceButton(int32_t i) const { return i == 0 || i == 1 ? m_apcChoice[i] : nullptr; }
    CQuorBalloonButton* pcGetFastButton() const { return m_pcFast; }
    EPerson eGetShownPerson() const { return m_eShown; }
    // Where the page on the screen begins in the text being drawn (null before the first page).
    const char* pszGetPage() const { return m_pszPage; }

    // ---- the journal of the window, read by callers' tests ----
    struct SShown {
        static constexpr uint32_t kTextMax = 255;
        EPerson ePerson;
        E_BUSTUP_POS ePosition;
        char szText[kTextMax + 1];  // cut at a character boundary
    };
    uint32_t uiGetOpenCount() const { return m_uiOpenCount; }
    uint32_t uiGetCloseCount() const { return m_uiCloseCount; }
    uint32_t uiGetShownCount() const { return m_uiShownCount; }
    // The last text shown, or null when none was.
    const SShown* pGetLastShown() const { return m_uiShownCount != 0 ? &m_LastShown : nullptr; }
    // Forgets the journal.
    void ResetRecord();

private:
    // Records a text shown (journal and transcript) as spoken by person (-1: narration).
    void Shown(EPerson person, E_BUSTUP_POS pos, const char* text);
    // Setup at the window's standard place, the talk animation and the text region in theirs.
    void SetupAtStandardPlace(EPerson person);
    // The fast-forward button hidden, disabled and in its place while fast-forward is enabled.
    void HideFastButton();
    // The wait for the player with the talk animation running.
    void WaitTalking();
    // The tail every plain display operation ends with.
    void Tail(int32_t wait, uint32_t ms, int32_t veil);
    // Runs one frame of the frame pump unless no-render is set or nobody watches.
    void RenderFrame() const;
    // Whether the window can take input at all (created and in a window system).
    bool bCanWait() const;
    // The wait for a posted value, answered by the headless reader when it is on.
    int32_t nWaitValue();
    void BeginVeil(int32_t veil);
    void NoteFastForward();
    void Post(int32_t value, bool sound);
    // Sets the drag flag when point lies outside the square around the gesture's start.
    void NoteMove(const CNPOINT& point);
    // The pointer's release on the window: a push record from the window itself.
    void Release();
    void DestroyParts();
    void MakeChoiceButtons();
    void MakeFastButton();
    // The pop-up command menu after the text shown as person's (-1: narration).
    int32_t nAskMenu(const CMenuData& menu, EPerson person, const char* text);
    // The yes/no box after the question's text; the answer goes into the transcript.
    bool bAskYesNo(EPerson person, const char* text, CMesWin* boxOwner);
    int32_t nSelect(const char* text, const char* first, const char* second, const CNPOINT* position,
                    EPerson person);

    CImageSprite* m_pcBack = nullptr;
    CFontSprite* m_pcText = nullptr;
    CImageSprite* m_pcBustup = nullptr;
    CImageSprite* m_pcStill = nullptr;
    EPerson m_eShown = static_cast<EPerson>(-1);
    CAnimeSprite* m_pcAnime = nullptr;
    CQuorSurface* m_pcFrame = nullptr;
    CQuorSurface* m_pcPortrait = nullptr;
    CQuorSurface* m_pcSheet = nullptr;
    CQuorSurface* m_apcFast[4] = {};
    CFontSprite* m_pcName = nullptr;
    CQuorStrButton* m_apcChoice[2] = {};
    CQuorBalloonButton* m_pcFast = nullptr;
    CNPOINT m_ptGesture;
    uint32_t m_uiFastTime = 0;
    uint32_t m_uiAutoStart = 0;
    uint32_t m_uiAutoWait = 0;
    CView* m_pcSavedModal = nullptr;
    CView* m_pcOwner = nullptr;
    int32_t m_nOpen = 0;
    CREGION m_rgText = kTextRegion;
    const char* m_pszPage = nullptr;
    EFontColor m_eTextColor = static_cast<EFontColor>(19);
    EFontColor m_eNameColor = static_cast<EFontColor>(18);
    int32_t m_nFastEnabled = 0;
    int32_t m_nSelect = 0;
    int32_t m_nNoRender = 0;
    int32_t m_nInputSuspended = 0;
    int32_t m_nAutoHeld = 0;
    int32_t m_nAutoAdvanced = 0;
    int32_t m_nWait = 1;
    int32_t m_nDrag = 0;
    int32_t m_nEventSkip = 0;
    int32_t m_nKeepBar = 0;
    int32_t m_nBarHidden = 0;
    uint32_t m_uiBarPriority = 0xFFFFE;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nCursorShown = 0;
    int32_t m_nCursorFocusCheck = 0;
    CNPOINT m_ptCursor;
    CREGION m_rgCursor;
    CView* m_pcSavedFocus = nullptr;
    uint8_t m_bySavedStick = 0;
    int32_t m_nCreated = 0;
    int32_t m_nQuiet = 0;

    uint32_t m_uiOpenCount = 0;
    uint32_t m_uiCloseCount = 0;
    uint32_t m_uiShownCount = 0;
    SShown m_LastShown{};
};

// The one message window.
CMesWin* pGetMesWin();

// ---- the headless reader: in a run without a player, it answers the window's waits through the
// window's own input, one answer per wait: the decide for a message, the first choice button for a
// two-way choice, and the yes/no script's answer for a yes/no question ----
namespace mes_win_reader {

void SetActive(bool on);
bool isActive();
// A player's input script plays the GamePad while the reader reads the messages (a headless run with
// --input): the screens where only the player can choose wait for the script's choice.
void SetPlayerScripted(bool on);
// The reader is on and no player's script plays: a screen where only the player can choose has
// nobody to wait for.
bool isPlayerless();
// Readies one answer for the wait about to run (yes: the yes/no box's answer); false when no frame can
// carry it (no callback manager), so that the caller does not wait.
bool bArm(bool yes);
// Withdraws an answer the wait did not take.
void Disarm();

}  // namespace mes_win_reader

// ---- the secret plan's picture of a still of type 1: the plans are drawn above this floor, so the
// shell installs the painter at start-up; without one the still shows its frame alone ----
namespace mes_win_still {

using PFN_HISAKU_PICTURE = void (*)(CQuorSurface* surface, const CREGION& region, EHisaku plan);
void SetHisakuPicture(PFN_HISAKU_PICTURE painter);
PFN_HISAKU_PICTURE pfnGetHisakuPicture();

}  // namespace mes_win_still

// ---- whether anyone watches the window: the shell installs the question at start-up. With nobody
// watching and no player's input script counting the frames, the window's opening, closing and tails
// pump no frames and the reader answers a wait without one; everything else (the journal, the
// transcript, the sounds, the focus and the modal view) goes on as watched ----
namespace mes_win_watch {

// True when nobody watches the game.
using PFN_UNSEEN = bool (*)();
// Installs the question (null: someone always watches).
void SetUnseenQuery(PFN_UNSEEN query);
// The question's answer; false without one, and while a player's input script plays.
bool isUnseen();

}  // namespace mes_win_watch
