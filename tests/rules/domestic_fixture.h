// Test support for the domestic rules: the realm fixture plus house designs, houses, results,
// technologies and action units laid out over the raw records, with the message records cleared for
// each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gamedata/game_data.h"
#include "realm_fixture.h"
#include "shell/game_system.h"
#include "strategy/screen/force_map.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace domestic_test {

using realm_test::kNone;

// Every test also has the 40 designs (design kind x 5 + level - 1, named "D<kind><level>", every
// design's related value intelligence), 480 empty house slots (no city has slots in use until
// Slots says so), free action units, unnamed technologies and a fresh top-level game object.
class CDomesticTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetHouseDesignElement()->Bind();
        gd.cGetResultElement()->Bind();
        gd.cGetTechnologyElement()->Bind();
        for (int32_t kind = 0; kind < 8; ++kind) {
            for (int32_t level = 1; level <= 5; ++level) {
                SHouseDesignSaveData* r = gd.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(kind * 5 + level - 1));
                r->Set<SHouseDesignSaveData::kNumber>(kind * 5 + level - 1);
                r->Set<SHouseDesignSaveData::kKind>(kind);
                r->Set<SHouseDesignSaveData::kLevel>(level);
                r->Set<SHouseDesignSaveData::kKanrenParam>(2);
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
            r->Set<SHouseSaveData::kConstructCounter>(0);
        }
        for (uint32_t t = 0; t < 22; ++t) {
            STechnologySaveData* r = gd.cGetTechnologyElement()->pGetRecord(t);
            r->Set<STechnologySaveData::kNumber>(static_cast<int32_t>(t));
            r->Set<STechnologySaveData::kHeika>(-1);
            r->SetAt<STechnologySaveData::kParam>(0, -1);
            r->SetAt<STechnologySaveData::kParam>(1, -1);
        }
        std::destroy_at(pGetGame());
        std::construct_at(pGetGame());
        ClearNarrationJournal();
        ClearCreatedMessages();
    }
    void TearDown() override {
        std::destroy_at(pGetGame());
        std::construct_at(pGetGame());
        CRealmTest::TearDown();
    }

    static EHouseDesign Design(int32_t kind, int32_t level) { return static_cast<EHouseDesign>(kind * 5 + level - 1); }
    static SHouseDesignSaveData* pDesignRecord(int32_t kind, int32_t level) {
        return g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(kind * 5 + level - 1));
    }
    static CHouse* pcHouse(int32_t city, int32_t slot) {
        return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * 12 + slot));
    }
    // City c has n house slots in use (stored as given, so tests can store more than 12).
    static void Slots(int32_t c, int32_t n) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    // Slot k of city c holds design (kind, level) with the status and extension counter given.
    static CHouse* PutHouse(int32_t c, int32_t slot, int32_t kind, int32_t level, int32_t status = HOUSE_STATUS_COMPLETED,
                            int32_t counter = 0) {
        SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(c * 12 + slot));
        r->Set<SHouseSaveData::kDesign>(kind * 5 + level - 1);
        r->Set<SHouseSaveData::kStatus>(status);
        r->Set<SHouseSaveData::kConstructCounter>(counter);
        return pcHouse(c, slot);
    }
    // Action unit u runs command for the listed officers, who stand in it (location 256 + u).
    static void Unit(int32_t u, int32_t command, int32_t city, std::initializer_list<int32_t> persons) {
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<SActionUnitSaveData::kNumber>(u);
        r->Set<SActionUnitSaveData::kCommand>(command);
        r->Set<SActionUnitSaveData::kCity>(city);
        uint32_t slot = 0;
        for (const int32_t p : persons) {
            r->SetAt<SActionUnitSaveData::kPerson>(slot++, p);
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SPersonSaveData::kLocation>(256 + u);
        }
    }
    // Officer p works at the house (both directions of the link).
    static void Work(int32_t p, CHouse* house) {
        g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p))->Set<SPersonSaveData::kHouse>(house->eGetNumber());
        house->SetWorker(static_cast<EPerson>(p));
    }

    // The number arguments and message number of built message i.
    static uint32_t uiMessage(uint32_t i) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        return m != nullptr ? m->args.uiGetMessageNumber() : 0;
    }
    static int32_t nMessageNum(uint32_t i, int32_t slot) {
        const SCreatedMessage* m = pGetCreatedMessage(i);
        for (uint32_t a = 0; m != nullptr && a < m->args.uiGetArgCount(); ++a) {
            const CMsgArgs::SArg* arg = m->args.pGetArg(a);
            if (arg->eKind == CMsgArgs::ARG_NUM && arg->nSlot == slot) {
                return arg->nValue;
            }
        }
        return kNone;
    }
    // The journal's call i, or a call named "" when there is none.
    static SStandInCall Call(uint32_t i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        return call != nullptr ? *call : SStandInCall{"", {}};
    }
};

}  // namespace domestic_test
