// The message window's display operations: narration, speech, stills, the pop-up menu, the yes/no box
// and the two-way choice, each preparing the window, drawing the text page by page and ending with the
// wait, the timed show or one frame.
#include "core/lowlib/sjis_string.h"
#include "gamedata/net_card.h"
#include "gamedata/person.h"
#include "platform/kernel/os_time.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/vqx_msg_mgr.h"
#include "text/quor_message_manager.h"
#include "text/yes_no_narration.h"
#include "shell/frame_pump.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/link_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/sub_command_window.h"
#include "ui/widgets/yn_window.h"

namespace mes_win_messages_cpp {

constexpr auto kFont = static_cast<EFontType>(2);
// Lines of a page stand 8 pixels apart; the text keeps 2 pixels from the sprite's edges.
constexpr int32_t kLineGap = 8;
constexpr int32_t kTextInset = 2;

// The message with id from the game message manager (the empty text without one), remembered as made
// so that the transcript entry of its showing names the message.
const char* strMessage(uint32_t id)
{
    // Null from the manager and a missing manager both end as the empty text, so callers can pass
    // the result on to drawing and to the transcript without a test.
    CQuorMessageManager* manager = VQXMSGMGR();
    const char* text = manager != nullptr ? manager->strDoMessage(id) : nullptr;
    text = text != nullptr ? text : "";
    mes_transcript::RememberMade(CMsgArgs(id), text);
    return text;
}

// A negative result stands for no person to show. The overloads that take a speaker test for it,
// or pass it on to one that does, and then lay the text out as narration.
EPerson ePersonOf(const CPerson* speaker)
{
    return static_cast<EPerson>(mes_transcript::nSpeakerNumber(speaker));
}

}  // namespace mes_win_messages_cpp

// ======== preparing the window ========

void CMesWin::NarrationCore(const char* /*text*/, const CNPOINT* position, int32_t veil)
{
    CREGION region;
    CalcMsgWinRegion(region);
    // Each axis is replaced on its own, and -1 keeps the standard value. On a 1280 by 720 screen
    // the standard corner is (154, 456), so a position of (-1, 100) puts the window at (154, 100).
    if (position != nullptr && position->x != -1) {
        region.x = position->x;
    }
    if (position != nullptr && position->y != -1) {
        region.y = position->y;
    }
    NarrationCore(region, veil);
}

// Lays the window out for text without a speaker: person -1 goes to Setup, and a portrait or name
// plate left by an earlier message is hidden, provided the manager holds it.
void CMesWin::NarrationCore(const CREGION& region, int32_t veil)
{
    BeginVeil(veil);
    Setup(region, static_cast<EPerson>(-1));
    if (m_pcBustup != nullptr && m_pcBustup->isInManager()) {
        m_pcBustup->SetVisible(0);
    }
    if (m_pcName != nullptr && m_pcName->isInManager()) {
        m_pcName->SetVisible(0);
    }
    HideFastButton();
    if (m_pcAnime != nullptr) {
        m_pcAnime->SetAreaPos(kAnimePos);
    }
}

// The part that speech, stills and event messages share. The text region is put back to
// kTextRegion after Setup, and since DrawText lays out its lines by m_rgText, this has to be done
// before the text is drawn.
void CMesWin::SetupAtStandardPlace(EPerson person)
{
    CREGION region;
    CalcMsgWinRegion(region);
    Setup(region, person);
    if (m_pcAnime != nullptr) {
        m_pcAnime->SetAreaPos(kAnimePos);
    }
    m_rgText = kTextRegion;
}

// Disabling matters as much as hiding: EnterFastButton toggles the skip only on an enabled button,
// and EventHandle takes a push as coming from the button only while it is enabled.
void CMesWin::HideFastButton()
{
    if (m_nFastEnabled != 0 && m_pcFast != nullptr) {
        m_pcFast->SetVisible(0);
        m_pcFast->SetEnable(0);
        m_pcFast->SetAreaPos(CNPOINT(kFastRegion.x, kFastRegion.y));
    }
}

void CMesWin::MessageCore(EPerson person, E_BUSTUP_POS pos, int32_t veil, const char* name, int32_t faceId)
{
    BeginVeil(veil);
    // The background is loaded only when a portrait sprite exists and is not visible. The test
    // stands before CreateBustupSprite so that it sees the sprite as it was before this message's
    // own portrait is made.
    if (m_pcBustup != nullptr && !m_pcBustup->isVisible()) {
        LoadMesWinBack();
    }
    CreateBustupSprite(person, pos, name, faceId);
    SetupAtStandardPlace(person);
}

void CMesWin::MessageCore(ESTL_TYPE type, int32_t id, int32_t veil)
{
    BeginVeil(veil);
    if (m_pcBustup != nullptr && !m_pcBustup->isVisible()) {
        LoadMesWinBack();
    }
    CreateStillSprite(type, id);
    // A still has no speaker, so Setup gets person -1 just as it does for narration.
    SetupAtStandardPlace(static_cast<EPerson>(-1));
}

// Begins no veil and creates no portrait. EventPersonMes runs MessageCore first when the person
// has one, and this call then lays the window out again and puts the fast-forward button away.
void CMesWin::EventMessageCore(EPerson person)
{
    if (m_pcBustup != nullptr && !m_pcBustup->isVisible()) {
        LoadMesWinBack();
    }
    // The event place is the standard one.
    SetupAtStandardPlace(person);
    HideFastButton();
}

// ======== paging ========

void CMesWin::DrawText(const char* text)
{
    // Draws one page per turn and waits between pages, whatever wait the caller was given. The
    // last page is left standing without a wait, because the caller's own tail, menu or question
    // follows it. A window that is not open gets a cleared surface and no text.
    CQuorSurface* surface = m_pcText != nullptr ? m_pcText->pGetOwnSurface() : nullptr;
    if (surface == nullptr || text == nullptr) {
        return;
    }
    using namespace mes_win_messages_cpp;
    surface->DrawFillClear(0);
    CTextArea area(surface);
    area.SetFontType(kFont);
    area.SetFontColor(m_eTextColor);
    area.SetDefaultFontColor(m_eTextColor);
    area.SetKinsoku(1);
    area.SetPitch(0, kLineGap);
    const char* rest = text;
    // The flag is read again after each page's wait, so a window closed during the wait draws no
    // further page.
    while (m_nOpen != 0) {
        // The inset is taken off both sides, so the area is 4 pixels narrower and 4 lower than the
        // text region. Area and pen position are set again for each page, which makes every page
        // start at the top left.
        area.SetArea(CREGION(kTextInset, kTextInset, m_rgText.width - kTextInset * 2, m_rgText.height - kTextInset * 2));
        area.SetPos(CNPOINT(kTextInset, kTextInset));
        m_pszPage = rest;
        const char* next = area.strDrawText(rest);
        m_pcText->SetUpdateSurface(1);
        // strDrawText returns where the next page begins. An unchanged pointer means that nothing
        // fitted, and going on would wait on the same page for ever.
        if (next == nullptr || next == rest || *next == '\0') {
            return;
        }
        WaitTalking();
        surface->DrawFillClear(0);
        rest = next;
    }
}

// ======== the tails ========

void CMesWin::WaitTalking()
{
    // The animation timer has to run during the wait: its tick steps the animation and also posts
    // the decide of the event skip in TimerEventHandle. StopAnime then kills the timer, so no tick
    // of it outlives the wait.
    StartAnime();
    bInpWait();
    StopAnime();
}

// Draws a single frame, and none when rendering is switched off, the window is not created or
// nobody is watching.
void CMesWin::RenderFrame() const
{
    if (m_nNoRender == 0 && m_nCreated != 0 && !mes_win_watch::isUnseen()) {
        DefaultRenderScene();
    }
}

// Ends a message in one of three ways: the wait for the player, a single frame when ms is 0, or a
// show of ms milliseconds. A wait asked of a window that is not open falls through to the other
// two, and a timed show is passed over when bCanWait is false. InvalidateWin follows in each case.
void CMesWin::Tail(int32_t wait, uint32_t ms, int32_t veil)
{
    // Set before the wait begins, since EventHandle reads it to decide whether a push or a
    // right-button release may post the decide.
    m_nWait = wait;
    if (wait != 0 && m_nOpen != 0) {
        WaitTalking();
    } else if (ms == 0) {
        RenderFrame();
    } else if (bCanWait()) {
        const uint32_t start = uiOSGetTimeMs32();
        StartAnime();
        // StartAnime has just made the sprite visible. It is hidden again because a timed show
        // asks for no press, while the timer and the talking flag stay on until StopAnime.
        if (m_pcAnime != nullptr) {
            m_pcAnime->SetVisible(0);
        }
        // A signed difference, right across the clock's wrap. The show is for the eye only: with
        // nobody watching it takes no time.
        const bool unseen = mes_win_watch::isUnseen();
        // With a start of 0xFFFFFFF0 and a clock now at 0x10 the difference is 32 ms. The
        // comparison is signed, so ms has to stay below 2^31. Only the time ends this loop, as a
        // posted decide is not looked at here.
        while (!unseen && static_cast<int32_t>(uiOSGetTimeMs32() - start) < static_cast<int32_t>(ms)) {
            DefaultRenderScene();
            OSSleepTicks(OSMillisecondsToTicks(1));
        }
        StopAnime();
    }
    InvalidateWin(veil);
}

// While the fast-forward button is held down, the new message restarts the time from which
// TimerEventHandle counts kSkipWaitMs, so the event skip does not pass it before that time is
// over.
void CMesWin::NoteFastForward()
{
    if (m_nFastEnabled != 0 && m_pcFast != nullptr && m_pcFast->isPush()) {
        m_uiFastTime = uiOSGetTimeMs32();
    }
}

// ======== the display operations ========

void CMesWin::Narration(const char* text, const CNPOINT* position, int32_t wait, uint32_t ms, int32_t veil)
{
    NoteFastForward();
    NarrationCore(text, position, veil);
    // Shown receives the whole text before DrawText splits it into pages and possibly waits
    // between them.
    Shown(static_cast<EPerson>(-1), BUSTUP_POS_CENTRE, text);
    DrawText(text);
    Tail(wait, ms, veil);
}

void CMesWin::PersonMes(EPerson person, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos, int32_t veil,
                        int32_t faceId)
{
    MessageCore(person, pos, veil, nullptr, faceId);
    Shown(person, pos, text);
    DrawText(text);
    Tail(wait, ms, veil);
}

// The message is made just before it is shown, so it is the newest one made when Shown runs. The
// addressee has no part in the display.
void CMesWin::PersonMes(EPerson person, uint32_t messageId, EPerson /*addressee*/, int32_t wait, uint32_t ms,
                        E_BUSTUP_POS pos, int32_t veil)
{
    MessageCore(person, pos, veil, nullptr, -1);
    const char* text = mes_win_messages_cpp::strMessage(messageId);
    Shown(person, pos, text);
    DrawText(text);
    Tail(wait, ms, veil);
}

void CMesWin::PersonMes(const CPerson* speaker, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos,
                        int32_t veil, int32_t faceId)
{
    const EPerson person = mes_win_messages_cpp::ePersonOf(speaker);
    // Without a person there is no portrait to place, so pos and faceId are dropped and the text
    // goes to the standard narration place.
    if (static_cast<int32_t>(person) < 0) {
        Narration(text, nullptr, wait, ms, veil);
        return;
    }
    PersonMes(person, text, wait, ms, pos, veil, faceId);
}

void CMesWin::PersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee, int32_t wait,
                        uint32_t ms, E_BUSTUP_POS pos, int32_t veil)
{
    using namespace mes_win_messages_cpp;
    const EPerson person = ePersonOf(speaker);
    if (static_cast<int32_t>(person) < 0) {
        // The text is made here only for narration. The other way hands on the id, and the
        // overload called makes the message itself, so it is made once on either way.
        Narration(strMessage(messageId), nullptr, wait, ms, veil);
        return;
    }
    PersonMes(person, messageId, ePersonOf(addressee), wait, ms, pos, veil);
}

void CMesWin::PersonMes(const CNetCard* card, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos,
                        int32_t veil, int32_t /*unused*/)
{
    if (card == nullptr) {
        Narration(text, nullptr, wait, ms, veil);
        return;
    }
    // The card supplies both the person and the face number, where the overload taking a message
    // id passes -1 for the face.
    PersonMes(card->eGetPerson(), text, wait, ms, pos, veil, card->nGetFaceCG());
}

void CMesWin::NarrationWithPersonStill(EPerson person, const char* text, int32_t wait, uint32_t ms, E_BUSTUP_POS pos,
                                       int32_t veil)
{
    MessageCore(person, pos, veil, "", -1);
    Shown(person, pos, text);
    DrawText(text);
    Tail(wait, ms, veil);
}

void CMesWin::EventPersonMes(EPerson person, const char* text, int32_t wait, const char* name)
{
    // A person outside 0 to kPersonLimit - 1 gets no portrait made here, and the message goes
    // straight to the event layout.
    if (static_cast<int32_t>(person) >= 0 && static_cast<int32_t>(person) < kPersonLimit) {
        MessageCore(person, BUSTUP_POS_NONE, 0, name, -1);
    }
    EventMessageCore(person);
    NoteFastForward();
    Shown(person, BUSTUP_POS_NONE, text);
    DrawText(text);
    m_nWait = wait;
    // The same ending as Tail without the timed show: the wait when asked for and the window is
    // open, otherwise one frame.
    if (wait != 0 && m_nOpen != 0) {
        WaitTalking();
    } else {
        RenderFrame();
    }
    InvalidateWin(1);
}

void CMesWin::StillMes(ESTL_TYPE type, int32_t id, const char* text, int32_t wait, uint32_t ms, int32_t veil)
{
    MessageCore(type, id, veil);
    // The entry is added here directly instead of through Shown, because the still's kind and
    // number have to be written into it.
    SMesTranscriptEntry* entry = mes_transcript::pAdd(MES_KIND_STILL, -1, text);
    entry->nStillKind = type;
    entry->nStill = id;
    DrawText(text);
    Tail(wait, ms, veil);
}

void CMesWin::MessageWindow(const char* text, const CREGION& region)
{
    NarrationCore(region, 1);
    Shown(static_cast<EPerson>(-1), BUSTUP_POS_CENTRE, text);
    DrawText(text);
    m_nWait = 1;
    // No test of m_nOpen is needed: nWaitValue returns 0 at once when the window cannot wait.
    WaitTalking();
    InvalidateWin(1);
}

int32_t CMesWin::dwNarration(const CMenuData& menu, const char* text, const CNPOINT* position)
{
    NarrationCore(text, position, 1);
    return nAskMenu(menu, static_cast<EPerson>(-1), text);
}

int32_t CMesWin::dwPersonMes(const CMenuData& menu, EPerson person, const char* text)
{
    if (static_cast<int32_t>(person) < 0) {
        return dwNarration(menu, text, nullptr);
    }
    MessageCore(person, BUSTUP_POS_CENTRE, 1, nullptr, -1);
    return nAskMenu(menu, person, text);
}

int32_t CMesWin::dwPersonMes(const CMenuData& menu, EPerson person, uint32_t messageId, EPerson /*addressee*/)
{
    using mes_win_messages_cpp::strMessage;
    if (static_cast<int32_t>(person) < 0) {
        return dwNarration(menu, strMessage(messageId), nullptr);
    }
    MessageCore(person, BUSTUP_POS_CENTRE, 1, nullptr, -1);
    return nAskMenu(menu, person, strMessage(messageId));
}

int32_t CMesWin::dwPersonMes(const CMenuData& menu, const CPerson* speaker, const char* text)
{
    return dwPersonMes(menu, mes_win_messages_cpp::ePersonOf(speaker), text);
}

int32_t CMesWin::dwPersonMes(const CMenuData& menu, const CPerson* speaker, uint32_t messageId,
                             const CPerson* addressee)
{
    using namespace mes_win_messages_cpp;
    return dwPersonMes(menu, ePersonOf(speaker), messageId, ePersonOf(addressee));
}

// Earlier pages of a long text are waited for inside DrawText, so the menu opens with the last
// page on show. A window that cannot wait returns -1 without opening the menu.
int32_t CMesWin::nAskMenu(const CMenuData& menu, EPerson person, const char* text)
{
    Shown(person, BUSTUP_POS_CENTRE, text);
    DrawText(text);
    const int32_t result = bCanWait() ? dwInpMenu(menu, 0, nullptr, m_pAllocator) : -1;
    InvalidateWin(1);
    return result;
}

bool CMesWin::bYesNoNarration(const char* text, const CNPOINT* position)
{
    NarrationCore(text, position, 1);
    return bAskYesNo(static_cast<EPerson>(-1), text, this);
}

bool CMesWin::bYesNoPersonMes(EPerson person, const char* text)
{
    if (static_cast<int32_t>(person) < 0) {
        return bYesNoNarration(text, nullptr);
    }
    MessageCore(person, BUSTUP_POS_CENTRE, 1, nullptr, -1);
    return bAskYesNo(person, text, nullptr);
}

bool CMesWin::bYesNoPersonMes(EPerson person, uint32_t messageId, EPerson /*addressee*/)
{
    using mes_win_messages_cpp::strMessage;
    if (static_cast<int32_t>(person) < 0) {
        return bYesNoNarration(strMessage(messageId), nullptr);
    }
    MessageCore(person, BUSTUP_POS_CENTRE, 1, nullptr, -1);
    return bAskYesNo(person, strMessage(messageId), nullptr);
}

bool CMesWin::bYesNoPersonMes(const CPerson* speaker, const char* text)
{
    return bYesNoPersonMes(mes_win_messages_cpp::ePersonOf(speaker), text);
}

bool CMesWin::bYesNoPersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee)
{
    using namespace mes_win_messages_cpp;
    return bYesNoPersonMes(ePersonOf(speaker), messageId, ePersonOf(addressee));
}

// Draws the question, gets the answer and only then adds the transcript entry, because the entry
// carries the answer. The other operations note their text before drawing it.
bool CMesWin::bAskYesNo(EPerson person, const char* text, CMesWin* boxOwner)
{
    DrawText(text);
    // Puts the question on the screen before the box opens over it.
    RenderFrame();
    // A window that takes no input is answered by the yes/no script; in a headless run the reader
    // pushes the script's answer on the box's buttons.
    bool answer = false;
    if (!bCanWait()) {
        answer = yes_no_script::bNextAnswer();
    } else if (mes_win_reader::isActive()) {
        // Exactly one answer is taken from the script. If the reader cannot be armed, for want of
        // a callback manager, that answer is returned directly and no box opens.
        const bool scripted = yes_no_script::bNextAnswer();
        answer = mes_win_reader::bArm(scripted) ? bInpYesNo(nullptr, nullptr, boxOwner) : scripted;
        // Takes the reader off the callback list, so that it cannot answer a later view.
        mes_win_reader::Disarm();
    } else {
        answer = bInpYesNo(nullptr, nullptr, boxOwner);
    }
    SMesTranscriptEntry* entry = mes_transcript::pAdd(MES_KIND_YES_NO, static_cast<int32_t>(person), text);
    entry->nAnswer = answer ? 1 : 0;
    InvalidateWin(1);
    return answer;
}

// ======== the two-way choice ========

int32_t CMesWin::nSelect(const char* text, const char* first, const char* second, const CNPOINT* position,
                         EPerson person)
{
    // Raised before anything is drawn: from here on EventHandle posts only pushes on the two
    // buttons, 0 for the first and 1 for the second, and the timers post no decide that could be
    // taken for a choice.
    m_nSelect = 1;
    const char* captions[2] = {first, second};
    for (int32_t i = 0; i < 2; ++i) {
        if (CQuorStrButton* button = m_apcChoice[i]; button != nullptr) {
            button->SetVisible(1);
            button->SetEnable(1);
            button->SetString(captions[i], nullptr, static_cast<ETextLocate>(2));
        }
    }
    // The position counts only for narration; with a person the window takes its standard place.
    if (static_cast<int32_t>(person) < 0) {
        NarrationCore(text, position, 1);
    } else {
        MessageCore(person, BUSTUP_POS_CENTRE, 1, nullptr, -1);
    }
    Shown(person, BUSTUP_POS_CENTRE, text);
    DrawText(text);
    // The first choice gets the focus. The view that had it before is restored by the entry
    // function that opened the window.
    if (m_apcChoice[0] != nullptr && m_nCreated != 0) {
        g_WindowSystem.SetFocusView(m_apcChoice[0], 0);
    }
    m_nWait = 1;
    int32_t result = 0;
    // A window that is not open cannot be answered and yields 0, the same value as the first
    // choice, after one frame where rendering is allowed.
    if (m_nOpen == 0) {
        if (m_nNoRender != 0) {
            InvalidateWin(1);
            m_nSelect = 0;
            return 0;
        }
        RenderFrame();
    } else {
        // Asks nWaitValue directly and not bInpWait, which would drop the value and start the
        // message speed's timer.
        result = nWaitValue();
    }
    InvalidateWin(1);
    // Must go back to 0 on each way out, or the next message would take pushes on the choice
    // buttons only.
    m_nSelect = 0;
    return result;
}

int32_t CMesWin::nSelectNarration(const char* text, const char* first, const char* second, const CNPOINT* position)
{
    return nSelect(text, first, second, position, static_cast<EPerson>(-1));
}

int32_t CMesWin::nSelectPersonMes(EPerson person, const char* text, const char* first, const char* second)
{
    return nSelect(text, first, second, nullptr, person);
}

int32_t CMesWin::nSelectPersonMes(const CPerson* speaker, const char* text, const char* first, const char* second)
{
    return nSelect(text, first, second, nullptr, mes_win_messages_cpp::ePersonOf(speaker));
}

int32_t CMesWin::nSelectPersonMes(EPerson person, uint32_t textId, uint32_t firstId, uint32_t secondId,
                                  EPerson /*addressee*/)
{
    // Each message is made in a buffer of its own, so the three stay valid together; the text is made
    // last, the newest made, for the transcript to find.
    using mes_win_messages_cpp::strMessage;
    const char* first = strMessage(firstId);
    const char* second = strMessage(secondId);
    const char* text = strMessage(textId);
    return nSelect(text, first, second, nullptr, person);
}

// A speaker without a person number comes out negative here and reaches nSelect as such, which
// then lays the choice out as narration.
int32_t CMesWin::nSelectPersonMes(const CPerson* speaker, uint32_t textId, uint32_t firstId, uint32_t secondId,
                                  const CPerson* addressee)
{
    using namespace mes_win_messages_cpp;
    return nSelectPersonMes(ePersonOf(speaker), textId, firstId, secondId, ePersonOf(addressee));
}
