// The game-state commands over the small realm (the player's force 2 with officer 12, district 1 and
// city 3; force 5 with officer 30, district 6 and city 7): diplomacy set and read back with its
// clamps, the computer's goals, the axis, the counts, the player's force, officers dying, joining,
// moving, marrying and leaving, cities and items changing hands, the kingdoms chosen by the player or
// without asking, and the commands whose records are missing, which change nothing; in skip mode only
// the queries act.
#include <gtest/gtest.h>

#include <vector>

#include "event_script_fixture.h"
#include "events/event_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "support/lists/list_script.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"

namespace {

using event_test::Bytes;

constexpr uint8_t kOther = 5;
constexpr uint8_t kMissing = 9;

class EventStateCommands : public event_test::EventScriptTest {
protected:
    // Runs one command (skip: in skip mode).
    static void Run(Bytes command, bool skip = false) {
        command.insert(command.end(), {0, 0, 0, 0});
        CEventScriptPlayer player;
        player.SetSkip(skip ? 1 : 0);
        player.Play(command.data(), static_cast<uint32_t>(command.size()));
        ASSERT_FALSE(player.isBroken());
    }
    static CForce* Force(int32_t f) { return realm_lookup::pcValidForce(static_cast<EForce>(f)); }
    static CPerson* Person(int32_t p) { return realm_lookup::pcValidPerson(static_cast<EPerson>(p)); }
    realm_test::CPersonBuilder Builder(int32_t p) { return realm_test::CRealmTest::Person(p); }
};

TEST_F(EventStateCommands, DiplomacyIsSetAndReadBack) {
    SetVar(45, 12);
    Run({61, kPlayerForce, kOther, 45});
    EXPECT_EQ(Force(kPlayerForce)->nGetAliance(kOther), 12);
    Run({69, kPlayerForce, kOther, 0});
    EXPECT_EQ(Var(14), 12);
    SetVar(45, 0);
    Run({61, kPlayerForce, kOther, 45});
    EXPECT_EQ(Force(kPlayerForce)->nGetAliance(kOther), 0);

    SetVar(45, 7);
    Run({59, kPlayerForce, kOther, 45});
    EXPECT_EQ(Force(kPlayerForce)->nGetNoWarfare(kOther), 7);
    Run({68, kPlayerForce, kOther, 0});
    EXPECT_EQ(Var(13), 7);
    SetVar(45, 0);
    Run({59, kPlayerForce, kOther, 45});
    EXPECT_EQ(Force(kPlayerForce)->nGetNoWarfare(kOther), 0);

    for (const auto& [value, stored] : std::vector<std::pair<int32_t, int32_t>>{{150, 100}, {-5, -1}, {40, 40}}) {
        SetVar(45, value);
        Run({71, kPlayerForce, kOther, 45});
        EXPECT_EQ(Force(kPlayerForce)->nGetFriendship(kOther), stored);
        Run({70, kPlayerForce, kOther, 0});
        EXPECT_EQ(Var(15), stored);
    }
    // A missing force: nothing set, the query's variable left as it was.
    SetVar(15, -77);
    Run({70, kPlayerForce, kMissing, 0});
    EXPECT_EQ(Var(15), -77);
    // Changes do nothing in skip mode; queries act.
    SetVar(45, 9);
    Run({61, kPlayerForce, kOther, 45}, true);
    EXPECT_EQ(Force(kPlayerForce)->nGetAliance(kOther), 0);
    Run({70, kPlayerForce, kOther, 0}, true);
    EXPECT_EQ(Var(15), 40);
}

TEST_F(EventStateCommands, TheComputersGoals) {
    CForce* force = Force(kOther);
    Run({89, kOther, 0, 0});
    Run({87, kOther, 7, 0});
    Run({87, kOther, 7, 0});
    Run({87, kOther, kCity, 0});
    EXPECT_EQ(force->nGetAiming(), 2);
    EXPECT_EQ(force->eGetAimingCity(0), 7);
    EXPECT_EQ(force->eGetAimingCity(1), kCity);
    EXPECT_EQ(force->eGetAimingCity(2), -1);
    Run({53, kOther, kPlayerForce, 0});
    EXPECT_EQ(force->nGetAiming(), 1);
    EXPECT_EQ(force->eGetAimingForce(), kPlayerForce);
    EXPECT_EQ(force->eGetAimingCity(0), -1);
    Run({53, kOther, 127, 0});
    EXPECT_EQ(force->eGetAimingForce(), -1);
    Run({89, kOther, 0, 0});
    EXPECT_EQ(force->nGetAiming(), 0);
    Run({87, kOther, 7, 0});
    Run({88, kOther, 0, 0});
    EXPECT_EQ(force->nGetAiming(), 0);
    EXPECT_EQ(force->eGetAimingCity(0), -1);
}

TEST_F(EventStateCommands, TheAxisAndItsTest) {
    Run({91, 0, 0, 0});
    Run({67, kMissing, kMissing, 0});
    EXPECT_EQ(Var(16), g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>() != -1 ? 1 : 0);
    Run({57, kPlayerForce, kOther, 0});
    EForce leader = static_cast<EForce>(-1);
    int32_t members[CEventEnvironment::kForceNum] = {};
    ::EventEnvironment()->GetAxisData(leader, members);
    EXPECT_EQ(leader, kPlayerForce);
    EXPECT_EQ(members[kOther], 1);
    Run({90, 0, 0, 0});
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>(), kPlayerForce);
    EXPECT_TRUE(Force(kOther)->IsUnionMember());
    Run({67, kPlayerForce, kOther, 0});
    EXPECT_EQ(Var(16), 1);
    Run({67, kOther, kOther, 0});
    EXPECT_EQ(Var(16), 0);
    Run({91, 0, 0, 0});
    ::EventEnvironment()->GetAxisData(leader, members);
    EXPECT_EQ(leader, -1);
}

TEST_F(EventStateCommands, CountsAndThePlayersForce) {
    Run({84, kPlayerForce, 0, 0});
    EXPECT_EQ(Var(12), Force(kPlayerForce)->CalcTotalCityNum());
    EXPECT_GE(Var(12), 1);
    Run({85, kMissing, 0, 0});
    EXPECT_EQ(Var(17), 0);
    Run({86, 3, 0, 0});
    EXPECT_GE(Var(17), 2);
    Run({86, 7, 0, 0});
    EXPECT_EQ(Var(17), 0);

    Run({72, kOther, 0, 0});
    EXPECT_FALSE(Force(kPlayerForce)->IsPlayers());
    EXPECT_TRUE(Force(kOther)->IsPlayers());
    Run({72, kMissing, 0, 0});
    EXPECT_FALSE(Force(kOther)->IsPlayers());
    Run({72, kPlayerForce, 0, 0});
    EXPECT_TRUE(Force(kPlayerForce)->IsPlayers());
}

// The officers of a status are counted by the cities' stayer lists for statuses 1-4 (undiscovered,
// unaffiliated, serving, prisoners) and over the officers for 0 and 5: an officer of status 3 whom no
// city keeps as a stayer is not counted.
TEST_F(EventStateCommands, StatusCountsComeFromTheCitiesStayers) {
    auto stayers = [](CCity::ESTAYERSTYPE list) {
        int32_t sum = 0;
        for (int32_t c = 0; c < 40; ++c) {
            if (const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c)); city != nullptr) {
                sum += city->nGetStayerNum(list);
            }
        }
        return sum;
    };
    CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(kCity));
    ASSERT_NE(city, nullptr);
    ASSERT_GE(city->nGetStayerNum(CCity::STAYERS_GENEKI), 1);
    city->RemoveStayer(CCity::STAYERS_GENEKI, city->pcGetStayer(CCity::STAYERS_GENEKI, 0)->eGetNumber(), 0);
    const struct {
        uint8_t status;
        CCity::ESTAYERSTYPE list;
    } cases[] = {{1, CCity::STAYERS_MIHAKKEN}, {2, CCity::STAYERS_ZAIYA}, {3, CCity::STAYERS_GENEKI}, {4, CCity::STAYERS_HORYO}};
    for (const auto& c : cases) {
        SetVar(17, -1);
        Run({86, c.status, 0, 0});
        EXPECT_EQ(Var(17), stayers(c.list)) << "status " << int(c.status);
    }
    int32_t serving = 0;
    for (int32_t p = 0; p < 1500; ++p) {
        serving += Person(p) != nullptr && Person(p)->eGetMibun() == 3 ? 1 : 0;
    }
    Run({86, 3, 0, 0});
    EXPECT_EQ(Var(17), serving - 1);
}

// A city's houses are pulled down: each an empty plot, completed, without its worker.
TEST_F(EventStateCommands, TheCitysHousesArePulledDown) {
    CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(kCity));
    ASSERT_NE(city, nullptr);
    city->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(2);
    CHouseElement* houses = g_GameData.cGetHouseElement();
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t n = kCity * CHouse::kHousePerCity + k;
        SHouseSaveData* r = houses->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SHouseSaveData::kNumber>(n);
        r->Set<SHouseSaveData::kDesign>(3);
        r->Set<SHouseSaveData::kStatus>(0);
        houses->pcGetHouse(static_cast<EHouse>(n))->SetWorker(static_cast<EPerson>(kSovereign));
    }
    Run({107, kCity, 0, 0});
    for (int32_t k = 0; k < 3; ++k) {
        const CHouse* house = houses->pcGetHouse(static_cast<EHouse>(kCity * CHouse::kHousePerCity + k));
        const bool pulled = k < 2;
        EXPECT_EQ(house->IsAkichi(), pulled) << k;
        EXPECT_EQ(house->nGetStatus(), pulled ? 1 : 0) << k;
        EXPECT_EQ(house->eGetWorker(), pulled ? -1 : kSovereign) << k;
    }
}

TEST_F(EventStateCommands, MissingRecordsChangeNothing) {
    const int32_t mibun = Person(30)->eGetMibun();
    Run({51, 0, 0xF7, 0x05, kPlayerForce, 0, 0, 0});  // discharge of code 1527: no officer
    Run({93, 0, 0xF7, 0x05, kCity, 0, 0, 0});         // capture of the same
    Run({93, 0, 30, 0, 200, 0, 0, 0});                // capture into a city code of no city
    Run({100, 0, 0xF7, 0x05});
    Run({48, kMissing, kMissing, 0});
    EXPECT_EQ(Person(30)->eGetMibun(), mibun);
    EXPECT_TRUE(Force(kOther) != nullptr);
    Run({92, 0, 0, 0, kPlayerForce, 0, 30, 0, 0, 3, 0, 0});  // item holder, mode 3
    Run({101, 0, 0, 0});
}

TEST_F(EventStateCommands, OfficersLeaveAndAreCaptured) {
    Officer(31, 6, 7);
    Officer(32, 6, 7);
    Rebuild();
    Run({93, 0, 31, 0, kCity, 0, 0, 0});
    EXPECT_TRUE(Person(31)->IsHoryo());
    Run({51, 0, 31, 0, kPlayerForce, 0, 0, 0});
    EXPECT_FALSE(Person(31)->IsHoryo());
    Run({51, 0, 32, 0, kOther, 0, 0, 0});
    EXPECT_NE(Person(32)->eGetForce(), kOther);
}


// Officers die, join, move, marry, become emperor and lose their whereabouts, each through the rules
// function with the operands of its command.
TEST_F(EventStateCommands, OfficersDieJoinMoveAndMarry) {
    Officer(13, kDistrict, kCity);
    Officer(31, 6, 7);
    Builder(40).Mibun(2).Location(7).Male();
    Builder(41).Mibun(3).District(kDistrict).Location(kCity).Female().Born(180);
    Builder(42).Mibun(2).Location(7);
    Builder(43).Mibun(2).Location(7);
    AddCity(8, kDistrict, kSovereign);
    Rebuild();

    Run({47, 0, 31, 0, kSovereign, 0, 0, 0});  // 31 killed by 12
    EXPECT_EQ(Person(31) != nullptr ? Person(31)->eGetMibun() : kMibunShibou, kMibunShibou);
    Run({50, 0, 40, 0, kDistrict, kCity, 0, 0});  // 40 joins district 1 in city 3
    ASSERT_NE(Person(40), nullptr);
    EXPECT_EQ(Person(40)->eGetMibun(), kMibunGeneki);
    EXPECT_EQ(Person(40)->eGetDistrict(), kDistrict);
    EXPECT_EQ(Person(40)->eGetLocation(), kCity);
    Run({64, 0, 13, 0, 8, 0, 0, 0});  // 13 to city 8
    EXPECT_EQ(Person(13)->eGetLocation(), 8);
    Run({63, 0, kSovereign, 0, 41, 0, 0, 0});  // 12 marries 41
    EXPECT_EQ(Person(kSovereign)->eGetMatePerson(CPerson::kMateNum - 1), 41);
    EXPECT_EQ(Person(41)->eGetMatePerson(CPerson::kMateNum - 1), kSovereign);
    // A free officer becomes emperor and leaves his city's list; a sovereign in service does not.
    Run({56, 0, 43, 0});
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>(), 43);
    EXPECT_EQ(Person(43)->eGetMibun(), kMibunOutOfPlay);
    EXPECT_EQ(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(7))->nGetStayerNum(CCity::STAYERS_ZAIYA),
              1);  // 42 alone
    Run({56, 0, kSovereign, 0});
    EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>(), 43);
    EXPECT_EQ(Person(kSovereign)->eGetMibun(), kMibunGeneki);
    Run({100, 0, 42, 0});  // a free officer is lost from sight; one in service is not
    EXPECT_EQ(Person(42)->eGetMibun(), kMibunMihakken);
    Run({100, 0, 13, 0});
    EXPECT_EQ(Person(13)->eGetMibun(), kMibunGeneki);
    // Skip mode changes nothing.
    Run({64, 0, 13, 0, kCity, 0, 0, 0}, true);
    EXPECT_EQ(Person(13)->eGetLocation(), 8);
}

// Cities change district and hands, items their holders.
TEST_F(EventStateCommands, CitiesAndItemsChangeHands) {
    Run({66, 7, kDistrict, 0});
    EXPECT_EQ(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(7))->eGetDistrict(), kDistrict);
    const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(5));
    ASSERT_NE(item, nullptr);
    // Mode 1: to the force when it exists, else to the officer.
    Run({92, 0, 5, 0, kOther, 0, 30, 0, 7, 1, 0, 0});
    EXPECT_EQ(item->eGetForce(), kOther);
    Run({92, 0, 5, 0, 127, 0, 30, 0, 7, 1, 0, 0});  // force code 127: none
    EXPECT_EQ(item->eGetForce(), -1);
    EXPECT_EQ(item->eGetOwner(), 30);
    Run({92, 0, 5, 0, kOther, 0, kSovereign, 0, 7, 3, 0, 0});  // mode 3: nothing
    EXPECT_EQ(item->eGetOwner(), 30);
    Run({92, 0, 5, 0, kOther, 0, kSovereign, 0, 7, 2, 0, 0});  // mode 2: lost
    EXPECT_EQ(item->eGetOwner(), -1);
    EXPECT_EQ(item->eGetStatus(), ITEM_STATUS_LOST);
}

// The kingdom commands: the player's choice from the kingdoms no force holds (asked again after a no,
// ended by a list without a choice, the message window's event mode put back either way), the choice
// without asking (the preferred kingdom when it is free), and the test of a held kingdom.
class EventKingdomCommands : public EventStateCommands {
protected:
    void SetUp() override {
        EventStateCommands::SetUp();
        list_ctrl_script::Clear();
        yes_no_script::Clear();
        pGetMesWin()->SetFastForwardEnabled(1);
        quorfunc::CalcMishiyouKingdom(m_aFree, m_nFree, 1, 0);
        ASSERT_GE(m_nFree, 3);
    }
    void TearDown() override {
        pGetMesWin()->SetFastForwardEnabled(0);
        yes_no_script::Clear();
        list_ctrl_script::Stop();
        EventStateCommands::TearDown();
    }
    EKingdom m_aFree[43] = {};
    int32_t m_nFree = 0;
};

TEST_F(EventKingdomCommands, ThePlayerChoosesAFreeKingdomAndConfirmsIt) {
    // The force of the situation (script variable 9) takes the kingdom.
    Event()->SetSituation(CEventSituation(EVENT_TRIGGER_SETTLEMENT, static_cast<EForce>(kOther), static_cast<ERank>(0), 0));
    ASSERT_EQ(Var(9), kOther);
    SetVar(11, -5);
    list_ctrl_script::PushChoice(1);
    list_ctrl_script::PushChoice(2);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    Run({81, 0, 0, 0});
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(i);
        EXPECT_EQ(call->eKind, kListDataKingdom);
        EXPECT_EQ(call->uiCount, static_cast<uint32_t>(m_nFree));
        EXPECT_EQ(call->eCancel, CANCEL_NONE);
        EXPECT_EQ(call->eCaption, static_cast<E_DLGCAPTION>(44));
        EXPECT_NE(call->pcTabs, nullptr);
    }
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(Var(11), m_aFree[2]);
    EXPECT_EQ(Force(kOther)->eGetKingdom(), m_aFree[2]);
    EXPECT_EQ(pGetMesWin()->nGetFastForwardEnabled(), 1);

    // A list that ends without a choice ends the command: nothing taken, the event mode back.
    list_ctrl_script::PushChoice(-1);
    SetVar(11, -5);
    Run({81, 0, 0, 0});
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 3u);
    EXPECT_EQ(Var(11), -5);
    EXPECT_EQ(Force(kOther)->eGetKingdom(), m_aFree[2]);
    EXPECT_EQ(pGetMesWin()->nGetFastForwardEnabled(), 1);

    // Changes nothing in skip mode.
    Run({81, 0, 0, 0}, true);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 3u);
}

TEST_F(EventKingdomCommands, TheAutomaticChoiceTakesThePreferredKingdomWhenItIsFree) {
    CForce* force = Force(kOther);
    force->pGetRecord()->aby[796] = static_cast<uint8_t>(m_aFree[1]);
    Run({82, kOther, 0, 0});
    EXPECT_EQ(Var(11), m_aFree[1]);
    EXPECT_EQ(force->eGetKingdom(), m_aFree[1]);
    Run({83, static_cast<uint8_t>(m_aFree[1]), 0, 0});
    EXPECT_EQ(Var(25), 1);
    Run({83, static_cast<uint8_t>(m_aFree[2]), 0, 0});
    EXPECT_EQ(Var(25), 0);
    // The preferred kingdom held now by force 5 itself: another free one is drawn.
    Run({82, kOther, 0, 0});
    EXPECT_NE(Var(11), m_aFree[1]);
    EXPECT_EQ(force->eGetKingdom(), Var(11));
    // A force that does not exist: nothing.
    SetVar(11, -5);
    Run({82, kMissing, 0, 0});
    EXPECT_EQ(Var(11), -5);
}

}  // namespace
