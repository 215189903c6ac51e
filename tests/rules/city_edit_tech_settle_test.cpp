// The city editor's technology settlement over a realm with facilities: technologies the editor took
// away undo their effect and stop the production that needs them once the editor has ended; one it
// gave is applied only where the city's facilities carry it; a cancelled editor settles nothing.
#include <gtest/gtest.h>

#include <string>

#include "city_district_fixture.h"
#include "edit/mode/city_edit.h"
#include "realm_check.h"
#include "support/test_heap.h"
#include "text/yes_no_narration.h"
#include "ui/lists/sel_data.h"

namespace {

// Force 0 (the player's) holds cities 0 and 1, force 1 city 2; cities 0 and 1 neighbour city 2.
// City 0 holds technology 16 (its own defence maxima) and 12 (chariot production), both carried by
// its finished facility of kind 2 level 3, and a unit there produces chariots.
class CityEditTechSettleTest : public city_test::CCityTest {
protected:
    static constexpr int32_t kFortify = 16;
    static constexpr int32_t kChariots = 12;
    static constexpr int32_t kSiege = 28;
    static constexpr int32_t kProducer = 10;

    void SetUp() override
    {
        CCityTest::SetUp();
        yes_no_script::Clear();
        AddRealm(0, 0, 0, 1, true);
        AddCity(1, 0);
        AddRealm(1, 1, 2, 2);
        Link(0, 2);
        Link(1, 2);
        for (const int32_t c : {0, 1, 2}) {
            Slots(c, 4);
        }
        Design(1, 2, 3);
        Build(0, 0, 1);
        Needs(kFortify, {{2, 3}});
        Needs(kChariots, {{2, 1}});
        Offer(0, 0, kFortify);
        Offer(0, 1, kChariots);
        Officer(30, 0, 0);
        Unit(kProducer, 3, pcCity(0)->eGetDistrict(), 0, 5, {30});
        Rebuild();
        realm_test::ListStayersAsLoaded();
        Defences(0, 1000);
        Defences(2, 1000);
        ASSERT_TRUE(pcCity(0)->IsCityTechEnabled(static_cast<ECityTech>(kFortify)));
        ASSERT_TRUE(pcCity(0)->IsCityTechEnabled(static_cast<ECityTech>(kChariots)));
        ASSERT_FALSE(IsFreeUnit(kProducer));
    }
    void TearDown() override
    {
        yes_no_script::Clear();
        CCityTest::TearDown();
    }

    // The editor run as the entry runs it: the holdings recorded, city 0's list decided with only the
    // technologies of wanted selected (or the editor cancelled), then the settlement.
    void Edit(std::initializer_list<int32_t> wanted, bool decide)
    {
        SQuorDialogParam param;
        param.pAllocator = m_Heap.pGet();
        CCityEdit editor;
        editor.Initialize(param);
        editor.SetCity(static_cast<ECity>(0));
        SCityTechHeld held;
        held.Record();
        CSelData rows[37];
        const uint32_t count = editor.uiMakeTechnologyRows(rows);
        for (uint32_t r = 0; r < count; ++r) {
            const auto* tech = static_cast<const CCityTech*>(rows[r].pGetData());
            bool selected = false;
            for (const int32_t t : wanted) {
                selected = selected || (tech != nullptr && tech->eGetIndex() == t);
            }
            rows[r].SetSelected(selected);
        }
        editor.WriteTechnologies(rows, count, 0);
        if (decide) {
            editor.EnterDecideButton();
        } else {
            yes_no_script::PushAnswer(true);
            editor.EnterCancelButton();
        }
        held.Settle();
    }

    CTestHeap m_Heap;
};

TEST_F(CityEditTechSettleTest, TakenTechnologiesUndoTheirEffectAndStopTheirProduction)
{
    const int32_t gateMax = pcCity(0)->CalcMaxGateDef();
    Edit({}, true);
    EXPECT_EQ(pcCity(0)->eGetCityTech(0), -1);
    EXPECT_EQ(pcCity(0)->eGetCityTech(1), -1);
    // Without technology 16 the defences fall to the maxima the city now has.
    EXPECT_LT(pcCity(0)->CalcMaxGateDef(), 1000);
    EXPECT_LE(pcCity(0)->CalcMaxGateDef(), gateMax);
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), pcCity(0)->CalcMaxGateDef());
    EXPECT_EQ(pcCity(0)->nGetKyoukaJinDef2(4), pcCity(0)->CalcMaxKyoukaJinDef());
    // Without technology 12 the chariot production stops.
    EXPECT_TRUE(IsFreeUnit(kProducer));
    EXPECT_EQ(pcCity(2)->nGetGateDefense(0), 1000) << "the neighbour is not touched";
    EXPECT_REALM_CONSISTENT();
}

TEST_F(CityEditTechSettleTest, AGivenTechnologyTakesEffectOnlyWhereTheFacilitiesCarryIt)
{
    const struct {
        const char* pszCase;
        int32_t nNeedLevel;  // the level of kind 2 the siege technology needs (the city has 3)
        bool bLowered;
    } cases[] = {
        {"facilities in place", 3, true},
        {"facilities missing", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Defences(2, 1000);
        Needs(kSiege, {{2, c.nNeedLevel}});
        Edit({kFortify, kChariots, kSiege}, true);
        EXPECT_EQ(pcCity(0)->eGetCityTech(2), kSiege);
        // The siege technology lowers the enemy neighbour's defences to their maxima.
        EXPECT_EQ(pcCity(2)->nGetGateDefense(0), c.bLowered ? pcCity(2)->CalcMaxGateDef() : 1000);
        // What was kept stays as it was.
        EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 1000);
        EXPECT_FALSE(IsFreeUnit(kProducer));
        // Back to the start for the next case.
        Edit({kFortify, kChariots}, true);
    }
}

TEST_F(CityEditTechSettleTest, ACancelledEditorSettlesNothing)
{
    Needs(kSiege, {{2, 1}});
    Edit({kSiege}, false);
    EXPECT_EQ(pcCity(0)->eGetCityTech(0), kFortify);
    EXPECT_EQ(pcCity(0)->eGetCityTech(1), kChariots);
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 1000);
    EXPECT_EQ(pcCity(2)->nGetGateDefense(0), 1000);
    EXPECT_FALSE(IsFreeUnit(kProducer));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
}

}  // namespace
