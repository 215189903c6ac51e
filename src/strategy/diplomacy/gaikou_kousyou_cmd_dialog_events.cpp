// The negotiation dialog's input: the page handlers of the text and content buttons, the decide,
// cancel and third commands with their questions, the decide, cancel and L2 keys, the default focus
// and the pad links of each page.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

#include <cstdlib>

#include "gamedata/realm/force.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "strategy/diplomacy/gaikou_info_win.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace gaikou_kousyou_cmd_dialog_events_cpp {

// Turns button pushes and pad keys into page changes, questions and the end of the dialog.
// EventHandle gives each event to the handler of the current page and then to CQuorDialog. The
// text pages remember themselves in m_nReturnPage before opening a detail page, and the detail
// pages run a content command and return there. Buttons and keys share EnterDecideButton and
// EnterCancelButton, so both meet the same questions. ChangePage is the one way to another page,
// as it also refreshes the display, the focus and the pad links.
constexpr int32_t kSeDecide = 1;
constexpr int32_t kSeCancel = 3;
constexpr int32_t kSeRefused = 5;
constexpr int32_t kMsgAskSaishuu = 10977;

// The nearest of views[0..count) from `from` in a direction (dx, dy): the one whose centre lies most
// nearly that way, null when none lies that way.
CView* pcNearest(CView* from, CView* const* views, int32_t count, int32_t dx, int32_t dy) {
    const CREGION a = from->rcGetArea();
    const int32_t ax = a.x + a.width / 2;
    const int32_t ay = a.y + a.height / 2;
    CView* best = nullptr;
    int32_t bestScore = 0;
    for (int32_t i = 0; i < count; ++i) {
        CView* v = views[i];
        if (v == nullptr || v == from) {
            continue;
        }
        const CREGION b = v->rcGetArea();
        const int32_t ox = b.x + b.width / 2 - ax;
        const int32_t oy = b.y + b.height / 2 - ay;
        const int32_t along = ox * dx + oy * dy;
        // Drops views behind or exactly level with the start, so a button in the same row is never
        // the neighbour above or below.
        if (along <= 0) {
            continue;
        }
        // dx and dy describe a single axis step, so one of the two products is zero and the other
        // is the sideways distance.
        const int32_t across = std::abs(ox * dy) + std::abs(oy * dx);
        // Sideways distance counts double, which favours a button straight ahead over a closer one
        // off to the side. Going right, an offset of (100, 0) scores 100 and (40, 40) scores 40 +
        // 80 = 120, so the first wins. On a tie the earlier view stays.
        const int32_t score = along + 2 * across;
        if (best == nullptr || score < bestScore) {
            best = v;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace gaikou_kousyou_cmd_dialog_events_cpp

bool CGaikouKousyouCmdDialog::bAsk(int32_t message) {
    return bYesNoNarration(CreateMessage(CMsgArgs(static_cast<uint32_t>(message))), nullptr);
}

void CGaikouKousyouCmdDialog::EventHandle(SEventRecord& record) {
    // While events are off or the page is outside 0 to 5, only the base class sees the event. The
    // default case below relies on this range check, as it takes whatever page the named cases
    // leave.
    if (m_nEventsOn != 0 && m_nPage >= 0 && m_nPage <= 5) {
        switch (m_nPage) {
            case 0: EventHandleYoukyuu(record); break;
            case 1:
            case 2: EventHandleKoushou(record); break;
            case 3: EventHandleKakunin(record); break;
            case kGaikouPageYoukyuuDetail: EventHandleYoukyuuDetail(record); break;
            default: EventHandleKoushouDetail(record); break;
        }
    }
    // Reached after a page handler too, even when that handler has changed the page or decided the
    // dialog.
    CQuorDialog::EventHandle(record);
}

namespace gaikou_kousyou_cmd_dialog_events_cpp {

// The text button (0-11) or content button (0-19) a push event names; -1 for another.
int32_t nPushed(const SEventRecord& record, uint32_t base, uint32_t first, int32_t count) {
    // Ids below the first button are turned away here, because the unsigned subtraction below
    // would wrap round. With base 1000 and first 20, id 1023 gives 3 and id 1010 gives -1.
    if (record.nType != SEventRecord::kTypePush || record.uiId < base + first) {
        return -1;
    }
    const uint32_t k = record.uiId - base - first;
    return k < static_cast<uint32_t>(count) ? static_cast<int32_t>(k) : -1;
}

}  // namespace gaikou_kousyou_cmd_dialog_events_cpp

void CGaikouKousyouCmdDialog::EventHandleYoukyuu(SEventRecord& record) {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    const int32_t k = nPushed(record, rGetParam().uiDialogId, kTextButtonId, kTextButtonNum);
    // k may be -1 for an event that is no text button; it must map to a command the switch does
    // not handle.
    switch (eGetGaikouTextButtonCommand(0, k)) {
        case GAIKOU_PAGE_COMMAND_CHOOSE:
            // Has to come before ChangePage, which overwrites m_nPage.
            m_nReturnPage = m_nPage;
            ChangePage(kGaikouPageYoukyuuDetail);
            break;
        case GAIKOU_PAGE_COMMAND_DECIDE: EnterDecideButton(); break;
        case GAIKOU_PAGE_COMMAND_CANCEL: EnterCancelButton(); break;
        default: break;
    }
}

void CGaikouKousyouCmdDialog::EventHandleKoushou(SEventRecord& record) {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    const int32_t k = nPushed(record, rGetParam().uiDialogId, kTextButtonId, kTextButtonNum);
    switch (eGetGaikouTextButtonCommand(m_nPage, k)) {
        case GAIKOU_PAGE_COMMAND_CHOOSE:
            // Besides being the way back, this tells SetTeiji whether the chosen tribute also
            // replaces the asked one.
            m_nReturnPage = m_nPage;
            ChangePage(kGaikouPageKoushouDetail);
            break;
        case GAIKOU_PAGE_COMMAND_TAKE_ASKED: {
            // The command works on copies. Only the contents are written back, so the dialog stays
            // on this page and just shows the new terms.
            SGaikouPageState state{m_nPage, m_nReturnPage};
            SGaikouPageContents contents = GetContents();
            DoGaikouTextButtonCommand(k, state, contents);
            SetContents(contents);
            UpdateAll();
            break;
        }
        case GAIKOU_PAGE_COMMAND_DECIDE: EnterDecideButton(); break;
        case GAIKOU_PAGE_COMMAND_CANCEL: EnterCancelButton(); break;
        default: break;
    }
}

void CGaikouKousyouCmdDialog::EventHandleKakunin(SEventRecord& record) {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    const int32_t k = nPushed(record, rGetParam().uiDialogId, kTextButtonId, kTextButtonNum);
    switch (eGetGaikouTextButtonCommand(3, k)) {
        case GAIKOU_PAGE_COMMAND_DECIDE: EnterDecideButton(); break;
        case GAIKOU_PAGE_COMMAND_CANCEL: EnterCancelButton(); break;
        default: break;
    }
}

// Passing MARKERBTN_TEIJI_GOLD as the count lets only demand buttons through. This needs the
// demand buttons to be numbered before the tribute buttons.
void CGaikouKousyouCmdDialog::EventHandleYoukyuuDetail(SEventRecord& record) {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    const int32_t k = nPushed(record, rGetParam().uiDialogId, kMarkerButtonId, MARKERBTN_TEIJI_GOLD);
    // The state is tested again here, so a push event for a disabled button has no effect.
    if (k < 0 || m_apcMarkerButton[k] == nullptr || !m_apcMarkerButton[k]->isPushable()) {
        return;
    }
    if (!bRunMarkerCommand(static_cast<E_MARKERBTN>(k))) {
        return;
    }
    if (k == MARKERBTN_YOUKYUU_MITSUGIMONO) {
        // This demand needs no further terms and is decided at once. m_nPage is still the detail
        // page at this point, and that is the page CalcGaikouDecide gets. The page change below
        // follows whatever the player answers.
        EnterDecideButton();
    }
    ChangePage(m_nReturnPage);
}

void CGaikouKousyouCmdDialog::EventHandleKoushouDetail(SEventRecord& record) {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    const int32_t k = nPushed(record, rGetParam().uiDialogId, kMarkerButtonId, MARKERBTN_NUM);
    // The first test rejects -1 as well as the demand buttons, so it must stand before k is used
    // as an index.
    if (k < MARKERBTN_TEIJI_GOLD || m_apcMarkerButton[k] == nullptr || !m_apcMarkerButton[k]->isPushable()) {
        return;
    }
    if (bRunMarkerCommand(static_cast<E_MARKERBTN>(k))) {
        ChangePage(m_nReturnPage);
    }
}

// m_nPage is set first because the focus and the pad links are worked out from it.
void CGaikouKousyouCmdDialog::ChangePage(int32_t page) {
    m_nPage = page;
    UpdateAll();
    SetDefaultFocusView();
}

// ======== decide, cancel, third ========

void CGaikouKousyouCmdDialog::EnterDecideButton() {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    // The grade counts only on page 2 on the envoy's side, where the chance of success is worked
    // out from demand, asked tribute and answer. Elsewhere it stays at certain.
    ESeikouMikomi grade = SEIKOU_MIKOMI_CERTAIN;
    if (m_nPage == 2 && m_Record.eSide == GAIKOUSIDE_SHISHA && m_bParties) {
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        const int32_t rate = quorfunc::nCheckSeikouMikomi(
            SEIKOU_MIKOMI_TYPE_FULL, m_Parties.pEnvoyForce, m_Record.pTargetForce, m_Record.pEnvoy,
            m_Record.eYoukyuuNaiyou, m_Record.eTeijiNaiyou, m_Record.eKaitouNaiyou, m_Record.nYoukyuuValue,
            m_Record.nTeijiValue, m_Record.nKaitouValue, nullptr, nullptr, 0, reason);
        grade = quorfunc::eGetSeikouMikomi(rate);
    }
    const SGaikouDecide decide =
        CalcGaikouDecide(m_nPage, m_Record.eSide, m_Record.eYoukyuuNaiyou, m_nWarningKind, grade);
    // Some combinations of page and side have no decide action; the command then ends without a
    // question.
    if (!decide.bActs) {
        return;
    }
    // Each question needs a yes, in order. The first no ends the command with the dialog still
    // open and the terms unchanged.
    for (int32_t i = 0; i < decide.nQuestions; ++i) {
        if (!bAsk(decide.anQuestion[i])) {
            return;
        }
    }
    CQuorDialog::EnterDecideButton();
}

void CGaikouKousyouCmdDialog::EnterCancelButton() {
    const int32_t question = nGetGaikouCancelQuestion(m_nPage, m_Record.eSide);
    // No question means that cancel is only a step back to the page before; the terms chosen so
    // far are kept.
    if (question == 0) {
        ChangePage(m_nReturnPage);
        return;
    }
    if (!bAsk(question)) {
        return;
    }
    // Both kinds are cleared before the base class takes the cancel, so that the record no longer
    // states a deal. The values are left, as they mean nothing without a kind.
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_NONE;
    m_Record.eTeijiNaiyou = GAIKOU_NAIYOU_NONE;
    CQuorDialog::EnterCancelButton();
}

// Works on the receiving side only. After a yes it calls the base class's decide directly, which
// skips the checks and questions of this dialog's own EnterDecideButton.
void CGaikouKousyouCmdDialog::EnterThirdButton() {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    if (m_Record.eSide != GAIKOUSIDE_UKEIRE) {
        return;
    }
    if (bAsk(kMsgAskSaishuu)) {
        CQuorDialog::EnterDecideButton();
    }
}

// ======== keys ========

int32_t CGaikouKousyouCmdDialog::on_ru_up(EVENT_DATA* /*event*/) {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    const int32_t confirm = nGetGaikouConfirmTextButton(m_nPage);
    // A page without a confirm button gives a negative index, which must not reach the array; the
    // key then plays the refusal sound.
    CQuorStrNarButton* button = confirm >= 0 ? m_apcTextButton[confirm] : nullptr;
    // The key follows the button's own state, so it cannot decide what the button on screen would
    // refuse.
    if (m_nEventsOn != 0 && button != nullptr && button->isPushable()) {
        PlayDialogSE(kSeDecide);
        EnterDecideButton();
    } else {
        PlayDialogSE(kSeRefused);
    }
    return 1;
}

int32_t CGaikouKousyouCmdDialog::on_rd_up(EVENT_DATA* /*event*/) {
    if (m_nEventsOn == 0) {
        return 1;
    }
    PlayDialogSE(gaikou_kousyou_cmd_dialog_events_cpp::kSeCancel);
    // May be a step back or the end of the dialog, depending on the page and side, just as for the
    // cancel button.
    EnterCancelButton();
    return 1;
}

int32_t CGaikouKousyouCmdDialog::on_l2_down(EVENT_DATA* /*event*/) {
    if (m_nEventsOn == 0) {
        return 0;
    }
    PlayDialogSE(gaikou_kousyou_cmd_dialog_events_cpp::kSeDecide);
    // The relations are seen from the player's force: the envoy's on the envoy's side, the target on
    // the receiving side.
    RunGaikouInfoWinDimmed(pGetParamAllocator(),
                           m_Record.eSide == GAIKOUSIDE_SHISHA ? m_Parties.pEnvoyForce : m_Record.pTargetForce);
    return 1;
}

// ======== focus ========

void CGaikouKousyouCmdDialog::SetDefaultFocusView() {
    // Links are rebuilt each time the focus is set, because the buttons shown differ from page to
    // page.
    LinkPadNavigation();
    bool content = false;
    const int32_t i = nGetGaikouDefaultFocus(m_nPage, content);
    // The index belongs to the content buttons or to the text buttons depending on the flag filled
    // in by the call above. If there is no such button, the focus stays where it is.
    CView* focus = content ? static_cast<CView*>(pcGetMarkerButton(i)) : static_cast<CView*>(pcGetTextButton(i));
    if (focus != nullptr) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
}

void CGaikouKousyouCmdDialog::LinkPadNavigation() {
    using namespace gaikou_kousyou_cmd_dialog_events_cpp;
    // Without this the links of the last page would remain and could lead to buttons not on this
    // page.
    AllDeletePadNode();
    CView* views[MARKERBTN_NUM] = {};
    int32_t count = 0;
    for (int32_t i = 0; i < kTextButtonNum; ++i) {
        if (m_apcTextButton[i] != nullptr && bIsTextButtonOnPage(i)) {
            views[count++] = m_apcTextButton[i];
        }
    }
    for (int32_t b = 0; b < MARKERBTN_NUM; ++b) {
        if (m_apcMarkerButton[b] != nullptr && bIsMarkerButtonOnPage(b)) {
            views[count++] = m_apcMarkerButton[b];
        }
    }
    // Runs only once all views are collected, as any of them may be the nearest neighbour of
    // another.
    for (int32_t i = 0; i < count; ++i) {
        CView* v = views[i];
        // The neighbours are given in the order up, down, left, right. Screen y grows downwards,
        // so up is (0, -1). A side with no button gets null.
        AddPadInfo(v, pcNearest(v, views, count, 0, -1), pcNearest(v, views, count, 0, 1),
                   pcNearest(v, views, count, -1, 0), pcNearest(v, views, count, 1, 0), 0, 0, 0, 0, 0);
    }
}
