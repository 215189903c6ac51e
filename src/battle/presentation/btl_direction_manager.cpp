// The least cut-in manager: the queue in playing order, each kind's action at its start (an officer's
// end takes his unit off the field for good; a tactic is cast; a routed siege unit loses its machines), the wait's frame time, and the end of
// each cut-in told to the scene.
#include "battle/presentation/btl_direction_manager.h"

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/file/err_log_file.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/tactics.h"
#include "gamedata/stand_in_journal.h"

CBtlDirectionManager* g_pBtlDirectionManager = nullptr;

namespace {

// The state bit a unit's withdrawal, death or capture sets.
uint32_t uiOutOfPlayFlag(E_DIRECTION kind)
{
    switch (kind) {
    case DIRECTION_TETTAI:
        return CUnitFormation::kStateWithdrawn;
    case DIRECTION_DEATH:
        return CUnitFormation::kStateKilled;
    case DIRECTION_ARREST:
        return CUnitFormation::kStateCaptured;
    default:
        return 0;
    }
}

// The siege arms whose units lose their machines when they rout.
constexpr EHeika kArmsRam = static_cast<EHeika>(3);
constexpr EHeika kArmsCatapult = static_cast<EHeika>(4);

// The tactic cut-in's action: the caster, still able to, puts its tactic's effect on every unit in its
// tactic range and pays the tactic's cost from its army's command points.
void CastTactic(int32_t casterId)
{
    CUnitFormation* caster = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(casterId) : nullptr;
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (caster == nullptr || scene == nullptr || !caster->isCreated() || caster->isOutOfPlay()) {
        return;
    }
    caster->UpdateListUnitInSenpouRange(0);
    if (!caster->bExecutableSenpou()) {
        return;
    }
    const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(caster->eGetTactics()));
    const CFocusableObjList* range = caster->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE);
    if (tactic == nullptr || range == nullptr) {
        return;
    }
    for (const SFocusableObjNode* node = range->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT) {
            static_cast<CUnitFormation*>(node->pObj)->SetTacticsEffect(caster, tactic);
        }
    }
    const int32_t army = caster->nGetGunzei();
    scene->SetSaihaiPoint(army, scene->nGetSaihaiPoint(army) - tactic->nGetCost());
    if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(casterId)) {
        ++row->byTactics;
    }
}

// The kinds that change the battle (a plan, a tactic, a unit's fate, the result, the end): applied at
// once when the queue cannot take them. The opening and the presentation steps are only shown.
bool isAppliedWhenNotQueued(E_DIRECTION kind)
{
    return kind >= DIRECTION_HISAKU && kind <= DIRECTION_GATE_BROKEN;
}

int32_t nPersonNumber(const CPerson* person)
{
    return person != nullptr && person->pGetRecord() != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

}  // namespace

CBtlDirectionManager::CBtlDirectionManager() { g_StandInJournal.Record("CBtlDirectionManager::CBtlDirectionManager"); }

bool CBtlDirectionManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    Initialize();
    m_bCreated = allocator != nullptr;
    return m_bCreated;
}

void CBtlDirectionManager::Destroy()
{
    Initialize();
    m_bCreated = false;
}

void CBtlDirectionManager::Initialize()
{
    m_nHead = 0;
    m_nQueued = 0;
    m_eActive = DIRECTION_NONE;
    m_llRemainingMs = 0;
    for (int32_t& param : m_anActive) {
        param = 0;
    }
}

void CBtlDirectionManager::SetDirectionData(E_DIRECTION kind, const int32_t* params, int32_t count)
{
    if (kind < DIRECTION_OPENING || kind > DIRECTION_WAIT) {
        g_ErrLogFile.Write("battle cut-ins: a request of an unknown kind was refused\n");
        return;
    }
    count = count < 0 ? 0 : count;
    if (count > kParamNum) {
        g_ErrLogFile.Write("battle cut-ins: a request with too many parameters was refused\n");
        return;
    }
    SEntry entry;
    entry.eKind = kind;
    for (int32_t i = 0; i < kParamNum; ++i) {
        entry.anParam[i] = params != nullptr && i < count ? params[i] : 0;
    }
    if (!m_bCreated || m_nQueued >= kQueueMax) {
        if (m_bCreated && isAppliedWhenNotQueued(kind)) {
            // A unit's fate or the battle's end must not be lost with the presentation.
            g_ErrLogFile.Write("battle cut-ins: the queue is full; the cut-in is applied at once\n");
            Act(entry);
            if (m_pHost != nullptr) {
                m_pHost->EndDirection(kind);
            }
            return;
        }
        g_ErrLogFile.Write("battle cut-ins: the queue cannot take another cut-in\n");
        return;
    }
    m_aQueue[(m_nHead + m_nQueued) % kQueueMax] = entry;
    ++m_nQueued;
}

void CBtlDirectionManager::SetDirectionData(E_DIRECTION kind, int32_t p1, int32_t p2, int32_t p3, int32_t p4,
                                            int32_t p5, int32_t p6, int32_t p7)
{
    const int32_t params[] = {p1, p2, p3, p4, p5, p6, p7};
    SetDirectionData(kind, params, 7);
}

void CBtlDirectionManager::SetDirectionDataInstant(E_DIRECTION kind, int32_t /*instant*/, int32_t p1, int32_t p2)
{
    SetDirectionData(kind, p1, p2);
}

void CBtlDirectionManager::SetDirectionEffectArrow(const CNPOINT& position, int32_t a, int32_t b, int32_t c, int32_t ms)
{
    SetDirectionData(DIRECTION_EFFECT_ARROW, position.x, position.y, a, b, c, ms);
}

void CBtlDirectionManager::SetDirectionEndReason(EBtlEndReason reason) { SetDirectionData(DIRECTION_END_REASON, reason); }

void CBtlDirectionManager::SetDirectionWinOffline(const CPerson* commander, EBTL_SIDE side)
{
    SetDirectionData(DIRECTION_WIN, nPersonNumber(commander), side);
}

void CBtlDirectionManager::SetDirectionWinOnline(int32_t unitSlot) { SetDirectionData(DIRECTION_WIN, -1, -1, unitSlot); }

void CBtlDirectionManager::SetDirectionOpeningOffline(const CPerson* commander, EBTL_SIDE side)
{
    SetDirectionData(DIRECTION_OPENING, nPersonNumber(commander), side);
}

void CBtlDirectionManager::SetDirectionOpeningOnline(int32_t unitSlot)
{
    SetDirectionData(DIRECTION_OPENING, -1, -1, unitSlot);
}

void CBtlDirectionManager::Start(const SEntry& entry)
{
    m_eActive = entry.eKind;
    for (int32_t i = 0; i < kParamNum; ++i) {
        m_anActive[i] = entry.anParam[i];
    }
    m_llRemainingMs = entry.eKind == DIRECTION_WAIT ? entry.anParam[0] : 0;
    Act(entry);
}

void CBtlDirectionManager::Act(const SEntry& entry)
{
    if (const uint32_t flag = uiOutOfPlayFlag(entry.eKind); flag != 0) {
        if (CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(entry.anParam[0]) : nullptr) {
            unit->SetReawake(0);
            unit->SetState(unit->dwGetState() | flag);
        }
    }
    if (entry.eKind == DIRECTION_SENPOU) {
        CastTactic(entry.anParam[1]);
    }
    if (entry.eKind == DIRECTION_KAISOU) {
        // A routed siege unit loses its machines.
        CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(entry.anParam[0]) : nullptr;
        if (unit != nullptr && unit->isCreated() && (unit->eGetHeika() == kArmsRam || unit->eGetHeika() == kArmsCatapult)) {
            unit->OnLoseHeiki();
        }
    }
    if (m_pHost != nullptr) {
        m_pHost->OnDirectionAction(entry.eKind, entry.anParam);
    }
}

void CBtlDirectionManager::Update(uint32_t frameDelta)
{
    if (m_eActive != DIRECTION_NONE) {
        m_llRemainingMs -= frameDelta;
        if (m_llRemainingMs > 0) {
            return;
        }
        const E_DIRECTION ended = m_eActive;
        m_eActive = DIRECTION_NONE;
        if (m_pHost != nullptr) {
            m_pHost->EndDirection(ended);
        }
    }
    if (m_eActive == DIRECTION_NONE && m_nQueued > 0) {
        const SEntry entry = m_aQueue[m_nHead];
        m_nHead = (m_nHead + 1) % kQueueMax;
        --m_nQueued;
        Start(entry);
    }
}
