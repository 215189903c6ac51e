// Test support for the search and recruitment actions: the command-core realm (force 0 the player's,
// its sovereign 1 ruling district 0 with cities 0 and 3 directly, districts 1 and 2 in cities 1 and
// 2; force 1 with district 3 in city 5 under sovereign 5), a talent facility worked through an action
// unit, undiscovered, free and serving officers who will or will not serve, unowned items, and
// readers of the facility's result record and of the journal's calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/item.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/result.h"
#include "officer_step_test_support.h"
#include "support/touyou_answer_script.h"

namespace talent_action_test {

using realm_test::CPersonBuilder;
using realm_test::kNone;

inline constexpr int32_t kWorker = 100;    // the searcher or recruiter
inline constexpr int32_t kUnitNo = 20;     // his action unit
inline constexpr int32_t kSlot = 1;        // his facility's slot in his city
inline constexpr int32_t kTalentKind = 6;  // the talent facility's design kind
inline constexpr int32_t kMessenger = 1350;
inline constexpr int32_t kSkillShuushuu = 5;

// How an officer met by the search or the recruitment stands towards the sovereign he is offered to.
enum class EMind { kWilling, kUnwilling };

class CTalentActionTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        Person(kMessenger);
        Turn(1);
    }

    // The sovereign of the force that owns city c (-1 when none).
    static int32_t nSovereignOf(int32_t c) {
        const CForce* force = pcForce(pcCity(c)->eGetForce());
        return force != nullptr && force->IsDataValid() ? force->eGetSovereign() : kNone;
    }
    static int32_t nHouse(int32_t c) { return c * 12 + kSlot; }

    // The confirmations answered by script.
    touyou_cmd_script::CInstall m_TouyouAnswers;

    // Officer kWorker of district d stands in city c and works at its talent facility through unit
    // kUnitNo of the command given, with the target given; intelligence is his aptitude there.
    CActionUnit* Worker(int32_t command, int32_t d, int32_t c, int32_t intelligence, bool shuushuu,
                        int32_t target = kNone, bool flagA = false) {
        Officer(kWorker, d, c).Abilities(50, 50, intelligence, 50).Skill(kSkillShuushuu, shuushuu ? 1 : 0);
        Slots(c, 12);
        CHouse* house = PutHouse(c, kSlot, kTalentKind, 1);
        CActionUnit* unit = Unit(kUnitNo, command, {kWorker}, c, target);
        unit->pGetRecord()->Set<SActionUnitSaveData::kFlagA>(flagA ? 1 : 0);
        Work(kWorker, house);
        return unit;
    }

    // Officer q, who will serve the sovereign s (he favours him) or not (he hates him); the sovereign
    // favours the willing one, so that a computer-run district takes him.
    CPersonBuilder Minded(int32_t q, int32_t s, EMind mind) {
        CPersonBuilder b = Person(q).Abilities(50, 50, 50, 50);
        if (mind == EMind::kWilling) {
            b.Favorite(0, s);
            SPersonSaveData* sovereign = Person(s).pGetRecord();
            for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
                if (sovereign->nGetAt<SPersonSaveData::kFavorites>(i) == kNone) {
                    sovereign->SetAt<SPersonSaveData::kFavorites>(i, q);
                    break;
                }
            }
        } else {
            b.Hate(0, s);
        }
        return b;
    }
    // Undiscovered in city c, or free there.
    CPersonBuilder Hidden(int32_t q, int32_t c, EMind mind) {
        return Minded(q, nSovereignOf(c), mind).Mibun(kMibunMihakken).Location(c);
    }
    CPersonBuilder Free(int32_t q, int32_t c, EMind mind) {
        return Minded(q, nSovereignOf(c), mind).Mibun(kMibunZaiya).Location(c);
    }

    // Item i of the rank given lies unowned in city c (a city number outside the table as given).
    static CItem* Item(int32_t i, int32_t c, int32_t rank = 50) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->Set<SItemSaveData::kNumber>(i);
        r->pbyGet<SItemSaveData::kName>()[0] = 'K';
        r->Set<SItemSaveData::kRank>(rank);
        r->Set<SItemSaveData::kForce>(kNone);
        r->Set<SItemSaveData::kOwner>(kNone);
        r->Set<SItemSaveData::kCity>(c);
        r->Set<SItemSaveData::kStatus>(ITEM_STATUS_HIDDEN);
        return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
    }

    static const CResult* pcResult(int32_t c) {
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(nHouse(c)));
    }
    // The facility's result record marked with values no run writes.
    static void MarkResult(int32_t c) {
        SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>(nHouse(c)));
        r->Set<SResultSaveData::kKind>(14);
        r->SetAt<SResultSaveData::kValue>(0, 4444);
    }
    static bool IsMarked(int32_t c) {
        return pcResult(c)->eGetResultKind() == 14 && pcResult(c)->nGetResultValue(0) == 4444;
    }

    static int32_t nGold(int32_t d) { return pcDistrict(d)->nGetGold(); }

    // Every argument of every journal call of that name, in order, as "a,b,c,d".
    static std::vector<std::string> Calls(const char* name) {
        std::vector<std::string> calls;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == name) {
                calls.push_back(std::to_string(call->anArg[0]) + "," + std::to_string(call->anArg[1]) + "," +
                                std::to_string(call->anArg[2]) + "," + std::to_string(call->anArg[3]));
            }
        }
        return calls;
    }
    static int32_t nArgForce(uint32_t i, int32_t slot) { return nArgBase<CForce>(i, OBJECT_KIND_FORCE, slot); }
    static int32_t nArgDistrict(uint32_t i, int32_t slot) {
        return nArgBase<CDistrict>(i, OBJECT_KIND_DISTRICT, slot);
    }
    static int32_t nArgItem(uint32_t i, int32_t slot) { return nArgBase<CItem>(i, OBJECT_KIND_ITEM, slot); }
};

}  // namespace talent_action_test
