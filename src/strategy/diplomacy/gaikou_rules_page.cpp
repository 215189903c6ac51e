// The negotiation dialog's page rules.
#include "strategy/diplomacy/gaikou_rules_page.h"

namespace gaikou_rules_page {

// Steers the dialog through its pages with functions that work on a page state and contents the
// caller owns. StartGaikouPage sets the page pair when a step begins, DoGaikouTextButtonCommand
// moves on to a choice page and ReturnGaikouPage goes back to the page remembered then. The
// decide, cancel and disable functions change nothing; they return message numbers, with 0 or an
// empty question list meaning there is nothing to say.
constexpr int32_t kMsgAskSaishuu = 10977;       // accept the final answer?
constexpr int32_t kMsgAskWarningLow = 10943;    // the impression is below the need
constexpr int32_t kMsgAskWarningRefused = 10944;// certain refusal
constexpr int32_t kMsgAskMitsugimono = 10945;   // ask only a tribute?
constexpr int32_t kMsgCancelUkeire = 10980;
constexpr int32_t kMsgCancelShisha = 10940;
constexpr int32_t kMsgTakeAskedSame = 10982;
constexpr int32_t kMsgNoDemandNoAnswer = 10983;
constexpr int32_t kWarningRefused = 1;
constexpr int32_t kWarningLow = 2;

// The limit is the size of anQuestion; a third question would be dropped silently. Questions are
// kept in the order of the calls.
void Ask(SGaikouDecide& d, int32_t message) {
    if (d.nQuestions < 2) {
        d.anQuestion[d.nQuestions++] = message;
    }
}

}  // namespace gaikou_rules_page

SGaikouPageState StartGaikouPage(E_GAIKOUSTATE step, SGaikouPageContents& contents) {
    switch (step) {
    case GAIKOUSTATE_YOUKYUU:
        // Only the kind is preset here; the number beside it keeps its former value.
        contents.eYoukyuuNaiyou = GAIKOU_NAIYOU_MITSUGIMONO;
        return {kGaikouPageYoukyuuDetail, 0};
    case GAIKOUSTATE_MITSUGIMONO:
        contents.eTeijiNaiyou = GAIKOU_NAIYOU_NONE;
        return {kGaikouPageKoushouDetail, 1};
    case GAIKOUSTATE_TEIJI:
        // Without a demand the step opens on the choice page, but the return page is 2, so
        // ReturnGaikouPage leads to the step's main page.
        if (contents.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE) {
            contents.eTeijiNaiyou = GAIKOU_NAIYOU_NONE;
            return {kGaikouPageKoushouDetail, 2};
        }
        return {2, 2};
    default:
        return {3, 3};
    }
}

EGaikouPageCommand eGetGaikouTextButtonCommand(int32_t page, int32_t textButton) {
    // Per text button: the page it stands on and its command.
    struct SButton {
        int32_t nPage;
        EGaikouPageCommand eCommand;
    };
    static constexpr SButton kButtons[12] = {
        {0, GAIKOU_PAGE_COMMAND_CHOOSE}, {0, GAIKOU_PAGE_COMMAND_DECIDE},     {0, GAIKOU_PAGE_COMMAND_CANCEL},
        {1, GAIKOU_PAGE_COMMAND_CHOOSE}, {1, GAIKOU_PAGE_COMMAND_DECIDE},     {1, GAIKOU_PAGE_COMMAND_CANCEL},
        {2, GAIKOU_PAGE_COMMAND_CHOOSE}, {2, GAIKOU_PAGE_COMMAND_TAKE_ASKED}, {2, GAIKOU_PAGE_COMMAND_DECIDE},
        {2, GAIKOU_PAGE_COMMAND_CANCEL}, {3, GAIKOU_PAGE_COMMAND_DECIDE},     {3, GAIKOU_PAGE_COMMAND_CANCEL},
    };
    // The range test guards the table access. The page must match too: button 7 pressed on page 1
    // gives NONE because its entry belongs to page 2.
    if (textButton < 0 || textButton >= 12 || kButtons[textButton].nPage != page) {
        return GAIKOU_PAGE_COMMAND_NONE;
    }
    return kButtons[textButton].eCommand;
}

void DoGaikouTextButtonCommand(int32_t textButton, SGaikouPageState& state, SGaikouPageContents& contents) {
    switch (eGetGaikouTextButtonCommand(state.nPage, textButton)) {
    case GAIKOU_PAGE_COMMAND_CHOOSE:
        // Has to be saved before nPage changes, or ReturnGaikouPage would lead back to the choice
        // page itself.
        state.nReturnPage = state.nPage;
        state.nPage = state.nPage == 0 ? kGaikouPageYoukyuuDetail : kGaikouPageKoushouDetail;
        break;
    case GAIKOU_PAGE_COMMAND_TAKE_ASKED:
        // Kind and value are copied as a pair; once they match, nGetGaikouTextButtonDisableMsg
        // disables button 7.
        contents.eKaitouNaiyou = contents.eTeijiNaiyou;
        contents.nKaitouValue = contents.nTeijiValue;
        break;
    default:
        break;
    }
}

void ReturnGaikouPage(SGaikouPageState& state) { state.nPage = state.nReturnPage; }

int32_t nGetGaikouConfirmTextButton(int32_t page) {
    // These are the positions of the DECIDE entries in kButtons, so the two tables must change
    // together.
    static constexpr int32_t kConfirm[4] = {1, 4, 8, 10};
    return page >= 0 && page < 4 ? kConfirm[page] : -1;
}

int32_t nGetGaikouDefaultFocus(int32_t page, bool& isContent) {
    static constexpr int32_t kFocus[6] = {0, 3, 6, 10, 0, 13};
    // The returned number is ambiguous without this flag: 0 is a text button on page 0 and a
    // content button on page 4.
    isContent = page >= kGaikouPageYoukyuuDetail;
    return page >= 0 && page < 6 ? kFocus[page] : -1;
}

SGaikouDecide CalcGaikouDecide(int32_t page, E_GAIKOUSIDE side, EGaikouNaiyou demandKind, int32_t warningKind,
                               ESeikouMikomi page2Grade) {
    using namespace gaikou_rules_page;
    SGaikouDecide d{};
    // Choice pages return the zeroed result, so deciding does nothing there, except on page 4
    // while the demand is a tribute.
    if (page == kGaikouPageKoushouDetail ||
        (page == kGaikouPageYoukyuuDetail && demandKind != GAIKOU_NAIYOU_MITSUGIMONO)) {
        return d;
    }
    d.bActs = true;
    // The receiving side is asked only on page 3; on the other pages its decision goes through
    // without a question.
    if (side != GAIKOUSIDE_SHISHA) {
        if (page == 3) {
            Ask(d, kMsgAskSaishuu);
        }
        return d;
    }
    if (page == 0) {
        if (warningKind == kWarningLow) {
            Ask(d, kMsgAskWarningLow);
        } else if (warningKind == kWarningRefused) {
            Ask(d, kMsgAskWarningRefused);
        }
        // Independent of the warning above, so both can be asked: warning 1 with a tribute demand
        // yields 10944, then 10945.
        if (demandKind == GAIKOU_NAIYOU_MITSUGIMONO) {
            Ask(d, kMsgAskMitsugimono);
        }
    } else if (page == 2 && page2Grade == SEIKOU_MIKOMI_NONE) {
        Ask(d, kMsgAskWarningRefused);
    }
    return d;
}

int32_t nGetGaikouCancelQuestion(int32_t page, E_GAIKOUSIDE side) {
    using namespace gaikou_rules_page;
    if (page == kGaikouPageYoukyuuDetail || page == kGaikouPageKoushouDetail) {
        return 0;
    }
    return side != GAIKOUSIDE_SHISHA ? kMsgCancelUkeire : kMsgCancelShisha;
}

int32_t nGetGaikouTextButtonDisableMsg(int32_t textButton, const SGaikouPageContents& contents) {
    using namespace gaikou_rules_page;
    // Kind and value must both match; the same kind with another amount leaves the button enabled.
    if (textButton == 7 && contents.eTeijiNaiyou == contents.eKaitouNaiyou &&
        contents.nTeijiValue == contents.nKaitouValue) {
        return kMsgTakeAskedSame;
    }
    if (textButton == 8 &&
        (contents.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE || contents.eYoukyuuNaiyou == GAIKOU_NAIYOU_MITSUGIMONO) &&
        contents.eKaitouNaiyou == GAIKOU_NAIYOU_NONE) {
        return kMsgNoDemandNoAnswer;
    }
    return 0;
}
