// Test support for officer death, unit stops and district moves: the realm fixture with its
// reminiscence tables, foreign cities and items ready, a family realm of two forces, items and action
// units laid out in place, and readers of what was said to the player.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/lists/list_script.h"
#include "realm_check.h"
#include "realm_fixture.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "support/made_messages.h"
#include "support/realm_ids.h"

namespace death_test {

using realm_test::kNone;


// The family realm: officers and places by number.
namespace family {
inline constexpr int32_t kForce = 0;
inline constexpr int32_t kSovereign = 1;   // rules district 0 from city 0, rank kSovereignRank
inline constexpr int32_t kWife = 3;        // in city 0
inline constexpr int32_t kRuler = 5;       // rules district 1 from city 1
inline constexpr int32_t kElderSon = 10;   // born 175, district 0, city 0
inline constexpr int32_t kYoungerSon = 12; // born 180, district 1, city 1
inline constexpr int32_t kRetainer = 20;   // district 0, city 0
inline constexpr int32_t kGovernor = 30;   // governs city 3 of district 0
inline constexpr int32_t kDeputy = 31;     // serves in city 3
inline constexpr int32_t kOtherForce = 1;  // force 1: sovereign 2 alone in district 2, city 2
inline constexpr int32_t kOtherSovereign = 2;
inline constexpr int32_t kSovereignRank = 7;
}  // namespace family

class CDeathTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetKaisouDataElement()->Bind();
        gd.cGetKaisouDataKindElement()->Bind();
        for (uint32_t i = 0; i < CKaisouDataElement::kCapacity; ++i) {
            SKaisouDataSaveData* r = gd.cGetKaisouDataElement()->pGetRecord(i);
            r->Set<SKaisouDataSaveData::kNumber>(static_cast<int32_t>(i));
            r->Set<SKaisouDataSaveData::kKind>(-1);
        }
        for (uint32_t k = 0; k < CKaisouDataKindElement::kCapacity; ++k) {
            SKaisouDataKindSaveData* r = gd.cGetKaisouDataKindElement()->pGetRecord(k);
            r->Set<SKaisouDataKindSaveData::kNumber>(static_cast<int32_t>(k));
            r->Set<SKaisouDataKindSaveData::kMaxNum>(10);
        }
        gd.cGetForeignerCityElement()->Bind();
        for (uint32_t c = 0; c < 6; ++c) {
            gd.cGetForeignerCityElement()->pGetRecord(c)->Set<SForeignerCitySaveData::kNumber>(static_cast<int32_t>(c));
            gd.cGetForeignerCityElement()->pGetRecord(c)->Set<SForeignerCitySaveData::kTaishu>(-1);
        }
        // No item is anybody's until a test says so.
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            SItemSaveData* r = gd.cGetItemElement()->pGetRecord(i);
            r->Set<SItemSaveData::kNumber>(static_cast<int32_t>(i));
            r->Set<SItemSaveData::kOwner>(-1);
            r->Set<SItemSaveData::kForce>(-1);
            r->Set<SItemSaveData::kCity>(-1);
            r->Set<SItemSaveData::kStatus>(ITEM_STATUS_LOST);
            gd.cGetItemElement()->pcGetItem(static_cast<EItem>(i))->SetNext(nullptr);
        }
        gd.cGetPersonElement()->Initialize();
        // Research at level 0 costs gold.
        SetParam(604, 2500);
        ResetServices();
    }
    void TearDown() override {
        ResetServices();
        CRealmTest::TearDown();
    }

    static void ResetServices() {
        *pGetGame() = CGame();
        ClearCreatedMessages();
        ClearNarrationJournal();
        ClearPersonMesJournal();
        list_ctrl_script::Clear();
        yes_no_script::Clear();
        CListManager::ClearCaptions();
    }

    // The family realm (see namespace family), force 0 the player's when asked. Rebuilt.
    void BuildFamily(bool player) {
        using namespace family;
        AddRealm(kForce, 0, 0, kSovereign, player).Born(150).Rank(kSovereignRank).Mate(0, kWife);
        AddDistrict(1, kForce, kRuler);
        AddCity(1, 1, kRuler);
        AddCity(3, 0, kGovernor);
        Officer(kRuler, 1, 1, 160);
        Officer(kWife, 0, 0, 155).Female().Mate(0, kSovereign);
        Officer(kElderSon, 0, 0, 175).Father(kSovereign).Mother(kWife);
        Officer(kYoungerSon, 1, 1, 180).Father(kSovereign).Mother(kWife);
        Officer(kRetainer, 0, 0, 165);
        Officer(kGovernor, 0, 3, 166).Abilities(80, 80, 80, 80);
        Officer(kDeputy, 0, 3, 167).Abilities(40, 40, 40, 40);
        AddRealm(kOtherForce, 2, 2, kOtherSovereign).Born(150);
        Link(0, 1);
        Link(0, 3);
        Link(1, 2);
        Rebuild();
    }

    // Item i, named, held by officer owner.
    static CItem* HeldItem(int32_t i, int32_t owner) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->pbyGet<SItemSaveData::kName>()[0] = 'K';
        CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        item->SetOwner(P(owner));
        item->SetStatus(ITEM_STATUS_HELD);
        return item;
    }

    // Action unit u working on the command from the city for the district, with its officers (each
    // located in the unit) and target.
    static CActionUnit* Unit(int32_t u, int32_t command, int32_t district, int32_t city, int32_t target,
                             std::initializer_list<int32_t> persons) {
        using S = SActionUnitSaveData;
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        *r = SActionUnitSaveData{};
        r->Set<S::kNumber>(u);
        r->Set<S::kCommand>(command);
        r->Set<S::kDistrict>(district);
        r->Set<S::kCity>(city);
        r->Set<S::kTarget>(target);
        uint32_t slot = 0;
        for (int32_t p : persons) {
            r->SetAt<S::kPerson>(slot++, p);
            pcPerson(p)->SetLocationActionUnit(static_cast<EActionUnit>(u));
        }
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    static bool IsFreeUnit(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u))->eGetCommand() == -1;
    }

    // The numbers of the messages built since the test began, in order.
    static std::vector<uint32_t> Messages() {
        std::vector<uint32_t> numbers;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            numbers.push_back(m->args.uiGetMessageNumber());
        }
        return numbers;
    }
    // The messages narrated and spoken, in order (each its own list), in their numbered forms.
    static std::vector<std::string> Narrations() {
        std::vector<std::string> forms;
        for (uint32_t i = 0; const SNarrationCall* c = pGetNarrationCall(i); ++i) {
            forms.push_back(made_messages::strForm(c->message));
        }
        return forms;
    }
    static std::vector<std::string> Speeches() {
        std::vector<std::string> forms;
        for (uint32_t i = 0; const SPersonMesCall* c = pGetPersonMesCall(i); ++i) {
            forms.push_back(made_messages::strForm(c->message));
        }
        return forms;
    }
    // The form of the first narrated message of the number, or empty.
    static std::string Narrated(uint32_t number) {
        const std::string head = "#" + std::to_string(number);
        for (const std::string& t : Narrations()) {
            if (t.rfind(head, 0) == 0 && (t.size() == head.size() || t[head.size()] == ' ')) {
                return t;
            }
        }
        return {};
    }

    // The reminiscence records of a kind, in table order.
    static std::vector<const CKaisouData*> Kaisou(int32_t kind) {
        std::vector<const CKaisouData*> records;
        for (uint32_t i = 0; i < CKaisouDataElement::kCapacity; ++i) {
            const CKaisouData* r = g_GameData.cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(i));
            if (r->eGetKind() == kind) {
                records.push_back(r);
            }
        }
        return records;
    }
};

}  // namespace death_test
