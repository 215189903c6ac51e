// Diplomacy evaluation: whether the partner accepts an alliance, a ceasefire, a request to attack, a
// surrender advice or an envoy, and the cities from which reinforcements could sortie.
#include <cstdint>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_eval_param.h"
#include "rules/quorfunc_houshin.h"
#include "rules/quorfunc_kaisou.h"

namespace quorfunc {

using namespace gaikou_eval;

namespace {

// The force that holds city c; -1 for a missing city or one without a district.
EForce eCityForce(ECity c) {
    const CCity* city = cGetCityElement()->pcGetCity(c);
    return city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
}

// Whether b has an enemy to fear: a force other than a that borders b and is b's enemy (with
// rulerOnly, only forces that exist count), else an enemy-held city that the movement search
// reaches from one of b's cities.
bool bFearsEnemy(EForce a, const CForce& b, bool rulerOnly) {
    const EForce own = b.eGetNumber();
    for (int32_t i = 0; i < CForce::kForceNum; ++i) {
        const EForce other = static_cast<EForce>(i);
        // a is left out of this border pass only. In the search below, an enemy-held city counts
        // whoever holds it.
        if (other == a) {
            continue;
        }
        if (rulerOnly && pcValidForce(other) == nullptr) {
            continue;
        }
        if (IsRinsetsu(other, own) && IsEnemy(own, other)) {
            return true;
        }
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = b.pGetManagingDistrictsArray(&districtNum);
    // The first null entry ends the walk, even if districtNum is larger.
    for (int32_t d = 0; d < districtNum && districts[d] != nullptr; ++d) {
        for (int32_t c = 0; c < districts[d]->nGetManagingCityNum(); ++c) {
            const CCity* city = districts[d]->pcGetManagingCity(c);
            if (city == nullptr) {
                continue;
            }
            SCityCostData costs{};
            city_util::nGetEnableIdouCost(city->eGetNumber(), costs, 0, 1);
            for (int32_t r = 0; r < SCityCostData::kCityNum; ++r) {
                // costs is indexed by city number, and a negative cost marks a city the search did
                // not reach. The struct is created afresh for each starting city, so no result
                // carries over.
                if (costs.anCost[r] < 0) {
                    continue;
                }
                const EForce owner = eCityForce(static_cast<ECity>(r));
                if (owner != -1 && IsEnemy(own, owner)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Some existing force is on a mission given by client against a city of target.
bool bMissionAgainst(EForce client, EForce target) {
    for (int32_t i = 0; i < CForce::kForceNum; ++i) {
        const CForce* force = pcValidForce(static_cast<EForce>(i));
        // The test on target matters because a force without a mission city yields owner -1, which
        // would otherwise match a target of -1.
        if (force != nullptr && force->eGetMissionClient() == client &&
            eCityForce(force->eGetMissionCity()) == target && target != -1) {
            return true;
        }
    }
    return false;
}

// Steps shared by the alliance and ceasefire tests once the terms allow the pact: b must fear an
// enemy, no mission given by b may aim at a city of a, and b's own mission must not aim at a.
int32_t nPactTail(EForce a, const CForce& b, bool rulerOnly, EGaikouDenyReason& reason) {
    // The first failing test sets the reason, so the order decides what is reported: a partner
    // with no enemy gives GAIKOU_DENY_NO_ENEMY even if a mission also stands in the way. On
    // acceptance reason is left untouched.
    if (!bFearsEnemy(a, b, rulerOnly)) {
        reason = GAIKOU_DENY_NO_ENEMY;
        return 0;
    }
    if (bMissionAgainst(b.eGetNumber(), a)) {
        reason = GAIKOU_DENY_MISSION_CLIENT;
        return 0;
    }
    const CCity* target = cGetCityElement()->pcGetCity(b.eGetMissionCity());
    if (target != nullptr && target->eGetForce() == a) {
        reason = GAIKOU_DENY_MISSION_TARGET;
        return 0;
    }
    return 1;
}

}  // namespace

int32_t HanteiDoumei(EForce a, EForce b, EGaikouDenyReason& reason, int32_t extension) {
    const CForce* forceA = pcValidForce(a);
    const CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return 1;
    }
    bool third = false;
    for (int32_t i = 0; i < CForce::kForceNum && !third; ++i) {
        const CForce* other = pcValidForce(static_cast<EForce>(i));
        // For a new alliance a is not skipped, so an alliance b already has with a refuses it as
        // well. For an extension a is skipped here and its term is judged below.
        if (other == nullptr || i == b || (extension != 0 && i == a)) {
            continue;
        }
        third = forceB->nGetAliance(i) > 0;
    }
    if (extension == 0) {
        if (third) {
            reason = GAIKOU_DENY_TERM;
            return 0;
        }
    } else {
        const int32_t term = forceB->nGetAliance(a);
        const int32_t longest = P(kParamDoumeiEnchouTerm);
        // Terms from 1 up to the limit can be extended: with a limit of 6, a term of 6 passes and
        // 7 is refused. A limit of 0 rules out extensions altogether, as does an ally besides a.
        if (term <= 0 || longest == 0 || term >= longest + 1 || third) {
            reason = GAIKOU_DENY_TERM;
            return 0;
        }
    }
    return nPactTail(a, *forceB, false, reason);
}

int32_t HanteiTeisen(EForce a, EForce b, EGaikouDenyReason& reason, int32_t extension) {
    const CForce* forceA = pcValidForce(a);
    const CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return 1;
    }
    // A new ceasefire has no term test; it goes straight to the shared steps.
    if (extension != 0) {
        const int32_t term = forceB->nGetNoWarfare(a);
        // With a limit of 3, terms 1, 2 and 3 pass while 0 and 4 are refused. A limit of 0 needs
        // no test of its own, since no term is then both at least 1 and below 1.
        if (term < 1 || term >= P(kParamTeisenEnchouTerm) + 1) {
            reason = GAIKOU_DENY_TERM;
            return 0;
        }
    }
    // Passing true makes the border pass count existing forces only, where the alliance test
    // passes false.
    return nPactTail(a, *forceB, true, reason);
}

int32_t HanteiYousei(EForce a, EForce b, ECity city, EGaikouDenyReason& reason) {
    const CForce* forceA = pcValidForce(a);
    const CForce* forceB = pcValidForce(b);
    const CCity* target = cGetCityElement()->pcGetCity(city);
    if (forceA == nullptr || forceB == nullptr || target == nullptr) {
        return 1;
    }
    if (forceB->nGetFoodTotal() < 10'000) {
        reason = GAIKOU_DENY_FOOD;
        return 0;
    }
    const EForce client = forceB->eGetMissionClient();
    // b may be free of any mission (-1) or already working for a; any other client refuses.
    if (client != a && client != -1) {
        reason = GAIKOU_DENY_OTHER_CLIENT;
        return 0;
    }
    if (forceB->nGetAliance(a) <= 0) {
        reason = GAIKOU_DENY_CANNOT_ATTACK;
        return 0;
    }
    bool able = false;
    // A target that a holds itself leaves able false, so it is refused with the same reason as a
    // city out of reach.
    if (target->eGetForce() != a) {
        ECity cities[CCity::kCityNum];
        const int32_t count = GatherForceManagingCity(b, cities);
        for (int32_t i = 0; i < count && !able; ++i) {
            const CCity* c = cGetCityElement()->pcGetCity(cities[i]);
            // A city can take part only with at least 2 serving officers and 10,000 soldiers;
            // wounded soldiers are not counted here. The loop stops at the first city that can
            // reach the target.
            if (c == nullptr || c->nGetStayerNum(CCity::STAYERS_GENEKI) < 2 || c->nGetSoldier() < 10'000) {
                continue;
            }
            ECity attackable[CCity::kCityNum];
            const int32_t n = CalcAtackableCities(cities[i], attackable);
            able = bListed(attackable, n, city);
        }
    }
    if (!able) {
        reason = GAIKOU_DENY_CANNOT_ATTACK;
        return 0;
    }
    // Two kinds of mission block the request: one that b has given to some force against this
    // city, and, after the loop, a's own mission there.
    for (int32_t i = 0; i < CForce::kForceNum; ++i) {
        const CForce* force = pcValidForce(static_cast<EForce>(i));
        if (force != nullptr && force->eGetMissionClient() == b &&
            force->eGetMissionCity() == city) {
            reason = GAIKOU_DENY_MISSION_TARGET;
            return 0;
        }
    }
    if (forceA->eGetMissionCity() == city) {
        reason = GAIKOU_DENY_MISSION_TARGET;
        return 0;
    }
    return 1;
}

int32_t HanteiKankoku(EForce a, EForce b, EGaikouDenyReason& reason) {
    const CForce* forceA = pcValidForce(a);
    const CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return 1;
    }
    // Equal fame refuses too; a must be strictly ahead.
    if (forceA->CalcMeisei() <= forceB->CalcMeisei()) {
        reason = GAIKOU_DENY_FAME;
        return 0;
    }
    // The soldiers a keeps in its cities that face b.
    int32_t border = 0;
    ECity cities[CCity::kCityNum];
    const int32_t count = GatherForceManagingCity(a, cities);
    for (int32_t i = 0; i < count; ++i) {
        const CCity* c = cGetCityElement()->pcGetCity(cities[i]);
        if (c != nullptr && c->IsNearByForce(b)) {
            // Wounded soldiers count toward a's strength at the border, unlike in HanteiYousei.
            border += c->nGetSoldier() + c->nGetWoundSoldier();
        }
    }
    // b's army counts as at least 5,000, so a nearly empty force still demands a real threat. With
    // 3,000 soldiers and a grade of 1, need is 5,000 * (2 * 1 + 5) = 35,000; exactly that many at
    // the border is enough.
    const int32_t need = FuncMax(forceB->CalcTotalAllSoldier(), 5000) * (2 * HanteiSeiryokuKakudsuke(b) + 5);
    if (border < need || forceA->nGetAliance(b) > 0 || forceA->nGetNoWarfare(b) >= 1) {
        reason = GAIKOU_DENY_WEAK;
        return 0;
    }
    return 1;
}

int32_t HanteiMenkai(CForce* a, CForce* b, EPerson envoy, EGaikouDenyReason& reason) {
    const CPerson* rulerA = pcGetRuler(a);
    const CPerson* rulerB = pcGetRuler(b);
    // Both rulers must be found before a and b are dereferenced further down, so this test has to
    // stay first.
    if (rulerA == nullptr || rulerB == nullptr) {
        return 0;
    }
    if (rulerB->IsHate(rulerA->eGetNumber())) {
        reason = GAIKOU_DENY_HATE_SOVEREIGN;
        return 0;
    }
    if (rulerB->IsHate(envoy)) {
        reason = GAIKOU_DENY_HATE_ENVOY;
        return 0;
    }
    // The waiting time binds a player's force only, and ends on the permission turn itself: with
    // permission at turn 20, turn 19 is refused and turn 20 passes.
    if (a->IsPlayers() && g_GameData.nGetCurrentTurn() < b->nGetDiplomaPermissionTurn()) {
        reason = GAIKOU_DENY_NOT_PERMITTED;
        return 0;
    }
    const EForce numA = a->eGetNumber();
    const EForce numB = b->eGetNumber();
    // numB is the number of a force that has a ruler, so a missing mission city, which gives -1,
    // does not match it.
    if (eCityForce(a->eGetMissionCity()) == numB) {
        reason = GAIKOU_DENY_MISSION_TARGET;
        return 0;
    }
    if (bMissionAgainst(numA, numB)) {
        reason = GAIKOU_DENY_MISSION_CLIENT;
        return 0;
    }
    // The union's target is read once and compared with both sides; it blocks the meeting only
    // when the other side is a member of the union.
    const EForce unionTarget = static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    if (unionTarget == numA && b->IsUnionMember()) {
        reason = GAIKOU_DENY_UNION_TARGET_A;
        return 0;
    }
    if (unionTarget == numB && a->IsUnionMember()) {
        reason = GAIKOU_DENY_UNION_TARGET_B;
        return 0;
    }
    // Unlike the pact tests, which leave reason alone when they accept, this one clears it.
    // Callers of those tests should go by the return value.
    reason = GAIKOU_DENY_NONE;
    return 1;
}

int32_t GatherCityEngunShutsugeki(EForce a, EForce b, ECity* out) {
    const CForce* forceA = pcValidForce(a);
    if (forceA == nullptr) {
        return 0;
    }
    ECity listA[CCity::kCityNum];
    ECity listB[CCity::kCityNum];
    const int32_t countA = CalcAtackableCities(a, listA);
    // A missing b gives a count of 0, so listB is never read and the result is empty.
    const int32_t countB = pcValidForce(b) != nullptr ? CalcAtackableCities(b, listB) : 0;
    const ECity mission = forceA->eGetMissionCity();
    int32_t count = 0;
    for (int32_t i = 0; i < countA; ++i) {
        const CCity* city = cGetCityElement()->pcGetCity(listA[i]);
        // The result follows a's order because listA drives the loop and listB is only searched.
        // Cities without a district are dropped, as is a's mission target.
        if (city != nullptr && city->eGetDistrict() != -1 && listA[i] != mission && bListed(listB, countB, listA[i])) {
            if (out != nullptr) {
                out[count] = listA[i];
            }
            // The count grows even when out is null, so a caller can ask for the number alone.
            ++count;
        }
    }
    return count;
}

}  // namespace quorfunc
