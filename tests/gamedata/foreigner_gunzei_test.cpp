// Foreign armies: troop units placed and removed with their leaders, break-up and clearing of the
// army and its unit records, the unit sums and the free look-ups of empty and used armies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foreigner_fixture.h"

namespace foreigner_test {
namespace {

using SArmy = SForeignerGunzeiSaveData;

class ForeignerGunzeiTest : public CForeignerTest {
protected:
    void SetUp() override {
        CForeignerTest::SetUp();
        // Army 3 of foreign district 2 (foreign force 5) stands in city 17; units 100..104 are led by
        // officers 200..204, serving (status 3) and prisoner (204: status 4).
        MakeForeignForce(5, 200);
        MakeDistrict(2, 5, 200);
        MakeArmy(3, 200, 2, 17);
        for (int32_t i = 0; i < 5; ++i) {
            gd_test::SetPerson(g_GameData, 200 + i, i == 4 ? 4 : 3, -1, 17);
            MakeUnit(100 + i, 200 + i, i, 1000 * (i + 1), 10 * i);
        }
    }
    static int32_t nLocation(int32_t p) {
        return g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->nGet<SPersonSaveData::kLocation>();
    }
    static int32_t nMibun(int32_t p) {
        return g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->nGet<SPersonSaveData::kMibun>();
    }
    // Each officer's (status, location).
    static std::vector<std::vector<int32_t>> Places(std::vector<int32_t> officers) {
        std::vector<std::vector<int32_t>> out;
        for (const int32_t p : officers) {
            out.push_back({nMibun(p), nLocation(p)});
        }
        return out;
    }
    // The recorded status changes, as (officer, status, location, reason).
    static std::vector<std::vector<int32_t>> StatusChanges() {
        std::vector<std::vector<int32_t>> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "quorfunc::ChangeMibun") {
                out.push_back({call->anArg[0], call->anArg[1], call->anArg[2], call->anArg[3]});
            }
        }
        return out;
    }
};

TEST_F(ForeignerGunzeiTest, AddButaiPlacesTheLeaderInTheArmy) {
    CForeignerGunzei* army = Army(3);
    EXPECT_EQ(army->AddButai(static_cast<EButai>(100)), 0);
    EXPECT_EQ(army->AddButai(static_cast<EButai>(101)), 1);
    EXPECT_EQ(nLocation(200), 2103);
    EXPECT_EQ(nLocation(201), 2103);
    // A unit without a leader takes a slot and places nobody.
    MakeUnit(110, -1, 0, 500, 0);
    EXPECT_EQ(army->AddButai(static_cast<EButai>(110)), 2);
    // A unit number past the table is clamped into its slot.
    EXPECT_EQ(army->AddButai(static_cast<EButai>(1600)), 3);
    EXPECT_EQ(army->eGetButai(3), 1499);
    // A freed slot is used again first.
    army->SetButai(1, static_cast<EButai>(-1));
    EXPECT_EQ(army->AddButai(static_cast<EButai>(102)), 1);
    for (uint32_t i = 4; i < 10; ++i) {
        army->SetButai(i, static_cast<EButai>(120 + i));
    }
    // All ten slots used: -1, and the leader stays where he is.
    EXPECT_EQ(army->AddButai(static_cast<EButai>(103)), -1);
    EXPECT_EQ(nLocation(203), 17);
    EXPECT_EQ(army->CalcButaiNum(), 10);
    EXPECT_EQ(army->eGetButai(10), 0);
}

TEST_F(ForeignerGunzeiTest, RemoveButaiMovesTheLeaderWithHisStatusAndTheReason) {
    CForeignerGunzei* army = Army(3);
    for (int32_t u = 100; u < 105; ++u) {
        army->AddButai(static_cast<EButai>(u));
    }
    g_StandInJournal.Clear();
    army->RemoveButai(1, 7, 1);                           // by slot, with the status change
    army->RemoveButai(static_cast<EButai>(104), 9, 1);    // by unit: a prisoner keeps status 4
    army->RemoveButai(2, 7, 0);                           // no status change
    army->RemoveButai(static_cast<EButai>(150), 7, 1);    // not in the army
    army->RemoveButai(10, 7, 1);                          // no such slot
    army->RemoveButai(-1, 7, 1);
    // Officers 201 and 204 leave for the army's city with their status (204 stays a prisoner); 202,
    // removed without the status change, and 200 and 203, still in the army, stay in it.
    EXPECT_EQ(Places({200, 201, 202, 203, 204}),
              (std::vector<std::vector<int32_t>>{{3, 2103}, {3, 17}, {3, 2103}, {3, 2103}, {4, 17}}));
    EXPECT_EQ(army->eGetButai(0), 100);
    EXPECT_EQ(army->eGetButai(1), -1);
    EXPECT_EQ(army->eGetButai(2), -1);
    EXPECT_EQ(army->eGetButai(3), 103);
    EXPECT_EQ(army->eGetButai(4), -1);
    EXPECT_EQ(army->CalcButaiNum(), 2);

    // A unit whose leader slot holds no officer only frees the slot.
    g_StandInJournal.Clear();
    g_GameData.cGetButaiElement()->pGetRecord(103)->Set<SButaiSaveData::kCommander>(-1);
    army->RemoveButai(3, 7, 1);
    EXPECT_EQ(nLocation(203), 2103);
    EXPECT_EQ(army->eGetButai(3), -1);
}

TEST_F(ForeignerGunzeiTest, DissolveRemovesEveryUnitWithReasonZero) {
    CForeignerGunzei* army = Army(3);
    army->AddButai(static_cast<EButai>(100));
    army->AddButai(static_cast<EButai>(102));
    g_StandInJournal.Clear();
    army->DissolveForeignerGunzei();
    // Both leaders stand in the army's city with their status.
    EXPECT_EQ(Places({200, 202}), (std::vector<std::vector<int32_t>>{{3, 17}, {3, 17}}));
    EXPECT_FALSE(army->IsUsed());
    EXPECT_EQ(army->CalcButaiNum(), 0);
    // The city and district stay: the army is only emptied.
    EXPECT_EQ(army->eGetCity(), 17);
    EXPECT_EQ(army->eGetForeignerDistrict(), 2);
}

TEST_F(ForeignerGunzeiTest, ClearResetsTheUnitRecordsAndTheArmy) {
    CForeignerGunzei* army = Army(3);
    army->AddButai(static_cast<EButai>(101));
    army->AddButai(static_cast<EButai>(103));
    SButaiSaveData* unit = g_GameData.cGetButaiElement()->pGetRecord(103);
    unit->Set<RawU32(8)>(0x12345633);
    SArmy* r = army->pGetRecord();
    r->Set<SArmy::kTargetCity>(20);
    r->Set<SArmy::kFormationSoldier>(9000);
    r->Set<SArmy::kSecondSoldier>(800);
    r->Set<SArmy::kSoldier>(7000);
    r->Set<RawU32(56)>(static_cast<int32_t>(r->uiGet<RawU32(56)>() | 0x15u));  // bits 4..0 are not the state's
    r->Set<SArmy::kStateCity>(4);
    r->aby[64] = 0x77;
    g_StandInJournal.Clear();

    army->ClearForeignerGunzei();
    EXPECT_TRUE(StatusChanges().empty());
    // Unit: kind 0, soldiers and wounded 0, byte +8 100, bits 23..21 all ones, bits 20..8 -2,
    // bits 7..0 kept; the leader stays.
    EXPECT_EQ(unit->nGet<SButaiSaveData::kHeika>(), 0);
    EXPECT_EQ(unit->nGet<SButaiSaveData::kSoldier>(), 0);
    EXPECT_EQ(unit->nGet<SButaiSaveData::kWounded>(), 0);
    EXPECT_EQ(unit->uiGet<RawU32(8)>(), 0x64FFFE33u);
    EXPECT_EQ(unit->nGet<SButaiSaveData::kCommander>(), 203);
    // A unit never in the army is untouched.
    EXPECT_EQ(g_GameData.cGetButaiElement()->pGetRecord(102)->nGet<SButaiSaveData::kSoldier>(), 3000);

    for (uint32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(army->eGetButai(i), -1);
    }
    EXPECT_EQ(army->eGetLeader(), -1);
    EXPECT_EQ(army->eGetForeignerDistrict(), -1);
    EXPECT_EQ(army->eGetCity(), -1);
    EXPECT_EQ(army->eGetTargetCity(), -1);
    EXPECT_EQ(army->nGetFormationSoldier(), 0);
    EXPECT_EQ(army->nGetSecondSoldier(), 0);
    EXPECT_EQ(army->nGetSoldier(), 0);
    EXPECT_EQ(r->uiGet<RawU32(56)>(), 0x7F5u);  // bits 10..5 set, 4..0 kept
    EXPECT_EQ(r->nGet<SArmy::kStateCity>(), -1);
    EXPECT_EQ(r->aby[64], 0x77);
    EXPECT_EQ(r->nGet<SArmy::kNumber>(), 3);
}

TEST_F(ForeignerGunzeiTest, SumsOverTheUnits) {
    CForeignerGunzei* army = Army(3);
    for (int32_t u = 100; u < 105; ++u) {
        army->AddButai(static_cast<EButai>(u));  // kinds 0..4, soldiers 1000..5000, wounded 0..40
    }
    MakeUnit(105, 205, 3, 30000, 30000);
    army->AddButai(static_cast<EButai>(105));
    EXPECT_EQ(army->CalcButaiNum(), 6);
    EXPECT_EQ(army->CalcShoushaButaiNum(), 2);
    EXPECT_EQ(army->CalcTousekiButaiNum(), 1);
    EXPECT_EQ(army->CalcTotalSoldier(), 15000 + 30000);
    EXPECT_EQ(army->CalcTotalWoundSoldier(), 100 + 30000);
    EXPECT_EQ(Army(0)->CalcTotalSoldier(), 0);
}

TEST_F(ForeignerGunzeiTest, ForceNameAndBinding) {
    EXPECT_EQ(Army(3)->eGetForeignerForce(), 5);
    EXPECT_EQ(Army(3)->strGetName(), std::string("\x92\xa3\x8e\x9c"));
    EXPECT_EQ(Army(0)->eGetForeignerForce(), -1);  // district -1
    EXPECT_STREQ(Army(0)->strGetName(), "");
    Army(3)->pGetRecord()->Set<SArmy::kForeignerDistrict>(6);
    EXPECT_EQ(Army(3)->eGetForeignerForce(), -1);
    EXPECT_EQ(Army(3)->nGetBound(), 1);
    EXPECT_EQ(Army(3)->eGetObjectKind(), 63);
    CForeignerGunzei unbound;
    EXPECT_EQ(unbound.nGetBound(), 0);
}

TEST_F(ForeignerGunzeiTest, EmptyAndUsedArmiesOfTheTable) {
    struct SCase {
        std::vector<int32_t> used;
        int32_t empty, total;
    };
    const SCase cases[] = {
        {{3}, 0, 1},
        {{0, 1, 3}, 2, 3},
        {{0, 1, 2, 3, 4}, 5, 5},
        {{0, 1, 2, 3, 4, 5}, -1, 6},
        {{}, 0, 0},
    };
    for (const SCase& c : cases) {
        for (int32_t g = 0; g < 6; ++g) {
            MakeArmy(g, -1, -1, -1);
        }
        for (int32_t g : c.used) {
            MakeArmy(g, 500 + g, -1, -1);
        }
        EXPECT_EQ(eGetEmptyForeignerGunzei(), c.empty) << c.total;
        EXPECT_EQ(pcGetEmptyForeignerGunzei(), c.empty == -1 ? nullptr : Army(static_cast<uint32_t>(c.empty)));
        EXPECT_EQ(nGetTotalForeignerGunzeiNum(), c.total);
    }
}

}  // namespace
}  // namespace foreigner_test
