// Sorting the whole roster of 1,500 officers by three officer keys: the rules' merge sort through the
// sort framework against std::stable_sort with the same comparator over the same handles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/sort_func_frame.h"

namespace {

constexpr uint32_t kPersonNum = 1500;

// Three real officer keys: the sum of the four abilities (descending), the birth year and the number
// (ascending).
using SBenchPersonKind = sort_func::SPersonSortKind;

const E_PERSONSORT kKeys[3] = {PERSONSORT_4PARAM_SUM, PERSONSORT_BIRTH_YEAR, PERSONSORT_NUMBER};
const int32_t kAscending[3] = {0, 1, 1};

// A roster of 1,500 officers with varied abilities and birth years (many ties on the first key), no
// force, rank or item; the list in a scrambled order.
std::vector<EPerson> PrepareRoster() {
    g_GameData.cGetItemElement()->Bind();
    g_GameData.cGetRankElement()->Bind();
    g_GameData.cGetForceElement()->Bind();
    g_GameData.cGetDistrictElement()->Bind();
    g_GameData.cGetPersonElement()->Initialize();
    uint32_t mix = 12345;
    auto next = [&mix](uint32_t range) {
        mix = mix * 1103515245u + 12345u;
        return static_cast<int32_t>((mix >> 16) % range);
    };
    for (uint32_t n = 0; n < kPersonNum; ++n) {
        SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(n);
        r->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(n));
        r->Set<SPersonSaveData::kDistrict>(-1);
        r->Set<SPersonSaveData::kLocation>(-1);
        r->Set<SPersonSaveData::kRank>(-1);
        r->Set<SPersonSaveData::kTousotsuBase>(10 + next(30));
        r->Set<SPersonSaveData::kBuryokuBase>(10 + next(30));
        r->Set<SPersonSaveData::kChiryokuBase>(10 + next(30));
        r->Set<SPersonSaveData::kSeijiBase>(10 + next(30));
        r->Set<SPersonSaveData::kBirthYear>(150 + next(40));
    }
    std::vector<EPerson> list(kPersonNum);
    for (uint32_t i = 0; i < kPersonNum; ++i) {
        list[i] = static_cast<EPerson>((i * 7919u) % kPersonNum);
    }
    return list;
}

void BM_MargeSortThreeKeys(benchmark::State& state) {
    const std::vector<EPerson> roster = PrepareRoster();
    std::vector<EPerson> list;
    for (auto _ : state) {
        list = roster;
        sort_func::bSortNumbers<SBenchPersonKind>(list.data(), kPersonNum, kKeys, kAscending, 3, nullptr, nullptr);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * kPersonNum);
}
BENCHMARK(BM_MargeSortThreeKeys);

void BM_StdStableSortThreeKeys(benchmark::State& state) {
    const std::vector<EPerson> roster = PrepareRoster();
    // The same keys stored in the same state, and the same comparator over looked-up handles.
    sort_func::rPersonSortState().Store(reinterpret_cast<const int32_t*>(kKeys), kAscending, 3, nullptr, nullptr);
    std::vector<const CPerson*> handles;
    for (auto _ : state) {
        handles.clear();
        for (const EPerson n : roster) {
            handles.push_back(SBenchPersonKind::pcLookup(n));
        }
        std::stable_sort(handles.begin(), handles.end(), [](const CPerson* a, const CPerson* b) {
            return sort_func::nCompareHandles<SBenchPersonKind>(a, b) < 0;
        });
        benchmark::DoNotOptimize(handles.data());
    }
    state.SetItemsProcessed(state.iterations() * kPersonNum);
}
BENCHMARK(BM_StdStableSortThreeKeys);

}  // namespace
