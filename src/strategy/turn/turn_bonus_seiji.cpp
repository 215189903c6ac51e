// The two bonus steps of officers with high politics: the search that finds an item, soldiers, food
// or gold, and the faith an officer earns the force.
#include <algorithm>

#include "gamedata/adjust_param.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_search.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_bonus.h"
#include "strategy/turn/turn_bonus_walk.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidPerson;

constexpr int32_t kSeikenSeijiSearch = 100;  // politics an officer needs to search
constexpr int32_t kSeikenSeijiMeisei = 90;   // politics an officer needs to earn faith
constexpr int32_t kSeikenMinElapsed = 6;     // no politics bonus in the first six months
constexpr int32_t kSeikenSe = 23;
constexpr int32_t kSeikenItemMax = 300;

constexpr int32_t kParamSearchPerOfficer = 462;
constexpr int32_t kParamSearchChanceMax = 463;
constexpr int32_t kParamSearchItem = 464;
constexpr int32_t kParamSearchSoldier = 465;
constexpr int32_t kParamSearchSoldierBase = 466;
constexpr int32_t kParamSearchFood = 467;
constexpr int32_t kParamSearchFoodBase = 468;
constexpr int32_t kParamSearchGoldBase = 469;
constexpr int32_t kParamMeiseiGain = 470;
constexpr int32_t kParamMeiseiPerOfficer = 471;
constexpr int32_t kParamMeiseiChanceMax = 472;

constexpr uint32_t kMsgSearchItem = 10095;
constexpr uint32_t kMsgSearchSoldier = 10096;
constexpr uint32_t kMsgSearchFood = 10097;
constexpr uint32_t kMsgSearchGold = 10098;
constexpr uint32_t kMsgMeiseiSpeech = 10089;
constexpr uint32_t kMsgMeiseiNarration = 10094;

// The serving officers of the force's cities with at least the politics given who work a facility of
// a bonus kind; returns their number.
int32_t nSeijiCandidates(const CForce& force, int32_t seiji, EPerson (&out)[CPerson::kPersonNum]) {
    return turn_bonus::nCollectOfficers(force, out, CPerson::kPersonNum, [seiji](const CPerson& person) {
        const CHouse* house = turn_bonus::pcWorkHouse(person);
        return person.nGetSeiji() >= seiji && house != nullptr && turn_bonus::bBonusHouseKind(*house);
    });
}

// Whether the draw falls below min(n x perOfficer, chanceMax) with at least one candidate.
bool bSeijiChance(const CForce& force, int32_t n, int32_t perOfficer, int32_t chanceMax) {
    const int32_t draw = quorfunc::RandI(99, force.eGetNumber(), force.nGetFaith(), 0, 0);
    return n >= 1 && draw < std::min(n * nAdjustParam(perOfficer), nAdjustParam(chanceMax));
}

// The finder tells the sovereign what he found: message with the two officers and the number.
void SayFound(const CPerson& finder, const CPerson& sovereign, uint32_t message, int32_t amount) {
    turn_bonus::PlayBonusSE(kSeikenSe);
    CMsgArgs args(message);
    args.SetBase(0, &finder);
    args.SetBase(1, &sovereign);
    args.SetNum(0, amount);
    PersonMes(&finder, CreateMessage(args), 1, 0);
}

// A gain of g + RandI(g / 2, value, finder) to value, unless value is above limit - 2g; true when
// value was raised (to at most limit) and gain holds the gain.
bool bSearchGain(int32_t base, int32_t value, int32_t limit, EPerson finder, int32_t& gain) {
    if (value > limit - 2 * base) {
        return false;
    }
    gain = base + quorfunc::RandI(base / 2, value, finder, 0, 0);
    return true;
}

}  // namespace

void ExecuteHighSeijiBushouTansaku(const CForce* force) {
    if (force == nullptr || !force->IsPlayers() || turn_bonus::nElapsedMonths() < kSeikenMinElapsed) {
        return;
    }
    const int32_t month = turn_bonus::nCurrentMonth();
    if (month != 1 && month != 4 && month != 7 && month != 10) {
        return;
    }
    EPerson candidates[CPerson::kPersonNum];
    const int32_t n = nSeijiCandidates(*force, kSeikenSeijiSearch, candidates);
    if (!bSeijiChance(*force, n, kParamSearchPerOfficer, kParamSearchChanceMax)) {
        return;
    }
    CDistrict* district = pcValidDistrict(force->eGetSovereignDistrict());
    const CPerson* sovereign = pcValidPerson(force->eGetSovereign());
    if (district == nullptr || sovereign == nullptr) {
        return;
    }
    const CPerson* finder =
        pcValidPerson(candidates[quorfunc::RandI(n - 1, force->nGetFaith(), district->nGetGold(), 0, 0)]);
    if (finder == nullptr) {
        return;
    }
    const EPerson who = finder->eGetNumber();
    const int32_t r = quorfunc::RandI(99, who, 0, 0, 0);
    CCity* city = finder->pGetLocationCity();
    if (city == nullptr) {
        return;
    }
    if (r < nAdjustParam(kParamSearchItem)) {
        EItem items[kSeikenItemMax];
        const int32_t c = std::min(quorfunc::nGetTansakuTargetItemArray(items, city->eGetNumber(), 0), kSeikenItemMax);
        if (c > 0) {
            const EItem item = items[quorfunc::RandI(c - 1, who, 0, 0, 0)];
            quorfunc::ChangeItemLocation(item, force->eGetNumber(), static_cast<EPerson>(-1), 0);
            turn_bonus::PlayBonusSE(kSeikenSe);
            CMsgArgs args(kMsgSearchItem);
            args.SetBase(0, finder);
            args.SetBase(1, sovereign);
            args.SetBase(0, cGetItemElement()->pcGetItem(item));
            PersonMes(finder, CreateMessage(args), 1, 0);
            return;
        }
    }
    int32_t gain = 0;
    if (r < nAdjustParam(kParamSearchSoldier)) {
        if (bSearchGain(nAdjustParam(kParamSearchSoldierBase), city->nGetSoldier(), CCity::kSoldierMax, who, gain)) {
            city->SetSoldier(std::min(CCity::kSoldierMax, city->nGetSoldier() + gain));
            SayFound(*finder, *sovereign, kMsgSearchSoldier, gain);
        }
    } else if (r < nAdjustParam(kParamSearchFood)) {
        if (bSearchGain(nAdjustParam(kParamSearchFoodBase), district->nGetFood(), CDistrict::kGoldMax, who, gain)) {
            district->SetFood(std::min(CDistrict::kGoldMax, district->nGetFood() + gain));
            SayFound(*finder, *sovereign, kMsgSearchFood, gain);
        }
    } else if (bSearchGain(nAdjustParam(kParamSearchGoldBase), district->nGetGold(), CDistrict::kGoldMax, who, gain)) {
        district->SetGold(std::min(CDistrict::kGoldMax, district->nGetGold() + gain));
        SayFound(*finder, *sovereign, kMsgSearchGold, gain);
    }
}

void ExecuteHighSeijiBushouMeisei(const CForce* force) {
    if (force == nullptr || !force->IsPlayers()) {
        return;
    }
    const int32_t gainParam = nAdjustParam(kParamMeiseiGain);
    if (force->CalcMeisei() > CForce::kFaithMax - gainParam || turn_bonus::nElapsedMonths() < kSeikenMinElapsed) {
        return;
    }
    const int32_t month = turn_bonus::nCurrentMonth();
    if (month != 2 && month != 5 && month != 8 && month != 11) {
        return;
    }
    EPerson candidates[CPerson::kPersonNum];
    const int32_t n = nSeijiCandidates(*force, kSeikenSeijiMeisei, candidates);
    if (!bSeijiChance(*force, n, kParamMeiseiPerOfficer, kParamMeiseiChanceMax)) {
        return;
    }
    const CPerson* officer = pcValidPerson(candidates[quorfunc::RandI(n - 1, force->nGetFaith(), 0, 0, 0)]);
    if (officer == nullptr) {
        return;
    }
    // The faith is a record field the step may raise through a const force.
    CForce* writable = cGetForceElement()->pcGetForce(force->eGetNumber());
    writable->SetFaith(std::min(CForce::kFaithMax, force->nGetFaith() + gainParam));
    const CPerson* sovereign = pcValidPerson(force->eGetSovereign());
    if (sovereign == nullptr) {
        return;
    }
    turn_bonus::PlayBonusSE(kSeikenSe);
    CMsgArgs speech(kMsgMeiseiSpeech);
    speech.SetBase(0, officer);
    speech.SetBase(1, sovereign);
    PersonMes(officer, CreateMessage(speech), 1, 0);
    CMsgArgs narration(kMsgMeiseiNarration);
    narration.SetBase(0, officer);
    narration.SetNum(0, gainParam);
    Narration(CreateMessage(narration), nullptr, 1, 0);
}
