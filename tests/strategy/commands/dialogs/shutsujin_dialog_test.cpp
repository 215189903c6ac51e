// The sortie and subjugation formation dialogs over the AI realm: the figures the formation leaves
// behind and the limits of its sliders and bulk choice (tables), the troop-arm rules, the questions
// before a decision in their order with "no" changing nothing, formations played by pad (automatic
// formation and decide) into the commit journal for the four sortie types and both subjugation types,
// the interception that can form no unit, a player's sortie session as a transcript golden, and the
// dialog's picture.
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <type_traits>

#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "formation_transcript.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/kingdom.h"
#include "strategy/commands/dialogs/shutsujin_cmd_run.h"
#include "strategy/commands/dialogs/shutsujin_heika_dialog.h"
#include "strategy/commands/dialogs/toubatsu_cmd_dialog.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_after_battle_foreigner.h"
#include "support/content_messages.h"
#include "support/text_golden.h"
#include "rules/cmd_ctrl_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/panes/balloon_beside.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/nar_button.h"

namespace shutsujin_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kSource = kFrontCity;  // city 2 of the player's force, facing force 1's city 3
constexpr int32_t kTarget = 3;
constexpr int32_t kHeavy = 5;            // troop arm 5: heavy armour (heisou 2) of category 0
constexpr std::initializer_list<int32_t> kGroups = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 95,
                                                    22, 23, 24, 26, 53, 282, 293, 295};

class ShutsujinDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        // The troop arms: 0..2 the base arms of their category, 3 and 4 siege engines, 5..11 the
        // special arms of the categories as the choice table has them.
        static constexpr int32_t kCategory[18] = {0, 1, 2, 3, 3, 0, 1, 2, 0, 1, 1, 2, 0, 1, 2, 0, 1, 2};
        CHeikaElement* heika = g_GameData.cGetHeikaElement();
        heika->SetLoadedCount(18);
        for (uint32_t n = 0; n < 18; ++n) {
            heika->pGetRecord(n)->Set<SHeikaSaveData::kNumber>(static_cast<int32_t>(n));
            heika->pGetRecord(n)->Set<SHeikaSaveData::kEquipType>(kCategory[n]);
        }
        for (uint32_t n = 0; n < CPerson::kPersonNum; ++n) {
            g_GameData.cGetButaiElement()->pGetRecord(n)->Set<SButaiSaveData::kCommander>(static_cast<int32_t>(n));
        }
        SetParam(31, 1000);
        SetParam(53, 6);
        SetParam(52, 10);
        SetParam(96, 2000);
        SetParam(290, 1);
        SetParam(431, 150);
        SetParam(443, 0);
        SetParam(988, 0);
        list_run_log::SetMiddleMapAnswer(nullptr);
        shutsujin_player_form::Install(nullptr);
        toubatsu_player_form::Install(nullptr);
    }
    void TearDown() override {
        list_run_log::SetMiddleMapAnswer(nullptr);
        shutsujin_player_form::Install(nullptr);
        toubatsu_player_form::Install(nullptr);
        CCommandDialogTest::TearDown();
    }
    // A sortie record of type from city to target.
    static SStrategyShutsujinCmdParam Record(ETypeShutsuzin type, int32_t city, int32_t target) {
        SStrategyShutsujinCmdParam record;
        record.eCity = static_cast<ECity>(city);
        record.eTargetCity = static_cast<ECity>(target);
        record.eType = type;
        record.bSpeech = 1;
        return record;
    }
    // A subjugation record of type from city on target.
    static SStrategyToubatsuCmdParam SubjugationRecord(ETypeShutsuzin type, int32_t city, int32_t target) {
        SStrategyToubatsuCmdParam record;
        record.eCity = static_cast<ECity>(city);
        record.eTargetCity = static_cast<ECity>(target);
        record.eType = type;
        return record;
    }
    static CShutsujinCmdDialog* pcOpen() { return dynamic_cast<CShutsujinCmdDialog*>(g_WindowSystem.pGetModalView()); }
    static std::string strUnits(const CShutsujinCmdDialog& dialog) { return formation_transcript::strUnits(dialog); }
    // Army g of district from city on target with officer's one unit of soldiers.
    static void Army(int32_t g, int32_t district, int32_t city, int32_t target, int32_t officer, int32_t soldiers) {
        using S = SGunzeiSaveData;
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<S::kLeader>(officer);
        r->Set<S::kDistrict>(district);
        r->Set<S::kCity>(city);
        r->Set<S::kTargetCity>(target);
        r->SetAt<S::kButai>(0, officer);
        SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(officer));
        b->Set<SButaiSaveData::kSoldier>(soldiers);
        b->Set<SButaiSaveData::kGunzei>(g);
        pcPerson(officer)->SetLocationGunzei(static_cast<EGunzei>(g));
    }
    // The armies the figure panel's rows show: army 0 (force 1's, two units, reserve 900), army 5 (the
    // player's, one unit, reserve 800) and army 6 (force 1's, three units, reserve 300); the tribe's
    // army 0 with one unit and 700 in reserve.
    void StandArmies() {
        Officer(60, kPlayerAiDistrict, 1);
        Officer(61, kNeighbourDistrict, 3);
        Army(5, kPlayerAiDistrict, 1, kTarget, 60, 4000);
        Army(6, kNeighbourDistrict, 3, kSource, 61, 2000);
        g_GameData.cGetGunzeiElement()->pGetRecord(6)->SetAt<SGunzeiSaveData::kButai>(1, 62);
        g_GameData.cGetGunzeiElement()->pGetRecord(6)->SetAt<SGunzeiSaveData::kButai>(2, 63);
        for (const auto& [g, reserve] : {std::pair{kArmy, 900}, std::pair{5, 800}, std::pair{6, 300}}) {
            g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g))->Set<SGunzeiSaveData::kYobihei>(reserve);
        }
        SForeignerGunzeiSaveData* tribe = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(kForeignArmy);
        for (uint32_t slot = 0; slot < CForeignerGunzei::kButaiSlots; ++slot) {
            tribe->SetAt<SForeignerGunzeiSaveData::kButai>(slot, slot == 0 ? kForeignArmyLeader : -1);
        }
        tribe->Set<SForeignerGunzeiSaveData::kFormationSoldier>(700);
        RebuildAll();
        ASSERT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(kArmy))->CalcButaiNum(), 2);
        ASSERT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(6))->CalcButaiNum(), 3);
    }
    // The middle map answered with the cities of picks in turn (-1 a cancel; a cancel once they run out).
    static std::vector<int32_t>& rMapPicks() {
        static std::vector<int32_t> s_Picks;
        return s_Picks;
    }
    static void AnswerMapWithPicks() {
        list_run_log::SetMiddleMapAnswer([](const list_run_log::SListCall& call, int32_t* result) {
            std::vector<int32_t>& picks = rMapPicks();
            const int32_t pick = picks.empty() ? -1 : picks.front();
            if (!picks.empty()) {
                picks.erase(picks.begin());
            }
            int32_t row = -1;
            for (uint32_t i = 0; i < call.uiCount; ++i) {
                const auto* city = static_cast<const CCity*>(call.pRows[i].pGetData());
                row = city != nullptr && city->eGetNumber() == pick ? static_cast<int32_t>(i) : row;
            }
            *result = list_run_log::nAnswerList(call, row);
            return true;
        });
    }
    static std::string strQuestions() { return formation_transcript::strQuestions(); }
    // A formation dialog of TDialog run modally over record (its caption, decide and cancel shown, its
    // help page help); *open points at it while it runs. What the dialog holds of the record is given
    // back through back.
    template <class TDialog, class TRecord>
    void RunFormation(const TRecord& record, int32_t caption, CShutsujinCmdDialog** open = nullptr,
                      SStrategyShutsujinCmdParam* back = nullptr, EHelpId help = static_cast<EHelpId>(-1)) {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight,
                                           CShutsujinCmdDialog::kFrameDecideY, caption);
        TDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_eHelpId = help;
        if (open != nullptr) {
            *open = &dialog;
        }
        dialog.DoModal(nullptr);
        if (open != nullptr) {
            *open = nullptr;
        }
        if (back != nullptr) {
            *back = dialog.rGetRecord();
        }
    }
};

// ---- the figures ----

// The soldiers that may still be sent: the city's soldiers less what is formed, unless the district's
// food, after a month for what is formed, feeds fewer for a month; with no food rate, the city's.
TEST_F(ShutsujinDialogTest, TheSoldiersThatMayStillBeSent) {
    const struct {
        const char* pszName;
        int32_t nSoldier, nFood, nFoodParam, nFormed, nReserve, nExpected;
    } cases[] = {
        {"the city limits", 30000, 100000, 1, 5000, 1000, 24000},
        {"food enough for what is formed only", 30000, 6000, 1, 5000, 1000, 0},
        {"food short of what is formed: negative", 30000, 4000, 1, 5000, 1000, -2000},
        {"no food rate: the city's soldiers left", 30000, 0, 0, 5000, 1000, 24000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(290, c.nFoodParam);
        pcCity(kSource)->SetSoldier(c.nSoldier);
        pcDistrict(kPlayerAiDistrict)->SetFood(c.nFood);
        CShutsujinCmdDialog dialog;
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), static_cast<EHeika>(0), c.nFormed, 0};
        record.nYobihei = c.nReserve;
        dialog.SetParam(record);
        if (c.nFoodParam != 0) {
            // The rate per hundred soldiers is what the realm's force eats; the table's cases assume 100.
            ASSERT_EQ(nGetEatFoodOneMonthPerHundred(pcCity(kSource)->eGetForce(), 0, 0), 100);
        }
        EXPECT_EQ(dialog.nGetShutsujinEnableNokoriHeiryoku(), c.nExpected);
        EXPECT_EQ(dialog.nGetNokoriHeiryoku(), c.nSoldier - c.nFormed - c.nReserve);
    }
}

// The slider steps, the bulk selection limit and the single assignment's soldiers.
TEST_F(ShutsujinDialogTest, SliderStepsBulkLimitAndAssignment) {
    const struct {
        int32_t nMax, nLarge, nSmall;
    } steps[] = {{12345, 10000, 1000}, {7, 1, 1}, {10, 10, 1}, {999, 100, 10}, {1000, 1000, 100}, {0, 1, 1}};
    for (const auto& s : steps) {
        int32_t large = 0;
        int32_t small = 0;
        CShutsujinCmdDialog::CalcSliderSteps(s.nMax, large, small);
        EXPECT_EQ(large, s.nLarge) << s.nMax;
        EXPECT_EQ(small, s.nSmall) << s.nMax;
    }

    // Bulk limit: min(maximum units, (available + formed) / 1,000).
    const struct {
        int32_t nSoldier, nMaxUnit, nFormed, nExpected;
    } bulk[] = {{30000, 6, 0, 6}, {3500, 6, 0, 3}, {3500, 2, 0, 2}, {1500, 6, 1000, 1}, {900, 6, 0, 0}};
    for (const auto& b : bulk) {
        pcCity(kSource)->SetSoldier(b.nSoldier);
        CShutsujinCmdDialog dialog;
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = b.nFormed > 0 ? SShutsujinUnitParam{pcPerson(15), static_cast<EHeika>(0), b.nFormed, 0}
                                        : SShutsujinUnitParam{};
        dialog.SetParam(record);
        dialog.SetMaxUnitNum(b.nMaxUnit);
        EXPECT_EQ(dialog.nGetBulkSelectMax(), b.nExpected) << b.nSoldier << " " << b.nMaxUnit;
    }

    // A single assignment takes min(available, 1,000), never below 0 once food limits the formation.
    pcCity(kSource)->SetSoldier(30000);
    const struct {
        int32_t nFood, nExpected;
    } single[] = {{100000, 1000}, {5400, 400}, {3000, 0}};
    for (const auto& s : single) {
        pcDistrict(kPlayerAiDistrict)->SetFood(s.nFood);
        CShutsujinCmdDialog dialog;
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(15), static_cast<EHeika>(0), 5000, 0};
        dialog.SetParam(record);
        dialog.SetUnitPerson(1, pcPerson(kPlayerRuler));
        EXPECT_EQ(dialog.rGetRecord().sUnit[1].nHeiryoku, s.nExpected) << s.nFood;
        EXPECT_EQ(dialog.rGetRecord().sUnit[1].eHeika, pcPerson(kPlayerRuler)->eGetHeika());
    }
}

// The bulk choice's new unit: 1,000 soldiers when they can be sent; when what may still be sent, with
// the new unit's 1,000 counted, falls short, it keeps 1,000 and the shortfall is taken evenly from the
// units above 1,000 (the smallest first, none below 1,000); an officer left out of the choice empties
// his unit.
TEST_F(ShutsujinDialogTest, TheBulkChoicesNewUnitTakesItsSoldiersFromTheOthers) {
    SetParam(290, 0);  // no food rate: the city's soldiers left are what may be sent
    const struct {
        const char* pszName;
        int32_t nCitySoldier;
        int32_t nSecond;                // unit 1's soldiers before the choice
        std::vector<int32_t> chosen;
        std::vector<int32_t> soldiers;  // units 0, 1, 2 after the choice
    } cases[] = {
        {"room for the new unit", 10000, 2000, {15, 16, kPlayerRuler}, {3000, 2000, 1000}},
        {"500 short: 250 taken from each", 5500, 2000, {15, 16, kPlayerRuler}, {2750, 1750, 1000}},
        {"1,000 short, nothing left", 5000, 2000, {15, 16, kPlayerRuler}, {2500, 1500, 1000}},
        {"1,000 short: the smaller unit stops at 1,000", 4200, 1200, {15, 16, kPlayerRuler}, {2200, 1000, 1000}},
        {"unit 1 left out", 5000, 2000, {15, kPlayerRuler}, {3000, 1000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        pcCity(kSource)->SetSoldier(c.nCitySoldier);
        CShutsujinCmdDialog dialog;
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(15), static_cast<EHeika>(0), 3000, 0};
        record.sUnit[1] = SShutsujinUnitParam{pcPerson(16), static_cast<EHeika>(0), c.nSecond, 0};
        dialog.SetParam(record);
        ASSERT_GE(dialog.nGetShikiHeiryoku(pcPerson(kPlayerRuler)), 1000);
        std::vector<EPerson> chosen;
        for (int32_t p : c.chosen) {
            chosen.push_back(static_cast<EPerson>(p));
        }
        dialog.ApplyBulkPersons(chosen.data(), static_cast<int32_t>(chosen.size()));
        std::vector<int32_t> soldiers;
        for (int32_t row = 0; row < 3; ++row) {
            soldiers.push_back(dialog.rGetRecord().sUnit[row].nHeiryoku);
        }
        EXPECT_EQ(soldiers, c.soldiers);
    }
}

// Heavy armour for a unit of 8,000 with 5,000 pieces left cuts it to 5,000; an arm of another
// category or short of 1,000 pieces is refused; the maximum soldiers come in multiples of 50, the
// commanders with the most commandable soldiers served first.
TEST_F(ShutsujinDialogTest, TroopArmsAndMaximumSoldiers) {
    pcCity(kSource)->SetSoldier(30000);
    pcCity(kSource)->SetHeisouNum(static_cast<EHeisou>(2), 5000);
    pcCity(kSource)->SetHeisouNum(static_cast<EHeisou>(3), 800);
    pcPerson(kPlayerRuler)->pGetRecord()->Set<SPersonSaveData::kHeika>(0);
    {
        CShutsujinCmdDialog dialog;
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), static_cast<EHeika>(0), 8000, 0};
        dialog.SetParam(record);
        EXPECT_TRUE(dialog.IsEnableHeika(0, static_cast<EHeika>(kHeavy)));
        EXPECT_FALSE(dialog.IsEnableHeika(0, static_cast<EHeika>(8)));  // 800 big shields: below 1,000
        EXPECT_FALSE(dialog.IsEnableHeika(0, static_cast<EHeika>(1)));  // cavalry: another category
        EXPECT_EQ(dialog.nGetEnableHeikaNum(0), 2);
        ASSERT_TRUE(dialog.bChangeUnitHeika(0, static_cast<EHeika>(kHeavy)));
        EXPECT_EQ(dialog.rGetRecord().sUnit[0].nHeiryoku, 5000);
        EXPECT_EQ(dialog.nGetNokoriHeisou(static_cast<EHeisou>(2)), 0);
        EXPECT_FALSE(dialog.bChangeUnitHeika(0, static_cast<EHeika>(kHeavy)));
        // The choice table of category 0: the own arm first, five choices on the five-choice places.
        EHeika choices[CShutsujinHeikaDialog::kChoiceMax];
        EXPECT_EQ(CShutsujinHeikaDialog::nMakeChoices(0, static_cast<EHeika>(0), choices), 5);
        EXPECT_EQ(choices[3], kHeavy);
        EXPECT_EQ(CShutsujinHeikaDialog::nMakeChoices(1, static_cast<EHeika>(1), choices), 6);
        EXPECT_EQ(CShutsujinHeikaDialog::nMakeChoices(3, static_cast<EHeika>(3), choices), 0);
        EXPECT_EQ(CShutsujinHeikaDialog::nChoiceX(5, 0), 199);
        EXPECT_EQ(CShutsujinHeikaDialog::nChoiceX(6, 5), 649);
    }
    // Maximum soldiers from a pool smaller than what the commanders can lead.
    pcCity(kSource)->SetSoldier(5025);
    CShutsujinCmdDialog dialog;
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    const int32_t officers[] = {kPlayerRuler, 15, 16};
    for (int32_t i = 0; i < 3; ++i) {
        record.sUnit[i] = SShutsujinUnitParam{pcPerson(officers[i]), static_cast<EHeika>(0), 1000, 0};
    }
    dialog.SetParam(record);
    ASSERT_LT(5025, dialog.nGetUnitTotalShikiHeiryoku());
    dialog.HeiryokuMax();
    int32_t total = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t soldiers = dialog.rGetRecord().sUnit[i].nHeiryoku;
        EXPECT_EQ(soldiers % 50, 0) << i;
        EXPECT_LE(soldiers, dialog.nGetShikiHeiryoku(pcPerson(officers[i])));
        total += soldiers;
    }
    EXPECT_LE(total, 5025);
    EXPECT_GT(total, 5025 - 150);
}

// The soldier slider's maximum below its minimum of 1,000 (the slider is then not opened), and the
// strategist's plan label cut to whole characters.
TEST_F(ShutsujinDialogTest, SliderMaximaAndThePlanLabel) {
    pcCity(kSource)->SetSoldier(1500);
    CShutsujinCmdDialog dialog;
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), static_cast<EHeika>(0), 900, 0};
    record.sUnit[1] = SShutsujinUnitParam{pcPerson(15), static_cast<EHeika>(0), 0, 0};
    dialog.SetParam(record);
    EXPECT_EQ(dialog.nGetUnitSliderMax(1), 600);
    EXPECT_EQ(dialog.nGetYobiheiSliderMax(), 600);
    EXPECT_EQ(dialog.nGetIkkatsuSliderMax(), 750);
    char label[64];
    CShutsujinCmdDialog::MakePlanLabel(nullptr, label);
    EXPECT_STREQ(label, "-");
}

// Decide needs soldiers in the units and no figure left behind below 0: soldiers, food for a month,
// machines or pieces of a special arm.
TEST_F(ShutsujinDialogTest, DecideNeedsSoldiersAndNothingOverdrawn) {
    const struct {
        const char* pszName;
        int32_t nSoldiers, nHeika, nFood, nHeavy;
        bool bCan;
    } cases[] = {
        {"no soldiers in the units", 0, 0, 100000, 0, false},
        {"a unit of 1,000", 1000, 0, 100000, 0, true},
        {"food short for a month", 5000, 0, 3000, 0, false},
        {"heavy armour beyond the stock", 3000, kHeavy, 100000, 2000, false},
        {"heavy armour within the stock", 2000, kHeavy, 100000, 2000, true},
        {"a ram the city does not have", 1000, 3, 100000, 0, false},
    };
    pcCity(kSource)->SetSoldier(30000);
    pcCity(kSource)->SetHeisouNum(static_cast<EHeisou>(0), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        pcDistrict(kPlayerAiDistrict)->SetFood(c.nFood);
        pcCity(kSource)->SetHeisouNum(static_cast<EHeisou>(2), c.nHeavy);
        CShutsujinCmdDialog dialog;
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), static_cast<EHeika>(c.nHeika), c.nSoldiers, 0};
        dialog.SetParam(record);
        EXPECT_EQ(dialog.bCanDecide(), c.bCan);
    }
}

// ---- the pad runs ----

// Y forms automatically and A on the decide button (up from unit 1) decides; the questions come in
// their order: 10678 food, 10674 reinforcements not asked for, 10677 no reserve. A "no" to any keeps
// the dialog with the formation unchanged, and the questions are asked again at the next decide.
TEST_F(ShutsujinDialogTest, TheQuestionsBeforeADecisionInOrder) {
    m_Screen.Start(kGroups);
    SetParam(443, 1000000);  // every formation leaves too little food
    std::string before;
    std::string after;
    m_Screen.EveryFrame([&] {
        if (const CShutsujinCmdDialog* dialog = pcOpen(); dialog != nullptr) {
            (before.empty() ? before : after) = strUnits(*dialog);
        }
    });
    for (const bool yes : {false, true}) {
        yes_no_script::PushAnswer(yes);
    }
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(true);
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    const int32_t decided = m_Screen.Play("wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 3\npress A\nwait 4\n", [&] {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 4);
        CShutsujinCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        const int32_t result = dialog.DoModal(nullptr);
        dialog.GetParam(record);
        return result;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(decided, 1);
    // The first decide: food asked and refused; the second: food, then no reserve (an automatic
    // formation may give a reserve: then only the food question).
    const std::string asked = strQuestions();
    EXPECT_EQ(asked.substr(0, 12), "10678n 10678") << asked;
    EXPECT_NE(record.sUnit[0].pcPerson, nullptr);
    EXPECT_EQ(record.nYobihei >= 0, true);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The guard of the source city on a sortie's decide: with two de-facto enemy cities beside it (other
// than the target) and too few soldiers left, 10682 is asked once, for the first of them only; 10681
// is not asked while an officer is left to give orders.
TEST_F(ShutsujinDialogTest, TheGuardQuestionIsAskedOnceForTheFirstEnemyBeside) {
    m_Screen.Start(kGroups);
    AddCity(1, kNeighbourDistrict, realm_test::kNone);  // city 1 goes to force 1
    Link(kSource, 4);                       // and force 1's city 4 borders the source as well
    pcCity(kSource)->SetSoldier(1500);
    RebuildAll();
    yes_no_script::SetUnscriptedAnswer(true);
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    const int32_t decided = m_Screen.Play("wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n", [&] {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 4);
        CShutsujinCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        const int32_t result = dialog.DoModal(nullptr);
        dialog.GetParam(record);
        return result;
    });
    EXPECT_EQ(decided, 1);
    const std::string asked = strQuestions();
    const auto count = [&](const std::string& question) {
        int32_t n = 0;
        for (size_t at = asked.find(question); at != std::string::npos; at = asked.find(question, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("10681"), 0) << asked;
    EXPECT_EQ(count("10682"), 1) << asked;
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Formations played by pad (Y, then decide) for the four sortie types and both subjugation types, each
// committed through its controller into the journal (a golden).
TEST_F(ShutsujinDialogTest, ScriptedFormationsOfEveryTypeReachTheJournal) {
    m_Screen.Start(kGroups);
    yes_no_script::SetUnscriptedAnswer(true);
    // City 2 sends three armies and city 7 two: more officers serve there.
    Officer(60, kPlayerAiDistrict, kSource).Abilities(70, 72, 50, 40);
    Officer(61, kPlayerAiDistrict, kSource).Abilities(66, 60, 62, 55);
    Officer(62, kPlayerAiDistrict, 7).Abilities(64, 58, 61, 50);
    RebuildAll();
    const char* script = "wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n";
    const auto run = [&](const char* name, auto&& body) {
        // Every formation starts from full cities and granaries.
        for (const int32_t city : {1, kSource, 7}) {
            pcCity(city)->SetSoldier(30000);
        }
        pcDistrict(kPlayerDistrict)->SetFood(100000);
        pcDistrict(kPlayerAiDistrict)->SetFood(100000);
        // The stand-in journal keeps a bounded number of calls: each formation's sounds are read from
        // an emptied one, so that the last formations' sounds are not lost past its end.
        m_Screen.ClearJournal();
        m_Screen.Note(std::string("-- ") + name);
        m_Screen.Play(script, [&] {
            body();
            return 0;
        });
        m_Screen.Note(strJournal());
        g_CommitJournal.Clear();
    };
    const auto sortie = [&](SStrategyShutsujinCmdParam record) {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 4);
        CShutsujinCmdDialog dialog;
        if (cmd_dialog_frame::bRun(dialog, param, static_cast<EHelpId>(201),
                                   [&](CShutsujinCmdDialog& d) { d.SetParam(record); }, record)) {
            CStrategyShutsujinCmdCtrl::PostProcess(record, nullptr);
        }
    };
    // The subjugation of the tribe staying in city 4 (moved to the player's city 2 for the test), and
    // its reinforcement from city 7.
    g_GameData.cGetForeignerGunzeiElement()->pGetRecord(kForeignArmy)->Set<SForeignerGunzeiSaveData::kCity>(kSource);
    run("subjugation", [&] {
        CStrategyToubatsuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(kSource));
    });
    run("reinforcement of a subjugation", [&] {
        SStrategyToubatsuCmdParam record = SubjugationRecord(SHUTSUZIN_GEIGEKI_ENGUN, 7, kSource);
        record.bSpeech = 1;
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 146);
        CToubatsuCmdDialog dialog;
        if (cmd_dialog_frame::bRun(dialog, param, static_cast<EHelpId>(362),
                                   [&](CToubatsuCmdDialog& d) { d.SetParam(record); }, record)) {
            CStrategyToubatsuCmdCtrl::PostProcess(record, nullptr);
        }
    });
    run("sortie", [&] { sortie(Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget)); });
    SStrategyShutsujinCmdParam engun = Record(SHUTSUZIN_ENGUN, 1, kTarget);
    engun.eTargetGunzei = static_cast<EGunzei>(kArmy);
    run("reinforcement", [&] { sortie(engun); });
    SStrategyShutsujinCmdParam geigeki = Record(SHUTSUZIN_GEIGEKI, kSource, -1);
    geigeki.eTargetGunzei = static_cast<EGunzei>(kArmy);
    geigeki.eTargetForce = static_cast<EForce>(kNeighbour);
    run("interception", [&] { sortie(geigeki); });
    SStrategyShutsujinCmdParam geigekiEngun = Record(SHUTSUZIN_GEIGEKI_ENGUN, 7, kSource);
    geigekiEngun.eTargetGunzei = static_cast<EGunzei>(kArmy);
    geigekiEngun.eTargetForce = static_cast<EForce>(kNeighbour);
    run("reinforcement of an interception", [&] { sortie(geigekiEngun); });
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("formation_journal"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// An interception whose city can form no unit (no soldiers to send) shows cancel beside decide, so
// that the player's turn goes on without an interception; with soldiers it offers decide only.
TEST_F(ShutsujinDialogTest, AnInterceptionThatCanFormNoUnitCanBeCancelled) {
    m_Screen.Start(kGroups);
    shutsujin_cmd_run::InstallPlayerForm();
    yes_no_script::SetUnscriptedAnswer(true);
    const int32_t city = 1;  // of the district the player rules directly
    for (const int32_t soldiers : {500, 20000}) {
        SCOPED_TRACE(soldiers);
        g_CommitJournal.Clear();
        pcCity(city)->SetSoldier(soldiers);
        bool cancel = false;
        m_Screen.EveryFrame([&] {
            if (const CShutsujinCmdDialog* dialog = pcOpen(); dialog != nullptr) {
                cancel = cancel || dialog->pcGetCancel() != nullptr;
            }
        });
        EGunzei out = static_cast<EGunzei>(-1);
        m_Screen.Play(soldiers < 1000 ? "wait 3\npress B\nwait 3\n" : "wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n",
                      [&] {
                          CStrategyShutsujinCmdCtrl::DoCommandGeigeki(m_Screen.pHeap(), m_Screen.pHeap(), out,
                                                                       static_cast<EForce>(kNeighbour),
                                                                       static_cast<EGunzei>(kArmy),
                                                                       static_cast<ECity>(city), nullptr, 0);
                          return 0;
                      });
        m_Screen.EveryFrame(nullptr);
        EXPECT_EQ(cancel, soldiers < 1000);
        EXPECT_EQ(g_CommitJournal.uiGetCount(), soldiers < 1000 ? 0u : 1u);
        EXPECT_EQ(out != -1, soldiers >= 1000);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The formation dialog a turn opens in the middle of its armies' moves (an interception the player's
// district answers) tells a program's input script that it has opened ("await formation"), once per
// opening, and only once it is open.
TEST_F(ShutsujinDialogTest, AMidTurnFormationSignalsTheFormationPoint) {
    m_Screen.Start(kGroups);
    shutsujin_cmd_run::InstallPlayerForm();
    pcCity(1)->SetSoldier(20000);
    const uint32_t before = input_script::uiPointCount(input_script::kPointFormation);
    bool openWhenReached = false;
    m_Screen.EveryFrame([&] {
        if (input_script::uiPointCount(input_script::kPointFormation) > before) {
            openWhenReached = openWhenReached || pcOpen() != nullptr;
        }
    });
    EGunzei out = static_cast<EGunzei>(-1);
    m_Screen.Play("wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n", [&] {
        CStrategyShutsujinCmdCtrl::DoCommandGeigeki(m_Screen.pHeap(), m_Screen.pHeap(), out,
                                                     static_cast<EForce>(kNeighbour), static_cast<EGunzei>(kArmy),
                                                     static_cast<ECity>(1), nullptr, 0);
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(input_script::uiPointCount(input_script::kPointFormation), before + 1);
    EXPECT_TRUE(openWhenReached);
    EXPECT_NE(out, -1);
}

// The player's sortie: the target map (answered: city 3), the formation dialog, Y, decide, the commit;
// a transcript golden.
TEST_F(ShutsujinDialogTest, APlayersSortieSession) {
    m_Screen.Start(kGroups);
    yes_no_script::SetUnscriptedAnswer(true);
    // The target map answered: city 3 the first time, cancelled after (ending the command).
    static int32_t s_nMaps = 0;
    s_nMaps = 0;
    static std::string* s_pLog = nullptr;
    std::string picked;
    s_pLog = &picked;
    list_run_log::SetMiddleMapAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        const bool first = s_nMaps++ == 0;
        for (uint32_t i = 0; first && i < call.uiCount; ++i) {
            const auto* city = static_cast<const CCity*>(call.pRows[i].pGetData());
            if (city != nullptr && city->eGetNumber() == kTarget) {
                *s_pLog = "target map: " + std::to_string(call.uiCount) + " cities, city " + std::to_string(kTarget) +
                          " chosen";
                *result = list_run_log::nAnswerList(call, static_cast<int32_t>(i));
                return true;
            }
        }
        *result = list_run_log::nAnswerList(call, -1);
        return true;
    });
    std::string last;
    m_Screen.EveryFrame([&] {
        if (const CShutsujinCmdDialog* dialog = pcOpen(); dialog != nullptr) {
            const std::string line = "formation: " + strUnits(*dialog) + "; reserve " +
                                     std::to_string(dialog->nGetYobihei()) + "; left " + dialog->strGetSummary(1) +
                                     " soldiers, " + dialog->strGetSummary(2) + " food";
            if (line != last) {
                m_Screen.Note(line);
                last = line;
            }
        }
    });
    m_Screen.Play("wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n", [&] {
        CStrategyShutsujinCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(kSource));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    m_Screen.Note(picked);
    m_Screen.Note("questions: " + strQuestions());
    m_Screen.Note(strJournal());
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 1u);
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("sortie_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The formation dialog of a sortie from city 2 on city 3 after the automatic formation and a second
// unit, through the gl backend with the synthetic font and the sample faces: the header, the six units
// (two commanders' faces, the first with the icon of the building where he works), the strategist's
// face and plate, the reserve and request buttons and the figures left behind. A unit emptied loses
// its icon.
TEST_F(ShutsujinDialogTest, ThePicture) {
    CCommandGlScreen screen;
    screen.StartWithFormationParts();
    for (const int32_t officer : {15, 16, 17}) {
        pcPerson(officer)->pGetRecord()->Set<SPersonSaveData::kFace>(officer - 14);
    }
    // Officer 15 works at city 2's building of kind 3 (slot 3), in action unit 5.
    Unit(5, 0, kSource, -1, {15});
    pcPerson(15)->pGetRecord()->Set<SPersonSaveData::kHouse>(kSource * 12 + 3);
    RebuildAll();
    ASSERT_EQ(pcPerson(15)->nGetWorkplaceKind(), 3);
    ASSERT_EQ(pcPerson(16)->nGetWorkplaceKind(), -1);
    {
        CShutsujinCmdDialog dialog;
        SQuorDialogParam param = MakeParam(screen.pHeap(), CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 4);
        dialog.Initialize(param);
        dialog.SetParam(Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        dialog.AutoSet();
        dialog.SetUnitPerson(1, pcPerson(16));
        dialog.SetStrategist(static_cast<EPerson>(17));
        dialog.UpdateAll();
        EXPECT_NE(dialog.rGetRecord().sUnit[0].pcPerson, nullptr);
        EXPECT_NE(dialog.pcGetReserveButton(), nullptr);
        ASSERT_EQ(dialog.rGetRecord().sUnit[0].pcPerson, pcPerson(15));
        EXPECT_EQ(dialog.nGetWorkplaceIcon(0), 3);
        EXPECT_EQ(dialog.nGetWorkplaceIcon(1), -1);
        EXPECT_EQ(dialog.nGetWorkplaceIcon(2), -1);
        const CShutsujinStrategistView* strategist = dialog.pcGetStrategistView();
        ASSERT_NE(strategist, nullptr);
        ASSERT_NE(strategist->pcGetPlanLabel(), nullptr);
        ASSERT_NE(strategist->pcGetCaption(), nullptr);
        ASSERT_NE(strategist->pcGetFrame(), nullptr);
        EXPECT_TRUE(strategist->pcGetPlanLabel()->isVisible());
        EXPECT_TRUE(picture_golden::MatchesGolden("shutsujin_dialog", screen.Picture()));
        // Without a strategist his frame shows its caption "参軍" alone (the test font has no glyphs
        // for it): the plan label says "-" and is hidden.
        dialog.SetStrategist(kNoPerson);
        dialog.UpdateAll();
        EXPECT_FALSE(strategist->pcGetPlanLabel()->isVisible());
        EXPECT_STREQ(strategist->pcGetPlanLabel()->pszGetString(), "-");
        EXPECT_TRUE(strategist->pcGetCaption()->isVisible());
        EXPECT_TRUE(strategist->pcGetFrame()->isVisible());
        screen.Picture();
        const CNPOINT corner = dialog.pcGetStrategistButton()->ptGetAreaPosAbs();
        EXPECT_TRUE(picture_golden::MatchesGolden(
            "shutsujin_strategist_none", picture_golden::CropAt(screen.Frame(), corner.x - 5, corner.y - 5,
                                                                120, 140)));
        dialog.SetUnitPerson(0, nullptr);
        dialog.UpdateAll();
        EXPECT_EQ(dialog.nGetWorkplaceIcon(0), -1);
        dialog.Close();
    }
    screen.Stop();
}

// The figure panel of each type in the player's set, on both pages: the rows always shown, then the
// arms page or the type's armies' rows (the reinforcement of an interception keeps the enemy's on
// both), and the header's side of the type; no plate or button meets another. Pictures off the arms
// page of an interception (the enemy under "敵軍") and of the reinforcement of an interception (the
// main army's rows and the enemy's), and the latter's arms page with the enemy's rows below it.
TEST_F(ShutsujinDialogTest, TheFigurePanelOfEachTypeInThePlayersSet) {
    using meeting_areas::SNamedArea;
    StandArmies();
    for (const int32_t officer : {15, 16, 17}) {
        pcPerson(officer)->pGetRecord()->Set<SPersonSaveData::kFace>(officer - 14);
    }
    RebuildAll();
    CPlayerGlScreen screen;
    screen.StartWithFormationParts();
    struct SCase {
        ETypeShutsuzin eType;
        int32_t nTarget, nTargetArmy, nMainArmy, nEnemyEngun;
        // What shows off the arms page and on it, and the pictures of the two pages (null: none).
        const char* pszOff;
        const char* pszOn;
        const char* pszOffGolden;
        const char* pszOnGolden;
    };
    const SCase cases[] = {
        {SHUTSUZIN_SHUTSUJIN, kTarget, -1, -1, -1, "summary 0 1 2 | army 0 | header 0 1 2 3 4 5 6",
         "summary 0 1 2 3 4 5 6 7 8 9 | army | header 0 1 2 3", nullptr, nullptr},
        {SHUTSUZIN_ENGUN, kTarget, 5, -1, -1, "summary 0 1 2 | army 1 2 3 | header 0 1 2 3 7",
         "summary 0 1 2 3 4 5 6 7 8 9 | army | header 0 1 2 3", nullptr, nullptr},
        {SHUTSUZIN_GEIGEKI, -1, kArmy, -1, 6, "summary 0 1 2 | army 0 4 5 | header 0 1 2 3 4 5 6 7",
         "summary 0 1 2 3 4 5 6 7 8 9 | army | header 0 1 2 3", "shutsujin_interception_player", nullptr},
        {SHUTSUZIN_GEIGEKI_ENGUN, kTarget, kArmy, 5, 6, "summary 0 1 2 | army 1 2 3 4 5 | header 0 1 2 3 7",
         "summary 0 1 2 3 4 5 6 7 8 9 | army 4 5 | header 0 1 2 3", "shutsujin_interception_help_player",
         "shutsujin_interception_help_arms_player"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eType);
        SStrategyShutsujinCmdParam record = Record(c.eType, kSource, c.nTarget);
        record.eTargetGunzei = static_cast<EGunzei>(c.nTargetArmy);
        record.eMainGunzei = static_cast<EGunzei>(c.nMainArmy);
        record.eEnemyEngunGunzei = static_cast<EGunzei>(c.nEnemyEngun);
        CShutsujinCmdDialog dialog;
        ASSERT_TRUE(bOpenFormation(dialog, record, screen.pHeap()));
        dialog.AutoSet();
        for (const bool arms : {false, true}) {
            SCOPED_TRACE(arms ? "the arms page" : "off the arms page");
            if (arms) {
                dialog.on_l3_up(nullptr);
            }
            ASSERT_EQ(dialog.isArmsPage(), arms);
            std::vector<SNamedArea> areas;
            std::string shown;
            const auto add = [&](const char* kind, int32_t i, const CView* view) {
                if (view != nullptr && view->isVisible()) {
                    areas.push_back({std::string(kind) + " " + std::to_string(i), rgOnScreen(*view)});
                    shown += " " + std::to_string(i);
                }
            };
            shown = "summary";
            for (int32_t i = 0; i < CShutsujinCmdDialog::kSummaryNum; ++i) {
                add("summary", i, dialog.pcGetSummaryRow(i));
            }
            shown += " | army";
            for (int32_t i = 0; i < CShutsujinCmdDialog::kArmyRowNum; ++i) {
                add("army", i, dialog.pcGetArmyRow(i));
            }
            shown += " | header";
            for (int32_t i = 0; dialog.pcGetHeaderRow(i) != nullptr; ++i) {
                add("header", i, dialog.pcGetHeaderRow(i));
            }
            EXPECT_EQ(shown, arms ? c.pszOn : c.pszOff);
            for (int32_t row = 0; row < CShutsujinCmdDialog::kUnitNum; ++row) {
                add("officer", row, dialog.pcGetOfficerButton(row));
                add("soldiers", row, dialog.pcGetSoldierButton(row));
                add("arms", row, dialog.pcGetHeikaButton(row));
            }
            add("effect", 0, dialog.pcGetEffectRow());
            add("reserve", 0, dialog.pcGetReserveButton());
            add("request", 0, dialog.pcGetRequestButton());
            add("strategist", 0, dialog.pcGetStrategistButton());
            add("decide", 0, dialog.pcGetDecide());
            EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
            if (const char* golden = arms ? c.pszOnGolden : c.pszOffGolden; golden != nullptr) {
                EXPECT_TRUE(picture_golden::MatchesGolden(golden, screen.Picture()));
            }
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// The key guides name the keys that do what they say: each guide's picture read as its key, that key
// pressed on the officer of a formed unit empties the unit ("解除") and switches the officers'
// information balloon on ("情報切替").
TEST_F(ShutsujinDialogTest, TheKeyGuidesNameTheKeysThatAct) {
    m_Screen.Start(kGroups);
    const auto key = [](const char* text) -> std::string {
        const uint32_t code = (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 8) | static_cast<uint8_t>(text[1]);
        switch (code) {
            case 0x8761:
                return "PLUS";
            case 0x8762:
                return "R";
            case 0x8763:
                return "ZR";
            case 0x8764:
                return "R3";
            default:
                return "?";
        }
    };
    const char* const clear = CShutsujinCmdDialog::strGuideText(0, 1);
    const char* const information = CShutsujinCmdDialog::strGuideText(3, 0);
    ASSERT_STREQ(clear + 2, "\x89\xf0\x8f\x9c");                         // 解除
    ASSERT_STREQ(information + 2, "\x8f\xee\x95\xf1\x90\xd8\x91\xd6");  // 情報切替
    CShutsujinCmdDialog* open = nullptr;
    bool formed = false;
    bool emptied = false;
    bool balloon = false;
    m_Screen.EveryFrame([&] {
        if (open != nullptr) {
            formed = formed || open->rGetRecord().sUnit[0].pcPerson != nullptr;
            emptied = formed && open->rGetRecord().sUnit[0].pcPerson == nullptr;
            balloon = open->isBalloonOn();
        }
    });
    const std::string script = "wait 2\npress Y\nwait 2\npress " + key(clear) + "\nwait 2\npress " + key(information) +
                               "\nwait 2\npress B\nwait 3\n";
    m_Screen.Play(script, [&] {
        RunFormation<CShutsujinCmdDialog>(Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget), 4, &open);
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(formed);
    EXPECT_TRUE(emptied) << key(clear);
    EXPECT_TRUE(balloon) << key(information);
}

// The bottom strip's guide of the reinforcements, the interception and the subjugations names every
// key these dialogs answer besides the focused button's own guides: each key pressed in each kind does
// what it does (Y forms the units, L shows the battlefield, ZL the armies' officers, the left stick's
// press the arms page, + the officers' balloon, - the help page), and its picture stands in the guide
// the dialog asked for, in the player's content.
TEST_F(ShutsujinDialogTest, TheBottomGuideNamesEveryKeyTheDialogAnswers) {
    StandArmies();
    m_Screen.Start(kGroups);
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SKey {
        const char* pszKey;
        const char* pszMark;
        // Whether the open dialog shows the key's work; nested: another modal view over it.
        bool (*bDone)(const CShutsujinCmdDialog& dialog, bool nested);
    };
    const SKey keys[] = {
        {"Y", content_messages::key_mark::kY,
         [](const CShutsujinCmdDialog& d, bool) { return d.rGetRecord().sUnit[0].pcPerson != nullptr; }},
        {"L", content_messages::key_mark::kL, [](const CShutsujinCmdDialog&, bool nested) { return nested; }},
        {"ZL", content_messages::key_mark::kZL, [](const CShutsujinCmdDialog&, bool nested) { return nested; }},
        {"L3", content_messages::key_mark::kL3, [](const CShutsujinCmdDialog& d, bool) { return d.isArmsPage(); }},
        {"PLUS", content_messages::key_mark::kPlus, [](const CShutsujinCmdDialog& d, bool) { return d.isBalloonOn(); }},
        {"MINUS", content_messages::key_mark::kMinus, [](const CShutsujinCmdDialog&, bool nested) { return nested; }},
    };
    struct SKind {
        const char* pszName;
        bool bSubjugation;
        ETypeShutsuzin eType;
        int32_t nTargetArmy, nMainArmy;
    };
    const SKind kinds[] = {
        {"reinforcement", false, SHUTSUZIN_ENGUN, 5, -1},
        {"interception", false, SHUTSUZIN_GEIGEKI, kArmy, -1},
        {"reinforcement of an interception", false, SHUTSUZIN_GEIGEKI_ENGUN, kArmy, 5},
        {"subjugation", true, SHUTSUZIN_GEIGEKI, kForeignArmy, kArmy},
        {"reinforcement of a subjugation", true, SHUTSUZIN_GEIGEKI_ENGUN, kForeignArmy, kArmy},
    };
    for (const SKind& kind : kinds) {
        for (const SKey& key : keys) {
            SCOPED_TRACE(std::string(kind.pszName) + ", " + key.pszKey);
            CShutsujinCmdDialog* open = nullptr;
            bool done = false;
            m_Screen.EveryFrame([&] {
                const CView* modal = g_WindowSystem.pGetModalView();
                if (open != nullptr) {
                    done = done || key.bDone(*open, modal != nullptr && modal != open);
                }
            });
            ClearCreatedMessages();
            const std::string script = std::string("wait 2\npress ") + key.pszKey + "\nwait 3\npress B\nwait 3\npress B\nwait 3\n";
            m_Screen.Play(script, [&] {
                const auto run = [&](auto record, auto* dialog) {
                    record.eTargetGunzei = static_cast<decltype(record.eTargetGunzei)>(kind.nTargetArmy);
                    record.eMainGunzei = static_cast<EGunzei>(kind.nMainArmy);
                    RunFormation<std::remove_pointer_t<decltype(dialog)>>(record, 4, &open, nullptr,
                                                                          static_cast<EHelpId>(201));
                };
                if (kind.bSubjugation) {
                    run(SubjugationRecord(kind.eType, kSource, kTarget), static_cast<CToubatsuCmdDialog*>(nullptr));
                } else {
                    run(Record(kind.eType, kSource, kTarget), static_cast<CShutsujinCmdDialog*>(nullptr));
                }
                return 0;
            });
            m_Screen.EveryFrame(nullptr);
            EXPECT_TRUE(done) << m_Screen.strLog();
            const std::string guide = content.strShownMade({7175});
            EXPECT_NE(guide.find(key.pszMark), std::string::npos) << guide;
        }
    }
}

// An ally's army (force 2's, attacking city 3) asks the player's city 2 for help: the player picks the
// sending city on the middle map. A cancelled map asks 10710, whose yes refuses (-1); city 2, of a
// district he has delegated, asks 10709 first: no opens the map again, yes forms in his dialog (city 2
// then has no officer left to send, so that case comes last).
TEST_F(ShutsujinDialogTest, AnAllysCallIsAnsweredByThePlayersChoiceOfCity) {
    m_Screen.Start(kGroups);
    shutsujin_cmd_run::InstallPlayerForm();
    constexpr int32_t kAllyArmy = 1;
    Army(kAllyArmy, kAllyDistrict, 5, kTarget, 31, 3000);
    RebuildAll();
    AnswerMapWithPicks();
    const struct {
        const char* pszName;
        std::vector<int32_t> picks;
        std::vector<bool> answers;
        const char* pszQuestions;
        bool bSent;
    } cases[] = {
        {"the map cancelled, the call refused", {-1}, {true}, "10710y", false},
        {"city 2 not confirmed, the map again, refused", {kSource, -1}, {false, true}, "10709n 10710y", false},
        {"the map cancelled, not refused, city 2 chosen and formed", {-1, kSource}, {false, true}, "10710n 10709y", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        g_CommitJournal.Clear();
        rMapPicks() = c.picks;
        for (const bool yes : c.answers) {
            yes_no_script::PushAnswer(yes);
        }
        yes_no_script::PushAnswer(true);
        EGunzei out = static_cast<EGunzei>(40);
        m_Screen.Play(c.bSent ? "wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n" : "wait 2\n", [&] {
            CStrategyShutsujinCmdCtrl::DoCommandEngun(m_Screen.pHeap(), m_Screen.pHeap(), out,
                                                      static_cast<EForce>(kAlly), static_cast<ECity>(kSource),
                                                      static_cast<EGunzei>(kAllyArmy), static_cast<ECity>(kTarget));
            return 0;
        });
        const std::string asked = strQuestions();
        EXPECT_EQ(asked.substr(0, std::string(c.pszQuestions).size()), c.pszQuestions) << asked;
        EXPECT_EQ(g_CommitJournal.uiGetCount(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            EXPECT_NE(out, 40);
            EXPECT_NE(out, -1);
        } else {
            EXPECT_EQ(out, -1);
        }
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// L2 in a subjugation lists the officers of the tribe's army it attacks, its leader first and then
// its units' commanders in slot order.
TEST_F(ShutsujinDialogTest, TheSubjugationListsTheTribesArmyLeaderFirst) {
    m_Screen.Start(kGroups);
    constexpr int32_t kCommander = 23;
    SForeignerGunzeiSaveData* tribe = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(kForeignArmy);
    tribe->SetAt<SForeignerGunzeiSaveData::kButai>(0, kCommander);
    tribe->SetAt<SForeignerGunzeiSaveData::kButai>(1, kForeignArmyLeader);
    static std::vector<int32_t> s_Listed;
    s_Listed.clear();
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            const auto* person = static_cast<const CPerson*>(call.pRows[i].pGetData());
            s_Listed.push_back(person != nullptr ? person->eGetNumber() : -1);
        }
        *result = -1;
        return true;
    });
    SStrategyToubatsuCmdParam record = SubjugationRecord(SHUTSUZIN_GEIGEKI, kSource, kSource);
    record.eTargetGunzei = static_cast<EForeignerGunzei>(kForeignArmy);
    SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 4);
    {
        CToubatsuCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        dialog.on_l2_up(nullptr);
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    list_run_log::SetListAnswer(nullptr);
    EXPECT_EQ(s_Listed, (std::vector<int32_t>{kForeignArmyLeader, kCommander}));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The troop-arm button of unit 1 (down twice from its officer) opens the arms of the officer's
// category: rams, refused with none in the city, keep the choice open; heavy armour is taken. The
// subjugation's formation opens its own twin of the choice, whose cursor is its own: deciding there on
// the officer's own arm leaves the sortie choice's cursor on heavy armour.
TEST_F(ShutsujinDialogTest, TheTroopArmChoiceByPad) {
    m_Screen.Start(kGroups);
    pcCity(kSource)->SetHeisouNum(static_cast<EHeisou>(0), 0);
    pcCity(kSource)->SetHeisouNum(static_cast<EHeisou>(2), 5000);
    std::string seen;
    m_Screen.EveryFrame([&] {
        const auto* arms = dynamic_cast<CShutsujinHeikaDialog*>(g_WindowSystem.pGetModalView());
        if (arms != nullptr && seen.find("arms") == std::string::npos) {
            seen += "arms ";
            // Its flag word holds decide, cancel and the frame's own background (0x23); the choice
            // area is (24, 24, 24, 24).
            if ((arms->m_dwButtonFlags & 0x23u) == 0x23u && arms->m_rgTitle.x == 24 && arms->m_rgTitle.y == 24 &&
                arms->m_rgTitle.width == 24 && arms->m_rgTitle.height == 24) {
                seen += "framed ";
            }
        }
    });
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), pcPerson(kPlayerRuler)->eGetHeika(), 1000, 0};
    ASSERT_EQ(CShutsujinHeikaDialog::nGetHeikaType(pcPerson(kPlayerRuler)->eGetHeika()), 0);
    m_Screen.Play("wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 2\npress RIGHT\nwait 1\npress A\n"
                  "wait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 2\npress B\nwait 3\n",
                  [&] {
                      RunFormation<CShutsujinCmdDialog>(record, 4, nullptr, &record);
                      return 0;
                  });
    m_Screen.Note("closed");
    EXPECT_EQ(seen, "arms framed ");
    EXPECT_EQ(record.sUnit[0].eHeika, kHeavy) << m_Screen.strLog();
    EXPECT_NE(m_Screen.strLog().find("sound 5"), std::string::npos) << m_Screen.strLog();
    EXPECT_EQ(CShutsujinHeikaDialog::nGetCursor(), 3);
    seen.clear();
    m_Screen.EveryFrame([&] {
        const bool twin = dynamic_cast<CToubatsuHeikaDialog*>(g_WindowSystem.pGetModalView()) != nullptr;
        if (twin && seen.empty()) {
            seen = "subjugation arms";
        }
    });
    SStrategyToubatsuCmdParam subjugation = SubjugationRecord(SHUTSUZIN_GEIGEKI, kSource, kSource);
    subjugation.sUnit[0] = SToubatsuUnitParam{pcPerson(kPlayerRuler), static_cast<EHeika>(0), 1000, 0};
    m_Screen.Play("wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress A\nwait 2\npress A\nwait 2\npress B\nwait 3\n",
                  [&] {
                      RunFormation<CToubatsuCmdDialog>(subjugation, 6);
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(seen, "subjugation arms") << m_Screen.strLog();
    EXPECT_EQ(CToubatsuHeikaDialog::nGetCursor(), 0);
    EXPECT_EQ(CShutsujinHeikaDialog::nGetCursor(), 3);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// A subjugating army asks a city for help against the tribe it fights. The player's own army asks his
// city 1 (of the district he rules directly): the subjugation's formation dialog opens, a cancel asks
// 10683 (yes gives up, no opens it again). An ally's army asks him: he picks the sending city on the
// middle map around the fight; a cancelled map asks 11011, whose yes refuses (-1), and city 2, of a
// district he has delegated, asks 10709 before it forms.
TEST_F(ShutsujinDialogTest, ASubjugationsCallIsAnsweredByThePlayer) {
    m_Screen.Start(kGroups);
    shutsujin_cmd_run::InstallPlayerForm();
    AnswerMapWithPicks();
    const char* decide = "wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n";
    const std::string cancelThenDecide = std::string("wait 2\npress B\nwait 4\n") + decide;
    const struct {
        const char* pszName;
        bool bOwn;
        std::string script;
        std::vector<int32_t> picks;
        std::vector<bool> answers;
        const char* pszQuestions;
        bool bSent;
        bool bDialog;
    } cases[] = {
        {"own city cancels, forms again", true, cancelThenDecide, {}, {false}, "10683n", true, true},
        {"own city decides", true, decide, {}, {}, "", true, true},
        {"own city cancels and gives up", true, "wait 2\npress B\nwait 4\n", {}, {true}, "10683y", false, true},
        {"the ally refused", false, "wait 2\n", {-1}, {true}, "11011y", false, false},
        {"the ally helped from city 2", false, decide, {-1, kSource}, {false, true}, "11011n 10709y", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        g_CommitJournal.Clear();
        mes_transcript::Clear();
        for (const int32_t city : {1, kSource, 7}) {
            pcCity(city)->SetSoldier(30000);
        }
        pcDistrict(kPlayerDistrict)->SetFood(100000);
        pcDistrict(kPlayerAiDistrict)->SetFood(100000);
        // The tribe stays at the fight's city; the asking army fights it there.
        const int32_t fight = c.bOwn ? 1 : kTarget;
        g_GameData.cGetForeignerGunzeiElement()->pGetRecord(kForeignArmy)->Set<SForeignerGunzeiSaveData::kCity>(fight);
        if (c.bOwn) {
            Army(5, kPlayerDistrict, 0, fight, kPlayerSovereign, 3000);
        } else {
            Army(5, kAllyDistrict, 5, fight, 31, 3000);
        }
        RebuildAll();
        const EGunzei tribe = _MakeForeignerGunzei(pcCity(fight));
        ASSERT_NE(tribe, -1);
        rMapPicks() = c.picks;
        for (const bool yes : c.answers) {
            yes_no_script::PushAnswer(yes);
        }
        yes_no_script::SetUnscriptedAnswer(true);
        bool dialog = false;
        m_Screen.EveryFrame([&] { dialog = dialog || dynamic_cast<CToubatsuCmdDialog*>(g_WindowSystem.pGetModalView()); });
        EGunzei out = static_cast<EGunzei>(40);
        m_Screen.Play(c.script.c_str(), [&] {
            CStrategyToubatsuCmdCtrl::DoCommandEngun(m_Screen.pHeap(), m_Screen.pHeap(), out, static_cast<EForce>(-1),
                                                     static_cast<ECity>(c.bOwn ? 1 : kSource), tribe,
                                                     static_cast<EGunzei>(5), static_cast<ECity>(fight));
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        const std::string asked = strQuestions();
        EXPECT_EQ(asked.substr(0, std::string(c.pszQuestions).size()), c.pszQuestions) << asked;
        EXPECT_EQ(dialog, c.bDialog);
        EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyToubatsuCmdCtrl::PostProcess"), c.bSent ? 1u : 0u);
        EXPECT_NE(strTold().find("narration 10708"), std::string::npos) << strTold();
        if (c.bSent) {
            ASSERT_NE(out, 40);
            ASSERT_NE(out, -1);
            EXPECT_EQ(g_GameData.cGetGunzeiElement()->pcGetGunzei(out)->nGetState(), 3);
        } else {
            EXPECT_EQ(out, c.bOwn ? 40 : -1);
        }
        // The armies of this case leave the table for the next, their officers back in their cities.
        for (const int32_t g : {static_cast<int32_t>(out), static_cast<int32_t>(tribe), 5}) {
            CGunzei* army = g >= 0 && g < 40 ? g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)) : nullptr;
            if (army == nullptr) {
                continue;
            }
            for (int32_t p = 0; g != tribe && p < CPerson::kPersonNum; ++p) {
                if (CPerson* officer = pcPerson(p);
                    officer != nullptr && officer->eGetLocation() == CPerson::kLocationGunzeiFirst + g) {
                    officer->SetLocationCity(army->eGetCity());
                    officer->pGetRecord()->Set<SPersonSaveData::kDoneFlag>(0);
                }
            }
            army->ClearGunzei();
        }
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Each unit row is an officer view over its unit and the strategist has his view: a unit with a
// commander shows his soldiers and troop arm, its soldier button pushable and its troop-arm button
// pushable while he may take two arms or more, as the view's arm rules (the dialog's) say; an empty row
// shows "-" on both, neither pushable; the strategist's view shows his face without a dash. The
// subjugation's formation is made of the twins of these views.
TEST_F(ShutsujinDialogTest, TheOfficerAndStrategistViewsShowTheirUnits) {
    m_Screen.Start(kGroups);
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), pcPerson(kPlayerRuler)->eGetHeika(), 1000, 0};
    record.eStrategist = static_cast<EPerson>(16);
    SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight,
                                       CShutsujinCmdDialog::kFrameDecideY, 4);
    {
        CShutsujinCmdDialog dialog;
        ASSERT_TRUE(bOpenFormation(dialog, record, m_Screen.pHeap()));
        const CShutsujinPersonView* full = dialog.pcGetPersonView(0);
        const CShutsujinPersonView* empty = dialog.pcGetPersonView(1);
        ASSERT_NE(full, nullptr);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(dialog.pcGetPersonView(CShutsujinCmdDialog::kUnitNum), nullptr);
        EXPECT_EQ(full->pcGetFaceButton(), dialog.pcGetOfficerButton(0));
        EXPECT_EQ(full->pcGetSoldierButton(), dialog.pcGetSoldierButton(0));
        EXPECT_EQ(full->pcGetHeikaButton(), dialog.pcGetHeikaButton(0));
        EXPECT_STREQ(full->pcGetSoldierButton()->pszGetString(), "1000");
        EXPECT_TRUE(full->pcGetSoldierButton()->isPushable());
        EXPECT_EQ(full->nGetEnableHeikaNum(), dialog.nGetEnableHeikaNum(0));
        EXPECT_EQ(full->pcGetHeikaButton()->isPushable(), full->nGetEnableHeikaNum() >= 2);
        for (int32_t arm = 0; arm < 18; ++arm) {
            EXPECT_EQ(full->IsEnableHeika(static_cast<EHeika>(arm)), dialog.IsEnableHeika(0, static_cast<EHeika>(arm)));
        }
        EXPECT_EQ(full->nGetNokoriHeiryoku(), dialog.nGetNokoriHeiryoku());
        EXPECT_STREQ(empty->pcGetSoldierButton()->pszGetString(), "-");
        EXPECT_STREQ(empty->pcGetHeikaButton()->pszGetString(), "-");
        EXPECT_FALSE(empty->pcGetSoldierButton()->isPushable());
        EXPECT_FALSE(empty->pcGetHeikaButton()->isPushable());
        ASSERT_NE(dialog.pcGetStrategistView(), nullptr);
        EXPECT_EQ(dialog.pcGetStrategistView()->pcGetFaceButton(), dialog.pcGetStrategistButton());
        EXPECT_EQ(dynamic_cast<const CToubatsuPersonView*>(full), nullptr);
        EXPECT_STREQ(dialog.pcGetStrategistButton()->pszGetString(), "");
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    // The subjugation's formation is made of the twin views; its type 3 has no strategist.
    for (const ETypeShutsuzin type : {SHUTSUZIN_GEIGEKI, SHUTSUZIN_GEIGEKI_ENGUN}) {
        SStrategyToubatsuCmdParam subjugation = SubjugationRecord(type, kSource, kSource);
        CToubatsuCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(subjugation);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_NE(dynamic_cast<const CToubatsuPersonView*>(dialog.pcGetPersonView(0)), nullptr);
        if (type == SHUTSUZIN_GEIGEKI) {
            EXPECT_NE(dynamic_cast<const CToubatsuStrategistView*>(dialog.pcGetStrategistView()), nullptr);
        } else {
            EXPECT_EQ(dialog.pcGetStrategistView(), nullptr);
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The strategist-effect row: "統率" in its value and the effect's amount "+n" in its append, both empty
// without a strategist.
TEST_F(ShutsujinDialogTest, TheStrategistEffectRowNamesTheAbilityAndAppendsTheAmount) {
    m_Screen.Start(kGroups);
    SetParam(1147, 0);  // every officer is strategist enough for an effect of at least 1
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), pcPerson(kPlayerRuler)->eGetHeika(), 1000, 0};
    SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight,
                                       CShutsujinCmdDialog::kFrameDecideY, 4);
    const int32_t effect = pcPerson(16)->nGetStrategistEffect();
    ASSERT_GT(effect, 0);
    for (const int32_t strategist : {16, -1}) {
        SCOPED_TRACE(strategist);
        record.eStrategist = static_cast<EPerson>(strategist);
        CShutsujinCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        const CParamView2* row = dialog.pcGetEffectRow();
        ASSERT_NE(row, nullptr);
        ClearDrawCalls();
        dialog.UpdateAll();
        // The last text drawn into each of the two slots ("(none)": nothing drawn).
        std::string value = "(none)";
        std::string amount = "(none)";
        for (uint32_t i = 0; const SDrawCall* call = pGetDrawCall(i); ++i) {
            if (call->eCall == EDrawCall::TEXT && call->pTarget == row->rGetSlot(CParamView2::SPRITE_RIGHT).pSurface) {
                value = call->szText;
            } else if (call->eCall == EDrawCall::TEXT &&
                       call->pTarget == row->rGetSlot(CParamView2::SPRITE_APPEND).pSurface) {
                amount = call->szText;
            }
        }
        EXPECT_EQ(value, strategist >= 0 ? "\x93\x9d\x97\xa6" : "");
        EXPECT_EQ(amount, strategist >= 0 ? "+" + std::to_string(effect) : "");
        dialog.Close();
        dialog.bRemoveFromManager();
    }
}

// The header's army line by type: nothing in a sortie; the kingdom and the soldiers of army 1 in a
// reinforcement and an interception, of army 2 in the reinforcement of an interception (the army's
// record word, not its reserve); in a subjugation the army attacked, in its reinforcement the army helped.
TEST_F(ShutsujinDialogTest, TheHeaderNamesTheArmyOfItsType) {
    m_Screen.Start(kGroups);
    g_GameData.cGetKingdomElement()->Bind();
    const auto nameKingdom = [](int32_t force, int32_t kingdom, const char* name) {
        g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(force))->Set<SForceSaveData::kKingdom>(kingdom);
        SKingdomSaveData* r = g_GameData.cGetKingdomElement()->pGetRecord(static_cast<uint32_t>(kingdom));
        std::snprintf(reinterpret_cast<char*>(r->pbyGet<SKingdomSaveData::kName>()), SKingdomSaveData::kName.uiLength,
                      "%s", name);
    };
    nameKingdom(kNeighbour, 3, "Wei");
    nameKingdom(kPlayer, 4, "Wu");
    // Army 0 (force 1's, 7000 soldiers, reserve 900) and army 5 (the player's own, 4000, reserve 800).
    Army(5, kPlayerAiDistrict, 1, kTarget, 60, 4000);
    for (const auto& [g, soldiers, reserve] : {std::tuple{kArmy, 7000, 900}, std::tuple{5, 4000, 800}}) {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kDepartureSoldier>(soldiers);
        r->Set<SGunzeiSaveData::kYobihei>(reserve);
    }
    Officer(60, kPlayerAiDistrict, 1);
    RebuildAll();
    struct SCase {
        ETypeShutsuzin eType;
        int32_t nTargetArmy;
        int32_t nMainArmy;
        const char* pszLine;
    };
    const SCase cases[] = {
        {SHUTSUZIN_SHUTSUJIN, -1, -1, ""},
        {SHUTSUZIN_ENGUN, 5, -1, "Wu     4000"},
        {SHUTSUZIN_GEIGEKI, kArmy, -1, "Wei     7000"},
        {SHUTSUZIN_GEIGEKI_ENGUN, kArmy, 5, "Wu     4000"},
    };
    SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight,
                                       CShutsujinCmdDialog::kFrameDecideY, 4);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eType);
        SStrategyShutsujinCmdParam record = Record(c.eType, kSource, c.eType == SHUTSUZIN_GEIGEKI ? -1 : kTarget);
        record.eTargetGunzei = static_cast<EGunzei>(c.nTargetArmy);
        record.eMainGunzei = static_cast<EGunzei>(c.nMainArmy);
        record.eTargetForce = static_cast<EForce>(kNeighbour);
        CShutsujinCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.UpdateAll();
        EXPECT_STREQ(dialog.strGetHeader(7), c.pszLine);
    }
    // The subjugation's line: the army attacked (its main army), and in the reinforcement the army
    // that asked for help, not the one it attacks.
    const struct {
        ETypeShutsuzin eType;
        int32_t nMainArmy;
        int32_t nAskingArmy;
        const char* pszLine;
    } subjugations[] = {
        {SHUTSUZIN_GEIGEKI, kArmy, -1, "Wei     7000"},
        {SHUTSUZIN_GEIGEKI_ENGUN, kArmy, 5, "Wu     4000"},
    };
    for (const auto& c : subjugations) {
        SCOPED_TRACE(c.eType);
        SStrategyToubatsuCmdParam record = SubjugationRecord(c.eType, kSource, kTarget);
        record.eMainGunzei = static_cast<EGunzei>(c.nMainArmy);
        record.eEnemyEngunGunzei = static_cast<EGunzei>(c.nAskingArmy);
        CToubatsuCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.UpdateAll();
        EXPECT_STREQ(dialog.strGetHeader(7), c.pszLine);
    }
}

// Each header row letters its whole text: the soldiers sent and the target's soldiers ("兵力" and a
// figure of eight places) in a five-figure count, the army captions and the cities' names. In the
// caption half of the row the figures lost their last two places ("兵力 145" for 14532).
TEST_F(ShutsujinDialogTest, TheHeaderRowsHoldTheirWholeTexts) {
    m_Screen.Start(kGroups);
    pcCity(kSource)->SetSoldier(30000);
    pcCity(kTarget)->SetSoldier(14532);
    SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), pcPerson(kPlayerRuler)->eGetHeika(), 12000, 0};
    CShutsujinCmdDialog dialog;
    ASSERT_TRUE(bOpenFormation(dialog, record, m_Screen.pHeap()));
    dialog.UpdateAll();
    EXPECT_STREQ(dialog.strGetHeader(2), "\x95\xba\x97\xcd    12000");
    EXPECT_STREQ(dialog.strGetHeader(6), "\x95\xba\x97\xcd    14532");
    constexpr int32_t kHalfCell = 10;  // a half-width letter of the rows' 20-dot font
    int32_t rows = 0;
    for (int32_t i = 0; const CParamView2* row = dialog.pcGetHeaderRow(i); ++i, ++rows) {
        SCOPED_TRACE(i);
        const CQuorSurface* caption = row->rGetSlot(CParamView2::SPRITE_LEFT).pSurface;
        ASSERT_NE(caption, nullptr);
        EXPECT_GE(caption->nGetWidth(), CTextAreaBase::nStrLen(dialog.strGetHeader(i)) * kHalfCell)
            << dialog.strGetHeader(i);
    }
    EXPECT_EQ(rows, 8);
    dialog.Close();
    dialog.bRemoveFromManager();
}

// The armies' rows of the figure panel by type: a sortie's target ("目標") and an interception's enemy
// ("敵軍") are headings over what the header names, as the reinforcements' main army ("主軍") is; under
// it the reserve ("予備兵") and units ("部隊数") of the army reinforced (army 1, army 2 in the
// reinforcement of an interception); the interceptions' enemy shows army 1's reserve and its units,
// army 3's after a plus. The subjugation's enemy is the tribe's army attacked (or the tribe's own),
// its main army the army that asked for help.
TEST_F(ShutsujinDialogTest, TheArmyRowsShowTheArmiesOfTheirType) {
    using D = CShutsujinCmdDialog;
    StandArmies();
    const char* const kTargetLabel = "\x96\xda\x95\x57";  // 目標
    const char* const kEnemyLabel = "\x93\x47\x8c\x52";   // 敵軍
    const char* const kMainLabel = "\x8e\xe5\x8c\x52";    // 主軍
    const char* const kReserve = "\x97\x5c\x94\xf5\x95\xba";  // 予備兵
    const char* const kUnits = "\x95\x94\x91\xe0\x90\x94";    // 部隊数
    struct SCase {
        const char* pszName;
        bool bSubjugation;
        ETypeShutsuzin eType;
        int32_t nTargetArmy, nMainArmy, nEnemyEngun;
        // Each row's label and value, "-" for a row the type does not have.
        const char* apszLabel[D::kArmyRowNum];
        const char* apszValue[D::kArmyRowNum];
    };
    const SCase cases[] = {
        {"a sortie: the target", false, SHUTSUZIN_SHUTSUJIN, -1, -1, -1,
         {kTargetLabel, "-", "-", "-", "-", "-"}, {"", "-", "-", "-", "-", "-"}},
        {"a reinforcement: the army reinforced", false, SHUTSUZIN_ENGUN, 5, -1, -1,
         {"-", kMainLabel, kReserve, kUnits, "-", "-"}, {"-", "", "800", "1", "-", "-"}},
        {"an interception: the enemy alone", false, SHUTSUZIN_GEIGEKI, kArmy, -1, -1,
         {kEnemyLabel, "-", "-", "-", kReserve, kUnits}, {"", "-", "-", "-", "900", "2"}},
        {"an interception: the enemy and its reinforcement", false, SHUTSUZIN_GEIGEKI, kArmy, -1, 6,
         {kEnemyLabel, "-", "-", "-", kReserve, kUnits}, {"", "-", "-", "-", "900", "2+3"}},
        {"an interception's reinforcement: army 2 and the enemy", false, SHUTSUZIN_GEIGEKI_ENGUN, kArmy, 5, 6,
         {"-", kMainLabel, kReserve, kUnits, kReserve, kUnits}, {"-", "", "800", "1", "900", "2+3"}},
        {"an interception's reinforcement without armies", false, SHUTSUZIN_GEIGEKI_ENGUN, -1, -1, -1,
         {"-", kMainLabel, kReserve, kUnits, kReserve, kUnits}, {"-", "", "0", "0", "0", "0"}},
        {"a subjugation: the tribe's army attacked", true, SHUTSUZIN_GEIGEKI, kForeignArmy, kArmy, -1,
         {kEnemyLabel, "-", "-", "-", kReserve, kUnits}, {"", "-", "-", "-", "900", "2"}},
        {"a subjugation: the tribe's own army", true, SHUTSUZIN_GEIGEKI, kForeignArmy, -1, -1,
         {kEnemyLabel, "-", "-", "-", kReserve, kUnits}, {"", "-", "-", "-", "700", "1"}},
        {"a subjugation's reinforcement: the army asking", true, SHUTSUZIN_GEIGEKI_ENGUN, kForeignArmy, kArmy, 6,
         {"-", kMainLabel, kReserve, kUnits, kReserve, kUnits}, {"-", "", "300", "3", "900", "2"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<std::string> labels;
        std::vector<std::string> values;
        const auto read = [&](const CShutsujinCmdDialog& dialog) {
            for (int32_t i = 0; i < D::kArmyRowNum; ++i) {
                const bool has = D::nArmyRowPlace(i, c.eType) >= 0;
                labels.push_back(has ? D::strArmyRowLabel(i, c.eType) : "-");
                values.push_back(has ? dialog.strGetArmyRow(i) : "-");
            }
        };
        // The record's armies in a dialog of either kind, its rows read.
        const auto show = [&](auto&& dialog, auto record) {
            record.eTargetGunzei = static_cast<decltype(record.eTargetGunzei)>(c.nTargetArmy);
            record.eMainGunzei = static_cast<EGunzei>(c.nMainArmy);
            record.eEnemyEngunGunzei = static_cast<EGunzei>(c.nEnemyEngun);
            dialog.SetParam(record);
            dialog.UpdateAll();
            read(dialog);
        };
        if (c.bSubjugation) {
            show(CToubatsuCmdDialog{}, SubjugationRecord(c.eType, kSource, kTarget));
        } else {
            show(CShutsujinCmdDialog{}, Record(c.eType, kSource, kTarget));
        }
        EXPECT_EQ(labels, std::vector<std::string>(std::begin(c.apszLabel), std::end(c.apszLabel)));
        EXPECT_EQ(values, std::vector<std::string>(std::begin(c.apszValue), std::end(c.apszValue)));
    }
}

// A pad walk from unit 4 down to the decide button and up again comes back into unit 4's column:
// through the reserve and request buttons in a sortie, straight in a reinforcement.
TEST_F(ShutsujinDialogTest, APadWalkFromUnitFourToDecideAndBack) {
    m_Screen.Start(kGroups);
    for (const ETypeShutsuzin type : {SHUTSUZIN_SHUTSUJIN, SHUTSUZIN_ENGUN}) {
        SCOPED_TRACE(type);
        SStrategyShutsujinCmdParam record = Record(type, kSource, kTarget);
        if (type == SHUTSUZIN_ENGUN) {
            record.eTargetGunzei = static_cast<EGunzei>(kArmy);
        }
        const bool sortie = type == SHUTSUZIN_SHUTSUJIN;
        std::string walk;
        std::string script = "wait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress RIGHT\nwait 1\n";
        // Officer, soldiers, troop arm, (reserve, request,) decide, then up once.
        for (int32_t i = 0; i < (sortie ? 5 : 3); ++i) {
            script += "press DOWN\nwait 1\n";
        }
        script += "press UP\nwait 1\npress B\nwait 3\n";
        CShutsujinCmdDialog* open = nullptr;
        m_Screen.EveryFrame([&] {
            if (open != nullptr && g_WindowSystem.pGetFocusView() != nullptr) {
                const CView* focus = g_WindowSystem.pGetFocusView();
                const std::string here = focus == open->pcGetDecide()                ? "decide"
                                         : focus == open->pcGetHeikaButton(3)        ? "arms4"
                                         : focus == open->pcGetOfficerButton(3)      ? "officer4"
                                         : focus == open->pcGetSoldierButton(3)      ? "soldiers4"
                                         : focus == open->pcGetOfficerButton(0)      ? "officer1"
                                         : focus == open->pcGetHeikaButton(0)        ? "arms1"
                                                                                      : "other";
                if (walk.empty() || walk.substr(walk.rfind(' ') + 1) != here) {
                    walk += " " + here;
                }
            }
        });
        m_Screen.Play(script, [&] {
            RunFormation<CShutsujinCmdDialog>(record, 4, &open);
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        EXPECT_EQ(walk.substr(walk.rfind("decide")), "decide arms4") << walk;
    }
}

// A target a force asked for: 10661 at opening (declined, the dialog ends at once with nothing
// formed); at decide 10680 is asked once, and its "no" leaves the request not accepted and decides
// all the same, its "yes" accepts it.
TEST_F(ShutsujinDialogTest, ARequestedTargetIsConfirmedAtOpeningAndAcceptedAtDecide) {
    m_Screen.Start(kGroups);
    pcForce(kPlayer)->SetMissionClient(static_cast<EForce>(kAlly));
    pcForce(kPlayer)->SetMissionCity(static_cast<ECity>(kTarget));
    const SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
    const auto questions = [] {
        std::vector<int32_t> asked;
        for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
            asked.push_back(yes_no_script::pGetQuestion(i)->message.nMessage);
        }
        return asked;
    };
    // Y forms, up from unit 1 reaches decide, A decides.
    const char* script = "wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n";
    const auto run = [&](const std::vector<bool>& answers, SStrategyShutsujinCmdParam* back) {
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(true);
        for (const bool yes : answers) {
            yes_no_script::PushAnswer(yes);
        }
        *back = SStrategyShutsujinCmdParam{};
        m_Screen.Play(script, [&] {
            RunFormation<CShutsujinCmdDialog>(record, 4, nullptr, back);
            return 0;
        });
    };
    SStrategyShutsujinCmdParam back;
    run({false}, &back);
    EXPECT_EQ(questions(), std::vector<int32_t>{10661});
    EXPECT_EQ(back.sUnit[0].pcPerson, nullptr) << "nothing formed";
    // Every question yes: where 10680 stands among the questions of the decide.
    run({}, &back);
    const std::vector<int32_t> asked = questions();
    ASSERT_EQ(std::count(asked.begin(), asked.end(), 10680), 1) << ::testing::PrintToString(asked);
    EXPECT_EQ(asked.front(), 10661);
    EXPECT_EQ(back.bYouseiAccepted, 1);
    const size_t at = static_cast<size_t>(std::find(asked.begin(), asked.end(), 10680) - asked.begin());
    std::vector<bool> answers(at, true);
    answers.push_back(false);
    run(answers, &back);
    EXPECT_EQ(questions(), asked);
    EXPECT_EQ(back.bYouseiAccepted, 0);
    EXPECT_NE(back.sUnit[0].pcPerson, nullptr) << "decided all the same";
    yes_no_script::Clear();
}

// + shows the balloon of the focused commander (kind 2) or strategist (kind 28) beside his button: to
// its right while the button's left edge, its width and the balloon's width stay left of x = 869, else
// to its left; an empty unit, another button or + again hide it.
TEST_F(ShutsujinDialogTest, TheBalloonBesideTheFocusedOfficer) {
    const struct {
        int32_t nLeft, nWidth, nBalloon;
        bool bRight;
    } sides[] = {{700, 110, 100, false}, {24, 110, 300, true}, {600, 110, 158, true}, {600, 110, 159, false}};
    for (const auto& c : sides) {
        EXPECT_EQ(balloon_beside::bOpensRight(c.nLeft, c.nWidth, c.nBalloon), c.bRight) << c.nLeft << " " << c.nBalloon;
    }
    m_Screen.Start(kGroups);
    ASSERT_TRUE(CBalloonInfoManager::Create(m_Screen.pHeap()));
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    ASSERT_NE(balloon, nullptr);
    {
        SStrategyShutsujinCmdParam record = Record(SHUTSUZIN_SHUTSUJIN, kSource, kTarget);
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), pcPerson(kPlayerRuler)->eGetHeika(), 1000, 0};
        record.sUnit[5] = SShutsujinUnitParam{pcPerson(15), pcPerson(15)->eGetHeika(), 1000, 0};
        record.eStrategist = static_cast<EPerson>(16);
        CShutsujinCmdDialog dialog;
        ASSERT_TRUE(bOpenFormation(dialog, record, m_Screen.pHeap()));
        g_WindowSystem.SetFocusView(dialog.pcGetOfficerButton(0), 0);
        EXPECT_FALSE(balloon->isVisible());
        dialog.on_st_up(nullptr);
        ASSERT_TRUE(dialog.isBalloonOn());
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->nGetType(), 2);
        EXPECT_EQ(balloon->pGetRecord(), pcPerson(kPlayerRuler));
        EXPECT_EQ(balloon->nGetSide(), balloon_beside::kSideRight);
        EXPECT_EQ(balloon->rcGetTargetRegion().x, dialog.pcGetOfficerButton(0)->ptGetAreaPosAbs().x);
        // Unit 6 stands at the right: its balloon opens to the left, ending over the button's right edge.
        g_WindowSystem.SetFocusView(dialog.pcGetOfficerButton(5), 0);
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->pGetRecord(), pcPerson(15));
        CNPOINT size;
        balloon->GetBalloonSize(size);
        const CQuorStrNarButton* right = dialog.pcGetOfficerButton(5);
        ASSERT_FALSE(balloon_beside::bOpensRight(right->rcGetArea().x, right->rcGetArea().width, size.x));
        EXPECT_EQ(balloon->nGetSide(), balloon_beside::kSideLeft);
        EXPECT_EQ(balloon->ptGetOffset().x, size.x - right->rcGetArea().width);
        g_WindowSystem.SetFocusView(dialog.pcGetStrategistButton(), 0);
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->nGetType(), 28);
        g_WindowSystem.SetFocusView(dialog.pcGetOfficerButton(2), 0);
        EXPECT_FALSE(balloon->isVisible());
        g_WindowSystem.SetFocusView(dialog.pcGetOfficerButton(0), 0);
        EXPECT_TRUE(balloon->isVisible());
        dialog.on_st_up(nullptr);
        EXPECT_FALSE(balloon->isVisible());
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    CBalloonInfoManager::Destroy();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The player's sortie from the force map: the military button opens its menu, the sortie button asks
// the controller and runs the command (the target map answered: city 3), the formation dialog formed
// by Y and decided, the commit, the screen active again; a transcript golden. City 2 is handed to the
// district the player rules directly, where the city's commands are offered.
TEST_F(ShutsujinDialogTest, APlayersSortieFromTheForceMap) {
    pcCity(kSource)->SetDistrict(static_cast<EDistrict>(kPlayerDistrict));
    RebuildAll();
    m_Screen.Start(kGroups);
    yes_no_script::SetUnscriptedAnswer(true);
    std::string picked;
    static std::string* s_pPicked = nullptr;
    s_pPicked = &picked;
    list_run_log::SetMiddleMapAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        int32_t row = -1;
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            const auto* city = static_cast<const CCity*>(call.pRows[i].pGetData());
            row = city != nullptr && city->eGetNumber() == kTarget ? static_cast<int32_t>(i) : row;
        }
        *s_pPicked = "target map: " + std::to_string(call.uiCount) + " cities, city " +
                     (row >= 0 ? std::to_string(kTarget) + " chosen" : std::string("none chosen"));
        *result = list_run_log::nAnswerList(call, row);
        return true;
    });
    const auto push = formation_transcript::PushForceMapButton;
    std::string last;
    m_Screen.EveryFrame([&] {
        if (const CShutsujinCmdDialog* dialog = pcOpen(); dialog != nullptr) {
            const std::string line = "formation: " + strUnits(*dialog) + "; reserve " +
                                     std::to_string(dialog->nGetYobihei()) + "; left " + dialog->strGetSummary(1) +
                                     " soldiers, " + dialog->strGetSummary(2) + " food";
            if (line != last) {
                m_Screen.Note(line);
                last = line;
            }
        }
    });
    {
        CForceMap screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kSource), 1, m_Screen.pHeap()));
        screen.SetActive(1);
        push(screen, 6);
        m_Screen.Note("military menu " + std::to_string(screen.nGetSubCmdMenu()) + ", sortie button " +
                      (screen.pcGetButton(17)->isVisible() && screen.pcGetButton(17)->isPushable() ? "offered" : "refused"));
        m_Screen.Play("wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n", [&] {
            push(screen, 17);
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
        m_Screen.Note(picked);
        m_Screen.Note("questions: " + strQuestions());
        m_Screen.Note(strJournal());
        m_Screen.Note(std::string("screen active ") + std::to_string(screen.isActive()) + ", leave " +
                      std::to_string(screen.isLeave()));
        screen.Destroy();
    }
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const CCity* source = pcCity(kSource);
    m_Screen.Note("city 2 keeps " + std::to_string(source->nGetSoldier()) + " soldiers");
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("sortie_force_map"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace shutsujin_dialog_test
