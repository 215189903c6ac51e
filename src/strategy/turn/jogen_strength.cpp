// The adviser's judgement of a city's strength and the two topics built on it: the alert about weak
// or threatened front-line cities and the advice to attack a weak enemy city.
#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc_houshin.h"
#include "strategy/turn/jogen.h"
#include "strategy/turn/jogen_detail.h"

namespace jogen_strength {

using jogen_detail::pcJogenCity;
using jogen_detail::pcJogenForce;

// Sizes the target list and, less one, is the largest city number kept as the last advised.
constexpr int32_t kStrengthCities = 40;
constexpr int32_t kStrengthPersons = 1500;
// Neighbour slots asked of each city. A slot may yield no city, so every result of pcJogenCity is
// tested before use.
constexpr int32_t kStrengthNearby = 6;
// The officers whose commandable soldiers count toward meeting an attack.
constexpr int32_t kGeigekiOfficers = 6;

// A strong enemy neighbour: soldiers, serving officers present and its district's food.
constexpr int32_t kStrongSoldiers = 10000;
constexpr int32_t kStrongOfficers = 2;
constexpr int32_t kStrongFood = 20000;
// These four are indices passed to nAdjustParam, not the thresholds themselves.
constexpr int32_t kParamSafeSoldiers = 433;
constexpr int32_t kParamWorryRate = 432;
constexpr int32_t kParamAttackRateA = 87;
constexpr int32_t kParamAttackRateB = 88;

// keikai: a front-line city weaker than this cannot meet an attack.
constexpr int32_t kWeakSoldiers = 1000;
constexpr uint32_t kMsgKeikaiWeak = 11090;
constexpr uint32_t kMsgKeikaiThreatened = 11091;
constexpr uint32_t kMsgKeikaiInsecure = 11092;
constexpr uint32_t kMsgKeikaiInsecureDeFacto = 11093;

// shutsujin: the district's food, a source city's soldiers and officers, and the weakness of a target.
constexpr int32_t kShutsujinFood = 30000;
constexpr int32_t kSourceSoldiers = 20000;
constexpr int32_t kSourceOfficers = 5;
constexpr int32_t kTargetWeak = 1000;
constexpr int32_t kTargetCutOff = 5000;
constexpr int32_t kTargetWithHelp = 5000;
// The target list holds each city once.
constexpr int32_t kTargetMax = kStrengthCities;
constexpr uint32_t kMsgShutsujin = 11071;

CForce* pcCityForce(const CCity& city) { return pcJogenForce(city.eGetForce()); }

// Reduces the two counts written by IsFrontLine to a yes or no on the first. The second is handed
// out only when the caller passes a pointer, since only the de-facto enmity check of keikai needs
// it.
bool bFrontLine(const CCity& city, int32_t* exposed = nullptr) {
    int32_t near = 0;
    int32_t second = 0;
    city.IsFrontLine(near, second);
    if (exposed != nullptr) {
        *exposed = second;
    }
    return near != 0;
}

}  // namespace jogen_strength

// The answer is the smallest of three limits: the garrison, the soldiers the food can feed and the
// soldiers the best six officers can lead. The food is that of the sovereign's district, so a city
// without a force, sovereign or such a district yields 0. For example, a garrison of 8000, food
// for 6000 and officers leading 9000 give 6000.
int32_t CalcGeigekiableHeiryoku(const CCity* city) {
    using namespace jogen_strength;
    const CForce* force = city != nullptr ? pcCityForce(*city) : nullptr;
    const CPerson* ruler = force != nullptr ? jogen_detail::pcJogenPerson(force->eGetSovereign()) : nullptr;
    const CDistrict* district =
        ruler != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(ruler->eGetDistrict())) : nullptr;
    if (district == nullptr) {
        return 0;
    }
    // Only the sum of the six largest counts matters, so equal counts need no further order.
    static EPerson s_aeOfficers[kStrengthPersons];
    // The clamp keeps the loop below inside both fixed arrays, and turns a negative count into an
    // empty list.
    const int32_t n = std::clamp(
        quorfunc::CalcShutsuzinKanouBushou(SHUTSUZIN_GEIGEKI, city->eGetNumber(), s_aeOfficers), 0, kStrengthPersons);
    int32_t counts[kStrengthPersons];
    int32_t m = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Numbers without a person record are skipped, so m can end below n and only the first m
        // counts are set.
        if (const CPerson* p = jogen_detail::pcJogenPerson(s_aeOfficers[i])) {
            counts[m++] = p->nGetShikiHeiryoku();
        }
    }
    const int32_t top = std::min(m, kGeigekiOfficers);
    // Only the first top places are sorted, largest first. As top never exceeds m, fewer than six
    // officers, or none at all, still form a valid range.
    std::partial_sort(counts, counts + top, counts + m, [](int32_t a, int32_t b) { return a > b; });
    int32_t led = 0;
    for (int32_t i = 0; i < top; ++i) {
        led += counts[i];
    }
    // At least 1, because the result is the divisor on the next line.
    const int32_t eat = std::max(1, nGetEatFoodOneMonthPerHundred(force->eGetNumber(), 1, 0));
    // The rate is per hundred soldiers, so food 3000 at a rate of 50 feeds 6000. The product is
    // formed in 64 bits because food times 100 could overflow 32 bits.
    const int32_t fed = static_cast<int32_t>(static_cast<int64_t>(district->nGetFood()) * 100 / eat);
    return std::min({city->nGetSoldier(), fed, led});
}

// Takes the largest single garrison among neighbours of the same force or of a force with an
// alliance value of at least 1. Garrisons are not added up: neighbours with 4000 and 7000 give
// 7000. No force or no such neighbour gives 0.
int32_t CalcEngunableHeiryoku(const CCity* city) {
    using namespace jogen_strength;
    const CForce* force = city != nullptr ? pcCityForce(*city) : nullptr;
    if (force == nullptr) {
        return 0;
    }
    int32_t best = 0;
    for (uint32_t i = 0; i < kStrengthNearby; ++i) {
        const CCity* near = pcJogenCity(city->eGetNearbyCity(i));
        // A missing neighbour gets the same negative owner as an unowned one, so the one test
        // below rejects both before near is dereferenced.
        const EForce owner = near != nullptr ? near->eGetForce() : static_cast<EForce>(-1);
        if (owner >= 0 && (owner == force->eGetNumber() || force->nGetAliance(owner) >= 1)) {
            best = std::max(best, near->nGetSoldier());
        }
    }
    return best;
}

// True when some force has this city as its mission city and both that force and the client of its
// mission are near the city. A mission without a client, or with a distant one, does not end the
// search, as another force may still match.
int32_t bHanteiKougekiSareruKyoui(const CCity* city) {
    using namespace jogen_strength;
    if (city == nullptr) {
        return 0;
    }
    for (int32_t g = 0; g < CForce::kForceNum; ++g) {
        const CForce* other = pcJogenForce(g);
        if (other == nullptr || other->eGetMissionCity() != city->eGetNumber() ||
            !city->IsNearByForce(static_cast<EForce>(g))) {
            continue;
        }
        const EForce client = other->eGetMissionClient();
        if (client >= 0 && city->IsNearByForce(client)) {
            return 1;
        }
    }
    return 0;
}

// A city at or above the safe garrison is never insecure. Below it, one enemy neighbour is enough
// if it passes the fixed limits for soldiers, officers and food and also outnumbers the city by
// the rate. deFacto selects IsJissitsuEnemy in place of IsEnemy.
int32_t bHanteiSenryokuFuan(const CCity* city, int32_t deFacto) {
    using namespace jogen_strength;
    const CForce* force = city != nullptr ? pcCityForce(*city) : nullptr;
    if (force == nullptr || city->nGetSoldier() >= nAdjustParam(kParamSafeSoldiers)) {
        return 0;
    }
    const int32_t rate =
        std::max(nAdjustParam(kParamWorryRate), nAdjustParam(kParamAttackRateA) + nAdjustParam(kParamAttackRateB));
    // The rate is a percentage: 8000 soldiers at 150 give a limit of 12000. At 6000 soldiers the
    // limit would be 9000, and the fixed minimum of 10000 decides instead.
    const int32_t limit = city->nGetSoldier() * rate / 100;
    for (uint32_t i = 0; i < kStrengthNearby; ++i) {
        const CCity* near = pcJogenCity(city->eGetNearbyCity(i));
        const EForce owner = near != nullptr ? near->eGetForce() : static_cast<EForce>(-1);
        // The owner is checked first so that neither enmity test receives a negative force number.
        if (owner < 0 || !(deFacto != 0 ? force->IsJissitsuEnemy(owner) : force->IsEnemy(owner))) {
            continue;
        }
        const CDistrict* district = pcValid(cGetDistrictElement()->pcGetDistrict(near->eGetDistrict()));
        if (near->nGetSoldier() >= kStrongSoldiers && near->nGetStayerNum(CCity::STAYERS_GENEKI) >= kStrongOfficers &&
            district != nullptr && district->nGetFood() >= kStrongFood && near->nGetSoldier() >= limit) {
            return 1;
        }
    }
    return 0;
}

// Goes through all cities of the district before speaking, because the kind of danger outranks the
// order of cities. If the first city is merely insecure and the third is weak, the third is
// reported. Returns 1 when the adviser spoke, otherwise 0.
int32_t DoJogenTurnBeginning_keikai(EForce force, const CPerson* adviser) {
    using namespace jogen_strength;
    jogen_detail::STopic t;
    // bBeginTopic must come first: the rest of the function relies on the ruler and district it
    // puts in t.
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenKeikaiGate>()) {
        return 0;
    }
    // The first city of each list: weak, threatened, insecure, insecure by de-facto enmity.
    const CCity* first[4] = {};
    for (int32_t i = 0; i < t.pDistrict->nGetManagingCityNum(); ++i) {
        const CCity* city = t.pDistrict->pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        int32_t exposed = 0;
        const bool front = bFrontLine(*city, &exposed);
        // The order of these entries is the order of priority and must match kMessages. The last
        // one depends on the exposed count, so it can hold for a city that is not on the front
        // line.
        const bool hits[4] = {
            front && CalcGeigekiableHeiryoku(city) < kWeakSoldiers,
            front && bHanteiKougekiSareruKyoui(city) != 0,
            front && bHanteiSenryokuFuan(city, 0) != 0,
            exposed != 0 && bHanteiSenryokuFuan(city, 1) != 0,
        };
        for (int32_t k = 0; k < 4; ++k) {
            if (hits[k] && first[k] == nullptr) {
                first[k] = city;
            }
        }
    }
    static constexpr uint32_t kMessages[4] = {kMsgKeikaiWeak, kMsgKeikaiThreatened, kMsgKeikaiInsecure,
                                              kMsgKeikaiInsecureDeFacto};
    // Only the first filled list is spoken about, so one call gives at most one alert.
    for (int32_t k = 0; k < 4; ++k) {
        if (first[k] == nullptr) {
            continue;
        }
        CMsgArgs args = turn_realm::MakeSpeechArgs(kMessages[k], adviser, t.pRuler);
        args.SetBase(0, first[k]);
        args.SetNum(0, t.pDistrict->nGetFood());
        turn_realm::Speak(adviser, args);
        // The gate closes only after a speech; a call that finds nothing leaves it open for the
        // next.
        jogen_detail::CloseGate<SGameBlock::kJogenKeikaiGate>(jogen_detail::kGateMonths);
        jogen_detail::SetLast<SGameBlock::kJogenKeikaiCity, kStrengthCities - 1>(first[k]->eGetNumber());
        return 1;
    }
    return 0;
}

// Collects weak enemy neighbours of well-manned front-line cities and recommends the one able to
// muster the fewest soldiers. The district's food must exceed 30000, so exactly 30000 is not
// enough.
int32_t DoJogenTurnBeginning_shutsujin(EForce force, const CPerson* adviser) {
    using namespace jogen_strength;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenShutsujinGate>() ||
        t.pDistrict->nGetFood() <= kShutsujinFood) {
        return 0;
    }
    // A running mission is left alone: its city is no target, and cities next to it are not used
    // as sources. A negative number means there is none.
    const ECity mission = t.pForce->eGetMissionCity();
    const int32_t last = jogen_detail::nGetLast<SGameBlock::kJogenShutsujinCity>();
    // Each qualifying target once, in the order first met, with its strength.
    ECity targets[kTargetMax];
    int32_t strength[kTargetMax];
    int32_t n = 0;
    for (int32_t i = 0; i < t.pDistrict->nGetManagingCityNum(); ++i) {
        const CCity* source = t.pDistrict->pcGetManagingCity(i);
        if (source == nullptr || source->nGetSoldier() < kSourceSoldiers ||
            source->nGetStayerNum(CCity::STAYERS_GENEKI) < kSourceOfficers || !bFrontLine(*source) ||
            (mission >= 0 && source->IsNearbyCity(mission))) {
            continue;
        }
        for (uint32_t k = 0; k < kStrengthNearby; ++k) {
            const CCity* target = pcJogenCity(source->eGetNearbyCity(k));
            // The null and owner tests must precede the calls that use them. The search covers
            // accepted targets only, so a city bordering two sources is listed once.
            if (target == nullptr || target->eGetNumber() == last || target->eGetNumber() == mission ||
                target->eGetForce() < 0 || !t.pForce->IsEnemy(target->eGetForce()) ||
                std::find(targets, targets + n, target->eGetNumber()) != targets + n || n >= kTargetMax) {
                continue;
            }
            const int32_t g = CalcGeigekiableHeiryoku(target);
            const int32_t e = CalcEngunableHeiryoku(target);
            // Any of three cases qualifies. With g 1500 and e 3000 the sum 4500 passes; with e
            // 6000 the sum 7500 fails, and the city then counts only if bZetsudouKouka holds.
            if (g < kTargetWeak || (g <= kTargetCutOff && target->bZetsudouKouka()) || g + e <= kTargetWithHelp) {
                targets[n] = target->eGetNumber();
                strength[n] = g;
                ++n;
            }
        }
    }
    if (n == 0) {
        return 0;
    }
    // Needs n above 0. On equal strength the target met first wins, and the help from neighbours
    // plays no part in this choice.
    const int32_t best = static_cast<int32_t>(std::min_element(strength, strength + n) - strength);
    CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgShutsujin, adviser, t.pRuler);
    args.SetBase(0, pcJogenCity(targets[best]));
    turn_realm::Speak(adviser, args);
    jogen_detail::CloseGate<SGameBlock::kJogenShutsujinGate>(jogen_detail::kGateMonths);
    // Kept so that the next call passes over this city and the advice moves on to another.
    jogen_detail::SetLast<SGameBlock::kJogenShutsujinCity, kStrengthCities - 1>(targets[best]);
    return 1;
}
