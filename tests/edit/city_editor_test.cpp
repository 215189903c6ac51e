// Edit mode's city editor without its screen: the pages' starting values, their clamped writes into
// the working copy, the defence scaled part by part to a percentage of its maxima, the technology
// list's write from slot 0, the whole table committed in one step on decide and question 5276 before
// changes are dropped.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "core/lowlib/int_math.h"
#include "edit/edit_test_support.h"
#include "edit/mode/city_edit.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "ui/lists/sel_data.h"
#include "text/yes_no_narration.h"

namespace {

using SC = SCitySaveData;

// Runs the editor on a city table in which nothing is built: no defence set, no technology in any
// slot. Each test fills in only the parts it needs, opens the editor and compares the working copy
// with the real record. Yes/no questions are answered from a script, so the test must push an
// answer before the step that asks.
class CityEditorTest : public edit_test::CEditDataTest {
protected:
    static constexpr int32_t kCity = 3;
    void SetUp() override
    {
        CEditDataTest::SetUp();
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            gd_test::SetCity(g_GameData, c, -1);
            SC* r = Record(c);
            // -1 in both stages means that the city has no defence set. The test without defence
            // parts relies on this, and Gates() turns the first set on with stage 0.
            r->Set<SC::kStage>(-1);
            r->Set<SC::kStage2>(-1);
            for (uint32_t k = 0; k < CCity::kCityTechSlotNum; ++k) {
                // An empty slot is -1. 0 would be technology number 0.
                r->SetAt<SC::kCityTech>(k, -1);
            }
        }
        CCityTechElement* techs = g_GameData.cGetCityTechElement();
        techs->Bind();
        // Makes the table count as loaded with 37 records, which are then filled by hand. The
        // technology test expects one row for each.
        techs->SetLoadedCount(37);
        for (uint32_t t = 0; t < 37; ++t) {
            SCityTechSaveData* r = techs->pGetRecord(t);
            r->Set<SCityTechSaveData::kNumber>(static_cast<int32_t>(t));
            // A name of one letter that repeats after 26: record 26 is 'A' again and record 36 is
            // 'K'. Tell records apart by their number, not by their name.
            r->pbyGet<SCityTechSaveData::kName>()[0] = static_cast<uint8_t>('A' + t % 26);
            r->pbyGet<SCityTechSaveData::kRuby>()[0] = 'a';
            for (uint32_t n = 0; n < 3; ++n) {
                r->SetAt<SCityTechSaveData::kHouse>(n, -1);
            }
        }
        // Answers and the count of questions outlive a single test, so they are cleared here and
        // again in TearDown. A leftover answer would reply to the next test's question.
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        yes_no_script::Clear();
        CEditDataTest::TearDown();
    }
    static SC* Record(int32_t c) { return g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c)); }
    void Open(CCityEdit& editor, int32_t city = kCity)
    {
        // Initialize hands over the heap before SetCity makes the working copy. After SetCity a
        // city that does not exist leaves that copy null.
        SQuorDialogParam param;
        param.pAllocator = Heap();
        editor.Initialize(param);
        editor.SetCity(static_cast<ECity>(city));
    }
    // A first defence set of three gates (400, 0, absent), the rest absent.
    static void Gates(SC* r)
    {
        // The three gates cover the three cases that scaling has to tell apart: a standing part
        // (400), a part that is there but at 0, and an absent part (-1).
        r->Set<SC::kStage>(0);
        r->SetAt<SC::kGate>(0, 400);
        r->SetAt<SC::kGate>(1, 0);
        r->SetAt<SC::kGate>(2, -1);
        r->Set<SC::kBarrier>(-1);
        r->Set<SC::kHeihouJin>(-1);
        for (uint32_t k = 0; k < CCity::kKyoukaJinNum; ++k) {
            r->SetAt<SC::kKyoukaJin>(k, -1);
        }
    }
};

TEST_F(CityEditorTest, PagesWriteTheWorkingCopyClampedAndDecideCommitsTheTable)
{
    Record(kCity)->Set<SC::kSoldier>(5000);
    Record(kCity)->Set<SC::kSecurity>(300);
    Record(kCity)->Set<SC::kShousha>(20);
    CCityEdit editor;
    Open(editor);
    ASSERT_NE(editor.pcGetWorking(), nullptr);
    CCityEditCityDlg city;
    // The pages read the working copy, not the real record, so they show changes that are not yet
    // committed.
    city.SetCity(editor.pcGetWorking());
    EXPECT_EQ(city.dwGetValue(CCityEditCityDlg::SLIDER_SOLDIER), 5000u);
    EXPECT_EQ(city.dwGetValue(CCityEditCityDlg::SLIDER_SECURITY), 300u);
    CCityEditArmsDlg arms;
    arms.SetCity(editor.pcGetWorking());
    EXPECT_EQ(arms.dwGetValue(CCityEditArmsDlg::SLIDER_SHOUSHA), 20u);

    struct SCase {
        uint32_t uiIn;
        int32_t nSoldier;
        int32_t nSecurity;
        int32_t nSiege;
        int32_t nArmament;
    };
    // The same input goes to every slider, and each value stops at its own limit: 1000 gives 1000
    // soldiers but only 500 siege arms. 0xFFFFFFFF must end at the top, which it would not if it
    // were first read as the signed value -1.
    const SCase cases[] = {
        {0, 0, 0, 0, 0},
        {999'999, 999'999, 1000, 500, 999'999},
        {1000, 1000, 1000, 500, 1000},
        {0xFFFFFFFFu, 999'999, 1000, 500, 999'999},
    };
    // The decide writes the whole table, so the neighbouring city is kept here to show that it
    // comes through unchanged.
    const SC other = *Record(kCity + 1);
    for (const SCase& c : cases) {
        // The middle value is the defence. This city has no defence parts, so the 1 scales
        // nothing.
        editor.WriteCityPage(c.uiIn, 1, c.uiIn);
        editor.WriteArmsPage(c.uiIn, c.uiIn);
        const uint32_t armament[CCityEditArmamentDlg::SLIDER_NUM] = {c.uiIn, c.uiIn, c.uiIn, c.uiIn, c.uiIn};
        editor.WriteArmamentPage(armament);
        CCity* w = editor.pcGetWorking();
        EXPECT_EQ(w->nGetSoldier(), c.nSoldier) << c.uiIn;
        EXPECT_EQ(w->nGetSecurity(), c.nSecurity) << c.uiIn;
        EXPECT_EQ(w->nGetHeisouNum(static_cast<EHeisou>(0)), c.nSiege) << c.uiIn;
        EXPECT_EQ(w->nGetHeisouNum(static_cast<EHeisou>(1)), c.nSiege) << c.uiIn;
        // Arms 0 and 1 belong to the arms page with its limit of 500; the five armament sliders
        // write arms 2 to 6.
        for (int32_t a = 2; a < 7; ++a) {
            EXPECT_EQ(w->nGetHeisouNum(static_cast<EHeisou>(a)), c.nArmament) << c.uiIn << " arm " << a;
        }
    }
    // The real table waits for the decide, then takes the whole working copy.
    EXPECT_EQ(Record(kCity)->nGet<SC::kSoldier>(), 5000);
    editor.WriteCityPage(123'000, 1, 700);
    editor.EnterDecideButton();
    EXPECT_EQ(Record(kCity)->nGet<SC::kSoldier>(), 123'000);
    EXPECT_EQ(Record(kCity)->nGet<SC::kSecurity>(), 700);
    EXPECT_EQ(std::memcmp(Record(kCity + 1), &other, sizeof(SC)), 0);
    EXPECT_FALSE(editor.isChanged());
    // After the decide nothing is left to lose, so this cancel must not ask.
    editor.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

TEST_F(CityEditorTest, TheDefenceIsScaledPartByPartToThePercentOfItsMaxima)
{
    Gates(Record(kCity));
    Record(kCity)->Set<SC::kStage2>(0);
    for (uint32_t k = 0; k < CCity::kGateNum; ++k) {
        // Gate 0 of the second set starts at 10, that of the first at 400. Both must reach the
        // same value, which shows that the percentage is taken of the maximum and not of what a
        // part has now.
        Record(kCity)->SetAt<SC::kGate2>(k, k == 0 ? 10 : -1);
    }
    Record(kCity)->Set<SC::kBarrier2>(-1);
    Record(kCity)->Set<SC::kHeihouJin2>(-1);
    for (uint32_t k = 0; k < CCity::kKyoukaJinNum; ++k) {
        Record(kCity)->SetAt<SC::kKyoukaJin2>(k, -1);
    }
    CCityEdit editor;
    Open(editor);
    CCity* w = editor.pcGetWorking();
    const int32_t max = w->nCalcMaxDefense();
    const int32_t gateMax = w->CalcMaxGateDef();
    // With a maximum of at least 2, max / 2 is not 0, and a gate maximum above 100 keeps the half
    // clearly apart from the lowest value 1.
    ASSERT_GE(max, 2);
    ASSERT_GT(gateMax, 100);
    // Half the maximum gives 50 percent (integer division) of each part's maximum; a part at 0 and an
    // absent part stay; a percent that gives less than 1 (0 here) gives 1.
    editor.WriteCityPage(0, static_cast<uint32_t>(max / 2), 0);
    // Worked out and not written as 50, because an odd maximum loses one: 1000 gives 500 * 100 /
    // 1000 = 50, but 1001 gives 500 * 100 / 1001 = 49.
    const int32_t percent = (max / 2) * 100 / max;
    const int32_t half = static_cast<int32_t>(uiRmul(static_cast<uint32_t>(percent), static_cast<uint32_t>(gateMax)));
    EXPECT_EQ(w->nGetGateDefense(0), half);
    EXPECT_EQ(w->nGetGateDefense(1), 0);
    EXPECT_EQ(w->nGetGateDefense(2), -1);
    EXPECT_EQ(w->nGetGateDefense2(0), half);
    EXPECT_EQ(w->nGetGateDefense2(1), -1);
    // The lowest value has to be 1. A part at 0 is left out of scaling, so a gate lowered to 0
    // could not rise again in the next step, just as gate 1 stays at 0 there.
    editor.WriteCityPage(0, 0, 0);
    EXPECT_EQ(w->nGetGateDefense(0), 1);
    EXPECT_EQ(w->nGetGateDefense2(0), 1);
    // max * 100 / max is 100 percent, so gate 0 goes from 1 straight to its full value.
    editor.WriteCityPage(0, static_cast<uint32_t>(max), 0);
    EXPECT_EQ(w->nGetGateDefense(0), gateMax);
    EXPECT_EQ(w->nGetGateDefense(1), 0);
}

TEST_F(CityEditorTest, ACityWithoutDefencePartsKeepsItsDefence)
{
    // Every part absent: no maximum, nothing scaled.
    CCityEdit editor;
    Open(editor);
    CCity* w = editor.pcGetWorking();
    // The percentage divides by this maximum, so a city without parts has to be left out before
    // the division.
    EXPECT_LE(w->nCalcMaxDefense(), 0);
    const SC before = *Record(kCity);
    // Soldiers and security are written as the 0 they already have, so the byte comparison can
    // only fail over the defence. SetDefence is then tried directly as well.
    editor.WriteCityPage(0, 50, 0);
    editor.SetDefence(100);
    EXPECT_EQ(std::memcmp(w->pGetRecord(), &before, sizeof(SC)), 0);
    // The page's defence slider still has a range of its own.
    CCityEditCityDlg page;
    page.SetCity(w);
    // The slider keeps a maximum of at least 1 even though the city's own maximum is not above 0.
    EXPECT_GE(page.rGetPage().aSlider[CCityEditCityDlg::SLIDER_DEFENCE].dwMax, 1u);
}

TEST_F(CityEditorTest, TheTechnologyListWritesTheSelectedFromSlotZero)
{
    // Technologies 5 and 9 lie in slots 0 and 4 with a gap between them. The rows follow the
    // technology's number, so rows 5 and 9 must be the selected ones, whatever their slots.
    Record(kCity)->SetAt<SC::kCityTech>(0, 5);
    Record(kCity)->SetAt<SC::kCityTech>(4, 9);
    CCityEdit editor;
    Open(editor);
    CCity* w = editor.pcGetWorking();
    CSelData rows[37];
    const uint32_t count = editor.uiMakeTechnologyRows(rows);
    ASSERT_EQ(count, 37u);
    for (uint32_t r = 0; r < count; ++r) {
        EXPECT_EQ(rows[r].isSelected(), r == 5 || r == 9) << r;
    }
    const SC before = *w->pGetRecord();
    // Cancelled: nothing changes.
    editor.WriteTechnologies(rows, count, -1);
    EXPECT_EQ(std::memcmp(w->pGetRecord(), &before, sizeof(SC)), 0);

    struct SCase {
        const char* pszName;
        uint32_t uiSelected;  // rows 30, 31, ... selected
    };
    const SCase cases[] = {{"none", 0}, {"nine", 9}, {"ten", 10}};
    for (const SCase& c : cases) {
        for (uint32_t r = 0; r < count; ++r) {
            // Selects rows 20 to 19 + uiSelected; nine gives 20 to 28.
            rows[r].SetSelected(r >= 20 && r < 20 + c.uiSelected);
        }
        editor.WriteTechnologies(rows, count, 0);
        for (uint32_t k = 0; k < CCity::kCityTechSlotNum; ++k) {
            // The selected rows close up from slot 0 and all slots behind them are emptied.
            // Nothing stays of the old 5 and 9, nor of the case before.
            const int32_t expected = k < c.uiSelected ? static_cast<int32_t>(20 + k) : -1;
            EXPECT_EQ(w->eGetCityTech(k), expected) << c.pszName << " slot " << k;
        }
    }
    // The decide brings the city's technology entities in line with the slots.
    CCityTechEntityElement* entities = g_GameData.cGetCityTechEntityElement();
    entities->Bind();
    // Each city has twelve entities in a row, so 480 cover 40 cities, and those of city 3 are 36
    // to 47.
    entities->SetLoadedCount(480);
    // Commits what the last case, ten, left in the working copy: technologies 20 to 29 in slots 0
    // to 9.
    editor.EnterDecideButton();
    const CCityTechEntity* first = entities->pcGetCityTechEntity(static_cast<ECityTechEntity>(kCity * 12));
    const CCityTechEntity* last = entities->pcGetCityTechEntity(static_cast<ECityTechEntity>(kCity * 12 + 11));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->eGetCityTech(), 20);
    // Ten technologies leave the city's twelfth entity empty. The mask looks at the low byte
    // alone, so an empty value passes whether it reads as -1 or as 255.
    EXPECT_EQ(last->pGetRecord()->nGet<SCityTechEntitySaveData::kCityTech>() & 0xFF, 0xFF);
    EXPECT_EQ(Record(kCity)->nGetAt<SC::kCityTech>(9), 29);
}

TEST_F(CityEditorTest, ACancelAfterAChangeAsksAndYesLeavesTheCityAsItWas)
{
    const SC before = *Record(kCity);
    CCityEdit editor;
    Open(editor);
    // Nothing changed: no question.
    CCityEdit untouched;
    Open(untouched);
    untouched.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);

    editor.WriteArmsPage(100, 200);
    // The answer has to be waiting before the cancel, which asks and reads it within the same
    // call.
    yes_no_script::PushAnswer(false);
    editor.EnterCancelButton();
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, static_cast<int32_t>(CCityEdit::kMsgDiscard));
    // Answering no keeps the change: the 200 is still in the working copy, so the next cancel asks
    // again.
    EXPECT_EQ(editor.pcGetWorking()->nGetHeisouNum(static_cast<EHeisou>(1)), 200);
    yes_no_script::PushAnswer(true);
    editor.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    // The real record was never written, since only a decide does that. Dropping the changes
    // therefore needs no undo.
    EXPECT_EQ(std::memcmp(Record(kCity), &before, sizeof(SC)), 0);
}

TEST_F(CityEditorTest, TheStayersAreRebuiltFromTheOfficersLocatedInTheCity)
{
    struct SOfficer {
        int32_t nMibun;
        int32_t nLocation;
    };
    // The index is the officer's number. Officers 0 and 4 make the two of the first group, officer
    // 5's status belongs to none of the lists checked, and officer 6 is in the next city and must
    // not be counted.
    const SOfficer officers[] = {
        {kMibunGeneki, kCity}, {kMibunHoryo, kCity}, {kMibunZaiya, kCity},  {kMibunMihakken, kCity},
        {kMibunGeneki, kCity}, {kMibunShibou, kCity}, {kMibunGeneki, kCity + 1},
    };
    for (int32_t p = 0; p < static_cast<int32_t>(std::size(officers)); ++p) {
        gd_test::SetPerson(g_GameData, p, officers[p].nMibun, -1, officers[p].nLocation);
    }
    CCityEdit editor;
    Open(editor);
    const CCity* w = editor.pcGetWorking();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nGetStayerNum(CCity::STAYERS_GENEKI), 2);
    EXPECT_EQ(w->nGetStayerNum(CCity::STAYERS_HORYO), 1);
    EXPECT_EQ(w->nGetStayerNum(CCity::STAYERS_ZAIYA), 1);
    EXPECT_EQ(w->nGetStayerNum(CCity::STAYERS_MIHAKKEN), 1);
    // Within a group the officers stand in the order of their numbers, so the second one is
    // officer 4.
    EXPECT_EQ(w->pcGetStayer(CCity::STAYERS_GENEKI, 1), g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(4)));
}

TEST_F(CityEditorTest, ACityThatDoesNotExistShowsNothing)
{
    CCityEdit editor;
    // There is no city 45, so the editor has no working copy. The calls below must all return
    // without touching one, and no change may be reported.
    Open(editor, 45);
    EXPECT_EQ(editor.pcGetWorking(), nullptr);
    editor.WriteCityPage(1, 1, 1);
    editor.SetDefence(50);
    editor.UpdateCity();
    EXPECT_FALSE(editor.IsChangedData(static_cast<ECity>(45)));
}

}  // namespace
