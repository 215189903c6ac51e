// City technologies: the requirement test, level sums, foreseen and compared states, the effects of
// gaining and losing (movement costs, defence caps, stopped arm production) and the report to the
// player (speech by occasion, alert gating, blinking, the still, the list and the entity status).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/case_draw.h"
#include "support/lists/list_script.h"
#include "support/test_music.h"
#include "city_district_fixture.h"
#include "platform/kernel/os_time.h"
#include "realm_check.h"
#include "params/param_city_tech_entity.h"
#include "rules/quorfunc_city_tech.h"
#include "shell/shell_services.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"

namespace {

using city_test::kNone;

// The strategy screen with the blinking colours kept.
class CCapturingMain : public CTacMainBase {
public:
    // The copy takes sizeof(m_auiColour) bytes, so the caller must hand over at least kCityNum
    // colours. It is taken before the base runs, and the base is still called so that its own part
    // of the effect happens and can be seen in the journal.
    void DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait) override {
        std::memcpy(m_auiColour, colours, sizeof(m_auiColour));
        ++m_nBlinks;
        CTacMainBase::DoHisakuBeginingEffectSub(colours, wait);
    }
    // Indexed by city number and all zero until the first blink; a later blink overwrites the
    // whole array, so only the last one can be checked.
    uint32_t m_auiColour[kCityNum] = {};
    int32_t m_nBlinks = 0;
};

// Each frame of the frame pump takes 16 ms of the stepped clock.
void AdvanceOneFrame(void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(16)); }

// Force 0 (the player's, sovereign 1) holds cities 0 and 1 in district 0 and city 5 in district 2;
// force 1 (sovereign 2) city 2 in district 1. Cities 0 and 1 neighbour city 2.
class CityTechTest : public city_test::CCityTest {
protected:
    // The base fixture must come first, since the realms below are added on top of what it lays
    // out. Rebuild stands last, after every city, officer, link and design is in place.
    void SetUp() override {
        CCityTest::SetUp();
        ResetShellServices();
        SetZeroNinMode(false);
        SParamCityTechEntity::ResetStatus();
        AddRealm(0, 0, 0, 1, true);
        AddCity(1, 0);
        AddDistrict(2, 0, 6);
        AddCity(5, 2, 6);
        Officer(6, 2, 5);
        AddRealm(1, 1, 2, 2);
        Link(0, 2);
        Link(1, 2);
        for (const int32_t c : {0, 1, 2, 5}) {
            Slots(c, 4);
        }
        // Designs: 1 kind 2 level 3, 2 kind 2 level 2, 3 kind 5 level 1.
        Design(1, 2, 3);
        // Two designs of one kind let the tests tell a sum from a maximum: designs 1 and 2
        // together give kind 2 a level of 3 + 2 = 5.
        Design(2, 2, 2);
        Design(3, 5, 1);
        Rebuild();
    }
    // Shell services, the zero-player mode and the entity statuses live outside the fixture
    // object, so they are put back here as well as in SetUp; otherwise a test's settings could
    // leak into tests of other fixtures.
    void TearDown() override {
        ResetShellServices();
        SetZeroNinMode(false);
        SParamCityTechEntity::ResetStatus();
        CCityTest::TearDown();
    }

    // Copies eight ints, one per facility kind, so that EXPECT_EQ compares and prints contents
    // instead of pointers. The pointer must have eight readable entries.
    static std::vector<int32_t> Levels(const int32_t* levels) { return std::vector<int32_t>(levels, levels + 8); }
    // Keeps the journal from the first call of that name onward, that call included. The flag
    // stays on once set, so later calls of any name follow; the result is empty if the name never
    // appears.
    static std::vector<std::string> JournalFrom(const char* first) {
        std::vector<std::string> names = JournalNames();
        std::vector<std::string> out;
        bool on = false;
        for (const std::string& n : names) {
            on = on || n == first;
            if (on) {
                out.push_back(n);
            }
        }
        return out;
    }
    // Returns -9999 when the call was never made, so a missing call fails the comparison with a
    // recognisable number instead of reading a journal entry that does not exist.
    static int32_t nFirstArg(const char* name) {
        const int32_t i = g_StandInJournal.nFind(name);
        return i < 0 ? -9999 : g_StandInJournal.pGetCall(static_cast<uint32_t>(i))->anArg[0];
    }
    // In these entries status 0 means the technology was acquired and 1 that it was lost. The
    // foreseen statuses of SetCityTechStatus run the other way: there 1 means the requirements are
    // met.
    static SCityTechStatusInfo Info(int32_t entity, int32_t status) {
        return SCityTechStatusInfo{static_cast<ECityTechEntity>(entity), status};
    }
};

TEST_F(CityTechTest, RequirementsAreMetByLevelSums) {
    // The index is the facility kind: kind 2 sums to level 3, kind 5 to level 1, and the other
    // kinds have nothing.
    int32_t levels[8] = {0, 0, 3, 0, 0, 1, 0, 0};
    const struct {
        const char* pszCase;
        int32_t nTech;
        std::vector<std::pair<int32_t, int32_t>> needs;
        bool bLevels;
        bool bMet;
    } cases[] = {
        {"nothing needed", 4, {}, true, true},
        {"level reached exactly", 4, {{2, 3}}, true, true},
        {"two kinds reached", 4, {{2, 2}, {5, 1}}, true, true},
        {"one kind short", 4, {{2, 3}, {5, 2}}, true, false},
        {"a kind of 8 is never met", 4, {{8, 0}}, true, false},
        {"a negative kind other than none", 4, {{-2, 0}}, true, false},
        {"no level sums", 4, {}, false, false},
        {"technology 37", 37, {}, true, false},
        {"technology -1", -1, {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Only 0 to 36 have a record to write. The cases 37 and -1 skip the set-up and go straight
        // to the rule, which has to refuse them itself.
        if (c.nTech >= 0 && c.nTech < 37) {
            // Needs writes only the pairs it is given, and the cases share technology 4. Without
            // clearing, the pair {5, 2} of "one kind short" would stay in the second place and
            // make the following case of kind 8 fail for the wrong reason.
            for (int32_t i = 0; i < 3; ++i) {
                g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(c.nTech))->SetAt<SCityTechSaveData::kHouse>(
                    static_cast<uint32_t>(i), -1);
            }
            Needs(c.nTech, c.needs);
        }
        // A null array of sums gives false even for a technology that needs nothing, so a missing
        // input is not the same as eight zeros.
        EXPECT_EQ(quorfunc::IsEnoughHouseForCityTech(static_cast<ECityTech>(c.nTech), c.bLevels ? levels : nullptr),
                  c.bMet);
    }
}

TEST_F(CityTechTest, LevelSumsCountFinishedFacilitiesOnly) {
    Build(0, 0, 1);
    // Kind 2 as well, but still being built: counting it would make the sum 3 + 2 = 5 instead of
    // the expected 3.
    Build(0, 1, 2, HOUSE_STATUS_BUILDING);
    Build(0, 2, 3);
    Build(0, 3, -1);
    // Cities 1, 5 and 2 stand for the three scopes: the same district as city 0, the same force in
    // another district, and another force.
    Build(1, 0, 2);
    Build(5, 0, 3);
    Build(2, 0, 1);
    int32_t one[8];
    quorfunc::GetHouseLevelSum(static_cast<ECity>(0), one);
    EXPECT_EQ(Levels(one), (std::vector<int32_t>{0, 0, 3, 0, 0, 1, 0, 0}));

    int32_t rows[40][8];
    // -7 is a value no level sum takes, so a row still holding it was not written at all, as
    // opposed to written with zeros.
    for (auto& row : rows) {
        std::fill(row, row + 8, -7);
    }
    quorfunc::GetHouseLevelSum(static_cast<EDistrict>(0), rows);
    EXPECT_EQ(Levels(rows[1]), (std::vector<int32_t>{0, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rows[5][0], -7) << "city 5 belongs to another district";
    // The rows are indexed by city number and are not refilled between the two calls, so row 5,
    // still -7 after the district form, must have been written by the force form.
    quorfunc::GetHouseLevelSum(static_cast<EForce>(0), rows);
    EXPECT_EQ(Levels(rows[5]), (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(rows[2][0], -7) << "city 2 belongs to another force";
    // Records that do not exist fill nothing.
    quorfunc::GetHouseLevelSum(static_cast<EForce>(40), rows);
    quorfunc::GetHouseLevelSum(static_cast<EDistrict>(-1), rows);
    quorfunc::GetHouseLevelSum(static_cast<ECity>(40), one);
    EXPECT_EQ(rows[2][0], -7);
}

// The level sums of a city are, kind by kind, the city's own sums of its finished facilities of the
// kind, over many drawn cities: facilities of every design (and none), finished, under construction
// and in the other states, one slot changed at a time.
TEST_F(CityTechTest, LevelSumsAsTheCityCountsEachKind) {
    testsupport::CCaseDraw next(17);
    // Facilities set in earlier steps stay, so the cities fill up and the sums are checked over
    // growing mixtures, not over single buildings.
    for (int32_t step = 0; step < 400; ++step) {
        const int32_t c = next(6);
        // Subtracting one brings design -1, the empty plot, into the draw, so slots are also
        // emptied again along the way.
        Build(c, next(CCity::kHouseSlotMax), next(60) - 1, next(4));
        const CCity* city = pcCity(c);
        int32_t levels[8];
        quorfunc::GetHouseLevelSum(static_cast<ECity>(c), levels);
        for (int32_t k = 0; k < 8; ++k) {
            // The city's own count serves as the reference, so the two ways of summing must change
            // together if the rule for finished facilities ever does.
            ASSERT_EQ(levels[k], city->nGetHouseDesignKindLv(static_cast<EHouseDesignKind>(k), 1, 0, nullptr))
                << "step " << step << " city " << c << " kind " << k;
        }
    }
}

TEST_F(CityTechTest, UsableTechnologiesInSlotOrder) {
    // City 0 has a kind 2 sum of 3. Technology 20 asks for 4 and drops out, 21 asks for 3 and
    // passes, and 4 has no requirements. Slot 2 stays empty.
    Build(0, 0, 1);
    Needs(20, {{2, 4}});
    Needs(21, {{2, 3}});
    Offer(0, 0, 20);
    Offer(0, 1, 21);
    Offer(0, 3, 4);
    // Twelve places, one for each technology slot of a city. Results are packed without gaps:
    // slots 1 and 3 end up in places 0 and 1.
    ECityTech out[12];
    int32_t count = 99;
    quorfunc::GetEnableCityTech(static_cast<ECity>(0), out, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out[0], 21);
    EXPECT_EQ(out[1], 4);
    // Set again to a value the rule would not produce, to show that a city that does not exist
    // leaves the count alone instead of setting it to 0.
    count = 99;
    quorfunc::GetEnableCityTech(static_cast<ECity>(40), out, count);
    EXPECT_EQ(count, 99);
}

TEST_F(CityTechTest, ForeseenStatusAfterFacilityChanges) {
    Build(0, 0, 1);  // kind 2, level 3
    // City 0 starts with a kind 2 sum of 3, which meets technology 20 but not 21. Removing design
    // 1 leaves 0, so both fail; adding design 2 gives 3 + 2 = 5, so both are met.
    Needs(20, {{2, 3}});
    Needs(21, {{2, 5}});
    Offer(0, 0, 20);
    Offer(0, 1, 21);
    Offer(1, 0, 20);
    const struct {
        const char* pszCase;
        std::vector<SCityTechHouseChangeInfo> changes;
        int32_t anStatus[3];  // entities 0, 1 and 12 (city 1 slot 0)
    } cases[] = {
        {"the facility goes away", {{static_cast<ECity>(0), static_cast<EHouseDesign>(1), 0}}, {0, 0, -7}},
        {"one of level 2 comes", {{static_cast<ECity>(0), static_cast<EHouseDesign>(2), 1}}, {1, 1, -7}},
        {"another kind touches only", {{static_cast<ECity>(0), static_cast<EHouseDesign>(3), 3}}, {1, 0, -7}},
        {"city 1 raised", {{static_cast<ECity>(1), static_cast<EHouseDesign>(1), 2}}, {-7, -7, 1}},
        {"a missing design ends it all",
         {{static_cast<ECity>(0), static_cast<EHouseDesign>(2), 1}, {static_cast<ECity>(0), static_cast<EHouseDesign>(40), 1}},
         {-7, -7, -7}},
        {"a missing city ends it all", {{static_cast<ECity>(40), static_cast<EHouseDesign>(2), 1}}, {-7, -7, -7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // One place for each of the 480 entities. Only the offered entities of a changed city get
        // 0 or 1; the rest keep -7. After a missing design even the valid change before it leaves
        // no trace.
        std::vector<int32_t> status(480, -7);
        // The case table is const while the rule takes a pointer to changeable entries, so each
        // case works on its own copy.
        std::vector<SCityTechHouseChangeInfo> changes = c.changes;
        quorfunc::SetCityTechStatus(changes.data(), static_cast<int32_t>(changes.size()), status.data());
        EXPECT_EQ(status[0], c.anStatus[0]);
        EXPECT_EQ(status[1], c.anStatus[1]);
        EXPECT_EQ(status[12], c.anStatus[2]);
    }
}

TEST_F(CityTechTest, ComparingTwoStatesListsChangesAndAppliesTheirEffects) {
    // From before to after, kind 2 falls from 3 to 1 and kind 5 rises from 0 to 1. So 16 is lost,
    // 11 is gained, and 20, which needs only level 1 of kind 2, holds in both states and must not
    // be listed.
    Needs(16, {{2, 3}});
    Needs(11, {{5, 1}});
    Needs(20, {{2, 1}});
    Offer(0, 2, 16);
    Offer(0, 5, 11);
    Offer(0, 7, 20);
    Defences(0, 1000);
    const int32_t maxGate = pcCity(0)->CalcMaxGateDef();
    // The starting value must lie above the maximum; otherwise lowering the defences would change
    // nothing and the checks below would prove nothing.
    ASSERT_LT(maxGate, 1000);
    // A marker in the cost table: it disappears only if the movement costs are really worked out
    // again.
    pcCity(0)->GetCityCostData().anCost[30] = 77;
    const int32_t before[8] = {0, 0, 3, 0, 0, 0, 0, 0};
    const int32_t after[8] = {0, 0, 1, 0, 0, 1, 0, 0};
    SCityTechStatusInfo out[12];
    int32_t count = -1;

    quorfunc::ProcessCityTech(static_cast<ECity>(0), before, after, out, count);

    ASSERT_EQ(count, 2);
    EXPECT_EQ(out[0].eEntity, 2);
    EXPECT_EQ(out[0].nStatus, 1);
    EXPECT_EQ(out[1].eEntity, 5);
    EXPECT_EQ(out[1].nStatus, 0);
    // 16 lost: defences down to their maxima; 11 gained: movement costs worked out again.
    EXPECT_EQ(pcCity(0)->nGetGateDefense(2), maxGate);
    EXPECT_EQ(pcCity(0)->nGetGateDefense2(0), maxGate);
    EXPECT_EQ(pcCity(0)->nGetKyoukaJinDef2(4), pcCity(0)->CalcMaxKyoukaJinDef());
    EXPECT_EQ(pcCity(0)->nGetHeihouJinDef(), pcCity(0)->CalcMaxHeihouJinDef());
    EXPECT_EQ(pcCity(0)->nGetBarrierDefense2(), pcCity(0)->CalcMaxBarrierDef());
    EXPECT_NE(pcCity(0)->GetCityCostData().anCost[30], 77);
}

TEST_F(CityTechTest, DefencesAreOnlyEverLowered) {
    Defences(0, 0);
    // Written straight into the record to give one gate the value -1 beside the zeros. Limiting to
    // the maximum must leave both alone: neither is above it, and neither may be filled up.
    g_GameData.cGetCityElement()->pGetRecord(0)->SetAt<SCitySaveData::kGate>(1, -1);
    quorfunc::CityTechChangeGateBarrierDefense(pcCity(0));
    quorfunc::CityTechChangeFortDefense(pcCity(0));
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 0);
    EXPECT_EQ(g_GameData.cGetCityElement()->pGetRecord(0)->nGetAt<SCitySaveData::kGate>(1), -1);
    EXPECT_EQ(pcCity(0)->nGetKyoukaJinDef(0), 0);
    // Both functions accept a null city and do nothing.
    quorfunc::CityTechChangeGateBarrierDefense(nullptr);
    quorfunc::CityTechChangeFortDefense(nullptr);
}

TEST_F(CityTechTest, SiegeTechnologyLowersOnlyEnemyNeighbours) {
    const struct {
        const char* pszCase;
        int32_t nTech;
        int32_t nAlliance;
        bool bLowered;
    } cases[] = {
        {"technology 28", 28, 0, true},
        {"technology 29", 29, 0, true},
        {"an ally is spared", 28, 12, false},
        {"another technology", 27, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Set anew for each case, because the case before may have lowered city 2; starting from a
        // lowered value, "an ally is spared" could not be told from a siege effect.
        Defences(2, 1000);
        Defences(1, 1000);
        // The alliance is stored on each side separately, so both forces get the same value to
        // keep the relation symmetric.
        pcForce(0)->SetAliance(1, c.nAlliance);
        pcForce(1)->SetAliance(0, c.nAlliance);
        quorfunc::SetAfterGetCityTech(pcCity(0), static_cast<ECityTech>(c.nTech));
        EXPECT_EQ(pcCity(2)->nGetGateDefense(0), c.bLowered ? pcCity(2)->CalcMaxGateDef() : 1000);
        EXPECT_EQ(pcCity(2)->nGetKyoukaJinDef(0), c.bLowered ? pcCity(2)->CalcMaxKyoukaJinDef() : 1000);
        EXPECT_EQ(pcCity(1)->nGetGateDefense(0), 1000) << "the force's own city";
    }
    quorfunc::SetAfterGetCityTech(nullptr, static_cast<ECityTech>(28));
}

TEST_F(CityTechTest, LosingAnArmTechnologyStopsItsProduction) {
    const struct {
        int32_t nTech;
        int32_t nArm;
        const char* pszText;
    } cases[] = {
        {12, 5, "\x90\xed\x8e\xd4"},
        {13, 6, "\x98\x41\x9c\x57"},
        {14, 3, "\x91\xe5\x8f\x82"},
        {15, 4, "\x8c\xd5\x8a\x5a"},
    };
    // Each technology stands for one arm: 12 for arm 5, 13 for 6, 14 for 3 and 15 for 4. Losing it
    // disbands the units of that arm in that city.
    for (const auto& c : cases) {
        for (const int32_t city : {0, 2}) {  // the player's district, and another force's city
            SCOPED_TRACE(std::to_string(c.nTech) + " in city " + std::to_string(city));
            ClearNarrationJournal();
            Officer(30, city == 0 ? 0 : 1, city);
            Officer(31, city == 0 ? 0 : 1, city);
            Officer(32, 0, 1);
            Unit(10, 3, pcCity(city)->eGetDistrict(), city, c.nArm, {30});
            // The second unit must always have another arm than the one tested: normally arm 3,
            // but arm 4 when technology 14 is tested, since its arm is 3.
            Unit(11, 3, pcCity(city)->eGetDistrict(), city, c.nArm == 3 ? 4 : 3, {31});
            Unit(12, 3, 0, 1, c.nArm, {32});
            Rebuild();
            realm_test::ListStayersAsLoaded();

            quorfunc::StopHeisouSeizou(pcCity(city), static_cast<ECityTech>(c.nTech));

            EXPECT_TRUE(IsFreeUnit(10));
            EXPECT_FALSE(IsFreeUnit(11)) << "another arm";
            EXPECT_FALSE(IsFreeUnit(12)) << "another city";
            // The narration is expected only for city 0, in the player's district; the unit in
            // city 2 is freed without a word.
            const std::string told = Narrated(5185);
            if (city == 0) {
                EXPECT_NE(told.find(std::string(" s0=") + c.pszText), std::string::npos) << told;
            } else {
                EXPECT_TRUE(told.empty());
            }
            EXPECT_REALM_CONSISTENT();
        }
    }
    // Unit 10 was freed in the loop, so it is set up again. Technology 16 belongs to no arm, and
    // the unit must therefore survive its loss.
    Unit(10, 3, 0, 0, 5, {});
    quorfunc::StopHeisouSeizou(pcCity(0), static_cast<ECityTech>(16));
    EXPECT_FALSE(IsFreeUnit(10));
}

TEST_F(CityTechTest, ReportsSpeakByOccasionAndGateOnAlerts) {
    Offer(0, 0, 20);
    Offer(0, 1, 21);
    Alert(21);
    const struct {
        const char* pszCase;
        int32_t nType;
        int32_t nEntity;  // 0: an ordinary technology, 1: one with the alert flag
        int32_t nForce;
        uint32_t uiMessage;  // 0: nothing said
        bool bStill;
        bool bList;
        int32_t nRows;
    } cases[] = {
        {"construction", 0, 0, kNone, 5175, false, true, 1},
        {"computer, ordinary", 1, 0, 0, 0, false, false, 0},
        {"computer, alert", 1, 1, 0, 5176, false, true, 1},
        {"computer without a force", 1, 0, kNone, 0, false, true, 1},
        {"turn start", 2, 0, 0, 5177, true, true, 1},
        {"turn start without a force", 2, 0, kNone, 0, false, true, 1},
        {"battle", 3, 0, kNone, 5178, false, true, 1},
        {"battle, alert only, ordinary", 4, 0, kNone, 0, false, false, 0},
        {"battle, alert only, alert", 4, 1, kNone, 5179, false, true, 1},
        {"tribe in the player's district", 5, 0, kNone, 5180, false, true, 1},
        {"tribe elsewhere, ordinary", 6, 0, kNone, 0, false, false, 0},
        {"tribe elsewhere, alert", 6, 1, kNone, 5181, false, true, 1},
        {"an unknown occasion", 7, 1, kNone, 0, false, false, 0},
    };
    // The still waits for time to pass while frames are drawn. The stepped clock moves only
    // through the hook, so without it the turn-start case would have no way to reach the end of
    // its wait.
    plat::SteppedClockStart(0);
    SetRenderSceneHook(AdvanceOneFrame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Messages, opened lists and journal are emptied for each case, so the counts below are
        // those of this one call.
        ResetServices();
        list_ctrl_script::Clear();
        g_StandInJournal.Clear();
        SCityTechStatusInfo list[] = {Info(c.nEntity, 0)};

        quorfunc::CityTechGetLoseInformation(static_cast<ECityTechGetLoseType>(c.nType), list, 1,
                                             static_cast<EForce>(c.nForce), nullptr);

        EXPECT_EQ(Messages(), c.uiMessage == 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{c.uiMessage});
        EXPECT_EQ(uiGetPersonMesCount(), c.uiMessage == 0 ? 0u : 1u);
        EXPECT_EQ(Calls("CHanyouStill::Open"), c.bStill ? 1u : 0u);
        ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), c.bList ? 1u : 0u);
        if (c.bList) {
            const auto* open = list_ctrl_script::pGetOpenCall(0);
            EXPECT_EQ(open->uiCount, static_cast<uint32_t>(c.nRows));
            EXPECT_EQ(open->eKind, 193);
            EXPECT_EQ(open->eMode, 5);
            EXPECT_EQ(open->eCancel, 1);
            EXPECT_EQ(open->eCaption, 149);
            // On the report's tabs (with none its lines had no columns).
            EXPECT_EQ(open->pcTabs, SParamCityTechEntity::pGetTabSet(SParamCityTechEntity::kTabSetReport));
            EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
        }
    }
    if (const SPersonMesCall* speech = pGetPersonMesCall(0)) {
        EXPECT_EQ(speech->pcSpeaker, pcPerson(1350));
    }
}

TEST_F(CityTechTest, AlertReportsListOnlyAlertTechnologies) {
    Offer(0, 0, 20);
    Offer(0, 1, 21);
    Offer(2, 0, 22);
    Alert(21);
    for (const int32_t e : {0, 1, 24}) {
        // 7 is a marker no report writes, so an entity still showing it afterwards was left out of
        // the list.
        SParamCityTechEntity::SetStatus(static_cast<ECityTechEntity>(e), 7);
    }
    SCityTechStatusInfo list[] = {Info(0, 0), Info(1, 1), Info(24, 0)};
    quorfunc::CityTechGetLoseInformation(CITY_TECH_GET_LOSE_BATTLE_ALERT, list, 3, static_cast<EForce>(kNone), nullptr);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 1u);
    // Every entry's flags are set; only the listed one has its status written.
    EXPECT_EQ(Entity(0)->nGetChangeStatus(), 1);
    EXPECT_EQ(Entity(0)->nGetChangeFlag(), 1);
    // The change status is the reverse of the reported one: entity 0 came in as 0 (acquired) and
    // holds 1, entity 1 came in as 1 (lost) and holds 0.
    EXPECT_EQ(Entity(1)->nGetChangeStatus(), 0);
    EXPECT_EQ(Entity(24)->nGetChangeFlag(), 1);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(1)), 1);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(0)), 7);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(24)), 7);
    EXPECT_EQ(Entity(2)->nGetChangeStatus(), -1) << "an entry not reported keeps its flags";
}

TEST_F(CityTechTest, AcquiredTechnologiesOfASealedForceAreListedSealed) {
    Offer(0, 0, 20);
    Offer(2, 0, 22);
    Offer(2, 1, 23);
    SAttackHisaku sealed;
    sealed.aeForce[0] = static_cast<EForce>(0);
    sealed.nCount = 1;
    // This 24 is an EHisaku number and has nothing to do with entity 24 below. Force 1 is sealed
    // by force 0, which affects entities 24 and 25 in city 2 but not entity 0 in city 0.
    pcForce(1)->SetAttackHisaku(static_cast<EHisaku>(24), sealed);
    for (const int32_t e : {0, 24, 25}) {
        SParamCityTechEntity::SetStatus(static_cast<ECityTechEntity>(e), 7);
    }
    SCityTechStatusInfo list[] = {Info(0, 0), Info(24, 0), Info(25, 1)};
    quorfunc::CityTechGetLoseInformation(CITY_TECH_GET_LOSE_BATTLE, list, 3, static_cast<EForce>(kNone), nullptr);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(0)), 0);
    // Status 2 replaces 0 only for an acquisition by the sealed force; its lost technology, entity
    // 25, is still listed as 1.
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(24)), 2);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(25)), 1);
}

TEST_F(CityTechTest, CitiesBlinkInTheAcquiredColourOverTheLostOne) {
    Offer(0, 0, 20);
    Offer(0, 1, 21);
    Offer(1, 0, 22);
    Offer(2, 0, 23);
    Offer(2, 1, 24);
    Alert(23);
    const struct {
        const char* pszCase;
        int32_t nType;
        int32_t nAlertOnly;
        uint32_t auiColour[3];
        int32_t nSe;
    } cases[] = {
        {"every entry", 1, 0, {0x401E2939, 0x40301810, 0x401E2939}, 21},
        {"alert entries only", 1, 1, {0x01000000, 0x01000000, 0x401E2939}, 21},
        {"turn start", 2, 0, {0x401E2939, 0x40301810, 0x401E2939}, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        g_StandInJournal.Clear();
        // A fresh screen for each case, so that the blink count of 1 and the colours belong to
        // this call alone.
        CCapturingMain main;
        // City 0 lists its loss first and city 2 its gain first, yet both show the acquired colour
        // 0x401E2939, so the order of entries does not decide. City 1 has only a loss. Of the
        // five, only entity 24 carries the alert flag, so the alert-only case colours city 2
        // alone.
        SCityTechStatusInfo list[] = {Info(0, 1), Info(1, 0), Info(12, 1), Info(24, 0), Info(25, 1)};
        quorfunc::CityTechBlinkCities(list, 5, &main, static_cast<ECityTechGetLoseType>(c.nType), c.nAlertOnly);
        ASSERT_EQ(main.m_nBlinks, 1);
        EXPECT_EQ(main.m_auiColour[0], c.auiColour[0]);
        EXPECT_EQ(main.m_auiColour[1], c.auiColour[1]);
        EXPECT_EQ(main.m_auiColour[2], c.auiColour[2]);
        EXPECT_EQ(main.m_auiColour[3], CTacMainBase::kNoColour);
        EXPECT_EQ(nFirstArg("sndmgrPlaySE"), c.nSe);
    }
    SCityTechStatusInfo list[] = {Info(0, 0)};
    // Without a screen there is nothing to colour, and the call must simply return.
    quorfunc::CityTechBlinkCities(list, 1, nullptr, CITY_TECH_GET_LOSE_AI, 0);
}

TEST_F(CityTechTest, TheComputersReportBlinksRedrawsAndUpdatesTheScreen) {
    Offer(0, 0, 21);
    // The alert flag is needed here: for the computer's changes with a force given, an ordinary
    // technology is not reported.
    Alert(21);
    CCapturingMain main;
    SCityTechStatusInfo list[] = {Info(0, 0)};
    quorfunc::CityTechGetLoseInformation(CITY_TECH_GET_LOSE_AI, list, 1, static_cast<EForce>(1), &main);
    EXPECT_EQ(main.m_nBlinks, 1);
    // The map is redrawn and the interface updated only after the blinking. Whatever was
    // journalled before the sound is left out of the comparison.
    EXPECT_EQ(JournalFrom("sndmgrPlaySE"),
              (std::vector<std::string>{"sndmgrPlaySE", "CTacMainBase::DoHisakuBeginingEffectSub", "CTacMainBase::RedrawMap",
                                        "CTacMainBase::UpdateUI"}));
    EXPECT_EQ(nFirstArg("CTacMainBase::RedrawMap"), 1);
}

TEST_F(CityTechTest, TheStillSilencesTheMusicAndStaysAtLeastTwoHundredMilliseconds) {
    // The music's volume is the sound manager's, its music player on the null sink.
    CTestMusic music({});
    // Gives the still a volume other than 0 to restore. The journal is cleared afterwards so that
    // this call is not counted among the still's own.
    sndmgrSetVolumeBGM(80, 0);
    g_StandInJournal.Clear();
    plat::SteppedClockStart(0);
    SetRenderSceneHook(AdvanceOneFrame, nullptr);
    const int64_t start = OSGetTime();

    quorfunc::ShowCityTechGetStill(pcPerson(1), "text");

    EXPECT_GE(OSTicksToMilliseconds(OSGetTime() - start), 200);
    // At 16 ms a frame, 12 frames make 192 ms, still short of 200; the 13th reaches 208 and ends
    // the wait.
    EXPECT_EQ(GetShellServiceJournal().uiRenderSceneCount, 13u);
    // The still's own calls in order.
    std::vector<std::string> names = JournalNames();
    EXPECT_EQ(names, (std::vector<std::string>{"sndmgrSetVolumeBGM", "sndmgrPlaySE", "CHanyouStill::Open",
                                               "sndmgrStopSE", "sndmgrSetVolumeBGM"}));
    EXPECT_EQ(g_StandInJournal.pGetCall(0)->anArg[0], 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(1)->anArg[0], 129);
    EXPECT_EQ(g_StandInJournal.pGetCall(2)->anArg[0], 9);
    EXPECT_EQ(g_StandInJournal.pGetCall(3)->anArg[1], 200);
    // The last call must put back the 80 that was set before, not a fixed volume; the first one
    // had turned it down to 0.
    EXPECT_EQ(g_StandInJournal.pGetCall(g_StandInJournal.uiGetCount() - 1)->anArg[0], 80);
    ASSERT_EQ(uiGetPersonMesCount(), 1u);
    EXPECT_STREQ(pGetPersonMesCall(0)->szText, "text");
}

TEST_F(CityTechTest, BrokenFacilitiesReportAndStopProductionEvenWithoutAPlayer) {
    Needs(12, {{2, 3}});
    Offer(0, 0, 12);
    Officer(30, 0, 0);
    const int32_t before[8] = {0, 0, 3, 0, 0, 0, 0, 0};
    const int32_t after[8] = {};
    for (const bool zeroNin : {false, true}) {
        SCOPED_TRACE(zeroNin);
        ResetServices();
        SetZeroNinMode(zeroNin);
        // The unit is made anew in each pass because the first pass frees it. Arm 5 is the arm of
        // technology 12, whose kind 2 requirement of 3 is no longer met once the sum falls to 0.
        Unit(10, 3, 0, 0, 5, {30});
        Rebuild();
        realm_test::ListStayersAsLoaded();

        quorfunc::CityTechInformationHouseBroken(CITY_TECH_GET_LOSE_BATTLE, static_cast<ECity>(0), before, after);

        EXPECT_TRUE(IsFreeUnit(10));
        // The mode suppresses only the speech and the list. The production stop is part of the
        // rules and must happen in both passes, or games without a player would keep units they
        // may no longer build.
        EXPECT_EQ(uiGetPersonMesCount(), zeroNin ? 0u : 1u);
        EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), zeroNin ? 0u : 1u);
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(CityTechTest, TheDistrictFormChoosesItsOccasion) {
    Needs(21, {{2, 3}});
    Alert(21);
    Offer(0, 0, 21);
    Offer(5, 0, 21);
    int32_t before[40][8] = {};
    int32_t after[40][8] = {};
    // Kind 2 falls from 3 to 0 in cities 0 and 5, so technology 21 is lost once in district 0 and
    // once in district 2; all other sums are equal in both tables.
    before[0][2] = 3;
    before[5][2] = 3;
    const struct {
        const char* pszCase;
        int32_t nDistrict;
        int32_t nForeigner;
        uint32_t uiMessage;
    } cases[] = {
        {"the player's district", 0, 0, 5177},
        {"a delegated district", 2, 0, 5176},
        {"a tribe in the player's district", 0, 1, 5180},
        {"a tribe elsewhere", 2, 1, 5181},
    };
    // The player's own district is reported as a turn start, which opens the timed still, so the
    // clock has to advance with the frames here too.
    plat::SteppedClockStart(0);
    SetRenderSceneHook(AdvanceOneFrame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        ResetServices();
        quorfunc::CityTechGetLoseInformationForCmd(static_cast<EDistrict>(c.nDistrict), before, after, nullptr,
                                                   c.nForeigner);
        EXPECT_EQ(Messages(), std::vector<uint32_t>{c.uiMessage});
    }
    // The force form reports every district of the force as the computer's changes.
    ResetServices();
    quorfunc::CityTechGetLoseInformationForForce(static_cast<EForce>(0), before, after, nullptr);
    EXPECT_EQ(Messages(), std::vector<uint32_t>{5176});
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    // Both losses, from districts 0 and 2, are gathered into a single report with one speech and
    // two rows, not one report for each district.
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 2u);
    // Nothing changed: nothing said.
    ResetServices();
    quorfunc::CityTechGetLoseInformationForCmd(static_cast<EDistrict>(0), after, after, nullptr, 0);
    // A missing table is treated like no change: the call returns without a report.
    quorfunc::CityTechGetLoseInformationForCmd(static_cast<EDistrict>(0), nullptr, after, nullptr, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CityTechTest, UpdatingAForcesEffectsReappliesItsEnabledTechnologies) {
    // Technology 28 has no requirements here, so both offers count as enabled. City 1's reaches
    // its enemy neighbour, city 2; city 2's would reach city 0, but it belongs to force 1, whose
    // effects are not updated.
    Offer(1, 3, 28);
    Offer(2, 0, 28);
    Defences(2, 1000);
    Defences(0, 1000);
    quorfunc::UpdateCityTechEffect(static_cast<EForce>(0));
    EXPECT_EQ(pcCity(2)->nGetGateDefense(0), pcCity(2)->CalcMaxGateDef());
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 1000) << "force 1's technology is not force 0's";
    // A force number out of range is ignored.
    quorfunc::UpdateCityTechEffect(static_cast<EForce>(-1));
}

}  // namespace
