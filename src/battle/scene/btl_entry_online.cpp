// The entries that fill a set-up record of their own and run it: the online battle against another
// player, the mock battle against a computer deck of the user's rank band, and the tutorial battles.
#include <algorithm>
#include <cstdint>
#include <span>

#include "battle/field/unit_src.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_init_param.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/mimic_battle_requests.h"
#include "online/scenes/connect_anime.h"
#include "rules/quorfunc.h"

namespace {

// Sets up and runs the battles that need no caller-made field of their own, and hands back their
// outcome. An entry first asks the script for a queued outcome and, if there is one, reports it
// without a battle. Otherwise a set-up record goes to SBattleHeaps::bStart, the result is read
// from g_pBtlSceneManager, and End gives the heaps back whether or not the start succeeded. The
// mock and tutorial entries fill that record here and release its unit source last, after the
// heaps.
constexpr int32_t kOnlineTypePlayer = 1;
constexpr int32_t kOnlineTypeComputer = 3;
constexpr int32_t kOnlineTypeTutorial = 4;
constexpr int32_t kOnlineTypeMimic = 5;
// The reserves of a mock battle.
constexpr int32_t kParamMimicReserve = 487;
constexpr int32_t kHisakuMax = 60;
constexpr int32_t kHisakuKindBattle = 2;
constexpr int32_t kCardNum = 808;
constexpr int32_t kRankMax = 99;
// The statistics of a mock battle: type 0 won / lost, type 1 won / lost.
constexpr int32_t kStatistic[2][2] = {{41, 42}, {39, 40}};

// The opponent decks of the rank bands: the last rank of the band, type 0's fixed cards (-1 past
// them) and type 1's total cost.
struct SMimicBand {
    // Inclusive. The bands must stay in ascending order, because pcMimicBand takes the first one
    // whose last rank is not below the user's.
    int32_t nLastRank;
    int32_t anCard[btl::kUnitsPerArmy];
    int32_t nCost;
};
constexpr SMimicBand kMimicBands[] = {
    {5, {111, 120, 151, -1, -1, -1}, 24},  {10, {147, 169, 148, 50, -1, -1}, 27}, {15, {102, 106, 43, 82, -1, -1}, 30},
    {20, {99, 30, 138, 84, -1, -1}, 33},   {25, {176, 35, 118, 107, -1, -1}, 36}, {99, {184, 0, 1, 2, 4, 5}, 39},
};

// The tutorial armies: officer, arms and soldiers of each unit, in slot order.
struct STutorialUnit {
    int32_t nOfficer;
    int32_t nArms;
    // Zero ends the army: units left out of the initialiser are zeroed, so a three-unit army stops
    // at slot 3.
    int32_t nTroops;
};
struct STutorialArmy {
    int32_t nArmy;
    STutorialUnit aUnit[btl::kUnitsPerArmy];
};
constexpr STutorialArmy kTutorialArmies01[] = {
    {0, {{1361, 1, 6000}, {1362, 0, 5000}, {1363, 2, 5000}}},
    {10, {{1364, 1, 4000}, {1365, 0, 3000}, {1366, 2, 3000}}},
};
constexpr STutorialArmy kTutorialArmies2[] = {
    {0, {{1379, 15, 8000}, {1380, 13, 7000}, {1385, 16, 7000}, {1391, 17, 8000}, {1403, 14, 7000}, {1397, 12, 7000}}},
    {10, {{1367, 6, 6000}, {1368, 5, 5000}, {1369, 7, 5000}}},
    {11, {{1370, 10, 5000}, {1372, 11, 5000}, {1371, 8, 5000}}},
};
constexpr int32_t kTutorialReserve = 4000;
constexpr int32_t kTutorialStrategist = 1409;
// "Ally" and "enemy".
constexpr const char* kNameAlly = "\x96\xa1\x95\xfb";
constexpr const char* kNameEnemy = "\x93\x47";

// The heaps of one battle, kept by the entry and given back by doBattleEnd.
struct SBattleHeaps {
    ovra::CMemoryAllocator aHeap[3];
    // Null from the start, so End passes defined pointers even when bStart was never called.
    void* apBlock[3] = {};

    bool bStart(CBtlSceneManager::SInitParam& param, int32_t userArmy1, int32_t userArmy2,
                const _SNetEntryHistory* history, int32_t side, int32_t tutorial, int32_t tutorialArg)
    {
        return bDoBattleStart(param, userArmy1, userArmy2, 0, history, &aHeap[0], &aHeap[1], &aHeap[2], apBlock[0],
                              apBlock[1], apBlock[2], side, tutorial, 0, tutorialArg);
    }
    void End() { doBattleEnd(&aHeap[0], &aHeap[1], &aHeap[2], apBlock[0], apBlock[1], apBlock[2]); }
};

// A plan of the user's that may be used in battle: below 60, existing, of the battle kind.
bool bBattlePlan(int32_t plan)
{
    // The range test also turns away -1, the mark for no plan, before the number is used for a
    // look-up.
    if (plan < 0 || plan >= kHisakuMax) {
        return false;
    }
    const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)));
    return record != nullptr && record->pGetRecord()->nGet<SHisakuSaveData::kType>() == kHisakuKindBattle;
}

// The user's owned plans usable in battle, in order.
int32_t nUsablePlans(EHisaku* out, int32_t max)
{
    const CNetUserHisakuElement* plans = cGetNetUserHisakuElement();
    int32_t count = 0;
    for (int32_t i = 0; i < plans->nGetCount() && count < max; ++i) {
        const CNetUserHisaku* plan = plans->pcGetNetUserHisaku(static_cast<ENetUserHisaku>(i));
        if (plan != nullptr && bBattlePlan(plan->eGetHisaku())) {
            out[count++] = plan->eGetHisaku();
        }
    }
    return count;
}

// Ranks count from 1, and index is written only on success. Rank 12 is past 5 and 10 but not 15,
// so it gives index 2 and a cost of 30.
const SMimicBand* pcMimicBand(int32_t rank, int32_t* index)
{
    if (rank < 1 || rank > kRankMax) {
        return nullptr;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof(kMimicBands) / sizeof(kMimicBands[0])); ++i) {
        if (rank <= kMimicBands[i].nLastRank) {
            *index = i;
            return &kMimicBands[i];
        }
    }
    return nullptr;
}

// Side 1's deck of type 1: cards drawn at random within the band's total cost.
void DrawRandomDeck(CBtlSceneManager::SInitParam& param, const SMimicBand& band, int32_t bandIndex)
{
    // Slots not yet drawn must hold -1, because 0 is a valid card number and the zeroed array
    // would read as six picks of card 0.
    ENetCard chosen[btl::kUnitsPerArmy] = {};
    for (ENetCard& card : chosen) {
        card = static_cast<ENetCard>(-1);
    }
    int32_t used = 0;
    for (int32_t i = 0; i < btl::kUnitsPerArmy; ++i) {
        const int32_t remaining = band.nCost - used;
        // A spent budget ends the deck early, so fewer than six units may be created.
        if (remaining < 1) {
            break;
        }
        const int32_t high = std::min(remaining, net_util::nGetMaxCost(1, chosen));
        // The floor is what this card must cost at least if the remaining slots are to use up the
        // budget. With 24 left, a dearest card of 8 and 20 as the most for five cards, the draw
        // runs from 4 to 8. The clamps keep low within 0..high.
        const int32_t low = std::max(0, std::min(high, remaining - net_util::nGetMaxCost(5 - i, chosen)));
        // The fourth argument is 3 for the first bandIndex + 1 slots and 0 after them: band 0
        // passes it for slot 0 only, band 5 for all six.
        const ENetCard card = net_util::eGetCardRandom(low, high, chosen, i <= bandIndex ? 3 : 0, i);
        if (card < 0 || card >= kCardNum) {
            break;
        }
        // Noted before the next round, whose cost limits and draw are both given the cards chosen
        // so far.
        chosen[i] = card;
        if (CUnitSrc* source = param.psGetUnitSrc(btl::kArmiesPerSide, i)) {
            source->bCreate(card, 0);
        }
        const CNetCard* record = pcBound(cGetNetCardElement()->pcGetNetCard(card));
        used += record != nullptr ? record->nGetCost() : 0;
    }
}

}  // namespace

// Runs the online battle and turns its end into one result code: finished against a player,
// finished against a computer, peer lost, or failed.
int32_t eDoBattleOnline(CBtlSceneManager::SInitParam param, int32_t* out, _SNetEntryHistory* history, int32_t side)
{
    int32_t result = 0;
    if (btl_entry_script::bTakeOnlineResult(&result)) {
        g_StandInJournal.Record("eDoBattleOnline", side, result);
        if (out != nullptr) {
            *out = 0;
        }
        return result;
    }
    // A valid side argument wins, then a valid side already in *out, then 0. With side -1 and *out
    // 1 the user gets the first army of side 1. On this path out is only read.
    const int32_t playerSide = btl::bSide(side) ? side : (out != nullptr && btl::bSide(*out) ? *out : 0);
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr) {
        scene->SetHistory(history);
    }
    SBattleHeaps heaps;
    // The null test comes first, so without a scene manager no battle is started and the result
    // becomes failed.
    const bool ok = scene != nullptr &&
                    heaps.bStart(param, playerSide * btl::kArmiesPerSide, -1, history, 0, 0, 0);
    if (ok) {
        result = scene->eGetOnlineType(0) == kOnlineTypeComputer ? kBtlOnlineResultComputerFinished
                                                                 : kBtlOnlineResultDone;
    } else {
        result = scene != nullptr && scene->nGetOnlineState() == CBtlSceneManager::kOnlineStatePeerLost
                     ? kBtlOnlineResultPeerLost
                     : kBtlOnlineResultFailed;
    }
    // bEndBattle stands first in the condition so that it also runs after a failed battle, with 1
    // as its last argument. Its failure changes only a good result, so peer lost is kept.
    if (!bEndBattle(nullptr, 1, history, ok ? 0 : 1) && ok) {
        result = kBtlOnlineResultFailed;
    }
    heaps.End();
    g_StandInJournal.Record("eDoBattleOnline", side, result);
    return result;
}

// Plays the user's main deck against a deck of the rank band: the fixed cards for type 0, a random
// draw for any other type. *out gets 1 for a win and 0 otherwise, and is left alone when no battle
// could be run.
void doBattleMimic(int32_t type, int32_t* out)
{
    int32_t scripted = 0;
    if (btl_entry_script::bTakeMimicOut(&scripted)) {
        g_StandInJournal.Record("doBattleMimic", type, scripted);
        if (out != nullptr) {
            *out = scripted;
        }
        return;
    }
    CBtlSceneManager::SInitParam param;
    param.Clear();
    param.eOnlineType = kOnlineTypeMimic;
    param.nStage = CBtlSceneManager::SInitParam::kVersusStageFirst +
                   quorfunc::RandI(CBtlSceneManager::SInitParam::kVersusStageSpan, 0, 0, 0, 0);
    param.SetOnlineTechnologies();
    // Stays -1 in the journal when no battle result was reached.
    int32_t written = -1;
    // Every return from here on must go through finish, or the unit source is not released and the
    // call is not journalled. It captures by reference and so records the final value of written.
    const auto finish = [&]() {
        param.ReleaseUnitSource();
        g_StandInJournal.Record("doBattleMimic", type, written);
    };
    // The deck and the plans are requested before they are read below. If the first request fails,
    // the second is not made.
    if (!bRequestGetUserDeckforEdit(0, 1) || !bRequestGetUserSecretPlan(1)) {
        finish();
        return;
    }
    for (int32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
        const int32_t index = nGetMainDeckUserCard(k);
        const CNetUserCard* card =
            index >= 0 ? pcBound(cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(index))) : nullptr;
        // A slot without a valid card is skipped, not closed up, so unit k always comes from deck
        // slot k.
        if (card != nullptr && card->eGetCard() >= 0 && card->eGetCard() < kCardNum) {
            param.psGetUnitSrc(0, k)->bCreate(card->eGetCard(), static_cast<int32_t>(card->uiGetExperience()));
        }
    }
    EHisaku usable[256];
    const int32_t usableCount = nUsablePlans(usable, 256);
    const int32_t selected = cGetNetUserHisakuElement()->nGetLast();
    // The last selected plan is used if it passes bBattlePlan, else the last usable one, else -1.
    // With a selection of 70 and three usable plans, usable[2] is taken.
    param.aeHisaku[0] = bBattlePlan(selected) ? static_cast<EHisaku>(selected)
                                              : (usableCount > 0 ? usable[usableCount - 1] : static_cast<EHisaku>(-1));
    int32_t bandIndex = 0;
    // GetShougou is raised by one to fit the bands, which start at rank 1.
    const SMimicBand* band = pcMimicBand(net_util::GetShougou() + 1, &bandIndex);
    if (param.aeHisaku[0] == -1 || band == nullptr) {
        finish();
        return;
    }
    if (type == 0) {
        for (int32_t k = 0; k < btl::kUnitsPerArmy && band->anCard[k] >= 0; ++k) {
            param.psGetUnitSrc(btl::kArmiesPerSide, k)->bCreate(static_cast<ENetCard>(band->anCard[k]), 0);
        }
    } else {
        DrawRandomDeck(param, *band, bandIndex);
    }
    // The opponent's plan is drawn from the user's own usable plans. The count can be 0 even here,
    // as the selected plan is checked without looking for it in that list.
    param.aeHisaku[1] =
        usableCount > 0 ? usable[quorfunc::RandI(usableCount - 1, 0, 0, 0, 0)] : static_cast<EHisaku>(-1);
    for (int32_t& reserve : param.anYobihei) {
        reserve = nAdjustParam(kParamMimicReserve);
    }
    param.SetGunzeiName(0, strGetOnlineUserName());
    // Read only after side 1's deck is built, since its first unit gives the army both its name
    // and its commander.
    const CUnitSrc& first1 = param.aUnitSrc[btl::kArmiesPerSide][0];
    param.SetGunzeiName(btl::kArmiesPerSide, first1.strGetFullName());
    param.aeCommander[0] = param.aUnitSrc[0][0].ePerson;
    param.aeCommander[1] = first1.ePerson;
    param.aeStrategist[0] = static_cast<EPerson>(-1);
    param.aeStrategist[1] = static_cast<EPerson>(-1);

    SBattleHeaps heaps;
    if (heaps.bStart(param, 0, -1, nullptr, 0, 0, 0)) {
        const CBtlSceneManager* scene = g_pBtlSceneManager;
        // A win needs a non-zero value for side 0 and zero for side 1, so equal values count as a
        // loss.
        const bool won = scene->nGetWinner(0) != 0 && scene->nGetWinner(1) == 0;
        OpenConnectAnime();
        // A type 0 win writes statistic 41, and a loss of the other type writes 40.
        bWriteStatisticsData(kStatistic[type == 0 ? 0 : 1][won ? 0 : 1], nullptr);
        CloseConnectAnime();
        written = won ? 1 : 0;
        if (out != nullptr) {
            *out = written;
        }
    }
    heaps.End();
    finish();
}

// Types 0 and 1 put the user on side 0 with one army; type 2 puts the user on side 1 with armies
// 10 and 11. The call is journalled before any check, so scripted and refused calls are recorded
// too.
void doBattleTutorial(int32_t type, int32_t online, int32_t tutorialArg)
{
    g_StandInJournal.Record("doBattleTutorial", type, online, tutorialArg);
    bool quit = false;
    if (btl_entry_script::bTakeTutorialQuit(&quit)) {
        SetBtlQuitGame(quit);
        return;
    }
    // Must precede the kTutorialStage look-up, which type indexes directly.
    if (type < 0 || type > 2) {
        return;
    }
    CBtlSceneManager::SInitParam param;
    param.Clear();
    param.nTutorialType = type;
    param.nStage = kTutorialStage[type];
    param.eOnlineType = online != 0 ? kOnlineTypeTutorial : 0;
    param.anYobihei[0] = kTutorialReserve;
    param.anYobihei[1] = kTutorialReserve;
    const bool second = type == 2;
    for (const STutorialArmy& army : second ? std::span<const STutorialArmy>(kTutorialArmies2)
                                            : std::span<const STutorialArmy>(kTutorialArmies01)) {
        for (int32_t k = 0; k < btl::kUnitsPerArmy && army.aUnit[k].nTroops > 0; ++k) {
            const STutorialUnit& unit = army.aUnit[k];
            param.psGetUnitSrc(army.nArmy, k)->bCreate(static_cast<EPerson>(unit.nOfficer),
                                                       static_cast<EHeika>(unit.nArms), unit.nTroops, 0);
        }
    }
    if (second) {
        // The user is on side 1 here, so side 0 has no plan or strategist and carries the enemy
        // name.
        param.aeHisaku[0] = static_cast<EHisaku>(-1);
        param.aeHisaku[1] = static_cast<EHisaku>(30);
        param.aeCommander[0] = static_cast<EPerson>(1379);
        param.aeCommander[1] = static_cast<EPerson>(1367);
        param.aeStrategist[0] = static_cast<EPerson>(-1);
        param.aeStrategist[1] = static_cast<EPerson>(kTutorialStrategist);
        param.bForeignTribe = 1;
        param.SetGunzeiName(0, kNameEnemy);
        param.SetGunzeiName(10, kNameAlly);
        param.SetGunzeiName(11, kNameAlly);
    } else {
        param.aeHisaku[0] = static_cast<EHisaku>(type == 0 ? 17 : 12);
        param.aeHisaku[1] = static_cast<EHisaku>(-1);
        param.aeCommander[0] = static_cast<EPerson>(1361);
        param.aeCommander[1] = static_cast<EPerson>(1364);
        // Only the offline form of types 0 and 1 has a strategist.
        param.aeStrategist[0] = static_cast<EPerson>(online != 0 ? -1 : kTutorialStrategist);
        param.aeStrategist[1] = static_cast<EPerson>(-1);
        param.SetGunzeiName(0, kNameAlly);
        param.SetGunzeiName(10, kNameEnemy);
    }
    SBattleHeaps heaps;
    // Type 2 passes armies 10 and 11 and side 1, the others army 0, no second army and side 0. The
    // return value is not needed, as the clean-up is the same either way.
    heaps.bStart(param, second ? 10 : 0, second ? 11 : -1, nullptr, second ? 1 : 0, 1, tutorialArg);
    heaps.End();
    param.ReleaseUnitSource();
}
