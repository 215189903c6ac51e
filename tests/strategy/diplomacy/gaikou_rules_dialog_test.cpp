// The negotiation dialog's rules without the dialog: the first page of each step and the page moves
// of the text buttons, the questions before deciding or breaking off, the answer buttons' disabling,
// the content buttons' enable rules (first failing check wins, with the message that says why), and
// the detail text of each content.
#include "strategy/diplomacy/gaikou_rules_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../turn/turn_battle_support.h"
#include "gamedata/realm/force.h"
#include "strategy/diplomacy/gaikou_rules_append.h"
#include "strategy/diplomacy/gaikou_rules_enable.h"
#include "strategy/diplomacy/gaikou_rules_estimate.h"
#include "strategy/diplomacy/gaikou_rules_wording.h"

namespace gaikou_rules_dialog_test {

using namespace turn_battle_support;

// Rule functions are called directly with page numbers, button numbers and enum values, and their
// results are compared with tables of expected values, so no window is opened. The page tests pass
// a contents value and a page state by reference through the functions that change them, so each
// starts from its own copy of this empty one. The enable, detail and outlook tests add a realm in
// memory: the fixture gives both sides equal stocks and looks up the parties, then each test
// alters single records or parameters and asks again. Numbers around 10900 are message ids, and 0
// stands for no message.
constexpr SGaikouPageContents kNoContents{GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_NONE, 0, GAIKOU_NAIYOU_NONE, 0};

// StartGaikouPage returns the page and also presets the contents. The demand step replaces the
// gold demand with a tribute, and the tribute step clears the ask.
TEST(GaikouRulesPage, TheFirstPageOfEachStepAndItsPresets) {
    struct SCase {
        E_GAIKOUSTATE eStep;
        EGaikouNaiyou eDemand;
        // nReturn is the page that ReturnGaikouPage goes back to. It equals nPage when the step
        // opens directly on its main page, as with 2, 2.
        int32_t nPage, nReturn;
        EGaikouNaiyou eDemandAfter, eAskAfter;
    };
    // The two TEIJI rows show the demand choosing the page. Without a demand, page 5 opens with
    // return page 2 and the ask becomes NONE; with gold demanded, page 2 opens and the ask stays
    // MEIHIN.
    const SCase cases[] = {
        {GAIKOUSTATE_YOUKYUU, GAIKOU_NAIYOU_GOLD, 4, 0, GAIKOU_NAIYOU_MITSUGIMONO, GAIKOU_NAIYOU_MEIHIN},
        {GAIKOUSTATE_MITSUGIMONO, GAIKOU_NAIYOU_GOLD, 5, 1, GAIKOU_NAIYOU_GOLD, GAIKOU_NAIYOU_NONE},
        {GAIKOUSTATE_TEIJI, GAIKOU_NAIYOU_NONE, 5, 2, GAIKOU_NAIYOU_NONE, GAIKOU_NAIYOU_NONE},
        {GAIKOUSTATE_TEIJI, GAIKOU_NAIYOU_GOLD, 2, 2, GAIKOU_NAIYOU_GOLD, GAIKOU_NAIYOU_MEIHIN},
        {GAIKOUSTATE_SAISHUU, GAIKOU_NAIYOU_GOLD, 3, 3, GAIKOU_NAIYOU_GOLD, GAIKOU_NAIYOU_MEIHIN},
    };
    for (const SCase& c : cases) {
        // A fresh copy per row is needed because StartGaikouPage writes into the contents; a
        // shared one would carry one row's presets into the next.
        SGaikouPageContents contents = kNoContents;
        contents.eYoukyuuNaiyou = c.eDemand;
        // The ask starts as something other than NONE, so a step that clears it can be told from
        // one that leaves it alone.
        contents.eTeijiNaiyou = GAIKOU_NAIYOU_MEIHIN;
        const SGaikouPageState s = StartGaikouPage(c.eStep, contents);
        // Step times 100 plus demand gives the two TEIJI rows different trace numbers.
        SCOPED_TRACE(static_cast<int32_t>(c.eStep) * 100 + c.eDemand);
        EXPECT_EQ(s.nPage, c.nPage);
        EXPECT_EQ(s.nReturnPage, c.nReturn);
        EXPECT_EQ(contents.eYoukyuuNaiyou, c.eDemandAfter);
        EXPECT_EQ(contents.eTeijiNaiyou, c.eAskAfter);
    }
}

// The choice buttons go to the choice page and back; "要求条件" copies the asked tribute into the
// answer and is then disabled; buttons of other pages do nothing.
TEST(GaikouRulesPage, TextButtonsMoveBetweenPages) {
    SGaikouPageContents contents = kNoContents;
    SGaikouPageState s{0, 0};
    DoGaikouTextButtonCommand(0, s, contents);
    EXPECT_EQ(s.nPage, 4);
    // The return page stays 0 while page 4 is shown, which is what lets the next call find its way
    // back.
    EXPECT_EQ(s.nReturnPage, 0);
    ReturnGaikouPage(s);
    EXPECT_EQ(s.nPage, 0);
    s = {2, 2};
    DoGaikouTextButtonCommand(6, s, contents);
    EXPECT_EQ(s.nPage, 5);
    EXPECT_EQ(s.nReturnPage, 2);
    // Back to page 2 before going on, because button 7 acts on that page.
    ReturnGaikouPage(s);

    contents.eYoukyuuNaiyou = GAIKOU_NAIYOU_DOUMEI;
    contents.eTeijiNaiyou = GAIKOU_NAIYOU_GOLD;
    contents.nTeijiValue = 2500;
    // The answer is still NONE here and differs from the ask of 2500 gold, so the button is
    // enabled.
    EXPECT_EQ(nGetGaikouTextButtonDisableMsg(7, contents), 0);
    DoGaikouTextButtonCommand(7, s, contents);
    EXPECT_EQ(contents.eKaitouNaiyou, GAIKOU_NAIYOU_GOLD);
    EXPECT_EQ(contents.nKaitouValue, 2500);
    // The same query now gives 10982, because the answer already holds the asked gold and its
    // value.
    EXPECT_EQ(nGetGaikouTextButtonDisableMsg(7, contents), 10982);
    EXPECT_EQ(s.nPage, 2);
    // Button 0 stands on page 0 only.
    DoGaikouTextButtonCommand(0, s, contents);
    EXPECT_EQ(s.nPage, 2);

    const std::vector<EGaikouPageCommand> page2 = {
        eGetGaikouTextButtonCommand(2, 6), eGetGaikouTextButtonCommand(2, 7), eGetGaikouTextButtonCommand(2, 8),
        eGetGaikouTextButtonCommand(2, 9)};
    // Button 8 is the decide button of page 2, matching the confirm table below, where page 2
    // gives 8.
    EXPECT_EQ(page2, (std::vector<EGaikouPageCommand>{GAIKOU_PAGE_COMMAND_CHOOSE, GAIKOU_PAGE_COMMAND_TAKE_ASKED,
                                                      GAIKOU_PAGE_COMMAND_DECIDE, GAIKOU_PAGE_COMMAND_CANCEL}));
    // Button 1 is the confirm button of page 0, so asked about on page 4 it has no command.
    EXPECT_EQ(eGetGaikouTextButtonCommand(4, 1), GAIKOU_PAGE_COMMAND_NONE);
    EXPECT_EQ(eGetGaikouTextButtonCommand(3, 12), GAIKOU_PAGE_COMMAND_NONE);

    // "提示" needs a demand or an answer.
    SGaikouPageContents none = kNoContents;
    EXPECT_EQ(nGetGaikouTextButtonDisableMsg(8, none), 10983);
    // A tribute demand does not count as a demand here, so the message stays 10983 until an answer
    // is set.
    none.eYoukyuuNaiyou = GAIKOU_NAIYOU_MITSUGIMONO;
    EXPECT_EQ(nGetGaikouTextButtonDisableMsg(8, none), 10983);
    none.eKaitouNaiyou = GAIKOU_NAIYOU_GOLD;
    EXPECT_EQ(nGetGaikouTextButtonDisableMsg(8, none), 0);

    bool content = false;
    // Each pair is the focused button's number and whether it is a content button. Pages 0 to 3
    // start on a text button, pages 4 and 5 on content buttons 0 and 13.
    const int32_t focus[6][2] = {{0, 0}, {3, 0}, {6, 0}, {10, 0}, {0, 1}, {13, 1}};
    // -1 means no confirm text button: on the choice pages 4 and 5, picking a content takes its
    // place.
    const int32_t confirm[6] = {1, 4, 8, 10, -1, -1};
    for (int32_t page = 0; page < 6; ++page) {
        EXPECT_EQ(nGetGaikouDefaultFocus(page, content), focus[page][0]) << page;
        EXPECT_EQ(content, focus[page][1] != 0) << page;
        EXPECT_EQ(nGetGaikouConfirmTextButton(page), confirm[page]);
    }
}

// CalcGaikouDecide says whether the decide key acts at all and which questions come first, in
// order. An action without questions is carried out at once, and a row with bActs false expects no
// questions either.
TEST(GaikouRulesPage, QuestionsBeforeDecidingAndBreakingOff) {
    struct SCase {
        const char* pszName;
        int32_t nPage;
        E_GAIKOUSIDE eSide;
        EGaikouNaiyou eDemand;
        // Takes the values of nCalcGaikouWarningKind: 0 for none, 1 for a negative evaluation, 2
        // for too little trust.
        int32_t nWarning;
        ESeikouMikomi eGrade;
        bool bActs;
        std::vector<int32_t> questions;
    };
    // On page 0 the envoy's question follows the warning, so 2 asks 10943 even with a HIGH grade.
    // On page 2 it follows the grade: NONE asks 10944 and LOW is already enough to ask nothing. On
    // page 3 the envoy is asked nothing, even with warning 2 and grade NONE.
    const SCase cases[] = {
        {"demand page, other demand", 4, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_GOLD, 0, SEIKOU_MIKOMI_HIGH, false, {}},
        // The tribute command asked its own question already.
        {"demand page, tribute", 4, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_MITSUGIMONO, 0, SEIKOU_MIKOMI_HIGH, true, {}},
        {"tribute page", 5, GAIKOUSIDE_UKEIRE, GAIKOU_NAIYOU_GOLD, 0, SEIKOU_MIKOMI_HIGH, false, {}},
        {"receiver's final answer", 3, GAIKOUSIDE_UKEIRE, GAIKOU_NAIYOU_GOLD, 0, SEIKOU_MIKOMI_HIGH, true, {10977}},
        {"receiver's answer", 1, GAIKOUSIDE_UKEIRE, GAIKOU_NAIYOU_GOLD, 1, SEIKOU_MIKOMI_NONE, true, {}},
        {"envoy, low impression", 0, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_GOLD, 2, SEIKOU_MIKOMI_HIGH, true, {10943}},
        {"envoy, certain refusal of a tribute", 0, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_MITSUGIMONO, 1,
         SEIKOU_MIKOMI_HIGH, true, {10944, 10945}},
        {"envoy, page 2 without a prospect", 2, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_GOLD, 0, SEIKOU_MIKOMI_NONE, true,
         {10944}},
        {"envoy, page 2 with a prospect", 2, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_GOLD, 0, SEIKOU_MIKOMI_LOW, true, {}},
        {"envoy, final answer", 3, GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_GOLD, 2, SEIKOU_MIKOMI_NONE, true, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const SGaikouDecide d = CalcGaikouDecide(c.nPage, c.eSide, c.eDemand, c.nWarning, c.eGrade);
        EXPECT_EQ(d.bActs, c.bActs);
        // Just the first nQuestions entries of the array are compared, so a count of 0 gives an
        // empty list and later entries do not matter.
        EXPECT_EQ(std::vector<int32_t>(d.anQuestion, d.anQuestion + d.nQuestions), c.questions);
    }
    // Cancelling on a choice page merely goes back to the main page, so 0, no question, is
    // expected. On a main page it breaks off the talks, and the question depends on the side.
    EXPECT_EQ(nGetGaikouCancelQuestion(4, GAIKOUSIDE_SHISHA), 0);
    EXPECT_EQ(nGetGaikouCancelQuestion(5, GAIKOUSIDE_UKEIRE), 0);
    EXPECT_EQ(nGetGaikouCancelQuestion(0, GAIKOUSIDE_SHISHA), 10940);
    EXPECT_EQ(nGetGaikouCancelQuestion(3, GAIKOUSIDE_UKEIRE), 10980);
}

// Both sides hold 1000 gold, food and soldiers, so the stock checks pass until a test changes one
// amount. Amounts changed after the look-up still count: the tests set them later and expect a
// different message.
class CGaikouRulesEnableTest : public CTurnBattleTest {
protected:
    void SetUp() override {
        CTurnBattleTest::SetUp();
        pcDistrict(kPlayerDistrict)->SetGold(1000);
        pcDistrict(kPlayerDistrict)->SetFood(1000);
        pcDistrict(kCompDistrict)->SetGold(1000);
        pcDistrict(kCompDistrict)->SetFood(1000);
        pcCity(kPlayerSeat)->SetSoldier(1000);
        pcCity(kCompSeat)->SetSoldier(1000);
        // This must be a fatal check. Empty parties disable nothing, so after a failed look-up the
        // tests that expect message 0 would pass without checking anything.
        ASSERT_TRUE(bLookUpGaikouParties(pcForce(kCompForce), pcPerson(kPlayerSovereign), m_Parties));
    }
    // The computer's force is the target and the player's side sends the envoy, so YOUKYUU buttons
    // test what the computer can give and TEIJI buttons what the player can.
    SGaikouDisable Check(E_MARKERBTN button, EGaikouNaiyou demand = GAIKOU_NAIYOU_NONE) const {
        return CalcGaikouMarkerDisable(button, pcForce(kCompForce), m_Parties, demand);
    }
    SGaikouParties m_Parties{};
};

// Each rule's check in its order: the first failing check's message, enabled when all pass.
TEST_F(CGaikouRulesEnableTest, TheFirstFailingCheckNamesTheMessage) {
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_GOLD).nMessage, 0);
    // Now the holding of the demanding side is the failing check; the target still has its 1000.
    pcDistrict(kPlayerDistrict)->SetGold(10'000'000);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_GOLD).nMessage, 10898);
    pcDistrict(kCompDistrict)->SetGold(0);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_GOLD).nMessage, 10897);  // the target's gold is checked first
    // Gold cannot be offered for gold: the demand alone turns this button off, and without it the
    // next check passes although the target has no gold.
    EXPECT_EQ(Check(MARKERBTN_TEIJI_GOLD, GAIKOU_NAIYOU_GOLD).nMessage, 10934);
    EXPECT_EQ(Check(MARKERBTN_TEIJI_GOLD).nMessage, 0);
    pcDistrict(kPlayerDistrict)->SetGold(0);
    EXPECT_EQ(Check(MARKERBTN_TEIJI_GOLD).nMessage, 10925);

    // Soldiers are counted in the seat city, not in the district that holds gold and food. The
    // player's city keeps its 1000, so offering soldiers still passes below.
    pcCity(kCompSeat)->SetSoldier(0);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_SOLDIER).nMessage, 10905);
    EXPECT_EQ(Check(MARKERBTN_TEIJI_SOLDIER, GAIKOU_NAIYOU_HEIRYOKU).nMessage, 10936);
    EXPECT_EQ(Check(MARKERBTN_TEIJI_SOLDIER).nMessage, 0);

    // No prisoners held either way, whatever the demand.
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_HORYO, GAIKOU_NAIYOU_DOUMEI).nMessage, 10902);
    EXPECT_EQ(Check(MARKERBTN_TEIJI_HORYO).nMessage, 10902);
    // Offering nothing needs a demand on the other side; with neither there would be nothing to
    // negotiate.
    EXPECT_EQ(Check(MARKERBTN_TEIJI_NONE).nMessage, 10939);
    EXPECT_EQ(Check(MARKERBTN_TEIJI_NONE, GAIKOU_NAIYOU_GOLD).nMessage, 0);
    // A tribute demand passes even now, with the target's gold and soldiers both at 0.
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_MITSUGIMONO).nMessage, 0);
}

// The pacts: alliance and truce by the envoy's force's terms toward the target; an extension is
// allowed up to the parameter's months and refused one month beyond, naming the parameter.
TEST_F(CGaikouRulesEnableTest, PactsAndTheirExtensions) {
    // These are the longest remaining terms, in months, that may still be extended: 12 for an
    // alliance and 3 for a truce.
    SetParam(546, 12);
    SetParam(547, 3);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_DOUMEI).nMessage, 0);
    // A request for help and an alliance extension both need a standing alliance, hence the same
    // message 10912.
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_YOUSEI).nMessage, 10912);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_DOUMEIENCHOU).nMessage, 10912);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISENENCHOU).nMessage, 10949);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISEN).nMessage, 0);

    // Setting the term on the player's force alone is enough, as the checks read the envoy's side.
    // At 12 months, equal to the limit, the extension is still allowed.
    pcForce(kPlayerForce)->SetAliance(kCompForce, 12);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_DOUMEI).nMessage, 10911);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISEN).nMessage, 10911);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_KANKOKU).nMessage, 10911);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_DOUMEIENCHOU).nMessage, 0);
    pcForce(kPlayerForce)->SetAliance(kCompForce, 13);
    const SGaikouDisable beyond = Check(MARKERBTN_YOUKYUU_DOUMEIENCHOU);
    EXPECT_EQ(beyond.nMessage, 10948);
    // nNumber carries the limit for the message text, 12, and not the 13 months that exceeded it.
    EXPECT_EQ(beyond.nNumber, 12);

    // The alliance has to end first, because while it stands a truce demand is answered with 10911
    // instead of the truce's own 10915.
    pcForce(kPlayerForce)->SetAliance(kCompForce, 0);
    pcForce(kPlayerForce)->SetNoWarfare(kCompForce, 3);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISEN).nMessage, 10915);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISENENCHOU).nMessage, 0);
    pcForce(kPlayerForce)->SetNoWarfare(kCompForce, 4);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISENENCHOU).nMessage, 10950);
    EXPECT_EQ(Check(MARKERBTN_YOUKYUU_TEISENENCHOU).nNumber, 3);
}

// Without all of its parties the dialog changes no button; a missing party stops the look-up.
TEST_F(CGaikouRulesEnableTest, MissingPartiesDisableNothing) {
    // With valid parties this would give 10897, so the 0 expected below shows that the check was
    // skipped and not passed.
    pcDistrict(kCompDistrict)->SetGold(0);
    const SGaikouParties none{};
    EXPECT_EQ(CalcGaikouMarkerDisable(MARKERBTN_YOUKYUU_GOLD, pcForce(kCompForce), none, GAIKOU_NAIYOU_NONE).nMessage,
              0);
    SGaikouParties parties{};
    EXPECT_FALSE(bLookUpGaikouParties(pcForce(kCompForce), nullptr, parties));
    EXPECT_FALSE(bLookUpGaikouParties(nullptr, pcPerson(kPlayerSovereign), parties));
}

TEST_F(CGaikouRulesEnableTest, TheDetailTextOfEachContent) {
    // The two values differ so that each extension text shows which parameter it reads: 24 for the
    // alliance, 9 for the truce.
    SetParam(538, 24);
    SetParam(539, 9);
    struct SCase {
        EGaikouNaiyou eKind;
        int32_t nValue;
        std::string text;
    };
    // nValue means different things by kind: an amount for gold and soldiers, a city number for a
    // request, an officer number for a prisoner. NONE ignores its 5, and an amount of 0 is still
    // printed. City 40, officer 1500 and kind 15 name nothing that can be shown and give an empty
    // text.
    const SCase cases[] = {
        {GAIKOU_NAIYOU_NONE, 5, "\x8d\x76\x95\xa8\x82\xc8\x82\xb5"},
        {GAIKOU_NAIYOU_GOLD, 3000, "3000"},
        {GAIKOU_NAIYOU_HEIRYOKU, 0, "0"},
        {GAIKOU_NAIYOU_DOUMEI, 0, "2\x94\x4e\x8a\xd4"},
        {GAIKOU_NAIYOU_TEISEN, 0, "6\x83\x96\x8c\x8e"},
        {GAIKOU_NAIYOU_KANKOKU, 0, "\x97\x76\x8b\x81\x95\xa8\x82\xc8\x82\xb5"},
        {GAIKOU_NAIYOU_MITSUGIMONO, 0, "\x97\x76\x8b\x81\x95\xa8\x82\xc8\x82\xb5"},
        {GAIKOU_NAIYOU_DOUMEI_ENCHOU, 0, "24\x83\x96\x8c\x8e"},
        {GAIKOU_NAIYOU_TEISEN_ENCHOU, 0, "9\x83\x96\x8c\x8e"},
        {GAIKOU_NAIYOU_YOUSEI, kCompSeat, std::string(pcCity(kCompSeat)->strGetName()) + "\x82\xd6\x82\xcc\x89\x87\x8c\x52"},
        {GAIKOU_NAIYOU_HORYO, kCompSovereign, pcPerson(kCompSovereign)->strGetFullName()},
        {GAIKOU_NAIYOU_YOUSEI, 40, ""},
        {GAIKOU_NAIYOU_HORYO, 1500, ""},
        {static_cast<EGaikouNaiyou>(15), 0, ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(strGetAppend(c.eKind, c.nValue, nullptr), c.text) << c.eKind;
    }
}

}  // namespace gaikou_rules_dialog_test

namespace gaikou_rules_dialog_test {

// The outlook of a demand button by its need, the quick test and the counterpart's impression.
TEST_F(CGaikouRulesEnableTest, TheOutlookOfAContentButton) {
    SetParam(524, 50);  // alliance
    struct SCase {
        E_MARKERBTN eButton;
        bool bQuick;
        int32_t nImpression;
        E_SHINSHOU_MIKOMI eOutlook;
        int32_t nNeed;
    };
    // Reaching the need is enough: 50 against 50 is REACHED, 49 is BELOW. A failed quick test
    // gives NONE even at 100, but the alliance's need of 50 is still reported. Buttons without a
    // needed impression report -1.
    const SCase cases[] = {
        {MARKERBTN_YOUKYUU_DOUMEI, true, 50, SHINSHOU_MIKOMI_REACHED, 50},
        {MARKERBTN_YOUKYUU_DOUMEI, true, 49, SHINSHOU_MIKOMI_BELOW, 50},
        {MARKERBTN_YOUKYUU_DOUMEI, false, 100, SHINSHOU_MIKOMI_NONE, 50},
        {MARKERBTN_YOUKYUU_TEISEN, true, 0, SHINSHOU_MIKOMI_REACHED, 0},  // an absent parameter needs 0
        {MARKERBTN_YOUKYUU_MITSUGIMONO, true, 0, SHINSHOU_MIKOMI_NO_NEED, -1},
        {MARKERBTN_YOUKYUU_KANKOKU, false, 100, SHINSHOU_MIKOMI_NONE, -1},
    };
    for (const SCase& c : cases) {
        // -9 is expected by no row, so a call that left the output unwritten would fail.
        int32_t need = -9;
        EXPECT_EQ(eCalcShinshouMikomi(c.eButton, c.bQuick, c.nImpression, need), c.eOutlook) << c.eButton;
        EXPECT_EQ(need, c.nNeed) << c.eButton;
    }
    // The quick test: a tribute demand always passes, "なし" never, missing forces never.
    EXPECT_TRUE(bCheckSimpleMikomi(MARKERBTN_YOUKYUU_MITSUGIMONO, pcForce(kCompForce), pcForce(kPlayerForce)));
    EXPECT_FALSE(bCheckSimpleMikomi(MARKERBTN_TEIJI_NONE, pcForce(kCompForce), pcForce(kPlayerForce)));
    // The same button passes with both forces present, so the missing force alone causes the
    // refusal.
    EXPECT_FALSE(bCheckSimpleMikomi(MARKERBTN_YOUKYUU_MITSUGIMONO, nullptr, pcForce(kPlayerForce)));
    // The player's force comes before the computer's here, the reverse of the calls above. Both
    // have the same type, so the compiler would not notice a swap.
    EXPECT_FALSE(bCheckGaikouSimpleMikomiOnPage(MARKERBTN_YOUKYUU_ITEM, 4, pcForce(kPlayerForce), pcForce(kCompForce)));
}

// The prospect rows and page 0's warning, against the demand's needed trust.
TEST_F(CGaikouRulesEnableTest, ProspectWordsWarningAndTheImpressionRow) {
    SetParam(530, 40);  // gold
    EXPECT_STREQ(strGetGaikouMainMikomi(GAIKOU_NAIYOU_MITSUGIMONO, -1, 0), "");
    // Two conditions meet here: the evaluation, 50, is not negative and the trust reaches the 40
    // set above. The next two calls break one each, trust 39 and then evaluation -1, and both
    // change the word.
    EXPECT_STREQ(strGetGaikouMainMikomi(GAIKOU_NAIYOU_GOLD, 50, 40), "\x82\xA0\x82\xE8");
    EXPECT_STREQ(strGetGaikouMainMikomi(GAIKOU_NAIYOU_GOLD, 50, 39), "\x82\xC8\x82\xB5");
    EXPECT_STREQ(strGetGaikouMainMikomi(GAIKOU_NAIYOU_GOLD, -1, 100), "\x82\xC8\x82\xB5");
    // Surrender advice shows the same word as a good prospect at 0 and 0: zero is not negative,
    // and no trust is needed.
    EXPECT_STREQ(strGetGaikouMainMikomi(GAIKOU_NAIYOU_KANKOKU, 0, 0), "\x82\xA0\x82\xE8");

    // Both conditions fail here, -1 and 39 against 40, and the result is 1, so the negative
    // evaluation is tested before the trust.
    EXPECT_EQ(nCalcGaikouWarningKind(0, -1, 39, GAIKOU_NAIYOU_GOLD), 1);
    EXPECT_EQ(nCalcGaikouWarningKind(0, 10, 39, GAIKOU_NAIYOU_GOLD), 2);
    EXPECT_EQ(nCalcGaikouWarningKind(0, 10, 40, GAIKOU_NAIYOU_GOLD), 0);
    // Pages other than 0 give no warning, even with values that would fail both tests.
    EXPECT_EQ(nCalcGaikouWarningKind(1, -1, 0, GAIKOU_NAIYOU_GOLD), 0);

    EXPECT_EQ(nGetGaikouMikomiWording(GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_GOLD), kSeikouMikomiWordingGraded);
    EXPECT_EQ(nGetGaikouMikomiWording(GAIKOUSIDE_UKEIRE, GAIKOU_NAIYOU_GOLD), kSeikouMikomiWordingPlain);
    // Graded wording takes both the envoy's side and a demand; losing either one falls back to the
    // plain wording.
    EXPECT_EQ(nGetGaikouMikomiWording(GAIKOUSIDE_SHISHA, GAIKOU_NAIYOU_NONE), kSeikouMikomiWordingPlain);

    // These rows differ in more than one argument, so each pins its own combination of page,
    // demand and expected value and not the effect of a single argument.
    EXPECT_EQ(eGetGaikouShinshouRowForm(3, GAIKOU_NAIYOU_NONE, 50), GAIKOU_SHINSHOU_ROW_CURRENT_ONLY);
    EXPECT_EQ(eGetGaikouShinshouRowForm(2, GAIKOU_NAIYOU_NONE, 0), GAIKOU_SHINSHOU_ROW_DASH);
    EXPECT_EQ(eGetGaikouShinshouRowForm(1, GAIKOU_NAIYOU_GOLD, -1), GAIKOU_SHINSHOU_ROW_DASH);
    EXPECT_EQ(eGetGaikouShinshouRowForm(3, GAIKOU_NAIYOU_GOLD, 1), GAIKOU_SHINSHOU_ROW_EXPECTED);
    // The special colour starts exactly at 100; 99 still has the normal one.
    EXPECT_EQ(nGetGaikouShinshouColour(100), 2);
    EXPECT_EQ(nGetGaikouShinshouColour(99), 0);
}

}  // namespace gaikou_rules_dialog_test
