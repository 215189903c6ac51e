// Tests of the force records: layout, clamps, districts, technology, research, fame and clearing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "force_fixture.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/kingdom.h"
#include "text/narration.h"

namespace {

using force_test::CForceTest;

class ForceTest : public CForceTest {};

TEST_F(ForceTest, LookupsOutsideTheTablesAreNull) {
    // Forces run from 0 to 39 and kingdoms from 0 to 42; the first number past the end and -1 both
    // give null.
    EXPECT_EQ(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(40)), nullptr);
    EXPECT_EQ(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(-1)), nullptr);
    EXPECT_EQ(g_GameData.cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(43)), nullptr);
    EXPECT_NE(g_GameData.cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(42)), nullptr);
    EXPECT_EQ(g_GameData.cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(0))->eGetObjectKind(), 9);
}

TEST_F(ForceTest, ForceWithoutSovereignIsInvalidAndNamedEmpty) {
    // This pointer refers to the table's own force, so it sees what MakeForce(3) writes later.
    // Until then the name is an empty string and never null, which lets callers print it
    // unchecked.
    const CForce* force = Force(3);
    EXPECT_FALSE(force->IsDataValid());
    EXPECT_STREQ(force->strGetName(), "");
    gd_test::SetPerson(g_GameData, 103);
    MakeForce(3);
    EXPECT_TRUE(force->IsDataValid());
    // Written as byte escapes so that the comparison does not depend on the encoding this source
    // file is saved in.
    EXPECT_STREQ(force->strGetName(), "\x92\xa3\x8e\x9c");
}

// The setters write the fields where the files keep them, big-endian, and leave their neighbours.
TEST_F(ForceTest, FieldsLieAtTheirRecordOffsets) {
    CForce* force = MakeForce(2);
    // The two pointers look into the live records, so the bytes checked below are those left by
    // all the setters together. A setter that spilled into a neighbouring field would spoil one of
    // them.
    const uint8_t* r1 = force->pGetRecord()->aby;
    const uint8_t* r2 = force->pGetRecord2()->aby;
    force->SetFaith(0x1234);
    force->SetTechnologyLevel(34, 5);
    force->SetMaxTechnologyLevel(0, 4);
    force->SetHisaku(2, static_cast<EHisaku>(59));
    force->SetFriendship(39, 100);
    force->SetAliance(0, 60);
    force->SetNoWarfare(39, 7);
    force->SetKingdom(static_cast<EKingdom>(42));
    force->SetHisakuActive(static_cast<EHisaku>(24));
    force->SetHisakuCounter(12);
    force->SetHisakuBoost(true);
    force->SetHisakuPoint(2000);
    force->SetHisakuTargetForce(static_cast<EForce>(39));
    force->SetForceType(2);
    force->SetMissionCounter(60);
    force->SetAimingCity(39, static_cast<ECity>(45));
    EXPECT_EQ(r1[4], 42);
    EXPECT_EQ(r1[10], 0x12);
    EXPECT_EQ(r1[11], 0x34);
    // Array elements are four-byte integers with the highest byte first, so a small value shows up
    // in the last byte: level 34 starts at 12 + 34 * 4 = 148 and its value is at 151.
    EXPECT_EQ(r1[12 + 34 * 4 + 3], 5);
    EXPECT_EQ(r1[156 + 3], 4);
    EXPECT_EQ(r1[300 + 8 + 3], 59);
    // From here the fields are packed into bits. The plan number takes the top seven bits of its
    // byte, so 24 reads as 48; the counter likewise ends one bit above the bottom of the next
    // byte, so 12 reads as 24.
    EXPECT_EQ(r1[312], 24 << 1);
    EXPECT_EQ(r1[313], (12 << 1) | 0);
    EXPECT_EQ(r1[314], 0x80);  // the boost flag, bit 15
    EXPECT_EQ(r1[316 + 39 * 4 + 3], 100);
    EXPECT_EQ(r1[476 + 3], 60);
    EXPECT_EQ(r1[636 + 39 * 4 + 3], 7);
    // A two-byte field: 2000 is 0x07D0, stored as 0x07 and then 0xD0.
    EXPECT_EQ(r2[172], 2000 >> 8);
    EXPECT_EQ(r2[173], 2000 & 0xFF);
    EXPECT_EQ(r2[174], 39 << 1);
    EXPECT_EQ(r2[175], 2 << 5);
    // The field crosses a byte border. Of 0111100 the top two bits, 01, end byte 1, and the other
    // five, 11100, begin byte 2, which makes it 0xE0. The mask leaves out the fields that share
    // byte 1.
    EXPECT_EQ(r2[1] & 0x03, 60 >> 5);  // mission months, bits 17..11: 0111100
    EXPECT_EQ(r2[2], 0xE0);
    EXPECT_EQ(r2[8 + 39 * 4 + 3], 45);
    EXPECT_TRUE(force->IsForeigner());
    EXPECT_EQ(force->eGetHisakuTargetForce(), 39);
}

TEST_F(ForceTest, SettersClampAndIgnoreIndicesPastTheirArrays) {
    CForce* force = MakeForce(1);
    // One input goes to five setters with different ranges: fame 0 to 9999, technology 0 to 5,
    // friendship -1 to 100, pact months 0 to 60, plan points 0 to 2000. Only friendship can go
    // below 0, so -5 is stored there as -1.
    struct Case {
        int32_t in;
        int32_t faith;
        int32_t tech;
        int32_t friendship;
        int32_t months;
        int32_t points;
    };
    for (const Case& c : {Case{-5, 0, 0, -1, 0, 0}, Case{20000, 9999, 5, 100, 60, 2000}, Case{3, 3, 3, 3, 3, 3}}) {
        force->SetFaith(c.in);
        force->SetTechnologyLevel(0, c.in);
        force->SetFriendship(3, c.in);
        force->SetAliance(3, c.in);
        force->SetHisakuPoint(c.in);
        EXPECT_EQ(force->nGetFaith(), c.faith) << c.in;
        EXPECT_EQ(force->nGetTechnologyLevelBase(0), c.tech) << c.in;
        EXPECT_EQ(force->nGetFriendship(3), c.friendship) << c.in;
        EXPECT_EQ(force->nGetAliance(3), c.months) << c.in;
        EXPECT_EQ(force->nGetHisakuPoint(), c.points) << c.in;
    }
    // A copy of the whole record, because a write past the end of one array would land in the next
    // field, where the getters of the first would not show it.
    const SForceSaveData before = *force->pGetRecord();
    force->SetTechnologyLevel(35, 3);
    force->SetFriendship(40, 50);
    force->SetFriendship(-1, 50);
    force->SetHisaku(3, static_cast<EHisaku>(1));
    EXPECT_EQ(std::memcmp(before.aby, force->pGetRecord()->aby, sizeof(before.aby)), 0);
    EXPECT_EQ(force->nGetTechnologyLevelBase(35), 0);
    EXPECT_EQ(force->nGetFriendship(-1), 0);
    EXPECT_EQ(force->nGetFriendship(40), 0);
    // A read outside an array gives 0 even for plan slots, where an empty slot reads -1. Callers
    // therefore cannot tell a bad slot index from plan 0.
    EXPECT_EQ(force->eGetHisaku(3), 0);
    // A plan number that is too large becomes the last plan, 59; -1 is kept because it marks an
    // empty slot.
    force->SetHisaku(0, static_cast<EHisaku>(75));
    EXPECT_EQ(force->eGetHisaku(0), 59);
    force->SetHisaku(0, static_cast<EHisaku>(-1));
    EXPECT_EQ(force->eGetHisaku(0), -1);
}

TEST_F(ForceTest, SovereignDistrictMovesToTheFront) {
    CForce* force = MakeForce(4);
    for (int32_t d = 0; d < 5; ++d) {
        gd_test::SetDistrict(g_GameData, d, 4);
    }
    // Person 104 is the sovereign of force 4, which makes district 2 the sovereign's district
    // although it is added last.
    g_GameData.cGetDistrictElement()->pGetRecord(2)->Set<SDistrictSaveData::kRuler>(104);  // the sovereign
    force->AddManagingDistricts(static_cast<EDistrict>(0));
    force->AddManagingDistricts(static_cast<EDistrict>(1));
    force->AddManagingDistricts(static_cast<EDistrict>(2));
    int32_t count = 0;
    // The pointer leads to the force's own array and stays valid, so the checks below read later
    // changes through it without fetching it again.
    CDistrict* const* list = force->pGetManagingDistrictsArray(&count);
    ASSERT_EQ(count, 3);
    // The sovereign's district trades places with the first one instead of pushing the others
    // back: 0, 1, 2 becomes 2, 1, 0 and not 2, 0, 1.
    EXPECT_EQ(list[0]->eGetNumber(), 2);
    EXPECT_EQ(list[1]->eGetNumber(), 1);
    EXPECT_EQ(list[2]->eGetNumber(), 0);
    EXPECT_EQ(list[3], nullptr);
    EXPECT_EQ(force->eGetSovereignDistrict(), 2);

    force->AddManagingDistricts(static_cast<EDistrict>(3));
    force->AddManagingDistricts(static_cast<EDistrict>(4));  // a fifth district is ignored
    EXPECT_EQ(force->nGetManagingDistrictNum(), 4);
    // The list holds at most four districts and has one more slot for the closing null, so a loop
    // that runs until null also ends on a full list.
    EXPECT_EQ(list[4], nullptr);

    // The later entries move up to close the gap and keep their order: 2, 1, 0, 3 becomes 2, 0, 3.
    force->RemoveManagingDistricts(static_cast<EDistrict>(1));
    force->RemoveManagingDistricts(static_cast<EDistrict>(9));  // not listed: the list stays
    ASSERT_EQ(force->nGetManagingDistrictNum(), 3);
    EXPECT_EQ(list[0]->eGetNumber(), 2);
    EXPECT_EQ(list[1]->eGetNumber(), 0);
    EXPECT_EQ(list[2]->eGetNumber(), 3);
    EXPECT_EQ(list[3], nullptr);

    gd_test::SetDistrict(g_GameData, 7, 5);  // another force's district
    // The list is built anew from the district records. District 1, removed above from the list
    // only, can come back; district 7 belongs to force 5 and stays out; and the limit of four
    // still holds although five districts name force 4.
    force->RecreateManagingDistricts();
    EXPECT_EQ(force->nGetManagingDistrictNum(), 4);
    EXPECT_EQ(list[0]->eGetNumber(), 2);
    EXPECT_EQ(list[4], nullptr);
    force->ResetAllManagingDistricts();
    // An empty list has no sovereign's district, and the answer is -1.
    EXPECT_EQ(force->eGetSovereignDistrict(), -1);
}

TEST_F(ForceTest, TechnologyReadsLowerUnderPlan23Only) {
    CForce* target = MakeForce(0);
    MakeForce(1);
    SetParam(806, 2);
    target->SetTechnologyLevel(12, 3);
    target->SetTechnologyLevel(5, 1);
    int32_t a = 0, b = 0, c = 0;
    target->GetRevenueUpgradeBonus(a, b, c);
    // Technology 12 drives all three values. In both cases checked here they are 50, 60 and 40
    // times its level plus one, so level 3 gives 200, 240 and 160.
    EXPECT_EQ(std::vector<int32_t>({a, b, c}), std::vector<int32_t>({200, 240, 160}));
    RunPlan(1, 23, 0, 3);
    // While force 1 runs plan 23 against this force, the getter takes parameter 806 off each
    // level: 3 - 2 = 1, and 1 - 2 stops at 0. The base getter still reads the stored 3.
    EXPECT_EQ(target->nGetTechnologyLevel(12), 1);
    EXPECT_EQ(target->nGetTechnologyLevel(5), 0);  // not below 0
    EXPECT_EQ(target->nGetTechnologyLevelBase(12), 3);
    // The sum uses the stored levels, 3 + 1, and not the lowered ones, which would add up to 1.
    EXPECT_EQ(target->nCalcTechnologyLevelSum(), 4);
    target->SetTechnologyLevel(12, 0);
    target->GetRevenueUpgradeBonus(a, b, c);
    EXPECT_EQ(std::vector<int32_t>({a, b, c}), std::vector<int32_t>({50, 60, 40}));
}

TEST_F(ForceTest, TechnologySumCountsOnlyTheFirst22) {
    CForce* force = MakeForce(0);
    for (int32_t i = 0; i < 35; ++i) {
        force->SetTechnologyLevel(i, 2);
    }
    // All 35 technologies are at level 2, but only 22 of them count: 22 * 2 = 44, not 70.
    EXPECT_EQ(force->nCalcTechnologyLevelSum(), 44);
}

TEST_F(ForceTest, ResearchDurationsFollowTheAcademySteps) {
    const CForce* force = MakeForce(0);
    for (int32_t i = 0; i < 5; ++i) {
        SetParam(493 + i, 6 + 2 * i);  // base months per level: 6, 8, 10, 12, 14
        SetParam(498 + i, 5 * (i + 1));  // level sums 5, 10, 15, 20, 25
        SetParam(503 + i, i + 1);        // months saved 1..5
    }
    struct Case {
        int32_t lv, shorten, need;
    };
    // Traced for 14: it has passed the sums 5 and 10, so two months are saved, and one more level
    // reaches 15. At 25 the last step is reached, and from there on the levels still needed are 0.
    for (const Case& c : {Case{0, 0, 5}, Case{4, 0, 1}, Case{5, 1, 5}, Case{14, 2, 1}, Case{24, 4, 1}, Case{25, 5, 0},
                          Case{99, 5, 0}}) {
        EXPECT_EQ(CForce::GetKenkyuuShortenTurn(c.lv), c.shorten) << c.lv;
        EXPECT_EQ(CForce::GetNextKenkyuuShortenNeedLv(c.lv), c.need) << c.lv;
    }
    // No technology has been learned yet, so the level sum is 0, nothing is saved and the base
    // months come through unchanged.
    EXPECT_EQ(force->CalcKenkyuuTurnFromLevel(0), 6);
    EXPECT_EQ(force->CalcKenkyuuTurnFromLevel(4), 14);
    EXPECT_EQ(force->CalcKenkyuuTurnFromLevel(5), 1);   // no base: -1, then at least 1
    EXPECT_EQ(force->CalcKenkyuuTurnFromLevel(-1), 1);
    EXPECT_EQ(force->CalcKenkyuuTurn(static_cast<ETechnology>(3)), 6);
}

TEST_F(ForceTest, FameChangesClampAndAnnounceTheirDirection) {
    CForce* player = MakeForce(0, true);
    CForce* computer = MakeForce(1);
    struct Case {
        CForce* force;
        int32_t start, delta, after, se, message;
    };
    // A rise for the player sounds 22 and a fall 24, while a computer force gets 21 both ways. The
    // message depends on the direction alone: 5043 for up, 5044 for down.
    for (const Case& c : {Case{player, 100, 20000, 9999, 22, 5043}, Case{player, 100, -500, 0, 24, 5044},
                          Case{computer, 100, 50, 150, 21, 5043}, Case{computer, 100, -50, 50, 21, 5044}}) {
        c.force->SetFaith(c.start);
        g_StandInJournal.Clear();
        // There are two journals: this one keeps the filled-in message with its arguments, the
        // other the plain calls in order. Both must be emptied each round or the counts below
        // would add up over the cases.
        ClearNarrationJournal();
        EXPECT_EQ(c.force->ChangeMeisei(c.delta, 1), c.after);
        // Shown as a narration of the message with the force and the change as its number.
        ASSERT_EQ(uiGetNarrationCount(), 1u);
        const SMesArgSnapshot& shown = pGetNarrationCall(0)->message;
        EXPECT_EQ(shown.nMessage, c.message);
        ASSERT_EQ(shown.uiArgCount, 3u);
        EXPECT_EQ(shown.aArg[0].nObjectNumber, c.force->eGetNumber());
        // The number shown is the change that really took place, without its sign: a rise of 20000
        // from 100 stops at 9999 and is announced as 9899, and a fall of 500 as 100.
        EXPECT_EQ(shown.aArg[2].nValue, c.after > c.start ? c.after - c.start : c.start - c.after);
        EXPECT_EQ(c.force->nGetFaith(), c.after);
        ASSERT_EQ(g_StandInJournal.uiGetCount(), 2u);
        const SStandInCall* se = g_StandInJournal.pGetCall(0);
        const SStandInCall* msg = g_StandInJournal.pGetCall(1);
        EXPECT_STREQ(se->pszName, "sndmgrPlaySE");
        EXPECT_EQ(se->anArg[0], c.se);
        EXPECT_EQ(se->anArg[2], 3);
        EXPECT_STREQ(msg->pszName, "message::Narration");
        EXPECT_EQ(msg->anArg[0], c.message);
        EXPECT_EQ(msg->anArg[1], c.force->eGetNumber());
        EXPECT_EQ(msg->anArg[3], c.after > c.start ? c.after - c.start : c.start - c.after);
    }
    // No announcement without notify, nor when the fame does not move.
    g_StandInJournal.Clear();
    // At the upper limit a rise of 5 changes nothing and stays silent although notify is 1. The
    // fall of 5 does change the fame, but notify is 0.
    player->SetFaith(9999);
    EXPECT_EQ(player->ChangeMeisei(5, 1), 9999);
    EXPECT_EQ(player->ChangeMeisei(-5, 0), 9994);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

TEST_F(ForceTest, CancelMissionTakesTheFameAndClearsTheMission) {
    CForce* force = MakeForce(0);
    g_GameData.cGetGunzeiElement()->Bind();
    gd_test::SetDistrict(g_GameData, 0, 0);
    gd_test::SetDistrict(g_GameData, 1, 1);
    gd_test::SetCity(g_GameData, 3, 0);
    gd_test::SetCity(g_GameData, 4, 1);
    // Army 0 goes to the mission city and on to the force's city 3; army 1 on to another force's
    // city 4; army 2 to another city.
    const int32_t armies[3][2] = {{12, 3}, {12, 4}, {13, 3}};
    for (int32_t g = 0; g < 3; ++g) {
        CGunzei* army = g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
        army->SetTargetCity(static_cast<ECity>(armies[g][0]));
        army->SetSecondCity(static_cast<ECity>(armies[g][1]));
    }
    // The parameters are added to the fame, so they are negative to cost anything: reason 1 leaves
    // 970, reason 2 leaves 940, and reason 0 takes nothing.
    SetParam(307, -30);
    SetParam(308, -60);
    // Fame and mission are set again for each reason, because every cancellation clears the
    // mission. The armies are set only once, before the loop.
    for (const int32_t reason : {0, 1, 2}) {
        force->SetFaith(1000);
        force->SetMissionClient(static_cast<EForce>(5));
        force->SetMissionCity(static_cast<ECity>(12));
        force->SetMissionCounter(9);
        force->CancelMission(reason, 0);
        EXPECT_EQ(force->nGetFaith(), 1000 + (reason == 1 ? -30 : reason == 2 ? -60 : 0)) << reason;
        EXPECT_EQ(force->eGetMissionClient(), -1);
        EXPECT_EQ(force->eGetMissionCity(), -1);
        EXPECT_EQ(force->nGetMissionCounter(), 0);
    }
    const CGunzeiElement* gunzei = g_GameData.cGetGunzeiElement();
    // An army loses its second city only if it heads for the mission city, 12, and that second
    // city is the force's own. Army 1 fails the second condition and army 2 the first, so both
    // keep theirs.
    EXPECT_EQ(gunzei->pcGetGunzei(static_cast<EGunzei>(0))->eGetSecondCity(), -1);
    EXPECT_EQ(gunzei->pcGetGunzei(static_cast<EGunzei>(1))->eGetSecondCity(), 4);
    EXPECT_EQ(gunzei->pcGetGunzei(static_cast<EGunzei>(2))->eGetSecondCity(), 3);
}

TEST_F(ForceTest, ResearchUnitsNameWhatIsStudied) {
    CForce* force = MakeForce(0);
    EXPECT_EQ(force->eGetTechnologyGaining(), -1);
    EXPECT_FALSE(force->bIsHisakuKaihatsu());
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(1299);
    unit->Set<SActionUnitSaveData::kCommand>(4);
    unit->Set<SActionUnitSaveData::kTarget>(17);
    // The same unit fills both research slots, so its target 17 is read as a technology through
    // one and as a plan through the other.
    force->SetTechnologyUnit(static_cast<EActionUnit>(1299));
    force->SetHisakuUnit(static_cast<EActionUnit>(1299));
    EXPECT_EQ(force->eGetTechnologyGaining(), 17);
    EXPECT_TRUE(force->IsGetTechnologyStudying(17));
    EXPECT_FALSE(force->IsGetTechnologyStudying(16));
    EXPECT_TRUE(force->IsGetHisakuStudying(17));
    EXPECT_EQ(force->eGetKaihatsuchuuHisaku(), 17);
    // The force still remembers unit 1299, but a unit without a command counts as free, so what is
    // being studied reads -1. bIsHisakuKaihatsu looks only at the remembered unit and stays true;
    // it alone does not prove that a plan is still being developed.
    unit->Set<SActionUnitSaveData::kCommand>(-1);  // the unit's slot is free again
    EXPECT_EQ(force->eGetTechnologyGaining(), -1);
    EXPECT_EQ(force->eGetKaihatsuchuuHisaku(), -1);
    EXPECT_TRUE(force->bIsHisakuKaihatsu());
}

TEST_F(ForceTest, InvalidateDataClearsTheForceButKeepsItsHistory) {
    CForce* force = MakeForce(6, true);
    gd_test::SetDistrict(g_GameData, 0, 6);
    force->AddManagingDistricts(static_cast<EDistrict>(0));
    // Each field gets a value other than its cleared one, so that both what is wiped and what
    // stays can be seen afterwards.
    force->SetKingdom(static_cast<EKingdom>(3));
    force->SetFaith(777);
    force->SetTechnologyLevel(1, 4);
    force->SetMaxTechnologyLevel(1, 5);
    force->bAddHisaku(static_cast<EHisaku>(9));
    force->SetFriendship(2, 80);
    force->SetAliance(2, 10);
    force->SetMissionCity(static_cast<ECity>(11));
    force->SetMissionClient(static_cast<EForce>(2));
    force->SetUnionMember(true);
    force->SetAimingCity(0, static_cast<ECity>(11));
    force->SetHisakuPoint(500);
    force->SetHisakuShiyou(-3);
    MakeForce(2);
    // Puts plan 7 into force 6's table of plans run against it, which the clearing has to empty as
    // well.
    RunPlan(2, 7, 6, 3, true);
    force->InvalidateData();
    EXPECT_FALSE(force->IsDataValid());
    EXPECT_FALSE(force->IsPlayers());
    EXPECT_EQ(force->eGetKingdom(), -1);
    EXPECT_EQ(force->nGetTechnologyLevelBase(1), 0);
    EXPECT_EQ(force->eGetHisaku(0), -1);
    EXPECT_EQ(force->GetNumHisaku(), 0);
    // Read from the record because the getter can show 100 under plan 7, whatever is stored.
    EXPECT_EQ(force->pGetRecord()->nGetAt<SForceSaveData::kFriendship>(2), -1);
    EXPECT_EQ(force->nGetAliance(2), 0);
    EXPECT_EQ(force->eGetMissionClient(), -1);
    EXPECT_FALSE(force->IsUnionMember());
    EXPECT_EQ(force->eGetAimingForce(), -1);
    EXPECT_EQ(force->eGetAimingCity(0), -1);
    EXPECT_EQ(force->nGetManagingDistrictNum(), 0);
    EXPECT_FALSE(force->bHisakuTarget(static_cast<EHisaku>(7)));
    // What stays.
    EXPECT_EQ(force->eGetNumber(), 6);
    EXPECT_EQ(force->nGetFaith(), 777);
    EXPECT_EQ(force->nGetMaxTechnologyLevel(1), 5);
    // The mission city stays although the client is cleared, unlike in CancelMission, which resets
    // both. Check the client, not the city, to learn whether a mission is set.
    EXPECT_EQ(force->eGetMissionCity(), 11);
    EXPECT_EQ(force->nGetHisakuPoint(), 500);
    EXPECT_EQ(force->nGetHisakuShiyou(), -3);
}

// The image block of the table is the first array then the second, each scrambled on its own; a
// round trip gives the records back byte for byte.
TEST_F(ForceTest, TableImageRoundTripsBothRecordArrays) {
    CForceElement* table = g_GameData.cGetForceElement();
    for (int32_t f = 0; f < 40; ++f) {
        CForce* force = MakeForce(f, f == 3);
        // Every force gets different values, all within the setters' limits, so records that were
        // swapped or shifted on loading could not pass the comparison.
        force->SetFaith(f * 101);
        force->SetFriendship(39 - f, f);
        force->SetHisakuPoint(f * 7);
        force->SetAimingCity(f, static_cast<ECity>(f));
    }
    std::vector<uint8_t> image(table->uiGetImageBytes());
    // 40 records of 800 bytes and 40 of 192 bytes: 32000 + 7680 = 39680.
    ASSERT_EQ(image.size(), 39680u);
    ASSERT_EQ(table->SaveSaveDataToMemory(image.data()), 39680u);
    std::vector<uint8_t> first(table->pbyGetRecordBytes(), table->pbyGetRecordBytes() + 32000);
    std::vector<uint8_t> second(table->pbyGetRecord2Bytes(), table->pbyGetRecord2Bytes() + 7680);
    // Both arrays are zeroed so that the load has to restore every byte; otherwise a load that did
    // nothing would pass.
    std::memset(table->pbyGetRecordBytes(), 0, 32000);
    std::memset(table->pbyGetRecord2Bytes(), 0, 7680);
    ASSERT_EQ(table->LoadSaveDataFromMemory(image.data()), 39680u);
    EXPECT_EQ(std::memcmp(first.data(), table->pbyGetRecordBytes(), 32000), 0);
    EXPECT_EQ(std::memcmp(second.data(), table->pbyGetRecord2Bytes(), 7680), 0);
    // Reads two fields through the getters as well: force 3 was given 3 * 101 = 303 and is the
    // only player.
    EXPECT_EQ(Force(3)->nGetFaith(), 303);
    EXPECT_TRUE(Force(3)->IsPlayers());
}

TEST_F(ForceTest, KingdomFieldsReadFromTheRecord) {
    SKingdomSaveData* r = g_GameData.cGetKingdomElement()->pGetRecord(5);
    r->Set<SKingdomSaveData::kNumber>(5);
    r->Set<SKingdomSaveData::kBloodRelation>(-3);
    // Copies three bytes, the two of the name and the closing zero.
    std::memcpy(r->pbyGet<SKingdomSaveData::kName>(), "\x8a\xbf", 3);
    EXPECT_EQ(r->aby[0], 0x00);
    // The number fills the upper twelve bits of the first two bytes, so 5 is stored as 0x0050.
    EXPECT_EQ(r->aby[1], 0x50);
    EXPECT_EQ(r->aby[2], 0x8a);
    EXPECT_EQ(r->nGet<SKingdomSaveData::kBloodRelation>(), -3);
    // The last two bytes hold a signed twelve-bit value in their upper bits: -3 is 0xFFD, stored
    // as 0xFF and 0xD0. Reading it has to extend the sign, or it would come back as 4093.
    EXPECT_EQ(r->aby[78], 0xFF);
    EXPECT_EQ(r->aby[79], 0xD0);
}

}  // namespace
