// The edited tactics: the table and its file image, the reflection with clamps, the start-up step and
// the tactic file's load and save.
#include "edit/mode/tactics_edit_manager.h"

#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_data.h"
#include "shell/app_end.h"
#include "shell/save_job.h"
#include "shell/save_load.h"

// Keeps two parallel arrays of 255 tactic records, the edited ones and the scenario copies they
// started from, with one handle per edited record. The usual path is create, load the file over
// the edited records, reflect them into the game's tactics, then delete; the reflected values
// outlive the table. Loading can pump frames in which the program ends, so bDroppedByTheEnd must
// be asked after a load or save and before the table or its heap is used again.
CTacticsEditManager g_TacticsEditManager;

namespace {

using ST = STacticsSaveData;

// Callers must expect null here: CopyGameTactics then makes an empty record, and the reflection
// skips the number.
CTactics* pcGameTactics(uint32_t i)
{
    return pcBound(g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(i)));
}

// Record i as the game's tactic i stands now; a zeroed record of number i where the game has none.
void CopyGameTactics(ST& dst, uint32_t i)
{
    if (const CTactics* game = pcGameTactics(i)) {
        game->CopySaveData(dst);
        return;
    }
    std::memset(dst.aby, 0, sizeof(dst.aby));
    dst.Set<ST::kNumber>(static_cast<int32_t>(i));
}

// One reflected value: read with its sign from the edited record, clamped, stored in the same bits.
template <SRawField F, int32_t Min, int32_t Max>
void Reflect(ST& game, const ST& edited)
{
    // The limits apply on the way into the game only; the edited record keeps its own value. With
    // limits 0 and 200, an edited 250 would be stored in the game as 200.
    game.SetMinMax<F, Min, Max>(edited.nGet<F>());
}

}  // namespace

bool CTacticsEditManager::bCreateEditTactics(ovra::IMemoryAllocator* heap)
{
    // An existing table is refused, not rebuilt, so edits in progress and the handles given out
    // for them survive a second call.
    if (heap == nullptr || isCreated()) {
        return false;
    }
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    void* handles = heap->Alloc(kEditTacticsNum * sizeof(CTactics), info);
    void* edited = heap->Alloc(kEditTacticsBytes, info);
    void* scenario = heap->Alloc(kEditTacticsBytes, info);
    if (handles == nullptr || edited == nullptr || scenario == nullptr) {
        heap->Free(scenario);
        heap->Free(edited);
        heap->Free(handles);
        return false;
    }
    // The members are set only once all three allocations succeeded, so isCreated never reports a
    // partly built table.
    m_pcHandles = static_cast<CTactics*>(handles);
    m_pEdited = static_cast<ST*>(edited);
    m_pScenario = static_cast<ST*>(scenario);
    for (uint32_t i = 0; i < kEditTacticsNum; ++i) {
        // The copy is taken from the game as it stands, so the table has to be created before
        // edits are reflected; otherwise the scenario copies would already contain them.
        CopyGameTactics(m_pScenario[i], i);
        std::memcpy(m_pEdited[i].aby, m_pScenario[i].aby, sizeof(ST));
        // The heap gives raw memory, so each handle is constructed in place and DeleteEditTactics
        // has to run the destructors itself. The handle points into m_pEdited and owns no record.
        new (&m_pcHandles[i]) CTactics();
        m_pcHandles[i].Initialize(STacticsInit{&m_pEdited[i]});
    }
    return true;
}

// Must get the heap that was given at creation. The members are nulled as they are freed, so a
// second call does nothing.
void CTacticsEditManager::DeleteEditTactics(ovra::IMemoryAllocator* heap)
{
    if (heap == nullptr) {
        return;
    }
    if (m_pcHandles != nullptr) {
        for (uint32_t i = 0; i < kEditTacticsNum; ++i) {
            m_pcHandles[i].~CTactics();
        }
        heap->Free(m_pcHandles);
        m_pcHandles = nullptr;
    }
    if (m_pEdited != nullptr) {
        heap->Free(m_pEdited);
        m_pEdited = nullptr;
    }
    if (m_pScenario != nullptr) {
        heap->Free(m_pScenario);
        m_pScenario = nullptr;
    }
}

void CTacticsEditManager::Forget()
{
    // The handles' destructors are not run either, since their memory may be gone.
    m_pcHandles = nullptr;
    m_pEdited = nullptr;
    m_pScenario = nullptr;
}

bool CTacticsEditManager::bDroppedByTheEnd()
{
    if (isSystemTerminated() == 0) {
        return false;
    }
    Forget();
    return true;
}

CTactics* CTacticsEditManager::pcGetEditTactics(ETactics i)
{
    // The cast to unsigned makes a negative number fail the range test too: -1 becomes
    // 4,294,967,295.
    return m_pcHandles != nullptr && static_cast<uint32_t>(i) < kEditTacticsNum ? &m_pcHandles[i] : nullptr;
}

STacticsSaveData* CTacticsEditManager::pGetEditTacticsSaveDataScenario(ETactics i)
{
    return m_pScenario != nullptr && static_cast<uint32_t>(i) < kEditTacticsNum ? &m_pScenario[i] : nullptr;
}

uint32_t CTacticsEditManager::SaveEditTactics(uint8_t* out, uint32_t size) const
{
    if (m_pEdited == nullptr || out == nullptr || size < kEditTacticsBytes) {
        return 0;
    }
    std::memcpy(out, m_pEdited, kEditTacticsBytes);
    return kEditTacticsBytes;
}

uint32_t CTacticsEditManager::LoadEditTactics(const uint8_t* in, uint32_t size)
{
    if (m_pEdited == nullptr || in == nullptr || size < kEditTacticsBytes) {
        return 0;
    }
    // Values are taken without a range check; the clamps in ReflectEditTactics are what keeps them
    // within limits in the game.
    std::memcpy(m_pEdited, in, kEditTacticsBytes);
    return kEditTacticsBytes;
}

void CTacticsEditManager::ClearEditTactics()
{
    if (m_pEdited == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < kEditTacticsNum; ++i) {
        // This reads the game's tactic as it is now, including values reflected earlier, whereas
        // RestoreEditTactics goes back to the copy made at creation.
        CopyGameTactics(m_pEdited[i], i);
        m_pcHandles[i].Initialize(STacticsInit{&m_pEdited[i]});
    }
}

void CTacticsEditManager::RestoreEditTactics(uint32_t i)
{
    if (m_pEdited != nullptr && i < kEditTacticsNum) {
        std::memcpy(m_pEdited[i].aby, m_pScenario[i].aby, sizeof(ST));
        m_pcHandles[i].Initialize(STacticsInit{&m_pEdited[i]});
    }
}

void CTacticsEditManager::ReflectEditTactics(CTactics* game, const CTactics* edited)
{
    if (game == nullptr || game->pGetRecord() == nullptr || edited == nullptr || edited->pGetRecord() == nullptr) {
        return;
    }
    ST& g = *game->pGetRecord();
    const ST& e = *edited->pGetRecord();
    Reflect<ST::kCost, 0, 200>(g, e);
    Reflect<ST::kRangeX, 0, 1000>(g, e);
    Reflect<ST::kRangeY, 0, 1000>(g, e);
    Reflect<ST::kTime, 0, 500000>(g, e);
    Reflect<ST::kTousotsu, -100, 100>(g, e);
    Reflect<ST::kBuryoku, -100, 100>(g, e);
    Reflect<ST::kIntelligence, -100, 100>(g, e);
    Reflect<ST::kTotalPower, -127, 127>(g, e);
    Reflect<ST::kOffence, -127, 127>(g, e);
    Reflect<ST::kHakaiPower, -127, 127>(g, e);
    Reflect<ST::kProtection, -127, 127>(g, e);
    Reflect<ST::kMobilePower, 0, 100>(g, e);
    Reflect<ST::kRange, 0, 100>(g, e);
    Reflect<ST::kView, 0, 100>(g, e);
    Reflect<ST::kHeiryoku, -100, 100>(g, e);
}

void CTacticsEditManager::ReflectEditTactics(ETactics i)
{
    // Either lookup may give null, and the static overload then leaves the game untouched.
    ReflectEditTactics(pcGameTactics(static_cast<uint32_t>(i)), pcGetEditTactics(i));
}

void CTacticsEditManager::ReflectEditTactics()
{
    if (!isCreated()) {
        return;
    }
    for (uint32_t i = 0; i < kEditTacticsNum; ++i) {
        ReflectEditTactics(static_cast<ETactics>(i));
    }
}

void CTacticsEditManager::StartupEditTactics(ovra::IMemoryAllocator* heap)
{
    // Also leaves here when the table already exists, so a table made by another caller is neither
    // reflected nor deleted.
    if (!bCreateEditTactics(heap)) {
        return;
    }
    // Without a file the edited records equal the game's tactics and the reflection changes nothing.
    static_cast<void>(TACTICS_EDIT_UTIL::bLoadEditTacticsData());
    if (bDroppedByTheEnd()) {
        return;
    }
    ReflectEditTactics();
    // The table was only needed to carry the file's values into the game's tactics.
    DeleteEditTactics(heap);
}

// There is a single backup slot, so a second BackUp replaces the first.
void CTacticsEditManager::BackUp() { g_GameData.cGetTacticsElement()->Backup(&m_Backup); }

void CTacticsEditManager::Restore() { g_GameData.cGetTacticsElement()->Restore(&m_Backup); }

namespace TACTICS_EDIT_UTIL {

bool bLoadEditTacticsData() { return bRunNarratedSaveLoadJob(SLMODE_TACTICS_LOAD, kMsgLoad, SLFLAG_READ); }

bool bSaveEditTacticsData() { return bRunNarratedSaveLoadJob(SLMODE_TACTICS_SAVE, kMsgSave, SLFLAG_WRITTEN); }

}  // namespace TACTICS_EDIT_UTIL
