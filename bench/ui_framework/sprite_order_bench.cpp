// The sprite manager's draw order against std::multimap: 5,000 sprites added, each given a new
// priority, then all removed, with the same keys in both.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "ui/framework/quor_sprite_manager.h"

namespace {

constexpr int32_t kSprites = 5000;

// Entry i of each list belongs to sprite i: first is the priority it is added with, second the one
// it is moved to.
struct SPriorities {
    std::vector<uint32_t> first;
    std::vector<uint32_t> second;
};

// The same pseudo-random priorities for both runs; a small range so that equal keys are common.
const SPriorities& Priorities() {
    // Built on the first call and shared from then on. The fixed seed repeats the sequence, and
    // 5,000 draws over 256 keys put about 20 sprites on each key.
    static const SPriorities priorities = [] {
        SPriorities p;
        std::mt19937 random(5000u);
        std::uniform_int_distribution<uint32_t> key(0, 255);
        for (int32_t i = 0; i < kSprites; ++i) {
            p.first.push_back(key(random));
            p.second.push_back(key(random));
        }
        return p;
    }();
    return priorities;
}

void BM_SpriteManagerAddReprioritiseRemove(benchmark::State& state) {
    const SPriorities& p = Priorities();
    std::vector<std::unique_ptr<CQuorSprite>> sprites;
    for (int32_t i = 0; i < kSprites; ++i) {
        sprites.push_back(std::make_unique<CQuorSprite>());
        sprites.back()->bCreateAsLine(0, nullptr, static_cast<DRAW_TYPE>(0));
    }
    CQuorSpriteManager manager;
    for (auto _ : state) {
        for (int32_t i = 0; i < kSprites; ++i) {
            sprites[i]->ChangePriority(p.first[i]);  // unregistered: only stored
            sprites[i]->bAddToManager(&manager);
        }
        for (int32_t i = 0; i < kSprites; ++i) {
            // The sprite is registered by now, so this call is the reordering being timed.
            sprites[i]->ChangePriority(p.second[i]);
        }
        for (int32_t i = 0; i < kSprites; ++i) {
            sprites[i]->bRemoveFromManager();
        }
        benchmark::DoNotOptimize(manager.pcGetFirstSprite());
    }
    // Three operations a sprite: add, change, remove, so 15,000 items an iteration.
    state.SetItemsProcessed(state.iterations() * kSprites * 3);
}
BENCHMARK(BM_SpriteManagerAddReprioritiseRemove);

void BM_MultimapAddReprioritiseRemove(benchmark::State& state) {
    const SPriorities& p = Priorities();
    std::vector<int32_t> values(kSprites);
    using Map = std::multimap<uint32_t, int32_t*>;
    // A multimap iterator stays valid while other elements come and go, so where[i] finds its own
    // entry among equal keys without a search.
    std::vector<Map::iterator> where(kSprites);
    for (auto _ : state) {
        Map order;
        for (int32_t i = 0; i < kSprites; ++i) {
            where[i] = order.emplace(p.first[i], &values[i]);
        }
        for (int32_t i = 0; i < kSprites; ++i) {
            // A key cannot be changed in place, so a move is an erase and a new insertion, which
            // lands after the entries of equal key. An unchanged priority, about 1 in 256, keeps
            // its place.
            if (p.second[i] != where[i]->first) {
                order.erase(where[i]);
                where[i] = order.emplace(p.second[i], &values[i]);
            }
        }
        for (int32_t i = 0; i < kSprites; ++i) {
            // Erasing by iterator removes this one entry; erasing by key would take every entry
            // sharing it.
            order.erase(where[i]);
        }
        benchmark::DoNotOptimize(order.empty());
    }
    state.SetItemsProcessed(state.iterations() * kSprites * 3);
}
BENCHMARK(BM_MultimapAddReprioritiseRemove);

}  // namespace
