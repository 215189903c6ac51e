// The choice of the secret plans that suit a new officer: battle plans by leadership, plans for or
// against forces and counter-measures by intelligence, drawn at random or from a seed.
#include "core/lowlib/int_math.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace {

constexpr int32_t kPlanNum = 60;
constexpr int32_t kNoPlan = -1;

// The plans of one group and how many there are.
struct SPlanList {
    EHisaku ae[kPlanNum];
    int32_t n = 0;
};

// Picks an entry of list at step i into out[count] and puts another entry in its place, so that the
// list keeps its size: from the direct generator when seed < 0 (two draws), otherwise from the seed.
void Pick(SPlanList& list, int32_t i, int32_t seed, EHisaku* out, int32_t& count) {
    const int32_t n = list.n;
    int32_t x = 0;
    int32_t y = 0;
    if (seed < 0) {
        x = ushRand() % n;
        const int32_t draw = ushRand();
        const int32_t r = n > 1 ? draw % (n - 1) : 0;
        y = (x + n + r + 1) % n;
    } else {
        x = (seed + i * (seed % 10 + 1)) % n;
        y = (x + 1) % n;
    }
    out[count++] = list.ae[x];
    list.ae[x] = list.ae[y];
}

// The coin of intelligence pick i: true for a counter-measure.
bool bCoinCounter(int32_t i, int32_t seed) {
    if (seed < 0) {
        return (ushRand() & 1) != 0;
    }
    return ((seed + i * (seed % 9)) & 1) != 0;
}

}  // namespace

int32_t CPerson::nCalcSuitableHisaku(int32_t lead, int32_t intel, EHisaku* out, int32_t seed) {
    if (out == nullptr) {
        return 0;
    }
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        out[i] = static_cast<EHisaku>(kNoPlan);
    }
    SPlanList battle;   // type 2
    SPlanList force;    // types 0 and 1
    SPlanList counter;  // type 3
    const CHisakuElement* plans = cGetHisakuElement();
    for (int32_t h = 0; h < kPlanNum; ++h) {
        const CHisaku* plan = plans->pcGetHisaku(static_cast<EHisaku>(h));
        if (plan == nullptr || !plan->IsDataValid()) {
            continue;
        }
        switch (plan->eGetType()) {
        case HISAKU_TYPE_BATTLE:
            battle.ae[battle.n++] = static_cast<EHisaku>(h);
            break;
        case HISAKU_TYPE_OWN:
        case HISAKU_TYPE_OTHER:
            force.ae[force.n++] = static_cast<EHisaku>(h);
            break;
        case HISAKU_TYPE_COUNTER:
            counter.ae[counter.n++] = static_cast<EHisaku>(h);
            break;
        default:
            break;
        }
    }
    if (battle.n < 2 || force.n < 2 || counter.n < 1) {
        out[0] = static_cast<EHisaku>(0);
        return 1;
    }
    int32_t count = 0;
    const int32_t leadPicks = lead >= 80 ? 2 : (lead >= 60 ? 1 : 0);
    for (int32_t i = 0; i < leadPicks; ++i) {
        Pick(battle, i, seed, out, count);
    }
    const int32_t intelPicks = intel >= 100 ? 3 : (intel >= 80 ? 2 : 1);
    for (int32_t i = 0; i < intelPicks; ++i) {
        bool useCounter = false;
        if (intelPicks == 3) {
            useCounter = i == 2;
        } else {
            useCounter = bCoinCounter(i, seed);
        }
        Pick(useCounter ? counter : force, i, seed, out, count);
    }
    return count;
}
