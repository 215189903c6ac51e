// The game-data object's life cycle: construction, the re-binding pass in its fixed order with the
// calls it makes, the rebuilding of derived work data, the repair of made officers tied to foreign
// districts, and the end of the union of forces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_data_fixture.h"
#include "events/event_manager.h"

namespace {

using gd_test::CGameDataTest;
using gd_test::JournalNames;

TEST_F(CGameDataTest, ConstructionLeavesHandlesUnboundAndGivesActionUnitsTheirDefaults) {
    CGameData& gd = g_GameData;
    EXPECT_EQ(gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(0))->pGetRecord(), nullptr);
    EXPECT_EQ(gd.cGetForceElement()->pcGetForce(static_cast<EForce>(39))->pGetRecord2(), nullptr);
    EXPECT_EQ(gd.uiGetPlayTimeBase(), 0u);
    const SActionUnitSaveData* unit = gd.cGetActionUnitElement()->pGetRecord(1299);
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kNumber>(), -1);
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kCommand>(), -1);
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(unit->nGetAt<SActionUnitSaveData::kPerson>(i), -1);
    }
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kDistrict>(), -1);
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kCity>(), -1);
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kTarget>(), 0);
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kSoldier>(), 0);
    // Every other record starts zeroed.
    const uint8_t* persons = gd.cGetPersonElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < CPersonElement::kArrayBytes; i += 997) {
        EXPECT_EQ(persons[i], 0);
    }
}

TEST_F(CGameDataTest, InitializeBindsEveryTableInItsOrder) {
    CGameData& gd = g_GameData;
    CElement* order[CGameData::kTableNum];
    gd.GetInitializeOrder(order);
    const CElement* expected[] = {
        gd.cGetActionUnitElement(), gd.cGetButaiElement(), gd.cGetCityElement(), gd.cGetCityTypeElement(),
        gd.cGetDistrictElement(), gd.cGetForceElement(), gd.cGetGunzeiElement(), gd.cGetHouseElement(),
        gd.cGetHouseDesignElement(), gd.cGetHisakuElement(), gd.cGetHeikaElement(), gd.cGetItemElement(),
        gd.cGetKingdomElement(), gd.cGetPersonElement(), gd.cGetRankElement(), gd.cGetResultElement(),
        gd.cGetSingleCombatCardElement(), gd.cGetSkillElement(), gd.cGetTacticsElement(), gd.cGetTechnologyElement(),
        gd.cGetNetUserCardElement(), gd.cGetNetUserItemElement(), gd.cGetNetUserHisakuElement(),
        gd.cGetNetUserPartsElement(), gd.cGetNetUserCardGetElement(), gd.cGetNetHistoryElement(),
        gd.cGetNetRankingElement(), gd.cGetNetCardElement(), gd.cGetNetItemElement(), gd.cGetNetPartsElement(),
        gd.cGetNetComposeElement(), gd.cGetKaisouDataKindElement(), gd.cGetKaisouDataElement(),
        gd.cGetEventSaveDataElement(), gd.cGetPersonBiographyElement(), gd.cGetTrophyElement(),
        gd.cGetBattekiExpeditionElement(), gd.cGetBattekiPersonElement(), gd.cGetBattekiTrainingElement(),
        gd.cGetItemBiographyElement(), gd.cGetCityTechElement(), gd.cGetForeignerElement(),
        gd.cGetForeignerGunzeiElement(), gd.cGetComboElement(), gd.cGetForeignerCityElement(),
        gd.cGetForeignerDistrictElement(), gd.cGetForeignerForceElement(), gd.cGetCityTechEntityElement(),
        gd.cGetCampaignStageElement(), gd.cGetKizunaElement(), gd.cGetPetitionElement(), gd.cGetMakeNameElement(),
        gd.cGetMakePersonElement(), gd.cGetMakeItemElement(),
    };
    static_assert(sizeof(expected) / sizeof(expected[0]) == CGameData::kTableNum);
    for (uint32_t i = 0; i < CGameData::kTableNum; ++i) {
        EXPECT_EQ(order[i], expected[i]) << i;
    }
    // The global accessors reach the tables of the one object.
    EXPECT_EQ(cGetKizunaElement(), gd.cGetKizunaElement());
    EXPECT_EQ(cGetActionUnitElement(), gd.cGetActionUnitElement());

    gd_test::SetForce(gd, 4, 20);
    Event()->Terminate();
    gd.Initialize();
    EXPECT_EQ(gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1499))->pGetRecord(),
              gd.cGetPersonElement()->pGetRecord(1499));
    EXPECT_EQ(gd.cGetForceElement()->pcGetForce(static_cast<EForce>(4))->pGetRecord2(),
              gd.cGetForceElement()->pGetRecord2(4));
    EXPECT_EQ(gd.cGetMakeItemElement()->pcGetMakeItem(static_cast<EMakeItem>(49))->pGetRecord(),
              gd.cGetMakeItemElement()->pGetRecord(49));
    EXPECT_EQ(gd.uiGetPlayTimeBase(), gd_test::uiNow());

    EXPECT_EQ(JournalNames(), std::vector<std::string>{"CForce::UpdateBundanFlag"});
    // The event data is rebuilt for the new game.
    EXPECT_TRUE(Event()->isInitialized());
}

TEST_F(CGameDataTest, RecreateRebuildsWorkersTransportsAndCutOffFlags) {
    CGameData& gd = g_GameData;
    gd.Initialize();
    auto unit = [&](int32_t u, int32_t command, int32_t city, std::initializer_list<int32_t> persons) {
        SActionUnitSaveData* r = gd.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<SActionUnitSaveData::kCommand>(command);
        r->Set<SActionUnitSaveData::kCity>(city);
        uint32_t slot = 0;
        for (int32_t p : persons) {
            r->SetAt<SActionUnitSaveData::kPerson>(slot++, p);
        }
        return r;
    };
    // Officers working in houses through pending units; a free slot's officers do not count.
    gd_test::SetPerson(gd, 5)->Set<SPersonSaveData::kHouse>(30);
    gd_test::SetPerson(gd, 6)->Set<SPersonSaveData::kHouse>(-1);
    gd_test::SetPerson(gd, 7)->Set<SPersonSaveData::kHouse>(31);
    gd_test::SetPerson(gd, 8)->Set<SPersonSaveData::kHouse>(479);
    unit(0, 0, -1, {-1, 5, 6, 2000});
    unit(1, -1, -1, {7});
    unit(9, 6, -1, {8});
    gd.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(40))->SetWorker(static_cast<EPerson>(3));

    // Transport (11) and return (13) units carry soldiers and arms out of their city.
    SActionUnitSaveData* transport = unit(2, 11, 3, {});
    transport->Set<SActionUnitSaveData::kSoldier>(100);
    transport->Set<SActionUnitSaveData::kShousha>(1);
    transport->Set<SActionUnitSaveData::kRendo>(7);
    SActionUnitSaveData* back = unit(3, 13, 3, {});
    back->Set<SActionUnitSaveData::kSoldier>(-1);
    back->Set<SActionUnitSaveData::kRendo>(10);
    back->Set<SActionUnitSaveData::kJuusou>(1'000'000);
    unit(4, 12, 3, {})->Set<SActionUnitSaveData::kSoldier>(500);   // a move: not a transport
    unit(5, 11, -1, {})->Set<SActionUnitSaveData::kSoldier>(500);  // no city
    CCity* city3 = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(3));
    CCity* city4 = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(4));
    city3->SetYusouSoldier(12);
    city4->SetYusouSoldier(99);
    city4->SetYusouHeisouNum(static_cast<EHeisou>(6), 4);
    city4->SetBundanFlag(1);

    gd_test::SetForce(gd, 0, 1);
    gd_test::SetForce(gd, 4, 2);
    gd_test::SetForce(gd, 5, -1);
    g_StandInJournal.Clear();
    gd.RecreateAllTempData();

    CHouseElement* houses = gd.cGetHouseElement();
    EXPECT_EQ(houses->pcGetHouse(static_cast<EHouse>(30))->eGetWorker(), 5);
    EXPECT_EQ(houses->pcGetHouse(static_cast<EHouse>(31))->eGetWorker(), -1);
    EXPECT_EQ(houses->pcGetHouse(static_cast<EHouse>(479))->eGetWorker(), 8);
    EXPECT_EQ(houses->pcGetHouse(static_cast<EHouse>(40))->eGetWorker(), -1);

    EXPECT_EQ(city3->nGetYusouSoldier(), 99);
    EXPECT_EQ(city3->nGetYusouHeisouNum(static_cast<EHeisou>(0)), 1);
    EXPECT_EQ(city3->nGetYusouHeisouNum(static_cast<EHeisou>(2)), 1'000'000);
    EXPECT_EQ(city3->nGetYusouHeisouNum(static_cast<EHeisou>(6)), 17);
    EXPECT_EQ(city4->nGetYusouSoldier(), 0);
    EXPECT_EQ(city4->nGetYusouHeisouNum(static_cast<EHeisou>(6)), 0);
    EXPECT_EQ(city4->nGetBundanFlag(), 0);

    // Cut-off flags are asked of the valid forces only, in force order.
    std::vector<int32_t> bundan;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "CForce::UpdateBundanFlag") {
            bundan.push_back(call->anArg[0]);
        }
    }
    EXPECT_EQ(bundan, (std::vector<int32_t>{0, 4}));
}

class ForeignerDistrictRepairTest : public CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        CGameData& gd = g_GameData;
        gd_test::SetForce(gd, 1, 500);
        gd_test::SetForce(gd, 9, -1);  // fallen
        gd_test::SetDistrict(gd, 1, 1);
        gd_test::SetDistrict(gd, 2, 1);
        gd_test::SetDistrict(gd, 9, 9);
        gd_test::SetCity(gd, 2, 1, 1234);
        gd_test::SetCity(gd, 3, 1, 1006);
        gd.Initialize();
        CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(1));
        district->ResetAllManagingCities();
        district->AddManagingCities(static_cast<ECity>(2));
        district->AddManagingCities(static_cast<ECity>(3));
        district->AddManagingCities(static_cast<ECity>(2));   // listed already
        district->AddManagingCities(static_cast<ECity>(40));  // no such city
        gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(2))->ResetAllManagingCities();
        g_StandInJournal.Clear();
    }
    // An officer tied to foreign district 4.
    static SPersonSaveData* Tied(int32_t p, int32_t mibun, int32_t district, int32_t location) {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, p, mibun, district, location);
        r->Set<SPersonSaveData::kForeignerDistrict>(4);
        return r;
    }
    static int32_t nForeignerDistrict(int32_t p) {
        return g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->nGet<SPersonSaveData::kForeignerDistrict>();
    }
};

TEST_F(ForeignerDistrictRepairTest, EachCaseEndsAsThePartsRuleSays) {
    struct SCase {
        const char* name;
        int32_t person, mibun, district, location;
        int32_t foreignerAfter, mibunAfter, locationAfter;
    };
    constexpr int32_t kAny = -99;  // where the dead are placed is not this check's concern
    const SCase cases[] = {
        {"in a foreign army", 1000, 3, 1, 2103, 4, 3, 2103},
        {"in a city of his own", 1001, 3, 1, 5, -1, 3, 5},
        {"in an action unit", 1002, 3, 1, 300, -1, 3, 300},
        {"in a foreign city, not serving", 1003, 2, 1, 65, -1, 2, 65},
        {"his force has fallen", 1004, 3, 9, 64, -1, kMibunShibou, kAny},
        {"back to his district's first city", 1005, 3, 1, 66, -1, 3, 2},
        {"back to the city he governs", 1006, 3, 1, 69, -1, 3, 3},
        {"his district manages no city", 1007, 3, 2, 67, -1, 3, 67},
        {"no district", 1008, 3, -1, 65, 4, 3, 65},
        {"below the made slots", 999, 3, 1, 65, 4, 3, 65},
        {"above the made slots", 1150, 3, 1, 65, 4, 3, 65},
    };
    for (const SCase& c : cases) {
        Tied(c.person, c.mibun, c.district, c.location);
    }
    Tied(1149, 3, 1, 5);
    // A nameless slot is no officer.
    SPersonSaveData* nameless = Tied(1010, 3, 1, 5);
    nameless->pbyGet<SPersonSaveData::kSeiName>()[0] = 0;
    nameless->pbyGet<SPersonSaveData::kMeiName>()[0] = 0;
    // Already free of foreign districts: untouched.
    gd_test::SetPerson(g_GameData, 1011, 3, 1, 65);

    g_GameData.CheckPersonForeignerDistrictData();

    for (const SCase& c : cases) {
        const SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(c.person));
        EXPECT_EQ(nForeignerDistrict(c.person), c.foreignerAfter) << c.name;
        EXPECT_EQ(r->nGet<SPersonSaveData::kMibun>(), c.mibunAfter) << c.name;
        if (c.locationAfter != kAny) {
            EXPECT_EQ(r->nGet<SPersonSaveData::kLocation>(), c.locationAfter) << c.name;
        }
    }
    EXPECT_EQ(nForeignerDistrict(1149), -1);
    EXPECT_EQ(nForeignerDistrict(1010), 4);
    // -1 is stored as all eight bits set, the rest of the word kept.
    EXPECT_EQ((g_GameData.cGetPersonElement()->pGetRecord(1001)->nGet<RawBits(268, 25, 18)>()), 0xFF);
}

TEST_F(CGameDataTest, DissolveUnionEndsOrShortensTrucesBetweenMembers) {
    CGameData& gd = g_GameData;
    for (int32_t f : {0, 1, 2, 3}) {
        gd_test::SetForce(gd, f, 100 + f);
    }
    // A district of each force 0..3 with a conquest plan on city 7 (no district touches it, so the
    // plan has lost its ground), the player's district also with a transport plan on city 8.
    for (int32_t f : {0, 1, 2, 3}) {
        gd_test::SetDistrict(gd, f, f);
        SDistrictSaveData* r = gd.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(f));
        r->Set<SDistrictSaveData::kRuler>(100 + f);
        r->Set<SDistrictSaveData::kPlan>(1);
        r->Set<SDistrictSaveData::kPlanTarget>(7);
        r->Set<SDistrictSaveData::kTransPlan>(1);
        r->Set<SDistrictSaveData::kTransTarget>(f == 0 ? 8 : -1);
    }
    gd.cGetForceElement()->pGetRecord(0)->Set<SForceSaveData::kPlayer>(1);
    for (int32_t c = 0; c < 40; ++c) {
        gd_test::SetCity(gd, c, -1);
    }
    gd.Initialize();
    CForceElement* forces = gd.cGetForceElement();
    auto force = [&](int32_t f) { return forces->pcGetForce(static_cast<EForce>(f)); };
    auto district = [&](int32_t d) { return gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)); };
    for (int32_t f : {0, 1, 2, 5}) {
        force(f)->SetUnionMember(true);  // 5 does not exist
    }
    gd.SetUnionCounter(5);
    gd.pGetGameBlock()->Set<SGameBlock::kUnionField>(9);
    force(0)->SetNoWarfare(1, 3);   // at most the counter: the truce ends both ways
    force(1)->SetNoWarfare(0, 40);
    force(0)->SetNoWarfare(2, 20);  // longer: shortened by the counter, once per ordered pair
    force(2)->SetNoWarfare(0, 30);
    force(0)->SetNoWarfare(3, 2);   // 3 is not a member
    force(3)->SetNoWarfare(0, 2);
    force(5)->SetNoWarfare(0, 1);

    gd.DissolveUnion(1);

    EXPECT_EQ(force(0)->nGetNoWarfare(1), 0);
    EXPECT_EQ(force(1)->nGetNoWarfare(0), 0);
    // Pair (0, 2) sets both to 20 - 5; pair (2, 0) then sets both to 15 - 5.
    EXPECT_EQ(force(0)->nGetNoWarfare(2), 10);
    EXPECT_EQ(force(2)->nGetNoWarfare(0), 10);
    EXPECT_EQ(force(0)->nGetNoWarfare(3), 2);
    EXPECT_EQ(force(3)->nGetNoWarfare(0), 2);
    EXPECT_EQ(force(5)->nGetNoWarfare(0), 1);
    EXPECT_EQ(gd.nGetUnionCounter(), 0);
    EXPECT_EQ(gd.pGetGameBlock()->nGet<SGameBlock::kUnionField>(), -1);
    for (int32_t f = 0; f < 40; ++f) {
        EXPECT_FALSE(force(f)->IsUnionMember()) << f;
    }
    // Ending a truce (pairs (0, 1), (1, 0), (1, 2), (2, 1): at most the counter) withdraws the plans
    // that lost their ground in the districts of both forces: force 2 only through its pair with 1.
    // Force 3 was in no ended truce and keeps its plan. The flag makes the ending silent: the
    // player's district loses its conquest plan without a sound and keeps its transport plan.
    for (int32_t d : {0, 1, 2}) {
        EXPECT_EQ(static_cast<int32_t>(district(d)->eGetPlan()), 2) << d;
        EXPECT_EQ(district(d)->eGetPlanTarget(), -1) << d;
    }
    EXPECT_EQ(static_cast<int32_t>(district(3)->eGetPlan()), 1);
    EXPECT_EQ(district(3)->eGetPlanTarget(), 7);
    EXPECT_EQ(static_cast<int32_t>(district(0)->eGetTransPlan()), 1);
    EXPECT_EQ(district(0)->eGetTransTarget(), 8);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), 0u);
}

}  // namespace
