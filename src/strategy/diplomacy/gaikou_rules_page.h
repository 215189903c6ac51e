// The negotiation dialog's pages without the screen: the first page of each step with the contents
// it presets, what each text button does, the confirm and focus buttons of a page, the questions
// before a decision or a break-off, and when the two answer buttons are disabled.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"  // E_GAIKOUSIDE, E_GAIKOUSTATE

// Pages 0-3 are the main pages of steps 0-3; 4 chooses the demand, 5 the tribute.
inline constexpr int32_t kGaikouPageYoukyuuDetail = 4;
inline constexpr int32_t kGaikouPageKoushouDetail = 5;

struct SGaikouPageState {
    int32_t nPage;
    int32_t nReturnPage;
};

// The contents a page shows and changes.
struct SGaikouPageContents {
    EGaikouNaiyou eYoukyuuNaiyou;  // the demand
    int32_t nYoukyuuValue;
    EGaikouNaiyou eTeijiNaiyou;    // the tribute asked in return
    int32_t nTeijiValue;
    EGaikouNaiyou eKaitouNaiyou;   // the tribute offered in answer
    int32_t nKaitouValue;
};

// The first page of a step: step 0 the demand page with the demand preset to a tribute (kind 14);
// step 1, and step 2 without a demand, the tribute page with the asked tribute's kind cleared; step 2
// with a demand page 2; step 3 page 3. The main page of the step is the one to return to.
SGaikouPageState StartGaikouPage(E_GAIKOUSTATE step, SGaikouPageContents& contents);

// What a text button (0-11) does on a main page.
enum EGaikouPageCommand : int32_t {
    GAIKOU_PAGE_COMMAND_NONE = 0,   // not a button of the page
    GAIKOU_PAGE_COMMAND_CHOOSE,     // go to the choice page, remembering the main page
    GAIKOU_PAGE_COMMAND_DECIDE,
    GAIKOU_PAGE_COMMAND_CANCEL,
    GAIKOU_PAGE_COMMAND_TAKE_ASKED, // the answer becomes the asked tribute
};
EGaikouPageCommand eGetGaikouTextButtonCommand(int32_t page, int32_t textButton);
// Carries out a text button's page change: the choice page (4 from page 0, 5 from pages 1 and 2)
// after remembering the main page, or the asked tribute copied into the answer. Other commands
// change nothing here.
void DoGaikouTextButtonCommand(int32_t textButton, SGaikouPageState& state, SGaikouPageContents& contents);
// After a successful content command on a choice page: back to the main page.
void ReturnGaikouPage(SGaikouPageState& state);

// The text button the decide key presses on a page: 1, 4, 8, 10 on pages 0-3; -1 on the choice pages.
int32_t nGetGaikouConfirmTextButton(int32_t page);
// The button focused first: text buttons 0, 3, 6, 10 on pages 0-3 (isContent false), content button
// 0 or 13 on pages 4 and 5 (isContent true).
int32_t nGetGaikouDefaultFocus(int32_t page, bool& isContent);

// How the decide command goes: whether it acts at all, and the yes/no questions (messages, in order)
// that must each be answered yes before the dialog ends as decided.
struct SGaikouDecide {
    bool bActs;
    int32_t nQuestions;
    int32_t anQuestion[2];
};
// warningKind: page 0's warning (1 certain refusal, 2 impression below the need); page2Grade: the
// prospect grade of the current contents on page 2.
SGaikouDecide CalcGaikouDecide(int32_t page, E_GAIKOUSIDE side, EGaikouNaiyou demandKind, int32_t warningKind,
                               ESeikouMikomi page2Grade);
// The question before breaking off (10980 on the receiving side, 10940 on the envoy's); 0 on the
// choice pages, where cancel only returns to the main page.
int32_t nGetGaikouCancelQuestion(int32_t page, E_GAIKOUSIDE side);

// Text button 7 ("要求条件") is disabled with 10982 while the answer already is the asked tribute;
// text button 8 with 10983 while there is no demand (kind 0 or 14) and no answer. 0: enabled; other
// buttons are always enabled.
int32_t nGetGaikouTextButtonDisableMsg(int32_t textButton, const SGaikouPageContents& contents);
