// The promotion tests' realm: the player's force 0 (ruler 5) in district 0 and city 0 (province 2),
// officers serving there, a house of a kind the event offers, the reserved slots 750..785 free, the
// promotion table bound and the turn's tuning parameters set so that the event starts; the scripts of
// the questions and dialogs emptied.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_select.h"
#include "rules/quorfunc.h"
#include "rules/realm_fixture.h"
#include "text/mes_transcript.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"

namespace promotion_test {

inline constexpr int32_t kForce = 0;
inline constexpr int32_t kRuler = 5;
inline constexpr int32_t kCity = 0;
inline constexpr int32_t kProvince = 2;

class CPromotionTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetBattekiPersonElement()->Bind();
        gd.cGetHouseDesignElement()->Bind();
        gd.cGetTacticsElement()->Bind();
        gd.cGetHeikaElement()->Bind();
        for (int32_t k = 0; k < 10; ++k) {
            CBattekiPerson* record = pcRecord(k);
            record->SetNumber(k);
            record->SetActive(false);
            for (uint32_t t = 0; t < 3; ++t) {
                record->SetTraining(t, -1);
            }
            record->SetStartTurn(CBattekiPerson::kNoStartTurn);
        }
        for (int32_t p = batteki::kSlotFirst; p <= batteki::kSlotLast; ++p) {
            Person(p).Mibun(kMibunShibou);
        }
        AddRealm(kForce, 0, kCity, kRuler, true).Abilities(70, 70, 70, 70);
        g_GameData.cGetCityElement()->pGetRecord(kCity)->Set<SCitySaveData::kProvince>(kProvince);
        for (int32_t p = 10; p < 13; ++p) {
            Officer(p, 0, kCity);
        }
        AddHouse(kCity, 0, 2, 2);
        Rebuild();
        SetParam(569, 1);
        SetParam(570, 10);
        SetParam(571, 10);
        g_GameData.SetCurrentTurn(5);
        yes_no_script::Clear();
        mes_transcript::Clear();
        ClearPersonMesJournal();
    }
    void TearDown() override {
        yes_no_script::Clear();
        CRealmTest::TearDown();
    }

    static CBattekiPerson* pcRecord(int32_t k) {
        return g_GameData.cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(k));
    }
    static const CForce* pcPlayer() { return pcForce(kForce); }

    // House j of city c with a design of kind at level 1 and the status given.
    void AddHouse(int32_t c, int32_t j, int32_t kind, int32_t status) {
        const int32_t design = kind * 5;
        g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(design))
            ->Set<SHouseDesignSaveData::kKind>(kind);
        SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        if (city->nGet<SCitySaveData::kHouseSlotNum>() <= j) {
            city->Set<SCitySaveData::kHouseSlotNum>(j + 1);
        }
        SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + j));
        house->Set<SHouseSaveData::kNumber>(c * 12 + j);
        house->Set<SHouseSaveData::kDesign>(design);
        house->Set<SHouseSaveData::kStatus>(status);
    }

    // Reserved slot p alive (serving nobody) with face id face.
    void TakeSlot(int32_t p, int32_t face) { Person(p).Mibun(kMibunZaiya).Put<SPersonSaveData::kFace>(face); }

    // The questions and speeches shown since the transcript was cleared, one line each:
    // "<kind> <speaker> #<message> <arguments>[ = yes|no]".
    static std::vector<std::string> Transcript();
    // The message numbers shown, in order.
    static std::vector<int32_t> Messages();
};

}  // namespace promotion_test
