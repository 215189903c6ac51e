// Diplomacy evaluation over forty one-city forces: every proposal kind valued both ways, refused
// outright or not, and its success rate, for every ordered pair of forces.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"

namespace {

// Sets up a realm of forty small forces in the global game data and times three kinds of diplomacy
// query over all ordered pairs of different forces. The realm is made from formulas on the force
// number, so pairs differ in wealth, friendship and pacts, yet each run sees the same data. The
// amounts asked for come from nAmount, which relies on the numbering that PrepareRealm gives to
// items, officers and cities. Each benchmark rebuilds the realm before its timed loop and adds its
// results to a sum that is marked as used, so the calls cannot be dropped.
constexpr int32_t kForceNum = 40;
constexpr int32_t kNearbyNum = 6;
constexpr int32_t kKindNum = 15;

// Backs the parameters set by SetParam, which hands over the address of an entry rather than its
// value; as a global, the array keeps that address valid for the whole run.
int32_t g_anParam[CAdjustParamElement::kParamNum] = {};

// Stores the value before initializing the parameter from it. The id indexes the array directly,
// so it must be from 0 to kParamNum - 1.
void SetParam(int32_t id, int32_t value) {
    g_anParam[id] = value;
    g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id))->Initialize(SAdjustParamInit{&g_anParam[id]});
}

// Returns the first slot holding -1, or -1 for a full list, which the linking loop takes as a
// reason to leave the road out.
int32_t nFreeSlot(const SCitySaveData* r) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(kNearbyNum); ++i) {
        if (r->nGetAt<SCitySaveData::kNearby>(i) == -1) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Forty forces, force f ruled by officer f from district f and city f, the cities joined as the map
// cursor moves; officer 100 + f serves beside each ruler. Every fifth pair is allied, every seventh
// in truce; item f (rank f) belongs to force f.
void PrepareRealm() {
    CGameData& gd = g_GameData;
    gd.cGetItemElement()->Bind();
    gd.cGetPersonElement()->Initialize();
    gd.cGetForceElement()->Bind();
    gd.cGetDistrictElement()->Bind();
    gd.cGetCityElement()->Bind();
    gd.cGetCityTechElement()->Bind();
    gd.cGetActionUnitElement()->Bind();
    gd.cGetGunzeiElement()->Bind();
    gd.cGetButaiElement()->Bind();
    gd.cGetHouseElement()->Bind();
    gd.cGetTechnologyElement()->Bind();
    // The same 22 technologies get levels for each force below and bound the technology number in
    // nAmount; the three places must agree.
    for (uint32_t t = 0; t < 22; ++t) {
        gd.cGetTechnologyElement()->pGetRecord(t)->Set<STechnologySaveData::kNumber>(static_cast<int32_t>(t));
    }
    // Each entry is a parameter id followed by its value, applied in turn by the loop below.
    const int32_t params[][2] = {
        {347, 5},   {348, 10},  {349, 2},   {350, 100}, {351, 3},   {352, 1},   {353, 400}, {354, 10},
        {355, 300}, {357, 200}, {358, 20},  {359, 100}, {360, 50},  {486, 30},  {361, 5},   {362, 7},
        {363, 9},   {383, 50},  {384, 50},  {385, 200}, {386, 50},  {387, 100}, {388, 10},  {445, 40},
        {536, 50},  {537, 60},  {543, 150}, {544, 3},   {546, 6},   {547, 4},   {631, 100}, {642, 2},
        {1024, 1},  {1025, 2},  {367, 100'000}, {369, 50}, {370, 70}, {1176, 50},
    };
    for (const auto& p : params) {
        SetParam(p[0], p[1]);
    }
    // Officer, district and city 0 are real here, so a field left at 0 would point to one of them;
    // -1 stands for none. All 1,500 records are reset first, and the eighty officers in use are
    // filled in afterwards.
    for (uint32_t p = 0; p < 1500; ++p) {
        SPersonSaveData* r = gd.cGetPersonElement()->pGetRecord(p);
        r->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(p));
        r->Set<SPersonSaveData::kDistrict>(-1);
        r->Set<SPersonSaveData::kLocation>(-1);
        r->Set<SPersonSaveData::kRank>(-1);
        r->Set<SPersonSaveData::kFather>(-1);
        r->Set<SPersonSaveData::kMother>(-1);
        r->Set<SPersonSaveData::kBrotherInLaw>(-1);
        r->Set<SPersonSaveData::kBloodRelation>(-1);
        for (uint32_t i = 0; i < 3; ++i) {
            r->SetAt<SPersonSaveData::kMatePerson>(i, -1);
        }
        for (uint32_t i = 0; i < 5; ++i) {
            r->SetAt<SPersonSaveData::kHates>(i, -1);
            r->SetAt<SPersonSaveData::kFavorites>(i, -1);
        }
    }
    for (int32_t f = 0; f < kForceNum; ++f) {
        // The ruler and the officer beside him get the same values. With forty forces the numbers
        // 0 to 39 and 100 to 139 do not overlap; more than a hundred forces would make them
        // collide.
        for (const int32_t p : {f, 100 + f}) {
            SPersonSaveData* r = gd.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
            r->pbyGet<SPersonSaveData::kSeiName>()[0] = 'a';
            r->Set<SPersonSaveData::kMibun>(3);
            r->Set<SPersonSaveData::kDistrict>(f);
            r->Set<SPersonSaveData::kLocation>(f);
            r->Set<SPersonSaveData::kSeijiBase>(40 + f);
            r->Set<SPersonSaveData::kTousotsuBase>(50);
            // 37 and 150 share no factor, so the forty forces get forty different values: force 5
            // gets 185 % 150 = 35.
            r->Set<SPersonSaveData::kAffinity>((f * 37) % 150);
        }
        SForceSaveData* r = gd.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f));
        r->Set<SForceSaveData::kNumber>(f);
        r->Set<SForceSaveData::kSovereign>(f);
        r->Set<SForceSaveData::kFaith>(100 + 50 * f);
        CForce* force = gd.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        // -1 again means none, for the force's units, plans, mission and target alike.
        force->SetTechnologyUnit(static_cast<EActionUnit>(-1));
        force->SetHisakuUnit(static_cast<EActionUnit>(-1));
        for (uint32_t i = 0; i < 3; ++i) {
            force->SetHisaku(i, static_cast<EHisaku>(-1));
        }
        force->SetHisakuActive(static_cast<EHisaku>(-1));
        force->SetHisakuTargetForce(static_cast<EForce>(-1));
        force->SetMissionClient(static_cast<EForce>(-1));
        force->SetMissionCity(static_cast<ECity>(-1));
        force->SetAimingForce(static_cast<EForce>(-1));
        for (int32_t t = 0; t < 22; ++t) {
            force->SetMaxTechnologyLevel(t, 5);
            // Levels run from 0 to 3, under the maximum of 5. Forces whose numbers differ by a
            // multiple of 4 are level in all technologies; any other two differ in each one.
            force->SetTechnologyLevel(t, (f + t) % 4);
        }
        for (int32_t g = 0; g < kForceNum; ++g) {
            // Friendship lies between 0 and 100 and is not mutual: force 1 has 27 towards force 2,
            // which has 33 towards force 1.
            force->SetFriendship(g, (f * 13 + g * 7) % 101);
            // The test uses f + g, so both sides of a pair get the same pact: forces 2 and 3 are
            // allied, 3 and 4 in truce. A pair whose sum is a multiple of 35, such as 17 and 18,
            // has both. The test g != f keeps a force from a pact with itself.
            force->SetAliance(g, g != f && (f + g) % 5 == 0 ? 4 : 0);
            force->SetNoWarfare(g, g != f && (f + g) % 7 == 0 ? 3 : 0);
        }
        SDistrictSaveData* d = gd.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(f));
        d->Set<SDistrictSaveData::kNumber>(f);
        d->Set<SDistrictSaveData::kForce>(f);
        d->Set<SDistrictSaveData::kRuler>(f);
        d->Set<SDistrictSaveData::kPlanTarget>(-1);
        d->Set<SDistrictSaveData::kTransTarget>(-1);
        // Gold grows from 20,000 to 59,000 with the force number, and soldiers below from 5,000 to
        // 24,500, so that rich and poor, strong and weak forces meet.
        gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(f))->SetGold(20'000 + 1000 * f);
        gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(f))->SetFood(30'000);
        SCitySaveData* c = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(f));
        c->Set<SCitySaveData::kNumber>(f);
        c->Set<SCitySaveData::kDistrict>(f);
        c->Set<SCitySaveData::kTaishu>(f);
        c->Set<SCitySaveData::kSoldier>(5000 + 500 * f);
        for (uint32_t i = 0; i < static_cast<uint32_t>(kNearbyNum); ++i) {
            c->SetAt<SCitySaveData::kNearby>(i, -1);
        }
        for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++i) {
            c->SetAt<SCitySaveData::kCityTech>(i, -1);
        }
        SItemSaveData* item = gd.cGetItemElement()->pGetRecord(static_cast<uint32_t>(f));
        item->Set<SItemSaveData::kNumber>(f);
        item->pbyGet<SItemSaveData::kName>()[0] = 'x';
        item->Set<SItemSaveData::kSkill>(-1);
        item->Set<SItemSaveData::kRank>(f);
        item->Set<SItemSaveData::kForce>(f);
    }
    // No army has a leader, place, target or unit, so the realm is one without armies in the
    // field.
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        SGunzeiSaveData* r = gd.cGetGunzeiElement()->pGetRecord(g);
        r->Set<SGunzeiSaveData::kLeader>(-1);
        r->Set<SGunzeiSaveData::kDistrict>(-1);
        r->Set<SGunzeiSaveData::kCity>(-1);
        r->Set<SGunzeiSaveData::kTargetCity>(-1);
        for (uint32_t i = 0; i < CGunzei::kButaiSlots; ++i) {
            r->SetAt<SGunzeiSaveData::kButai>(i, -1);
        }
    }
    // Runs once all forty cities have had their slots cleared, as a link writes to both cities and
    // a later reset would remove one end.
    for (int32_t c = 0; c < kForceNum; ++c) {
        for (int32_t dir = 0; dir < city_util::CITY_DIRECTION_NUM; ++dir) {
            const int32_t n =
                city_util::GetDirectionCity(static_cast<city_util::E_CITY_DIRECTION>(dir), static_cast<ECity>(c));
            SCitySaveData* a = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
            SCitySaveData* b = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(n));
            bool listed = false;
            for (uint32_t i = 0; i < static_cast<uint32_t>(kNearbyNum); ++i) {
                listed = listed || a->nGetAt<SCitySaveData::kNearby>(i) == n;
            }
            const int32_t sa = nFreeSlot(a);
            const int32_t sb = nFreeSlot(b);
            // Both cities need a free slot, or the road is left out, so the neighbour lists stay
            // mutual. That is why searching a's list alone is enough to find a road already made
            // from the other side.
            if (n != c && !listed && sa >= 0 && sb >= 0) {
                a->SetAt<SCitySaveData::kNearby>(static_cast<uint32_t>(sa), n);
                b->SetAt<SCitySaveData::kNearby>(static_cast<uint32_t>(sb), c);
            }
        }
    }
    // These calls take no arguments and work on the global data, so they come last, after owners,
    // officers and roads are in place. A change to the records above them must stay above them.
    quorfunc::ResetDistrictManagingCities();
    quorfunc::RestForceManagingDistricts();
    quorfunc::ResetCityStayers();
    quorfunc::CalcAllCityDistanceData();
}

// The amount that goes with each kind for the pair: gold, food and soldiers in round sums, the
// partner's item, officer, a technology, a plan and the partner's city.
int32_t nAmount(int32_t kind, int32_t a, int32_t b) {
    // Kinds without a case, that is 0, 8 and 10 to 14, get an amount of 0.
    switch (kind) {
    case 1:
    case 2:
    case 6:
        // From 1,000 for force 0 to 4,900 for force 39.
        return 1000 + 100 * a;
    case 3:
        // Item b belongs to force b, so the partner's own number names something it holds; the
        // same goes for city b in kind 9.
        return b;
    case 4:
        // The officer who serves beside ruler b, not the ruler himself.
        return 100 + b;
    case 5:
        // The remainder keeps the number within the 22 technologies: forces 20 and 30 give 50 % 22
        // = 6.
        return (a + b) % 22;
    case 7:
        return (a + b) % 60;
    case 9:
        return b;
    default:
        return 0;
    }
}

// Every content kind valued as a demand and as an offer (tributes of every kind) for every pair.
void BM_ContentValuesAllPairs(benchmark::State& state) {
    // The library may call a benchmark function several times to settle the iteration count; each
    // call starts from a rebuilt realm, outside the measured time.
    PrepareRealm();
    for (auto _ : state) {
        // An iteration adds up 46,800 values, so the sum is 64 bits wide.
        int64_t sum = 0;
        for (int32_t a = 0; a < kForceNum; ++a) {
            for (int32_t b = 0; b < kForceNum; ++b) {
                if (a == b) {
                    continue;
                }
                for (int32_t k = 0; k < kKindNum; ++k) {
                    const EGaikouNaiyou kind = static_cast<EGaikouNaiyou>(k);
                    // Folds the fifteen kinds onto the tribute kinds 0 to 7, and the tribute's
                    // amount follows the folded kind. For k = 11 and forces 2 and 7, the content
                    // amount is 0, while the tribute is of kind 3 with amount 7.
                    const EGaikouNaiyou tk = static_cast<EGaikouNaiyou>(k % 8);
                    sum += quorfunc::CalcYoukyuuNaiyouHyoukaValue(static_cast<EForce>(a), static_cast<EForce>(b), kind,
                                                                  nAmount(k, a, b), tk, nAmount(tk, a, b));
                    sum += quorfunc::CalcTeijiNaiyouHyoukaValue(static_cast<EForce>(a), static_cast<EForce>(b), kind,
                                                                nAmount(k, a, b), tk, nAmount(tk, a, b));
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    // An item is one kind for one ordered pair, 23,400 an iteration, and covers both valuations,
    // as demand and as offer.
    state.SetItemsProcessed(state.iterations() * kForceNum * (kForceNum - 1) * kKindNum);
}
BENCHMARK(BM_ContentValuesAllPairs);

// Every demand kind against a gold offer: the full success estimate (outright refusal, pact tests
// with their enemy searches, then the success rate) for every pair.
void BM_SuccessEstimateAllPairs(benchmark::State& state) {
    PrepareRealm();
    CForceElement* forces = g_GameData.cGetForceElement();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t a = 0; a < kForceNum; ++a) {
            // The envoy is the officer beside ruler a, so he belongs to the asking force; he
            // depends on a alone and is looked up once for all partners.
            CPerson* envoy = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(100 + a));
            for (int32_t b = 0; b < kForceNum; ++b) {
                if (a == b) {
                    continue;
                }
                for (int32_t k = 0; k < kKindNum; ++k) {
                    // Declared inside the loop, so each estimate starts without a reason left from
                    // the one before.
                    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
                    // The offer side and the figures 50,000 and 3,000 are the same in all calls;
                    // only the two forces, the envoy and the demand vary.
                    sum += quorfunc::nCheckSeikouMikomi(
                        SEIKOU_MIKOMI_TYPE_FULL, forces->pcGetForce(static_cast<EForce>(a)),
                        forces->pcGetForce(static_cast<EForce>(b)), envoy, static_cast<EGaikouNaiyou>(k),
                        GAIKOU_NAIYOU_GOLD, GAIKOU_NAIYOU_GOLD, nAmount(k, a, b), 50'000, 3000, nullptr, nullptr, 0,
                        reason);
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kForceNum * (kForceNum - 1) * kKindNum);
}
BENCHMARK(BM_SuccessEstimateAllPairs);

// The inverse difference (a bisection per offer kind) for every pair.
void BM_ReverseDifferenceAllPairs(benchmark::State& state) {
    PrepareRealm();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t a = 0; a < kForceNum; ++a) {
            for (int32_t b = 0; b < kForceNum; ++b) {
                if (a == b) {
                    continue;
                }
                // Kind 0 is left out, so seven kinds are tried; the 7 in the item count below must
                // change with this range.
                for (int32_t k = 1; k <= 7; ++k) {
                    // Starts from 0 for each kind, so a result cannot carry over from the previous
                    // search into the sum.
                    int32_t offer = 0;
                    quorfunc::CalcKoushouHyoukachiSaReverse(static_cast<EForce>(a), static_cast<EForce>(b),
                                                            GAIKOU_NAIYOU_GOLD, 5000, static_cast<EGaikouNaiyou>(k),
                                                            offer, 10);
                    sum += offer;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kForceNum * (kForceNum - 1) * 7);
}
BENCHMARK(BM_ReverseDifferenceAllPairs);

}  // namespace
