// The battle's cut-in manager: requests are queued in a ring of 30 and played one at a time by the
// cut-in object of their kind, while the battle is held. A battle without display (a map war, frames
// skipped) applies each request's effect in the frame it starts; a run of steps that end at once is
// played in one frame, and at most one presented cut-in starts per frame. A request that changes the
// battle (a plan, tactic, unit fate, gate, result or end reason) and finds no room is applied at once.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "core/lowlib/geometry.h"

namespace ovra {
class IMemoryAllocator;
}
class CPerson;

class CBtlDirectionManager {
public:
    static constexpr int32_t kQueueMax = 30;
    static constexpr int32_t kParamNum = SBtlDirectionData::kParamNum;
    // A Resumption that is not the last request plays as a wait of this many milliseconds.
    static constexpr int32_t kResumptionWaitMs = 500;
    // The decide button held offline skips a skippable cut-in.
    static constexpr uint32_t kSkipPad = 0x2000;

    // Told of every request that starts, in play order: the request and whether its effect is enabled.
    using StartObserver = void (*)(void* context, const SBtlDirectionData& data, bool enabled);

    // Recorded: "CBtlDirectionManager::CBtlDirectionManager". The queue empty, the objects made.
    CBtlDirectionManager();
    CBtlDirectionManager(const CBtlDirectionManager&) = delete;
    CBtlDirectionManager& operator=(const CBtlDirectionManager&) = delete;

    // Every cut-in object made ready with the allocator, kind order; false only for a null allocator.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Every object's resources freed, reverse kind order; no active cut-in.
    void Destroy();
    // The queue empty, no active cut-in (the battle's start).
    void Initialize();

    // Appends a request. A full queue or an occupied slot: a kind 1..11 is applied at once as
    // ExecuteInstant does, others are dropped; kinds outside 0..22 are refused; each with a line in the
    // error log.
    void SetDirectionData(const SBtlDirectionData& data);
    // Up to eight parameters (a negative count is none, nine or more queue nothing).
    void SetDirectionData(E_DIRECTION kind, const int32_t* params, int32_t count);
    void SetDirectionData(E_DIRECTION kind, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0,
                          int32_t p5 = 0, int32_t p6 = 0, int32_t p7 = 0);
    void SetDirectionDataInstant(E_DIRECTION kind, int32_t instant, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0,
                                 int32_t p4 = 0, int32_t p5 = 0, int32_t p6 = 0, int32_t p7 = 0);
    // One arrow at a battle point (kind 15 with the second point absent).
    void SetDirectionEffectArrow(const CNPOINT& position, int32_t screenBits, int32_t loop, int32_t waitEnd,
                                 uint32_t ms);
    // Kind 8; an offline tutorial battle's end step too.
    void SetDirectionEndReason(EBtlEndReason reason);
    // Kind 5 for the commander's unit; a commander without a unit of his on the side still gives the
    // result (slot -1, face -1), so the battle ends.
    void SetDirectionWinOffline(const CPerson* commander, EBTL_SIDE side);
    void SetDirectionWinOnline(int32_t unitSlot);
    // Kind 0 for the commander's unit; nothing without one.
    void SetDirectionOpeningOffline(const CPerson* commander, EBTL_SIDE side);
    void SetDirectionOpeningOnline(int32_t unitSlot);

    // Starts a request's cut-in.
    void ExecuteDirection(SBtlDirectionData& data);
    // One frame of the active cut-in.
    void UpdateDirection(const uint32_t& frameMs);
    // The per-frame driver.
    void Update(const uint32_t& frameMs);
    // A cut-in's effect at once, outside the queue (Execute, then Action when enabled).
    void ExecuteInstant(E_DIRECTION kind, int32_t p1, int32_t p2);

    E_DIRECTION eGetActiveDirection() const;
    bool isActive() const { return m_pActive != nullptr; }
    int32_t nGetQueuedCount() const { return static_cast<int32_t>(m_uiCount); }
    // The active request's parameters.
    const int32_t* pnGetActiveParams() const { return m_ActiveData.anParam; }
    CBtlDirectionBase* pcGetDirection(E_DIRECTION kind) const;
    void SetStartObserver(StartObserver observer, void* context)
    {
        m_pfnStartObserver = observer;
        m_pStartContext = context;
    }

private:
    // The held-A skip of an offline battle.
    void SkipByPad();

    uint32_t m_uiCount = 0;
    uint32_t m_uiRead = 0;
    uint32_t m_uiWrite = 0;
    SBtlDirectionData m_aQueue[kQueueMax];
    CBtlDirectionBase* m_apDirection[DIRECTION_KIND_NUM] = {};
    CBtlDirectionBase* m_pActive = nullptr;
    SBtlDirectionData m_ActiveData;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    StartObserver m_pfnStartObserver = nullptr;
    void* m_pStartContext = nullptr;

    CBtlDirectionOpening m_Opening;
    CBtlDirectionHisaku m_Hisaku;
    CBtlDirectionSenpou m_Senpou;
    CBtlDirectionTettai m_Tettai;
    CBtlDirectionKaisou m_Kaisou;
    CBtlDirectionWin m_Win;
    CBtlDirectionLose m_Lose;
    CBtlDirectionDraw m_Draw;
    CBtlDirectionEndReason m_EndReason;
    CBtlDirectionDeath m_Death;
    CBtlDirectionArrest m_Arrest;
    CBtlDirectionGateBroken m_GateBroken;
    CBtlDirectionCameraMove m_CameraMove;
    CBtlDirectionStep m_CameraZoom;
    CBtlDirectionEffect m_Effect;
    CBtlDirectionEffectArrow m_EffectArrow;
    CBtlDirectionMsg m_Msg;
    CBtlDirectionMsgAdvice m_MsgAdvice;
    CBtlDirection2DSE m_2DSE;
    CBtlDirectionImage m_Image;
    CBtlDirectionImage2 m_Image2;
    CBtlDirectionResumption m_Resumption;
    CBtlDirectionWait m_Wait;
};

// The one battle presentation manager of the program, made by start-up; null until then.
extern CBtlDirectionManager* g_pBtlDirectionManager;
