// The command manager's passes over a full action-unit table of 1,300 units, all of one force: the
// district pass (production, plot, development, research, search, recruitment and conscription at a
// facility, spread over four districts) and the move pass (envoys, transports, moves and returns,
// every one still under way).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/cmd_manager.h"

namespace {

constexpr int32_t kUnitNum = 1300;
constexpr int32_t kCityNum = 40;
constexpr int32_t kDistrictNum = 4;
// The rulers stand outside the units: officers 1300..1303 rule districts 0..3, 1300 being the
// sovereign of force 0; 1304 rules force 1, the envoys' target.
constexpr int32_t kRulerBase = 1300;
constexpr int32_t kOtherSovereign = 1304;
constexpr int32_t kMoveCounter = 20;

void NamePerson(int32_t p, int32_t district, int32_t city) {
    SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
    r->pbyGet<SPersonSaveData::kSeiName>()[0] = 'a';
    r->Set<SPersonSaveData::kMibun>(3);
    r->Set<SPersonSaveData::kDistrict>(district);
    r->Set<SPersonSaveData::kLocation>(city);
}

// Force 0 with districts 0..3 of ten cities each; force 1 with district 4 and no city. Officer n
// serves district n % 4 in its first city.
void PrepareRealm() {
    CGameData& gd = g_GameData;
    gd.cGetPersonElement()->Initialize();
    gd.cGetForceElement()->Bind();
    gd.cGetDistrictElement()->Bind();
    gd.cGetCityElement()->Bind();
    gd.cGetActionUnitElement()->Bind();
    gd.cGetHouseElement()->Bind();
    gd.cGetHouseDesignElement()->Bind();
    gd.cGetResultElement()->Bind();
    for (uint32_t p = 0; p < 1500; ++p) {
        SPersonSaveData* r = gd.cGetPersonElement()->pGetRecord(p);
        r->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(p));
        r->Set<SPersonSaveData::kDistrict>(-1);
        r->Set<SPersonSaveData::kLocation>(-1);
        r->Set<SPersonSaveData::kHouse>(-1);
        r->Set<SPersonSaveData::kRank>(-1);
    }
    for (uint32_t f = 0; f < 40; ++f) {
        SForceSaveData* r = gd.cGetForceElement()->pGetRecord(f);
        r->Set<SForceSaveData::kNumber>(static_cast<int32_t>(f));
        r->Set<SForceSaveData::kSovereign>(f == 0 ? kRulerBase : (f == 1 ? kOtherSovereign : -1));
        SDistrictSaveData* d = gd.cGetDistrictElement()->pGetRecord(f);
        d->Set<SDistrictSaveData::kNumber>(static_cast<int32_t>(f));
        d->Set<SDistrictSaveData::kForce>(f < kDistrictNum ? 0 : (f == kDistrictNum ? 1 : -1));
        d->Set<SDistrictSaveData::kRuler>(f < kDistrictNum ? kRulerBase + static_cast<int32_t>(f)
                                                           : (f == kDistrictNum ? kOtherSovereign : -1));
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        SCitySaveData* r = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kNumber>(c);
        r->Set<SCitySaveData::kDistrict>(c / 10);
        r->Set<SCitySaveData::kTaishu>(-1);
        r->Set<SCitySaveData::kHouseSlotNum>(12);
    }
    for (uint32_t h = 0; h < 480; ++h) {
        gd.cGetHouseElement()->pGetRecord(h)->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
    }
    for (int32_t d = 0; d < kDistrictNum; ++d) {
        NamePerson(kRulerBase + d, d, d * 10);
    }
    NamePerson(kOtherSovereign, kDistrictNum, -1);
    for (int32_t n = 0; n < kUnitNum; ++n) {
        NamePerson(n, n % kDistrictNum, (n % kDistrictNum) * 10);
        gd.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SActionUnitSaveData::kNumber>(n);
    }
}

// Unit n holds officer n on the command given, in his city, with the target and counter given.
void LayUnit(int32_t n, int32_t command, int32_t target, int32_t counter) {
    using S = SActionUnitSaveData;
    S* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(n));
    const int32_t district = n % kDistrictNum;
    r->Set<S::kCommand>(command);
    r->SetAt<S::kPerson>(0, n);
    r->Set<S::kDistrict>(district);
    r->Set<S::kCity>(district * 10);
    r->Set<S::kTarget>(target);
    r->Set<S::kCounter>(counter);
    r->Set<S::kCounterStart>(counter);
    g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))->SetLocationActionUnit(static_cast<EActionUnit>(n));
}

// Every fourth unit conscripts at a facility of its district's first city; the rest run the
// district commands 3 to 8 in turn.
void LayDistrictUnits() {
    for (int32_t n = 0; n < kUnitNum; ++n) {
        if (n % 4 == 0) {
            const int32_t house = (n % kDistrictNum) * 10 * 12 + (n / 4) % 12;
            LayUnit(n, 2, -1, 0);
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SPersonSaveData::kHouse>(house);
        } else {
            LayUnit(n, 3 + n % 6, -1, 0);
        }
    }
}

// Envoys to force 1, transports, moves and returns within each district, all with turns to go.
void LayMoveUnits() {
    for (int32_t n = 0; n < kUnitNum; ++n) {
        const int32_t city = (n % kDistrictNum) * 10;
        switch ((n / kDistrictNum) % 4) {
        case 0: LayUnit(n, 10, 1, kMoveCounter); break;
        case 1: LayUnit(n, 11, city + 1, kMoveCounter); break;
        case 2: LayUnit(n, 12, city + 2, kMoveCounter); break;
        default: LayUnit(n, 13, city, kMoveCounter); break;
        }
    }
}

void BM_ForceActionFullTable(benchmark::State& state) {
    PrepareRealm();
    LayDistrictUnits();
    for (auto _ : state) {
        g_CmdManager.ForceAction(static_cast<EForce>(0), nullptr);
        state.PauseTiming();
        g_StandInJournal.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kUnitNum);
}

void BM_MoveActionFullTable(benchmark::State& state) {
    PrepareRealm();
    LayMoveUnits();
    for (auto _ : state) {
        g_CmdManager.MoveAction(static_cast<EForce>(0), nullptr);
        state.PauseTiming();
        for (int32_t n = 0; n < kUnitNum; ++n) {
            g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(n))->SetCounter(kMoveCounter);
        }
        g_StandInJournal.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kUnitNum);
}

}  // namespace

BENCHMARK(BM_ForceActionFullTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveActionFullTable)->Unit(benchmark::kMicrosecond);
