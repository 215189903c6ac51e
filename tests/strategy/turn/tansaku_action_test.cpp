// The search action: the order of its steps and the outcome each leaves in the facility's result
// record; the player's decisions in his seat district and the messenger's news of famous officers;
// gold up to the district's cap; the yearly appointment notice; units whose records name nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/result.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_search.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/cmd_action_tansaku.h"
#include "talent_action_support.h"

namespace tansaku_action_test {

using namespace talent_action_test;
using namespace cmd_core_test::realm;

constexpr int32_t kTansaku = 7;
constexpr int32_t kHiddenNo = 200;
constexpr int32_t kFreeNo = 300;
constexpr int32_t kItemNo = 7;
constexpr int32_t kGoldBase = 1000;  // parameter 343
constexpr int32_t kTalentDesign = kTalentKind * 5;
// The draw of the notice and of the first city's discovery, whose keys are all 0 but the position.
int32_t nFirstDraw() { return quorfunc::RandI(99, 0, 0, 0, 0); }

class CTansakuActionTest : public CTalentActionTest {
protected:
    void SetUp() override {
        CTalentActionTest::SetUp();
        SetParam(343, kGoldBase);
    }
    int32_t Run(CTacMainBase* main = nullptr) { return m_Action.Action(pcUnit(kUnitNo), main); }
    // A searcher of district d in city c with the aptitude given (127 finds whatever can be found).
    CActionUnit* Searcher(int32_t d, int32_t c, int32_t intelligence = 127, bool shuushuu = true,
                          bool flagA = false) {
        return Worker(kTansaku, d, c, intelligence, shuushuu, kNone, flagA);
    }
    static int32_t nGoldDraw(int32_t goldBefore) {
        return kGoldBase + quorfunc::RandI(300, kWorker, goldBefore, 0, 0);
    }

    CStraegyTansakuCmdAction m_Action;
};

// The steps in their order, each stopping the later ones: an undiscovered officer, gold at the first
// chance, the item (a computer force keeps it and searches on), gold at the second chance, then
// recruitment; the result record names the first outcome of its table.
TEST_F(CTansakuActionTest, OutcomesFollowTheStepsAndTheirPrecedence) {
    enum EValue { kNoValue, kHiddenValue, kFreeValue, kItemValue, kGoldValue };
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nCity;
        bool bShuushuu;
        int32_t nHidden;     // 0 none, else 1 + EMind
        int32_t nItemCity;   // kNone: no item
        int32_t nFree;       // 0 none, else 1 + EMind
        int32_t nGoldFirst;  // parameter 342
        int32_t nGoldSecond; // parameter 375
        bool bComputerRefuses;
        int32_t nKind;
        EValue eValue;
        int32_t nItemForce;  // where the item went (kNone: it stays)
    };
    constexpr int32_t W = 1 + static_cast<int32_t>(EMind::kWilling);
    constexpr int32_t U = 1 + static_cast<int32_t>(EMind::kUnwilling);
    const SCase cases[] = {
        {"nothing to find", 3, 5, true, 0, kNone, 0, 0, 0, false, 3, kNoValue, kNone},
        {"gold when nothing else is found", 3, 5, true, 0, kNone, 0, 100, 0, false, 13, kGoldValue, kNone},
        {"an officer who will not serve is discovered", 3, 5, true, U, kNone, 0, 0, 0, false, 8, kHiddenValue, kNone},
        {"an officer who will serve joins", 3, 5, true, W, kNone, 0, 0, 0, false, 9, kHiddenValue, kNone},
        {"the computer passes over one who would serve", 3, 5, true, W, kNone, 0, 0, 0, true, 8, kHiddenValue, kNone},
        {"a discovery comes before gold", 3, 5, true, U, kNone, 0, 100, 100, false, 8, kHiddenValue, kNone},
        {"gold comes before the item", 3, 5, true, 0, 5, 0, 100, 0, false, 13, kGoldValue, kNone},
        {"a computer force's item, then the second gold", 3, 5, true, 0, 5, 0, 0, 100, false, 13, kGoldValue, 1},
        {"a computer force's item and nothing else", 3, 5, true, 0, 5, 0, 0, 0, false, 2, kNoValue, 1},
        {"the player's force gets its item", 1, 1, true, 0, 1, 0, 0, 100, false, 10, kItemValue, kPlayer},
        {"without skill 5 neither gold nor item", 3, 5, false, 0, 5, 0, 100, 100, false, 2, kNoValue, kNone},
        {"an item outside the city table is not listed", 3, 5, true, 0, 50, 0, 0, 0, false, 3, kNoValue, kNone},
        {"a free officer is recruited when nothing is found", 3, 5, true, 0, kNone, W, 0, 0, false, 11, kFreeValue,
         kNone},
        {"a discovery comes before recruitment", 3, 5, true, U, kNone, W, 0, 0, false, 8, kHiddenValue, kNone},
        {"an unwilling free officer is not approached", 3, 5, true, 0, kNone, U, 0, 0, false, 3, kNoValue, kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Searcher(c.nDistrict, c.nCity, 127, c.bShuushuu);
        if (c.nHidden != 0) {
            Hidden(kHiddenNo, c.nCity, static_cast<EMind>(c.nHidden - 1));
        }
        if (c.nFree != 0) {
            Free(kFreeNo, c.nCity, static_cast<EMind>(c.nFree - 1));
        }
        if (c.nItemCity != kNone) {
            Item(kItemNo, c.nItemCity);
        }
        SetParam(342, c.nGoldFirst);
        SetParam(375, c.nGoldSecond);
        if (c.bComputerRefuses) {
            SetParam(300, 1'000'000'000);  // the district's gold floor for taking an officer
        }
        pcDistrict(c.nDistrict)->SetGold(5000);
        Rebuild();
        const int32_t gold = nGoldDraw(5000);

        EXPECT_EQ(Run(), kCmdResultUnderWay);
        const CResult* result = pcResult(c.nCity);
        const int32_t values[] = {kNone, kHiddenNo, kFreeNo, kItemNo, gold};
        EXPECT_EQ(result->eGetResultKind(), c.nKind);
        EXPECT_EQ(result->nGetResultValue(0), values[c.eValue]);
        EXPECT_EQ(result->eGetDesign(), kTalentDesign);
        EXPECT_EQ(result->eGetDistrict(), c.nDistrict);
        EXPECT_EQ(result->eGetPerson(), kWorker);
        EXPECT_EQ(nGold(c.nDistrict), c.eValue == kGoldValue ? 5000 + gold : 5000);

        const int32_t force = pcDistrict(c.nDistrict)->eGetForce();
        if (c.nHidden != 0) {
            const CPerson* hidden = pcPerson(kHiddenNo);
            const bool joined = c.nKind == 9;
            EXPECT_EQ(hidden->eGetMibun(), joined ? kMibunGeneki : kMibunZaiya);
            EXPECT_EQ(hidden->eGetDistrict(), joined ? c.nDistrict : kNone);
            EXPECT_EQ(hidden->eGetLocation(), c.nCity);
            EXPECT_EQ(hidden->eGetRefusalForce(), c.bComputerRefuses ? force : kNone);
        }
        if (c.nFree != 0) {
            EXPECT_EQ(pcPerson(kFreeNo)->eGetDistrict(), c.nKind == 11 ? c.nDistrict : kNone);
        }
        if (c.nItemCity != kNone) {
            const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kItemNo));
            EXPECT_EQ(item->eGetForce(), c.nItemForce);
            EXPECT_EQ(item->eGetOwner(), kNone);
            EXPECT_EQ(item->eGetStatus(), c.nItemForce == kNone ? ITEM_STATUS_HIDDEN : ITEM_STATUS_HELD);
        }
        EXPECT_EQ(Messages(), c.nKind == 10 ? std::vector<uint32_t>{10146} : std::vector<uint32_t>{});
    }
}

// One undiscovered officer is found when his city's discovery chance beats the draw keyed by the
// city's position; missed, he stays hidden and the facility shows kind 2 (someone is left to find).
TEST_F(CTansakuActionTest, ADiscoveryNeedsTheChanceAboveTheDraw) {
    for (const bool hit : {true, false}) {
        SCOPED_TRACE(hit ? "chance above the draw" : "chance at the draw");
        TearDown();
        SetUp();
        Searcher(3, 5, 1, false);
        Hidden(kHiddenNo, 5, EMind::kUnwilling);
        Rebuild();
        const int32_t chance = quorfunc::nGetPersonFind(pcPerson(kWorker), 1);
        ASSERT_GT(chance, 0);
        ASSERT_LT(chance, 100);
        ASSERT_TRUE(bKeyFor(nFirstDraw, [&](int32_t d) { return d == (hit ? chance - 1 : chance); }));
        Run();
        EXPECT_EQ(pcResult(5)->eGetResultKind(), hit ? 8 : 2);
        EXPECT_EQ(pcPerson(kHiddenNo)->eGetMibun(), hit ? kMibunZaiya : kMibunMihakken);
    }
}

// In the player's seat district the searcher reports a discovery and the player decides (the
// screen's interface hidden around the dialog): taken, he greets his ruler and joins; declined, he
// refuses the player's force; one who will not serve is only shown.
TEST_F(CTansakuActionTest, ThePlayerDecidesInHisSeatDistrict) {
    struct SCase {
        const char* pszName;
        EMind eMind;
        bool bDecline;
        std::vector<uint32_t> messages;
        std::vector<int32_t> speakers;
        const char* pszDialog;
        int32_t nKind;
        int32_t nDistrict;  // the officer's afterwards
        int32_t nRefusal;
    };
    const SCase cases[] = {
        {"taken", EMind::kWilling, false, {10140, 10142}, {kWorker, kHiddenNo},
         "CStrategyTouyouCmdCtrl::DoTansakuCommand", 9, 0, kNone},
        {"declined", EMind::kWilling, true, {10140}, {kWorker}, "CStrategyTouyouCmdCtrl::DoTansakuCommand", 8, kNone,
         kPlayer},
        {"will not serve", EMind::kUnwilling, false, {10139}, {kWorker}, "CStrategyTouyouCmdCtrl::DoKakunin", 8, kNone,
         kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Searcher(0, 0, 127, false);
        Hidden(kHiddenNo, 0, c.eMind);
        Rebuild();
        ClearRecords();
        if (c.bDecline) {
            g_StandInJournal.FailNext("CStrategyTouyouCmdCtrl::DoTansakuCommand");
        }
        CTacMainBase screen;
        Run(&screen);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Speakers(), c.speakers);
        EXPECT_EQ(nArgPerson(0, 0), kWorker);
        EXPECT_EQ(nArgPerson(0, 1), kSovereign);
        EXPECT_EQ(nArgPerson(0, 2), kHiddenNo);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{23});
        const std::string who = std::to_string(kWorker) + "," + std::to_string(kHiddenNo) + ",0,0";
        EXPECT_EQ(Calls(c.pszDialog), std::vector<std::string>{who});
        EXPECT_EQ(Calls("CTacMainBase::SetUIVisible"), (std::vector<std::string>{"0,0,0,0", "11000,0,0,0"}));
        const bool taken = c.nKind == 9;
        EXPECT_EQ(Calls("sndmgrPlaySenryakuVoice"),
                  taken ? std::vector<std::string>{std::to_string(kHiddenNo) + ",1,11,0"} : std::vector<std::string>{});
        if (taken) {
            EXPECT_EQ(nArgPerson(1, 0), kHiddenNo);
            EXPECT_EQ(nArgPerson(1, 1), kSovereign);
        }
        EXPECT_EQ(pcResult(0)->eGetResultKind(), c.nKind);
        EXPECT_EQ(pcResult(0)->nGetResultValue(0), kHiddenNo);
        EXPECT_EQ(pcPerson(kHiddenNo)->eGetDistrict(), c.nDistrict);
        EXPECT_EQ(pcPerson(kHiddenNo)->eGetRefusalForce(), c.nRefusal);
        EXPECT_EQ(pcCity(0)->nGetTouyouNotice(), 0);
    }
}

// A famous officer discovered outside the player's seat district is news from the messenger when a
// player's force exists: joining a computer force (force named), joining the player's other district
// (district named), or refusing to serve.
TEST_F(CTansakuActionTest, FamousDiscoveriesAreToldByTheMessenger) {
    struct SCase {
        const char* pszName;
        bool bPlayer;
        int32_t nDistrict;
        int32_t nCity;
        EMind eMind;
        bool bFamous;
        std::vector<uint32_t> messages;
        int32_t nForceArg;     // force 0 of the message, -2: unset
        int32_t nDistrictArg;  // district 0 of the message, -2: unset
    };
    const SCase cases[] = {
        {"joins a computer force", true, 3, 5, EMind::kWilling, true, {10144}, kComputer, -2},
        {"joins the player's other district", true, 1, 1, EMind::kWilling, true, {10145}, -2, 1},
        {"will not serve", true, 3, 5, EMind::kUnwilling, true, {10138}, -2, -2},
        {"an ordinary officer", true, 3, 5, EMind::kWilling, false, {}, -2, -2},
        {"no player's force", false, 3, 5, EMind::kWilling, true, {}, -2, -2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(c.bPlayer);
        Person(kMessenger);
        Searcher(c.nDistrict, c.nCity, 127, false);
        Hidden(kHiddenNo, c.nCity, c.eMind).Abilities(50, c.bFamous ? 95 : 50, 50, 50);
        Rebuild();
        ClearRecords();
        Run();
        EXPECT_EQ(Messages(), c.messages);
        if (c.messages.empty()) {
            EXPECT_TRUE(Calls("sndmgrPlayBunkanVoice").empty());
            continue;
        }
        EXPECT_EQ(Speakers(), std::vector<int32_t>{kMessenger});
        EXPECT_EQ(Calls("sndmgrPlayBunkanVoice"), std::vector<std::string>{"52,1,0,0"});
        EXPECT_EQ(nArgPerson(0, 0), kMessenger);
        EXPECT_EQ(nArgPerson(0, 1), kSovereign);
        EXPECT_EQ(nArgPerson(0, 2), kHiddenNo);
        EXPECT_EQ(nArgForce(0, 0), c.nForceArg);
        EXPECT_EQ(nArgDistrict(0, 0), c.nDistrictArg);
    }
}

// Gold found in the player's seat district is told with its amount; the district stops at
// 10,000,000 while the record keeps the whole draw.
TEST_F(CTansakuActionTest, GoldStopsAtTheDistrictsCap) {
    Searcher(0, 0, 50, true, true);
    SetParam(342, 100);
    pcDistrict(0)->SetGold(9'999'990);
    Rebuild();
    const int32_t amount = nGoldDraw(9'999'990);
    ClearRecords();
    Run();
    EXPECT_EQ(nGold(0), CDistrict::kGoldMax);
    EXPECT_EQ(pcResult(0)->eGetResultKind(), 13);
    EXPECT_EQ(pcResult(0)->nGetResultValue(0), amount);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{22});
    EXPECT_EQ(Messages(), std::vector<uint32_t>{10149});
    EXPECT_EQ(Speakers(), std::vector<int32_t>{kWorker});
    EXPECT_EQ(nArgPerson(0, 1), kSovereign);
    EXPECT_EQ(nArgNum(0, 0), amount);
}

// The appointment notice: in the player's seat district, with nothing found and no item listed, once
// a year (flag A, cleared in January) and once a player turn for a city; its chance is 50 plus the
// aptitude above 70 and again above 90.
TEST_F(CTansakuActionTest, TheAppointmentNoticeComesOnceAYear) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nIntelligence;
        int32_t nTurn;
        bool bFlagA;
        bool bNoticed;
        bool bItem;
        int32_t nDraw;  // -1: any
        bool bTold;
    };
    const SCase cases[] = {
        {"the first of the year", 0, 127, 3, false, false, false, -1, true},
        {"the city was told this turn", 0, 127, 3, false, true, false, -1, false},
        {"flag A holds within the year", 0, 127, 3, true, false, false, -1, false},
        {"January clears flag A", 0, 127, 12, true, false, false, -1, true},
        {"an unowned item is listed", 0, 127, 3, false, false, true, -1, false},
        {"not the player's seat district", 1, 127, 3, false, false, false, -1, false},
        {"aptitude 95 gives 80: draw 79", 0, 95, 3, false, false, false, 79, true},
        {"aptitude 95 gives 80: draw 80", 0, 95, 3, false, false, false, 80, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        const int32_t city = c.nDistrict;  // districts 0 and 1 have cities 0 and 1
        Searcher(c.nDistrict, city, c.nIntelligence, false, c.bFlagA);
        if (c.bItem) {
            Item(kItemNo, city);
        }
        pcCity(city)->SetTouyouNotice(c.bNoticed ? 1 : 0);
        Rebuild();
        Turn(c.nTurn);
        if (c.nDraw >= 0) {
            ASSERT_TRUE(bKeyFor(nFirstDraw, [&](int32_t d) { return d == c.nDraw; }));
        }
        ClearRecords();
        Run();
        EXPECT_EQ(Messages(), c.bTold ? std::vector<uint32_t>{10148} : std::vector<uint32_t>{});
        if (c.bTold) {
            EXPECT_EQ(Speakers(), std::vector<int32_t>{kWorker});
            EXPECT_EQ(nArgPerson(0, 1), kSovereign);
        }
        const bool flagAfter = c.bTold || (c.bFlagA && c.nTurn % 12 != 0);
        EXPECT_EQ(pcUnit(kUnitNo)->IsFlagA(), flagAfter);
        EXPECT_EQ(pcCity(city)->nGetTouyouNotice(), c.bTold || c.bNoticed ? 1 : 0);
    }
}

// Records that name nothing: without an officer or his facility the unit is cancelled; without a
// home city, its district or force the unit is kept. Either way nothing is recorded and the result
// is 3.
TEST_F(CTansakuActionTest, UnitsNamingNothingDoNothing) {
    struct SCase {
        const char* pszName;
        void (*pfnBreak)();
        bool bCancelled;
    };
    const SCase cases[] = {
        {"the officer is outside the table",
         [] {
             g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo)->SetAt<SActionUnitSaveData::kPerson>(0, 1600);
         },
         true},
        {"the facility is outside the table",
         [] { g_GameData.cGetPersonElement()->pGetRecord(kWorker)->Set<SPersonSaveData::kHouse>(500); }, true},
        {"the unit's city is outside the table",
         [] { g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo)->Set<SActionUnitSaveData::kCity>(50); }, false},
        {"the home city has no district",
         [] { g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kDistrict>(kNone); }, false},
        {"the home city's district has no force",
         [] { g_GameData.cGetDistrictElement()->pGetRecord(3)->Set<SDistrictSaveData::kForce>(kNone); }, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Searcher(3, 5);
        Hidden(kHiddenNo, 5, EMind::kWilling);
        SetParam(342, 100);
        Rebuild();
        MarkResult(5);
        c.pfnBreak();
        EXPECT_EQ(Run(), kCmdResultNothing);
        EXPECT_EQ(IsFree(kUnitNo), c.bCancelled);
        EXPECT_TRUE(IsMarked(5));
        EXPECT_EQ(pcPerson(kHiddenNo)->eGetMibun(), kMibunMihakken);
        EXPECT_EQ(nGold(3), 0);
    }
    EXPECT_EQ(m_Action.Action(nullptr, nullptr), kCmdResultNothing);
}

}  // namespace tansaku_action_test
