// The battle's cut-in manager: presentations are queued in playing order and played one at a time,
// and while one is queued or playing the battle is held. Least form until the battle presentations
// exist (the battle presentation piece replaces it): each cut-in performs its kind's action at once
// when it starts and ends on the next update, except a wait, which runs its milliseconds of frame
// time; nothing is drawn.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}
class CPerson;

// The kinds of cut-in.
enum E_DIRECTION : int32_t {
    DIRECTION_NONE = -1,
    DIRECTION_OPENING = 0,
    DIRECTION_HISAKU = 1,
    DIRECTION_SENPOU = 2,
    DIRECTION_TETTAI = 3,  // withdrawal of a unit
    DIRECTION_KAISOU = 4,  // rout of a unit
    DIRECTION_WIN = 5,
    DIRECTION_LOSE = 6,
    DIRECTION_DRAW = 7,
    DIRECTION_END_REASON = 8,
    DIRECTION_DEATH = 9,
    DIRECTION_ARREST = 10,
    DIRECTION_GATE_BROKEN = 11,
    DIRECTION_CAMERA_MOVE = 12,
    DIRECTION_CAMERA_ZOOM = 13,
    DIRECTION_EFFECT = 14,
    DIRECTION_EFFECT_ARROW = 15,
    DIRECTION_MESSAGE = 16,
    DIRECTION_ADVICE = 17,
    DIRECTION_SOUND = 18,
    DIRECTION_IMAGE = 19,
    DIRECTION_IMAGE2 = 20,
    DIRECTION_RESUMPTION = 21,
    DIRECTION_WAIT = 22,
};

// Why the battle ended: 0..2 from the end tests, 3..6 from retreat and surrender.
enum EBtlEndReason : int32_t {
    BTL_END_REASON_STRENGTH = 0,
    BTL_END_REASON_HEADQUARTERS = 1,
    BTL_END_REASON_TIME_UP = 2,
};

// What the battle scene does for the cut-ins.
class IBtlDirectionHost {
public:
    virtual ~IBtlDirectionHost() = default;
    // The action of a cut-in of the scene's own (the opening shows the battle's windows).
    virtual void OnDirectionAction(E_DIRECTION kind, const int32_t* params) = 0;
    // A cut-in ended (the end reason's end asks the battle to end).
    virtual void EndDirection(E_DIRECTION kind) = 0;
};

class CBtlDirectionManager {
public:
    static constexpr int32_t kQueueMax = 30;
    static constexpr int32_t kParamNum = 8;

    // Recorded: "CBtlDirectionManager::CBtlDirectionManager".
    CBtlDirectionManager();

    // Ready for a battle with the queue empty; false for a null allocator.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // The queue and the cut-in playing forgotten; not created any more.
    void Destroy();
    // The queue and the cut-in playing forgotten (the battle's start).
    void Initialize();
    // The scene the cut-ins act on (null: none).
    void SetHost(IBtlDirectionHost* host) { m_pHost = host; }

    // Queues a cut-in of kind with up to eight parameters (the others 0; a negative count is none).
    // A kind outside 0..22, more than eight parameters or a manager not created refuses the request.
    // When the queue is full (30), a plan, tactic, unit fate, gate, result or end reason (kinds 1..11)
    // is applied at once, its end told to the scene, and the others are dropped. Every refusal and
    // every cut-in applied at once writes a line to the error log.
    void SetDirectionData(E_DIRECTION kind, const int32_t* params, int32_t count);
    void SetDirectionData(E_DIRECTION kind, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0,
                          int32_t p5 = 0, int32_t p6 = 0, int32_t p7 = 0);
    // The same with the instant flag, which the least form does not distinguish.
    void SetDirectionDataInstant(E_DIRECTION kind, int32_t instant, int32_t p1 = 0, int32_t p2 = 0);
    // Queues an arrow pointing at a battle position (kind 15: x, y, then the four words).
    void SetDirectionEffectArrow(const CNPOINT& position, int32_t a, int32_t b, int32_t c, int32_t ms);
    void SetDirectionEndReason(EBtlEndReason reason);
    void SetDirectionWinOffline(const CPerson* commander, EBTL_SIDE side);
    void SetDirectionWinOnline(int32_t unitSlot);
    void SetDirectionOpeningOffline(const CPerson* commander, EBTL_SIDE side);
    void SetDirectionOpeningOnline(int32_t unitSlot);

    // One update with the frame's milliseconds: the cut-in playing ends when its time is out (every
    // kind but the wait at its first update), then the next queued one starts and acts at once.
    void Update(uint32_t frameDelta);

    // The kind playing, -1 when none; the number of cut-ins queued behind it.
    E_DIRECTION eGetActiveDirection() const { return m_eActive; }
    bool isActive() const { return m_eActive != DIRECTION_NONE; }
    int32_t nGetQueuedCount() const { return m_nQueued; }
    // The parameters of the cut-in playing.
    const int32_t* pnGetActiveParams() const { return m_anActive; }

private:
    struct SEntry {
        E_DIRECTION eKind;
        int32_t anParam[kParamNum];
    };
    void Start(const SEntry& entry);
    // The kind's action on the battle and the scene's own action, without playing anything.
    void Act(const SEntry& entry);

    IBtlDirectionHost* m_pHost = nullptr;
    bool m_bCreated = false;
    SEntry m_aQueue[kQueueMax] = {};
    int32_t m_nHead = 0;
    int32_t m_nQueued = 0;
    E_DIRECTION m_eActive = DIRECTION_NONE;
    int32_t m_anActive[kParamNum] = {};
    int64_t m_llRemainingMs = 0;
};

// The one battle presentation manager of the program, made by start-up; null until then.
extern CBtlDirectionManager* g_pBtlDirectionManager;
