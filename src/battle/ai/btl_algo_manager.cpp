// The battle AI manager: the per-battle objects taken from the battle's allocator and given back, the
// AI tactic table, the AI step's gate and the global pointers.
#include "battle/ai/btl_algo_manager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/ai/btl_symbol_node_pool.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/file_res_man_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"

// Owns the objects the battle AI needs for one battle and drives them from the scene's tick.
// Creation builds the symbol pool, the map analysis and the strategies from one allocator, and a
// failure on the way tears down what was made. At regular ticks the update refreshes the map
// analysis, lets each side change its strategy and then runs the strategy in force. Both sides
// draw on the same set of strategy objects and differ in the index they hold.
CBtlAlgoManager* g_pBtlAlgoManager = nullptr;
// Owned by the manager: made in bCreate and deleted and nulled in Destroy.
CBtlSymbolNodePool* g_pBtlSymbolNodePool = nullptr;

// Must hold each index from 0 to 12 once. A repeated index would overwrite a pointer and lose its
// block, and a missing one would leave that strategy null.
const uint32_t CBtlAlgoManager::s_auiCreateOrder[kAlgoNum] = {0, 1, 3, 4, 5, 7, 2, 6, 8, 9, 10, 11, 12};

namespace {

constexpr int32_t kAiStepTicks = 10;
// A multiple of kAiStepTicks, so no change tick falls between two AI steps. With the limit of 400
// below, the first change comes at tick 450.
constexpr int32_t kChangeTicks = 50;
constexpr int32_t kChangeAfterTick = 400;

// The strategy of index n made in block.
CBtlAlgoBase* pMakeAlgo(uint32_t n, void* block)
{
    // A new strategy needs a case here, an entry in the create order and its size in kAlgoBytes.
    switch (n) {
    case 0: return new (block) CBtlAlgoDefenceAssult();
    case 1: return new (block) CBtlAlgoDefenceCounter();
    case 2: return new (block) CBtlAlgoDefenceConverged();
    case 3: return new (block) CBtlAlgoDefenceAllRound();
    case 4: return new (block) CBtlAlgoDefenceBesieged();
    case 5: return new (block) CBtlAlgoDefenceBarrier();
    case 6: return new (block) CBtlAlgoDefenceFort();
    case 7: return new (block) CBtlAlgoDefenceSuicide();
    case 8: return new (block) CBtlAlgoDefenceSuicide_R();
    case 9: return new (block) CBtlAlgoOffenceBreakthrough();
    case 10: return new (block) CBtlAlgoOffenceAllRound();
    case 11: return new (block) CBtlAlgoOffenceConverged();
    default: return new (block) CBtlAlgoOffenceWait();
    }
}

// The size of the largest strategy (every strategy takes a block of it).
constexpr uint32_t kAlgoBytes = static_cast<uint32_t>(
    std::max({sizeof(CBtlAlgoDefenceAssult), sizeof(CBtlAlgoDefenceCounter), sizeof(CBtlAlgoDefenceConverged),
              sizeof(CBtlAlgoDefenceAllRound), sizeof(CBtlAlgoDefenceBesieged), sizeof(CBtlAlgoDefenceBarrier),
              sizeof(CBtlAlgoDefenceFort), sizeof(CBtlAlgoDefenceSuicide), sizeof(CBtlAlgoDefenceSuicide_R),
              sizeof(CBtlAlgoOffenceBreakthrough), sizeof(CBtlAlgoOffenceAllRound), sizeof(CBtlAlgoOffenceConverged),
              sizeof(CBtlAlgoOffenceWait)}));

}  // namespace

CBtlAlgoManager::CBtlAlgoManager() { g_StandInJournal.Record("CBtlAlgoManager::CBtlAlgoManager"); }

CBtlAlgoManager::~CBtlAlgoManager() { Destroy(); }

// Needs m_pAllocator set. A refused block gives null, and callers test for it.
template <class T>
T* CBtlAlgoManager::pNew()
{
    void* block = m_pAllocator->Alloc(static_cast<uint32_t>(sizeof(T)), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    return block != nullptr ? new (block) T() : nullptr;
}

// Takes the pointer by reference so that it is null afterwards and a second call does nothing.
template <class T>
void CBtlAlgoManager::Delete(T*& object)
{
    if (object != nullptr) {
        object->~T();
        m_pAllocator->Free(object);
        object = nullptr;
    }
}

bool CBtlAlgoManager::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    // Must run before the new allocator is stored, since the old blocks go back to the allocator
    // they came from.
    Destroy();
    m_pAllocator = allocator;
    std::fill(std::begin(m_auiAlgo), std::end(m_auiAlgo), 0u);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        m_anReserve[side] = std::min(scene != nullptr ? scene->nGetYobihei(side) : 0, kReserveCap);
        const bool noPlayer = scene == nullptr || scene->nGetUserArmy(0) == -1;
        const bool controlled = scene != nullptr && (scene->byGetPlayerSideMask() >> side & 1u) != 0;
        // Level 2 applies to a side the player controls, and to both sides when no player takes
        // part; otherwise the game's level is used.
        m_anLevel[side] = noPlayer || controlled ? 2 : pGetGame()->nGetGameLevel();
    }
    // From here each step runs only if the one before succeeded, so a single test at the end
    // covers all failures.
    g_pBtlSymbolNodePool = pNew<CBtlSymbolNodePool>();
    bool created = g_pBtlSymbolNodePool != nullptr && g_pBtlSymbolNodePool->bCreate(allocator);
    if (created) {
        census::Made("g_pBtlSymbolNodePool");
    }
    m_pMapInfo = created ? pNew<CBtlAlgoMapInfo>() : nullptr;
    created = m_pMapInfo != nullptr && m_pMapInfo->bCreate(stageId, allocator);
    for (uint32_t k = 0; k < kAlgoNum && created; ++k) {
        const uint32_t n = s_auiCreateOrder[k];
        // Every strategy gets a block of the same size, so any of them fits whichever index is
        // being made.
        void* block = allocator->Alloc(kAlgoBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        m_apAlgo[n] = block != nullptr ? pMakeAlgo(n, block) : nullptr;
        created = m_apAlgo[n] != nullptr && m_apAlgo[n]->bCreate(stageId, allocator);
    }
    if (!created) {
        Destroy();
        return false;
    }
    LoadTacticTable();
    m_bInitialSiege = m_bCounterSwitch = m_bCounterThreat = m_bWaitLeft = m_bRegroup = false;
    m_abPlanQueued[0] = m_abPlanQueued[1] = false;
    return true;
}

void CBtlAlgoManager::LoadTacticTable()
{
    // Rows the resource does not cover, or a resource that cannot be opened, read as zero.
    std::memset(m_aanTactic, 0, sizeof m_aanTactic);
    CResManFileInputStream stream;
    if (!stream.Open(kTacticResource, 0)) {
        return;
    }
    // Only the bytes read are parsed: the buffer needs no clearing first.
    uint8_t data[kTacticNum * 8];
    const uint32_t bytes = std::min<uint32_t>(stream.GetFileSize(), sizeof data);
    // Bounded again by the bytes asked for, so the parser cannot run past the buffer.
    const uint32_t read = bytes != 0 ? std::min(stream.Read(reinterpret_cast<char*>(data), 0, bytes), bytes) : 0;
    stream.Close();
    ReadTacticWords(data, read, m_aanTactic);
}

void CBtlAlgoManager::ReadTacticWords(const uint8_t* bytes, uint32_t size, int32_t (&table)[kTacticNum][2])
{
    // A row takes two words, and an odd last word fills only the first column. 20 bytes give five
    // words: rows 0 and 1 in full and the first value of row 2.
    const uint32_t words = bytes != nullptr ? std::min<uint32_t>(size / 4, kTacticNum * 2) : 0;
    for (uint32_t t = 0; t < words / 2; ++t) {
        table[t][0] = static_cast<int32_t>(uiReadBe32(bytes + t * 8));
        table[t][1] = static_cast<int32_t>(uiReadBe32(bytes + t * 8 + 4));
    }
    if (words % 2 != 0) {
        table[words / 2][0] = static_cast<int32_t>(uiReadBe32(bytes + (words - 1) * 4));
    }
}

void CBtlAlgoManager::Destroy()
{
    // A null allocator means nothing is held, so repeated calls are harmless.
    if (m_pAllocator == nullptr) {
        return;
    }
    for (const uint32_t n : s_auiCreateOrder) {
        if (m_apAlgo[n] != nullptr) {
            // The call goes through the base type and so depends on a virtual destructor there.
            m_apAlgo[n]->~CBtlAlgoBase();
            m_pAllocator->Free(m_apAlgo[n]);
            m_apAlgo[n] = nullptr;
        }
    }
    // The strategies go first, then the map analysis and the pool that were made before them.
    Delete(m_pMapInfo);
    Delete(g_pBtlSymbolNodePool);
    m_apSideAlgo[0] = m_apSideAlgo[1] = nullptr;
    m_pAllocator = nullptr;
}

void CBtlAlgoManager::ManagedUpdate()
{
    census::Updated("g_pBtlAlgoManager");
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!m_bEnabled || m_pAllocator == nullptr || scene == nullptr) {
        return;
    }
    const int32_t tick = scene->nGetTick();
    // Steps fall on ticks 10, 20 and so on; tick 0 is left out.
    if (tick == 0 || tick % kAiStepTicks != 0) {
        return;
    }
    if (m_pMapInfo != nullptr) {
        m_pMapInfo->ManagedUpdate();
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        // In an online match between players, only sides in the local player mask are computed
        // here.
        if (scene->isOnlinePvP(0) && (scene->byGetPlayerSideMask() >> side & 1u) == 0) {
            continue;
        }
        if (tick > kChangeAfterTick && tick % kChangeTicks == 0) {
            ChangeAlgo(side);
        }
        // Runs for each side handled, whether or not its strategy changed on this tick.
        if (m_pMapInfo != nullptr) {
            m_pMapInfo->ManagedUpdateAfterChangeAlgo();
        }
        // A strategy set for the side directly takes precedence over the one chosen by index.
        if (m_apSideAlgo[side] != nullptr) {
            m_apSideAlgo[side]->ManagedUpdate(static_cast<EBTL_SIDE>(side));
        } else if (m_auiAlgo[side] < kAlgoNum && m_apAlgo[m_auiAlgo[side]] != nullptr) {
            m_apAlgo[m_auiAlgo[side]]->ManagedUpdate(static_cast<EBTL_SIDE>(side));
        }
        // Called after the side's update, so the observer sees its result.
        if (m_pfnObserver != nullptr) {
            m_pfnObserver(m_pObserverContext, tick, side);
        }
    }
}

bool CBtlAlgoManager::bSetAlgoByEvent(int32_t side, uint32_t index)
{
    // A refused call leaves the current strategy unchanged.
    if (!btl::bSide(side) || index >= kAlgoNum) {
        return false;
    }
    m_auiAlgo[side] = index;
    return true;
}

void CBtlAlgoManager::ApplyForcedAlgo()
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        // An index outside the table is refused, so such a forced value leaves the selected
        // strategy in place.
        bSetAlgoByEvent(side, m_auiForced[side]);
    }
}

bool CBtlAlgoManager::bStartBattle(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!bCreate(stageId, allocator)) {
        return false;
    }
    SelectAlgo(0, 1);
    SelectAlgo(1, 1);
    // Must come after both selections, or they would overwrite the forced strategies.
    ApplyForcedAlgo();
    return true;
}
