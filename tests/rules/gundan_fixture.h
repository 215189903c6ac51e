// Test support for the army and force life cycle: the death fixture's realm tools with a three-force
// realm, armies and troop units laid out in place, and readers of the sound and still-message calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "death_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "sound/sound_manager.h"

namespace gundan_test {

using realm_test::kNone;

// The three-force realm: numbers of forces, districts, cities and officers.
namespace realm {
inline constexpr int32_t kForceA = 0;      // sovereign 1: district 0 (cities 0, 1), district 1 (cities 2, 3)
inline constexpr int32_t kSovereignA = 1;  // in city 0
inline constexpr int32_t kRulerA1 = 5;     // rules district 1 from city 2
inline constexpr int32_t kForceB = 1;      // sovereign 2: district 2 (city 4), district 3 (city 5)
inline constexpr int32_t kSovereignB = 2;  // in city 4
inline constexpr int32_t kRulerB3 = 6;     // rules district 3 from city 5
inline constexpr int32_t kForceC = 2;      // sovereign 3: district 4 (city 6)
inline constexpr int32_t kSovereignC = 3;  // in city 6
}  // namespace realm

class CGundanTest : public death_test::CDeathTest {
protected:
    void SetUp() override {
        CDeathTest::SetUp();
        sndmgrSetVolumeBGM(80);
        g_StandInJournal.Clear();
    }

    // The three-force realm (namespace realm), the map a ring 0-1-2-3-4-5-6-0; force A the player's
    // when asked. Rebuilt.
    void BuildRealm(bool playerA, bool playerB = false) {
        using namespace realm;
        AddRealm(kForceA, 0, 0, kSovereignA, playerA).Born(150);
        AddCity(1, 0, kNone);
        AddDistrict(1, kForceA, kRulerA1);
        AddCity(2, 1, kRulerA1);
        AddCity(3, 1, kNone);
        Officer(kRulerA1, 1, 2, 160);
        AddRealm(kForceB, 2, 4, kSovereignB, playerB).Born(150);
        AddDistrict(3, kForceB, kRulerB3);
        AddCity(5, 3, kRulerB3);
        Officer(kRulerB3, 3, 5, 160);
        AddRealm(kForceC, 4, 6, kSovereignC).Born(150);
        for (int32_t c = 0; c < 7; ++c) {
            Link(c, (c + 1) % 7);
        }
        Rebuild();
    }

    // Army g of district d from home city, led by the first of leaders; leader n's troop unit is unit
    // n (troop type heika[i], soldiers and wounded as given), each leader located in the army.
    struct SUnit {
        int32_t nLeader;
        int32_t nHeika;
        int32_t nSoldier;
        int32_t nWounded;
    };
    static CGunzei* Army(int32_t g, int32_t d, int32_t home, std::initializer_list<SUnit> units,
                         int32_t strategist = kNone) {
        using S = SGunzeiSaveData;
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<S::kDistrict>(d);
        r->Set<S::kCity>(home);
        r->Set<S::kStrategist>(strategist);
        uint32_t slot = 0;
        for (const SUnit& u : units) {
            if (slot == 0) {
                r->Set<S::kLeader>(u.nLeader);
            }
            r->SetAt<S::kButai>(slot++, u.nLeader);
            SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(u.nLeader));
            b->Set<SButaiSaveData::kCommander>(u.nLeader);
            b->Set<SButaiSaveData::kHeika>(u.nHeika);
            b->Set<SButaiSaveData::kSoldier>(u.nSoldier);
            b->Set<SButaiSaveData::kWounded>(u.nWounded);
            b->Set<SButaiSaveData::kGunzei>(g);
            pcPerson(u.nLeader)->SetLocationGunzei(static_cast<EGunzei>(g));
        }
        if (strategist != kNone) {
            pcPerson(strategist)->SetLocationGunzei(static_cast<EGunzei>(g));
        }
        return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
    }
    static CButai* Troop(int32_t n) { return g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(n)); }
    static CActionUnit* ActionUnit(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    // Marks action unit u as left behind by a sortie.
    static void SortieFlag(int32_t u) {
        ActionUnit(u)->pGetRecord()->Set<SActionUnitSaveData::kFlagB>(1);
    }

    // The stand-in calls among the given names, as "name(a,b)" with the first two arguments.
    static std::vector<std::string> Calls(std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            for (const char* name : names) {
                if (std::string(call->pszName) == name) {
                    out.push_back(std::string(name) + "(" + std::to_string(call->anArg[0]) + "," +
                                  std::to_string(call->anArg[1]) + ")");
                }
            }
        }
        return out;
    }
    static bool Said(uint32_t number) {
        for (uint32_t m : Messages()) {
            if (m == number) {
                return true;
            }
        }
        return false;
    }
    // The record argument of the kind in slot 0 of the first message built with the number; null when
    // none.
    static const CObject* Arg(uint32_t number, EObjectKind kind) {
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == number) {
                return m->args.pGetBase(kind, 0);
            }
        }
        return nullptr;
    }
    // The number argument in slot 0 of the first message built with the number, -1 when none.
    static int32_t NumArg(uint32_t number) {
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() != number) {
                continue;
            }
            for (uint32_t a = 0; const CMsgArgs::SArg* arg = m->args.pGetArg(a); ++a) {
                if (arg->eKind == CMsgArgs::ARG_NUM && arg->nSlot == 0) {
                    return arg->nValue;
                }
            }
        }
        return -1;
    }
    // The cities of the district's list, in order.
    static std::vector<int32_t> Cities(int32_t d) {
        std::vector<int32_t> out;
        for (int32_t i = 0; const CCity* c = pcDistrict(d)->pcGetManagingCity(i); ++i) {
            out.push_back(c->eGetNumber());
        }
        return out;
    }
    static std::vector<int32_t> Districts(int32_t f) {
        std::vector<int32_t> out;
        int32_t count = 0;
        CDistrict* const* list = pcForce(f)->pGetManagingDistrictsArray(&count);
        for (int32_t i = 0; i < count; ++i) {
            out.push_back(list[i] != nullptr ? list[i]->eGetNumber() : -2);
        }
        return out;
    }
    static std::vector<int32_t> Prisoners(int32_t d) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < pcDistrict(d)->nGetPrisonerNum(); ++i) {
            out.push_back(pcDistrict(d)->eGetPrisoner(i));
        }
        return out;
    }
};

}  // namespace gundan_test
