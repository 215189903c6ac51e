// The draw of a won stage's new companions: the candidates sorted into five rarity pools, the
// guaranteed and chance cards of rarities 3 and 2 by the stage's rank (a first win favouring a bond
// officer), the shares of rarities 1 and 0, the fill-up to ten, and the cards shown.
#include "modes/campaign/campaign_card_get_cmd_ctrl.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/record_table.h"
#include "modes/campaign/campaign_card_get_cmd_dialog.h"
#include "modes/campaign/campaign_data.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"

namespace campaign_card_get_cmd_ctrl_impl {

constexpr int32_t kCardCandidateMax = 1500;
constexpr int32_t kCardPoolNum = 5;
constexpr int32_t kPoolBond = 4;
constexpr int32_t kPoolRare2 = 2;
constexpr int32_t kCardRankMin = 1;
constexpr int32_t kCardRankMax = 5;
constexpr int32_t kCardDrawMax = SStrategyCampaignCardGetCmdParam::kCardMax;

struct SPool {
    EPerson aeList[kCardCandidateMax];
    int32_t nCount = 0;
};

// One draw's pools, its drawn officers and its keys.
struct SDraw {
    SPool aPool[kCardPoolNum];
    EPerson aeDrawn[kCardCandidateMax];
    int32_t nDrawn = 0;

    // One officer out of pool p into the drawn list by the keys; nothing from an empty pool.
    void Take(int32_t p, int32_t k1, int32_t k2, int32_t k3, int32_t k4)
    {
        SPool& pool = aPool[p];
        if (pool.nCount <= 0 || nDrawn >= kCardCandidateMax) {
            return;
        }
        const int32_t i = std::clamp(quorfunc::RandI(pool.nCount - 1, k1, k2, k3, k4), 0, pool.nCount - 1);
        aeDrawn[nDrawn++] = pool.aeList[i];
        pool.aeList[i] = pool.aeList[--pool.nCount];
    }
    int32_t nFree() const { return std::max(kCardDrawMax - nDrawn, 0); }
    // The pool a rarity-2 attempt takes from (kind 2 or 4), or -1 when the attempt ends the step: an
    // empty bond pool turns it to pool 2, an empty pool 2 to the bond pool.
    int32_t nRare2Pool(int32_t kind) const
    {
        if (aPool[kPoolBond].nCount == 0) {
            return aPool[kPoolRare2].nCount == 0 ? -1 : kPoolRare2;
        }
        if (aPool[kPoolRare2].nCount == 0) {
            return kPoolBond;
        }
        return aPool[kind].nCount == 0 ? -1 : kind;
    }
};

int32_t nParam(int32_t id) { return nAdjustParam(id); }

}  // namespace campaign_card_get_cmd_ctrl_impl

using namespace campaign_card_get_cmd_ctrl_impl;

bool CStrategyCampaignCardGetCmdCtrl::bGetNakama(SStrategyCampaignCardGetCmdParam& param)
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    const CCampaignStage* stage = pcBound(g_GameData.cGetCampaignStageElement()->pcGetCampaignStage(param.eStage));
    if (data == nullptr || image == nullptr || stage == nullptr) {
        return false;
    }
    const int32_t r = stage->nGetGrade();
    if (r < kCardRankMin || r > kCardRankMax) {
        return false;
    }
    const int32_t st = param.eStage;
    const int32_t s = image->nGet<SCampaignDataSaveData::kIkuseiPoint>();
    const int32_t g = image->nGet<SCampaignDataSaveData::kFace>();
    const int32_t b = image->pbyGet<SCampaignDataSaveData::kMeiName>()[0];

    static SDraw draw;
    draw = SDraw{};
    EPerson candidates[kCardCandidateMax];
    int32_t count = 0;
    quorfunc::GetGetablePersonArray(candidates, count, 1);
    for (int32_t i = 0; i < std::min(count, kCardCandidateMax); ++i) {
        const CPerson* person = realm_lookup::pcBoundPerson(candidates[i]);
        int32_t bond = 0;
        const int32_t rarity = person != nullptr ? person->eGetRarelity(&bond) : -1;
        if (rarity < 0 || rarity > 3) {
            continue;
        }
        SPool& pool = draw.aPool[rarity == 2 && bond != 0 ? kPoolBond : rarity];
        pool.aeList[pool.nCount++] = candidates[i];
    }

    // Rarity 3: the guaranteed cards, then the chance attempts.
    for (int32_t n = std::min(draw.aPool[3].nCount, nParam(kParamRare3Fixed + r)), i = 0; i < n; ++i) {
        draw.Take(3, s, st, g, 0);
    }
    {
        const int32_t n = std::min(draw.aPool[3].nCount, nParam(kParamRare3Tries + r));
        const int32_t chance = nParam(kParamRare3Chance + r) - nParam(kParamRare3Fall + r) * (n - 1);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t roll = quorfunc::RandI(99, draw.aPool[3].nCount - 1, s, st, n);
            if (chance >= roll) {
                draw.Take(3, s, n, b, 0);
            }
        }
    }
    // Rarity 2: the guaranteed cards (a first win's first one from the bond pool), then the chances.
    {
        const int32_t n = nParam(kParamRare2Fixed + r);
        int32_t kind = kPoolRare2;
        for (int32_t i = 0; i < n; ++i) {
            if (i == 0 && data->nGetBattleResult() == 1 && !data->IsGetClear(st)) {
                kind = kPoolBond;
            } else if (nParam(kParamBondRoll) < quorfunc::RandI(99, i, st, s, 0)) {
                kind = kPoolBond;
            }
            const int32_t pool = draw.nRare2Pool(kind);
            if (pool < 0) {
                break;
            }
            kind = pool;
            draw.Take(pool, s, st, g, 0);
        }
    }
    {
        const int32_t n = nParam(kParamRare2Tries + r);
        const int32_t chance = nParam(kParamRare2Chance + r) - nParam(kParamRare2Fall + r) * (n - 1);
        int32_t kind = kPoolRare2;
        for (int32_t i = 0; i < n; ++i) {
            if (nParam(kParamBondRoll) < quorfunc::RandI(99, i + 255, s, st, 0)) {
                kind = kPoolBond;
            }
            const int32_t pool = draw.nRare2Pool(kind);
            if (pool < 0) {
                break;
            }
            kind = pool;
            const int32_t roll = quorfunc::RandI(99, draw.aPool[pool].nCount - 1, s, st, n);
            if (chance >= roll) {
                draw.Take(pool, s, n, b, 0);
            }
        }
    }
    // Rarities 1 and 0 up to ten, then the fill-up from pools 2, 4 and 3.
    for (int32_t n = std::min(draw.aPool[1].nCount, draw.nFree() * nParam(kParamRare1Share) / 100), i = 0; i < n; ++i) {
        draw.Take(1, s, st, g, 0);
    }
    for (int32_t n = std::min(draw.aPool[0].nCount, draw.nFree()), i = 0; i < n; ++i) {
        draw.Take(0, s, st, g, 0);
    }
    for (int32_t n = std::min(draw.aPool[1].nCount, draw.nFree()), i = 0; i < n; ++i) {
        draw.Take(1, s, st, g, 0);
    }
    for (const int32_t pool : {kPoolRare2, kPoolBond, 3}) {
        while (draw.nDrawn < kCardDrawMax && draw.aPool[pool].nCount > 0) {
            draw.Take(pool, s, st, 0, 0);
        }
    }

    // The companions committed in an order of the clock (the same officers whatever the order).
    const int32_t t = static_cast<int32_t>(OSTicksToMilliseconds(OSGetTime()) & 0x7FFFFFFF);
    for (int32_t j = 0; j < draw.nDrawn && j < SStrategyCampaignCardGetCmdParam::kPersonNum; ++j) {
        const int32_t left = draw.nDrawn - j;
        const int32_t index = std::clamp(quorfunc::RandI(left - 1, t, 0, 0, 0), 0, left - 1);
        param.aePerson[j] = draw.aeDrawn[index];
        data->SetNakama(draw.aeDrawn[index], 1);
        draw.aeDrawn[index] = draw.aeDrawn[left - 1];
    }
    param.nCount = std::min(draw.nDrawn, kCardDrawMax);
    return draw.nDrawn > 0;
}

bool CStrategyCampaignCardGetCmdCtrl::bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap,
                                                 ECampaignStage stage, SStrategyCampaignCardGetCmdParam& param)
{
    param.eStage = stage;
    param.nMode = 0;
    if (param.bPreset == 0 && !bGetNakama(param)) {
        return true;
    }
    return CCampaignCardGetCmdDialog::bRun(heap, workHeap, param);
}
