// The cut-in manager: the ring of requests, the play of one cut-in at a time, the skip, the
// effect-only play of a battle without display, and the set-ups the battle scene uses.
#include "battle/presentation/btl_direction_manager.h"

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

// Battle cut-ins are queued as requests in a ring, and one is played at a time. The SetDirection
// helpers build a request and SetDirectionData stores it at the write index. Each frame Update
// carries on the active cut-in or takes the slot at the read index, which ExecuteDirection copies
// into m_ActiveData and hands to the object of its kind; UpdateDirection then plays it until it
// ends. bCreate has to run first, because nothing is queued while m_pAllocator is null. Kinds that
// change the battle are applied on the spot when the ring is full.
CBtlDirectionManager* g_pBtlDirectionManager = nullptr;

namespace {

// The positional sounds fade out over this when a cut-in starts.
constexpr uint32_t kStop3DSEFadeMs = 1000;
// UpdateDirection ends the screen effects with indices 0 to 3 when a cut-in finishes.
constexpr uint32_t kScreenEffectNum = 4;

// The kinds that change the battle: applied at once when the queue cannot take them.
bool isAppliedWhenNotQueued(int32_t kind) { return kind >= DIRECTION_HISAKU && kind <= DIRECTION_GATE_BROKEN; }

// Whether the battle runs without display (a map war, frames skipped).
bool isNoDisplay()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Without a scene the battle counts as displayed, so cut-ins then take the normal bUpdate
    // path.
    return scene != nullptr && scene->isMapWar() != 0;
}

// The first unit of the side whose source the test takes.
template <class TTest>
CUnitFormation* pcFirstUnitWhere(EBTL_SIDE side, TTest test)
{
    // A missing unit manager or list gives null, the same answer as when no unit passes the test.
    CUnitManager* units = g_pUnitManager;
    const CFocusableObjList* list = units != nullptr ? units->pcGetListSides(side) : nullptr;
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        // The list can hold other field objects, so the type is checked before the cast below.
        if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
            continue;
        }
        auto* unit = static_cast<CUnitFormation*>(node->pObj);
        const CUnitSrc* source = unit->pcGetSource();
        // A unit without a source is passed over even when the test accepts everything, as the one
        // in SetDirectionOpeningOffline does.
        if (source != nullptr && test(*source)) {
            return unit;
        }
    }
    return nullptr;
}

// The first unit of the side whose source names the officer.
CUnitFormation* pcCommandedUnit(const CPerson* officer, EBTL_SIDE side)
{
    // Callers may pass a null officer or one without a record; both count as leading no unit.
    if (officer == nullptr || officer->pGetRecord() == nullptr) {
        return nullptr;
    }
    const EPerson number = officer->eGetNumber();
    return pcFirstUnitWhere(side, [number](const CUnitSrc& source) { return source.ePerson == number; });
}

}  // namespace

CBtlDirectionManager::CBtlDirectionManager()
{
    g_StandInJournal.Record("CBtlDirectionManager::CBtlDirectionManager");
    // The position in this table is the kind's number, so the order must follow E_DIRECTION:
    // m_Opening is 0, m_GateBroken 11, m_Wait 22. An object in the wrong place would play for
    // another kind's requests. A new kind needs its entry here at its own index.
    CBtlDirectionBase* const objects[DIRECTION_KIND_NUM] = {
        &m_Opening, &m_Hisaku,     &m_Senpou,      &m_Tettai, &m_Kaisou,    &m_Win,  &m_Lose,   &m_Draw,
        &m_EndReason, &m_Death,    &m_Arrest,      &m_GateBroken, &m_CameraMove, &m_CameraZoom, &m_Effect,
        &m_EffectArrow, &m_Msg,    &m_MsgAdvice,   &m_2DSE,   &m_Image,     &m_Image2, &m_Resumption, &m_Wait,
    };
    for (int32_t kind = 0; kind < DIRECTION_KIND_NUM; ++kind) {
        m_apDirection[kind] = objects[kind];
    }
}

bool CBtlDirectionManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    // The ring is emptied before the allocator is stored, and storing the allocator is what opens
    // the queue to SetDirectionData.
    Initialize();
    m_pAllocator = allocator;
    for (CBtlDirectionBase* direction : m_apDirection) {
        direction->bCreate(allocator);
    }
    return allocator != nullptr;
}

void CBtlDirectionManager::Destroy()
{
    // Cut-ins are destroyed in the reverse of the order bCreate made them.
    for (int32_t kind = DIRECTION_KIND_NUM - 1; kind >= 0; --kind) {
        m_apDirection[kind]->Destroy();
    }
    m_pActive = nullptr;
    // With the allocator gone, SetDirectionData drops later requests. Slots still waiting are not
    // cleared here; the next bCreate does that through Initialize.
    m_pAllocator = nullptr;
}

void CBtlDirectionManager::Initialize()
{
    for (SBtlDirectionData& slot : m_aQueue) {
        // The ring depends on Init leaving a slot's kind at DIRECTION_NONE: that marks it free for
        // SetDirectionData and tells Update there is nothing to play.
        slot.Init();
    }
    m_uiCount = 0;
    m_uiRead = 0;
    m_uiWrite = 0;
    m_pActive = nullptr;
    m_ActiveData.Init();
}

CBtlDirectionBase* CBtlDirectionManager::pcGetDirection(E_DIRECTION kind) const
{
    return kind >= 0 && kind < DIRECTION_KIND_NUM ? m_apDirection[kind] : nullptr;
}

E_DIRECTION CBtlDirectionManager::eGetActiveDirection() const
{
    // m_ActiveData keeps the last request after its cut-in has ended, so its kind counts only
    // while m_pActive is set.
    return m_pActive != nullptr ? static_cast<E_DIRECTION>(m_ActiveData.eKind) : DIRECTION_NONE;
}

void CBtlDirectionManager::SetDirectionData(const SBtlDirectionData& data)
{
    if (data.eKind < 0 || data.eKind >= DIRECTION_KIND_NUM) {
        g_ErrLogFile.Write("battle cut-ins: a request of an unknown kind was refused\n");
        return;
    }
    // Both the count and the slot itself must show room, so a waiting request is not overwritten.
    // The write index wraps from kQueueMax - 1 back to 0.
    if (m_pAllocator != nullptr && m_uiCount < kQueueMax && m_aQueue[m_uiWrite].eKind == DIRECTION_NONE) {
        m_aQueue[m_uiWrite] = data;
        ++m_uiCount;
        m_uiWrite = (m_uiWrite + 1) % kQueueMax;
        return;
    }
    // Only kinds from DIRECTION_HISAKU to DIRECTION_GATE_BROKEN (1 to 11) go on to be applied. The
    // opening (0) and the steps (12 to 22) are dropped when the ring is full, and every kind is
    // dropped before bCreate.
    if (m_pAllocator == nullptr || !isAppliedWhenNotQueued(data.eKind)) {
        g_ErrLogFile.Write("battle cut-ins: the queue cannot take another cut-in; it is dropped\n");
        return;
    }
    // A unit's fate, a plan or the battle's end must not be lost with its presentation.
    g_ErrLogFile.Write("battle cut-ins: the queue is full; the cut-in is applied at once\n");
    // Execute takes a reference it may write to, while the caller's request is const, hence the
    // copy.
    SBtlDirectionData copy = data;
    CBtlDirectionBase* direction = m_apDirection[data.eKind];
    direction->Execute(copy);
    // bEnable is asked after Execute because the answer can depend on the request just taken in.
    // The observer is told even when the cut-in is not enabled; only Action is held back.
    const bool enabled = direction->bEnable();
    if (m_pfnStartObserver != nullptr) {
        m_pfnStartObserver(m_pStartContext, copy, enabled);
    }
    if (enabled) {
        direction->Action();
    }
}

void CBtlDirectionManager::SetDirectionData(E_DIRECTION kind, const int32_t* params, int32_t count)
{
    // A negative count is treated as 0. With a null params pointer the request is still sent, its
    // parameters left at their initial values.
    count = count < 0 ? 0 : count;
    if (count > kParamNum) {
        g_ErrLogFile.Write("battle cut-ins: a request with more than eight parameters was refused\n");
        return;
    }
    SBtlDirectionData data;
    data.eKind = kind;
    for (int32_t i = 0; i < count && params != nullptr; ++i) {
        data.anParam[i] = params[i];
    }
    SetDirectionData(data);
}

void CBtlDirectionManager::SetDirectionData(E_DIRECTION kind, int32_t p1, int32_t p2, int32_t p3, int32_t p4,
                                            int32_t p5, int32_t p6, int32_t p7)
{
    // This form is for normal plays: the instant flag is 0, so the cut-in runs through bUpdate
    // over its frames.
    SetDirectionDataInstant(kind, 0, p1, p2, p3, p4, p5, p6, p7);
}

void CBtlDirectionManager::SetDirectionDataInstant(E_DIRECTION kind, int32_t instant, int32_t p1, int32_t p2,
                                                   int32_t p3, int32_t p4, int32_t p5, int32_t p6, int32_t p7)
{
    SBtlDirectionData data;
    data.eKind = kind;
    const int32_t params[] = {p1, p2, p3, p4, p5, p6, p7};
    // Seven parameters are filled and the eighth keeps its initial value; a request that needs all
    // eight goes through the array form, as SetDirectionEffectArrow does.
    for (int32_t i = 0; i < 7; ++i) {
        data.anParam[i] = params[i];
    }
    data.nInstant = instant;
    SetDirectionData(data);
}

void CBtlDirectionManager::SetDirectionEffectArrow(const CNPOINT& position, int32_t screenBits, int32_t loop,
                                                   int32_t waitEnd, uint32_t ms)
{
    // The order is the one the arrow cut-in reads: the first spot's x and y, -1 and -1 in the
    // second spot's place, then screen bits, loop, wait for end and duration.
    const int32_t params[kParamNum] = {position.x, position.y, -1, -1, screenBits, loop, waitEnd, static_cast<int32_t>(ms)};
    SetDirectionData(DIRECTION_EFFECT_ARROW, params, kParamNum);
}

void CBtlDirectionManager::SetDirectionEndReason(EBtlEndReason reason)
{
    // The picture is queued before the scene is told of the tutorial's end, which happens only in
    // a tutorial battle that is not online PvP.
    SetDirectionData(DIRECTION_END_REASON, reason);
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr && scene->isTutorialBattle() && !scene->isOnlinePvP(0)) {
        scene->TriggerTutorialBattleEnd();
    }
}

void CBtlDirectionManager::SetDirectionWinOffline(const CPerson* commander, EBTL_SIDE side)
{
    const CUnitFormation* unit = pcCommandedUnit(commander, side);
    if (unit == nullptr) {
        // The battle still ends: the result without a portrait or voice.
        SetDirectionData(DIRECTION_WIN, -1, -1, side);
        return;
    }
    // commander cannot be null here, since pcCommandedUnit finds no unit for a null officer.
    SetDirectionData(DIRECTION_WIN, unit->nGetUnitID(), commander->nGetFace(), side);
}

void CBtlDirectionManager::SetDirectionWinOnline(int32_t unitSlot)
{
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(unitSlot) : nullptr;
    if (unit == nullptr) {
        return;
    }
    const CUnitSrc* source = unit->pcGetSource();
    // A unit without a source still wins, with -1 as its face. The side comes from the unit, not
    // from the caller.
    SetDirectionData(DIRECTION_WIN, unit->nGetUnitID(), source != nullptr ? source->nFace : -1, unit->eGetBattleSide());
}

void CBtlDirectionManager::SetDirectionOpeningOffline(const CPerson* commander, EBTL_SIDE side)
{
    // A side whose commander leads no unit (a campaign stage whose first slot the formation filled
    // names no commander) opens with its first unit: without the opening the battle never takes the
    // player's input.
    const CUnitFormation* unit = pcCommandedUnit(commander, side);
    if (unit == nullptr) {
        unit = pcFirstUnitWhere(side, [](const CUnitSrc&) { return true; });
    }
    // A side with no unit that has a source queues no opening.
    if (unit != nullptr) {
        SetDirectionData(DIRECTION_OPENING, unit->nGetUnitID());
    }
}

void CBtlDirectionManager::SetDirectionOpeningOnline(int32_t unitSlot)
{
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(unitSlot) : nullptr;
    if (unit != nullptr) {
        SetDirectionData(DIRECTION_OPENING, unit->nGetUnitID());
    }
}

void CBtlDirectionManager::ExecuteDirection(SBtlDirectionData& data)
{
    if (data.eKind < 0 || data.eKind >= DIRECTION_KIND_NUM) {
        return;
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    m_pActive = m_apDirection[data.eKind];
    // The request is copied because the slot is cleared below while the cut-in may play on for
    // many frames.
    m_ActiveData = data;
    if ((data.eKind == DIRECTION_CAMERA_MOVE || data.eKind == DIRECTION_CAMERA_ZOOM) && scene != nullptr) {
        scene->ResetRangeSelect(0);
    }
    m_pActive->Execute(m_ActiveData);
    // The move windows are locked only for a displayed, non-instant play. UpdateDirection unlocks
    // them on the matching path, so the two conditions have to be changed together.
    if (scene != nullptr && !isNoDisplay() && data.nInstant == 0) {
        scene->SetEnableMoveWindow(0);
    }
    if (m_pfnStartObserver != nullptr) {
        m_pfnStartObserver(m_pStartContext, m_ActiveData, m_pActive->bEnable());
    }
    // Clearing the slot and lowering the count go together, as SetDirectionData checks both for
    // room. data is the ring's own slot, so it must not be read after this.
    data.Init();
    if (m_uiCount > 0) {
        --m_uiCount;
    }
}

void CBtlDirectionManager::UpdateDirection(const uint32_t& frameMs)
{
    if (m_pActive == nullptr) {
        return;
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool noDisplay = isNoDisplay();
    // Without display the result is applied at once and the cut-in ends in this call, whether or
    // not it was enabled.
    if (noDisplay) {
        if (m_pActive->bEnable()) {
            m_pActive->Action();
        }
    } else if (m_ActiveData.nInstant != 0) {
        if (m_pActive->bEnable()) {
            m_pActive->InstantAction();
        }
    } else if (m_pActive->bUpdate(frameMs)) {
        return;
    } else if (scene != nullptr) {
        scene->SetEnableMoveWindow(1);
    }
    // From here on the cut-in is over, whichever path ended it. m_ActiveData is left as it was,
    // because its instant flag is still needed below.
    m_pActive = nullptr;
    if (!noDisplay) {
        CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        for (uint32_t i = 0; screen != nullptr && i < kScreenEffectNum; ++i) {
            if (CQuorScreenEffect* effect = screen->pGetScreenEffect(i)) {
                effect->bEndEffect(0, 0, 0);
            }
        }
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->UpdateAfterDirrection();
    }
    if (scene != nullptr) {
        scene->ResetBaseTime();
        if (m_ActiveData.nInstant == 0) {
            scene->ResetRangeRect();
        }
    }
}

void CBtlDirectionManager::SkipByPad()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    // Skipping needs an offline battle and a cut-in that allows it. Update calls this just before
    // UpdateDirection, so a skip takes effect in the same frame.
    if (m_pActive != nullptr && scene != nullptr && !scene->isOnline(0) && m_pActive->isSkippable() &&
        g_WindowSystem.is_pad_down(kSkipPad) != 0) {
        m_pActive->SkipDirection();
        scene->SetBattleStarted(1);
    }
}

void CBtlDirectionManager::Update(const uint32_t& frameMs)
{
    census::Updated("g_pBtlDirectionManager");
    if (m_pActive != nullptr) {
        SkipByPad();
        UpdateDirection(frameMs);
        // When the cut-in has just ended, control falls through to the ring, so the next request
        // starts in this same frame.
        if (m_pActive != nullptr) {
            return;
        }
    }
    // Instant cut-ins, and all of them without display, end within their own pass, so one frame
    // can work through several requests. The loop stops at an empty slot or at the first cut-in
    // that needs more frames.
    for (;;) {
        SBtlDirectionData& slot = m_aQueue[m_uiRead];
        if (slot.eKind == DIRECTION_NONE) {
            return;
        }
        // m_uiCount still includes this slot, as ExecuteDirection lowers it later. With a count of
        // 3, two requests follow and this one becomes a wait; with a count of 1 it is the last and
        // is announced.
        if (slot.eKind == DIRECTION_RESUMPTION && m_uiCount > 1) {
            // The resumption is announced only after the last request of a run.
            slot.eKind = DIRECTION_WAIT;
            slot.anParam[0] = kResumptionWaitMs;
        }
        if (CBtlSceneManager* scene = g_pBtlSceneManager) {
            scene->rGetSoundManager().StopAll();
        }
        sndmgrStopAll3DSE(kStop3DSEFadeMs);
        ExecuteDirection(slot);
        // The index moves on only after ExecuteDirection has used and cleared the slot it was
        // given by reference.
        m_uiRead = (m_uiRead + 1) % kQueueMax;
        if (m_pActive == nullptr) {
            return;
        }
        SkipByPad();
        // The new cut-in gets its first update in the frame it starts, with the full frame time.
        UpdateDirection(frameMs);
        if (m_pActive != nullptr) {
            return;
        }
    }
}

void CBtlDirectionManager::ExecuteInstant(E_DIRECTION kind, int32_t p1, int32_t p2)
{
    if (kind < 0 || kind >= DIRECTION_KIND_NUM) {
        return;
    }
    // This bypasses the ring: m_pActive, the count, the start observer and the move windows are
    // untouched. Only the first two parameters are set; the others keep their initial values.
    SBtlDirectionData data;
    data.eKind = kind;
    data.anParam[0] = p1;
    data.anParam[1] = p2;
    CBtlDirectionBase* direction = m_apDirection[kind];
    direction->Execute(data);
    // The effect is applied only if the cut-in accepts the request it has just been given.
    if (direction->bEnable()) {
        direction->Action();
    }
}
