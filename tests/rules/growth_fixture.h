// Test support for officer growth, titles, marriage, relocation and resource moves: the death
// fixture's realm plus named house designs and empty house slots, the 20 skills and the 82 ranks
// (with court grades a test sets), and readers of the sound effects played.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "death_fixture.h"
#include "gamedata/rank.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/skill.h"

namespace growth_test {

using realm_test::kNone;

// Design kind x 5 + level - 1 is named "D<kind><level>"; skill s is named "S<s>"; every rank has
// court grade 0 until Ikai says otherwise. No city has house slots until Slots says so.
class CGrowthTest : public death_test::CDeathTest {
protected:
    void SetUp() override {
        CDeathTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetHouseDesignElement()->Bind();
        gd.cGetHouseElement()->Bind();
        gd.cGetSkillElement()->Bind();
        gd.cGetRankElement()->Bind();
        for (int32_t kind = 0; kind < 8; ++kind) {
            for (int32_t level = 1; level <= 5; ++level) {
                SHouseDesignSaveData* r = gd.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(kind * 5 + level - 1));
                r->Set<SHouseDesignSaveData::kNumber>(kind * 5 + level - 1);
                r->Set<SHouseDesignSaveData::kKind>(kind);
                r->Set<SHouseDesignSaveData::kLevel>(level);
                uint8_t* name = r->pbyGet<SHouseDesignSaveData::kName>();
                name[0] = 'D';
                name[1] = static_cast<uint8_t>('0' + kind);
                name[2] = static_cast<uint8_t>('0' + level);
            }
        }
        for (uint32_t n = 0; n < CHouse::kHouseNum; ++n) {
            SHouseSaveData* r = gd.cGetHouseElement()->pGetRecord(n);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(n));
            r->Set<SHouseSaveData::kDesign>(-1);
            r->Set<SHouseSaveData::kStatus>(HOUSE_STATUS_COMPLETED);
        }
        for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
            SSkillSaveData* r = gd.cGetSkillElement()->pGetRecord(s);
            r->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(s));
            uint8_t* name = r->pbyGet<SSkillSaveData::kName>();
            name[0] = 'S';
            name[1] = static_cast<uint8_t>('0' + s / 10);
            name[2] = static_cast<uint8_t>('0' + s % 10);
        }
        for (int32_t k = 0; k < CRank::kRankNum; ++k) {
            SRankSaveData* r = gd.cGetRankElement()->pGetRecord(static_cast<uint32_t>(k));
            r->Set<SRankSaveData::kNumber>(k);
            r->pbyGet<SRankSaveData::kName>()[0] = 'R';
        }
    }

    static void Ikai(int32_t rank, int32_t grade) {
        g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(rank))->Set<SRankSaveData::kIkai>(grade);
    }
    static void Slots(int32_t c, int32_t n) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    // A finished house of the design kind and level in slot k of city c; worked by officer p unless -1.
    static CHouse* PutHouse(int32_t c, int32_t k, int32_t kind, int32_t level, int32_t p) {
        const uint32_t n = static_cast<uint32_t>(c * 12 + k);
        SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(n);
        r->Set<SHouseSaveData::kDesign>(kind * 5 + level - 1);
        CHouse* house = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(n));
        if (p != kNone) {
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SPersonSaveData::kHouse>(
                static_cast<int32_t>(n));
            house->SetWorker(static_cast<EPerson>(p));
        }
        return house;
    }

    // The sound effects played since the test began, in order.
    static std::vector<int32_t> SoundEffects() {
        std::vector<int32_t> ids;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                ids.push_back(call->anArg[0]);
            }
        }
        return ids;
    }
    // The messages built since the test began, in order, in their numbered forms.
    static std::vector<std::string> MessageForms() { return made_messages::astrMade(); }
};

}  // namespace growth_test
