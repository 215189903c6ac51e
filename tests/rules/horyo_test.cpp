// Tests of the prisoner rules: releasing one prisoner, releasing a force's and its allies' men held
// in a city, and a victor's recruitment of a city's prisoners (computer and player).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/lists/list_script.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_person.h"
#include "platform/kernel/os_heap.h"
#include "realm_fixture.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "support/made_messages.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"

namespace {

using realm_test::CRealmTest;

// Force 0 (sovereign 1) holds city 0 and the city 3 next to it; force 1 (sovereign 2) holds cities
// 1, 2 and 5 in district 1; city 0 neighbours 1 and 5, city 2 neighbours 1 and 5.
class HoryoTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetHouseDesignElement()->Bind();
        g_GameData.cGetForeignerCityElement()->Bind();
        // The district's money balance reads the city types and techniques.
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetCityTechElement()->Bind();
        g_GameData.cGetCityTechEntityElement()->Bind();
        // The search design of level 1 weighs intelligence.
        SHouseDesignSaveData* design = g_GameData.cGetHouseDesignElement()->pGetRecord(30);
        design->Set<SHouseDesignSaveData::kNumber>(30);
        design->Set<SHouseDesignSaveData::kKind>(6);
        design->Set<SHouseDesignSaveData::kLevel>(1);
        design->Set<SHouseDesignSaveData::kKanrenParam>(2);
        list_ctrl_script::Clear();
        yes_no_script::Clear();
        ClearNarrationJournal();
        ClearPersonMesJournal();
        ClearCreatedMessages();
        CListManager::ClearCaptions();
        AddRealm(0, 0, 0, 1).Abilities(50, 50, 127, 50);
        AddRealm(1, 1, 1, 2);
        AddCity(2, 1);
        AddCity(5, 1);
        AddCity(3, 0);
        Link(0, 1);
        Link(0, 5);
        Link(2, 1);
        Link(2, 5);
        Link(0, 3);
    }
    void TearDown() override {
        list_ctrl_script::Clear();
        yes_no_script::Clear();
        CRealmTest::TearDown();
    }

    static void ExpectServing(int32_t p, int32_t location) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki);
        EXPECT_EQ(pcPerson(p)->eGetLocation(), location);
    }
    static void ExpectPrisoner(int32_t p, int32_t city) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunHoryo);
        EXPECT_EQ(pcPerson(p)->eGetLocation(), city);
        EXPECT_TRUE(pcCity(city)->IsIncluded(CCity::STAYERS_HORYO, static_cast<EPerson>(p)));
    }
    // The text of a built message: "#<number> ..." in the least form of the message files.
    // The message question i was made from, in its numbered form.
    static std::string Question(uint32_t i) { return made_messages::strForm(yes_no_script::pGetQuestion(i)->message); }
};

TEST_F(HoryoTest, AnOfficerGoesHomeToHisSovereignsCity) {
    Person(60).Mibun(kMibunHoryo).District(1).Location(0);
    Rebuild();
    quorfunc::ReleaseHoryo(static_cast<EPerson>(60), 0);
    ExpectServing(60, 1);
    EXPECT_TRUE(pcCity(1)->IsInGenekiList(static_cast<EPerson>(60)));
    EXPECT_FALSE(pcCity(0)->IsIncluded(CCity::STAYERS_HORYO, static_cast<EPerson>(60)));
    EXPECT_FALSE(pcDistrict(1)->IsInPrisoners(static_cast<EPerson>(60)));
}

TEST_F(HoryoTest, AnOfficerWhoseSovereignHasNoCityStaysAsHeIs) {
    Person(60).Mibun(kMibunHoryo).District(1).Location(0);
    Person(2).Location(-1);
    Rebuild();
    quorfunc::ReleaseHoryo(static_cast<EPerson>(60), 0);
    ExpectPrisoner(60, 0);
    quorfunc::ReleaseHoryo(static_cast<EPerson>(-1), 0);  // no officer: nothing
    quorfunc::ReleaseHoryo(static_cast<EPerson>(1500), 0);
}

TEST_F(HoryoTest, AnOfficerWithoutAnyDistrictLeavesService) {
    Person(61).Mibun(kMibunHoryo).Location(3);  // city 3 has no neighbour of its own but 0
    Rebuild();
    quorfunc::ReleaseHoryo(static_cast<EPerson>(61), 1);
    EXPECT_EQ(pcPerson(61)->eGetMibun(), kMibunZaiya);
}

// The released sovereign's city: next to where he was held first (the distance table of that city),
// then the cheapest to reach (its cost table), then the most neighbours of his force, then the lowest
// number. Depends on the city keys 29, 33 and 35.
TEST_F(HoryoTest, ASovereignGoesToTheNearestCityOfHisDistrict) {
    Person(2).Mibun(kMibunHoryo).Location(0);
    Rebuild();
    SCityCostData& distance = pcCity(0)->GetCityDistanceData();
    SCityCostData& cost = pcCity(0)->GetCityCostData();
    struct SCase {
        const char* what;
        int32_t dist1, dist2, dist5;
        int32_t cost1, cost2, cost5;
        int32_t expected;
    };
    const SCase cases[] = {
        {"next to the prison before the cheaper far city", 1, 2, 1, 30, 10, 20, 5},
        {"among the near ones the cheaper", 1, 2, 1, 20, 10, 30, 1},
        {"equally near and dear: more friendly neighbours (city 2 has two)", 2, 2, 2, 10, 10, 10, 2},
        {"an unreachable city comes last", 2, 2, 2, -1, 50, 40, 5},
        {"a full tie: the lower number", 1, 2, 1, 10, 10, 10, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Person(2).Mibun(kMibunHoryo).Location(0);
        Rebuild();
        distance.anCost[1] = c.dist1;
        distance.anCost[2] = c.dist2;
        distance.anCost[5] = c.dist5;
        cost.anCost[1] = c.cost1;
        cost.anCost[2] = c.cost2;
        cost.anCost[5] = c.cost5;
        quorfunc::ReleaseHoryo(static_cast<EPerson>(2), 0);
        ExpectServing(2, c.expected);
    }
}

TEST_F(HoryoTest, TribeChiefsGoHomeAndRulersWithoutCitiesLeaveService) {
    AddForeignerForce(0, 0, 2, 1350);
    pcTribe(2)->pGetRecord()->Set<SForeignerSaveData::kForeignerCity>(4);
    Person(1350).Mibun(kMibunHoryo).Location(0);
    Person(1351).Mibun(kMibunHoryo).Location(0).ForeignerDistrict(0);  // a tribesman, chief held too
    Rebuild();
    quorfunc::ReleaseHoryo(static_cast<EPerson>(1350), 0);
    ExpectServing(1350, CPerson::kLocationForeignerCityFirst + 4);
    quorfunc::ReleaseHoryo(static_cast<EPerson>(1351), 0);
    ExpectServing(1351, CPerson::kLocationForeignerCityFirst + 4);

    // A force without cities: its sovereign leaves service.
    AddForce(2, 80);
    AddDistrict(2, 2, 80);
    Person(80).Mibun(kMibunHoryo).District(2).Location(0);
    Rebuild();
    quorfunc::ReleaseHoryo(static_cast<EPerson>(80), 0);
    EXPECT_EQ(pcPerson(80)->eGetMibun(), kMibunZaiya);
}

TEST_F(HoryoTest, ForceReleaseFreesTheForceAndItsAlliesOnly) {
    AddRealm(2, 2, 6, 3);
    AddRealm(3, 3, 7, 4);
    pcForce(1)->SetPlayers(true);
    pcForce(1)->SetAliance(2, 1);   // allied with force 2
    pcForce(1)->SetNoWarfare(3, 9); // merely at truce with force 3
    Person(60).Mibun(kMibunHoryo).District(1).Location(0);
    Person(61).Mibun(kMibunHoryo).District(2).Location(0);
    Person(62).Mibun(kMibunHoryo).District(3).Location(0);
    Person(63).Mibun(kMibunHoryo).Location(0);  // nobody's man
    Person(64).Mibun(kMibunHoryo).District(1).Location(0);
    Rebuild();
    quorfunc::ForceReleaseHoryo(static_cast<ECity>(0), static_cast<EForce>(1), 0);
    ExpectServing(60, 1);
    ExpectServing(61, 6);
    ExpectPrisoner(62, 0);
    ExpectPrisoner(63, 0);
    ExpectServing(64, 1);
    // The player hears of each of his own district's men, in list order.
    ASSERT_EQ(uiGetNarrationCount(), 2u);
    EXPECT_EQ(pGetNarrationCall(0)->message.nMessage, 5040);

    // Silent: no narration.
    Person(65).Mibun(kMibunHoryo).District(1).Location(0);
    Rebuild();
    ClearNarrationJournal();
    quorfunc::ForceReleaseHoryo(static_cast<ECity>(0), static_cast<EForce>(1), 1);
    ExpectServing(65, 1);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
    quorfunc::ForceReleaseHoryo(static_cast<ECity>(40), static_cast<EForce>(1), 0);
}

// Prisoners of city 0 for the recruitment tests: 60 an easy man of force 1; 61 as easy but so righteous
// that the pre-selection's chance falls below its floor; 62 too loyal; 65 the son of the wise
// officer 10, who hates sovereign 1 (the pre-selection takes him, the sovereign's test cannot); 66 a
// man of no force.
class TouyouHoryoAllTest : public HoryoTest {
protected:
    void SetUp() override {
        HoryoTest::SetUp();
        SetParam(992, 50);
        SetParam(1121, 5);
        Officer(10, 0, 0).Abilities(50, 50, 127, 50);
        Person(60).Mibun(kMibunHoryo).District(1).Location(0).Giri(0).Affinity(0);
        Person(61).Mibun(kMibunHoryo).District(1).Location(0).Giri(15).Affinity(0);
        Person(62).Mibun(kMibunHoryo).District(1).Location(0).Chuusei(90).Giri(10);
        Person(65).Mibun(kMibunHoryo).District(1).Location(0).Father(10).Hate(0, 1).Affinity(0);
        Person(66).Mibun(kMibunHoryo).Location(0).Affinity(0);
        Rebuild();
    }
};

TEST_F(TouyouHoryoAllTest, TheComputerTakesWhomItsSovereignWinsOver) {
    int32_t rate = 0;
    ASSERT_TRUE(quorfunc::IsTouyouSuccess(pcPerson(10), pcPerson(65), rate, nullptr, 0));
    quorfunc::TouyouHoryoAll(pcCity(0));
    ExpectServing(60, 0);
    EXPECT_EQ(pcPerson(60)->eGetDistrict(), 0);
    ExpectServing(66, 0);
    EXPECT_EQ(pcPerson(66)->eGetDistrict(), 0);
    ExpectPrisoner(61, 0);
    ExpectPrisoner(62, 0);
    ExpectPrisoner(65, 0);
    ASSERT_EQ(uiGetNarrationCount(), 1u);
    EXPECT_EQ(pGetNarrationCall(0)->message.nMessage, 5148);
    EXPECT_NE(made_messages::strForm(pGetNarrationCall(0)->message).find(" n0=2"), std::string::npos);
    // No dialog and no event for a computer force.
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
    EXPECT_EQ(uiGetPersonMesCount(), 0u);
    EXPECT_EQ(g_StandInJournal.nFind("EventPullTrigger"), -1);
}

TEST_F(TouyouHoryoAllTest, NothingWithoutPrisonersOrSovereign) {
    quorfunc::TouyouHoryoAll(pcCity(1));  // holds no prisoner
    quorfunc::TouyouHoryoAll(pcCity(4));  // no district
    quorfunc::TouyouHoryoAll(nullptr);
    pcForce(0)->SetSovereign(static_cast<EPerson>(-1));
    quorfunc::TouyouHoryoAll(pcCity(0));
    ExpectPrisoner(60, 0);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

TEST_F(TouyouHoryoAllTest, ThePlayerTicksAndConfirms) {
    pcForce(0)->SetPlayers(true);
    pcDistrict(0)->pGetRecord()->Set<SDistrictSaveData::kGold>(1234);
    // Cancelled list, "none" refused; then row 2 (officer 66), confirmed.
    list_ctrl_script::PushChoice(-1);
    list_ctrl_script::PushChoice(2);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    quorfunc::TouyouHoryoAll(pcCity(0));

    ASSERT_EQ(uiGetPersonMesCount(), 1u);
    EXPECT_EQ(pGetPersonMesCall(0)->message.nMessage, 5145);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 2u);
    const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(0);
    EXPECT_EQ(call->eType, 0);
    EXPECT_EQ(static_cast<uint32_t>(call->eKind), 78u);
    EXPECT_EQ(call->uiCount, 3u);  // 60, 65, 66
    EXPECT_EQ(call->nMinChoice, 0);
    EXPECT_EQ(call->nMaxChoice, 3);
    EXPECT_EQ(call->eCaption, 3);
    EXPECT_TRUE(call->bHasWorkAllocator);
    // Over the strategy map the result stood on: at 0 its ground and caption would lie under the map.
    EXPECT_EQ(call->uiPriority, kListPriorityOverDialog);
    // On the command set, its first tab the captives' columns (stipend first).
    ASSERT_NE(call->pcTabs, nullptr);
    EXPECT_EQ(call->pcTabs, SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand));
    EXPECT_EQ(call->pcTabs[0].pnColumns, SParamPerson::pcGetRelatedTab(28)->pnColumns);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(made_messages::nNumberOf(Question(0)), 5147) << Question(0);
    EXPECT_EQ(made_messages::nNumberOf(Question(1)), 5146) << Question(1);
    EXPECT_NE(Question(1).find(" n0=1"), std::string::npos) << Question(1);
    EXPECT_NE(Question(1).find(" n1=1234"), std::string::npos) << Question(1);

    ExpectServing(66, 0);
    ExpectPrisoner(60, 0);
    ExpectPrisoner(65, 0);
    // Officer 66 served no force: he is the event officer.
    const int32_t trigger = g_StandInJournal.nFind("EventPullTrigger");
    ASSERT_GE(trigger, 0);
    const SStandInCall* c = g_StandInJournal.pGetCall(static_cast<uint32_t>(trigger));
    EXPECT_EQ(c->anArg[0], 6);
    EXPECT_EQ(c->anArg[1], 0);
    EXPECT_EQ(c->anArg[2], 66);
}

TEST_F(TouyouHoryoAllTest, OfficerTwoFortyFiveIsTheEventOfficerEvenWithAForce) {
    pcForce(0)->SetPlayers(true);
    Person(245).Mibun(kMibunHoryo).District(1).Location(0).Affinity(0);
    Rebuild();
    list_ctrl_script::PushChoice(3);  // 60, 65, 66, 245
    yes_no_script::PushAnswer(true);  // confirmed
    quorfunc::TouyouHoryoAll(pcCity(0));
    ExpectServing(245, 0);
    const int32_t trigger = g_StandInJournal.nFind("EventPullTrigger");
    ASSERT_GE(trigger, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(trigger))->anArg[2], 245);
}

class TouyouHoryoAllSmallSystemTest : public TouyouHoryoAllTest {
protected:
    void SetUp() override {
        TouyouHoryoAllTest::SetUp();
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
    }
    void TearDown() override {
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        TouyouHoryoAllTest::TearDown();
    }
    static constexpr uint32_t kBlockSize = 1u << 20;  // smaller than the list's working block
    void* m_pBlock = nullptr;
};

TEST_F(TouyouHoryoAllSmallSystemTest, WithoutWorkingMemoryThePlayerTakesNobody) {
    pcForce(0)->SetPlayers(true);
    list_ctrl_script::PushChoice(0);
    quorfunc::TouyouHoryoAll(pcCity(0));
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
    EXPECT_EQ(uiGetPersonMesCount(), 0u);
    ExpectPrisoner(60, 0);
    ExpectPrisoner(66, 0);
}

}  // namespace
