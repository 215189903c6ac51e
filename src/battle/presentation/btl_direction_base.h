// The base of every battle cut-in: the request a cut-in plays (its kind, eight parameters and the
// instant flag), the per-play clock and state, the end step that a skip jumps to, and the officer
// portrait (a 360 x 512 face and a name plate with the officer's and the army's names) that most
// presentations show.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"

namespace ovra {
class IMemoryAllocator;
}
class CImageSprite;
class CUnitFormation;
class CUnitSrc;

// The kinds of cut-in: the index of the cut-in object in the manager.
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
    DIRECTION_KIND_NUM = 23,
};

// Why the battle ended: 0..2 from the end tests, 3..6 from retreat and giving up.
enum EBtlEndReason : int32_t {
    BTL_END_REASON_STRENGTH = 0,
    BTL_END_REASON_HEADQUARTERS = 1,
    BTL_END_REASON_TIME_UP = 2,
    BTL_END_REASON_SIDE0_RETREAT = 3,
    BTL_END_REASON_SIDE1_RETREAT = 4,
    BTL_END_REASON_PLAYER_GAVE_UP = 5,
    BTL_END_REASON_COMPUTER_GAVE_UP = 6,
    BTL_END_REASON_NUM = 7,
};

// One cut-in request: ten words, kind -1 in an empty queue slot.
struct SBtlDirectionData {
    static constexpr int32_t kParamNum = 8;

    SBtlDirectionData() { Init(); }
    void Init();

    int32_t eKind;
    int32_t anParam[kParamNum];
    int32_t nInstant;
};

class CBtlDirectionBase {
public:
    // The end step of every presentation; a skip jumps there.
    static constexpr int32_t kStateEnd = 20;
    // The portrait's size and priority, and the name plate's parts for the player's colour and others.
    static constexpr int32_t kFaceWidth = 360;
    static constexpr int32_t kFaceHeight = 512;
    static constexpr uint32_t kPortraitPriority = 0x58000;
    static constexpr int32_t kPlatePartPlayer = 2656;
    static constexpr int32_t kPlatePartOther = 2657;
    static constexpr int32_t kPlateGroup = 133;

    CBtlDirectionBase() = default;
    virtual ~CBtlDirectionBase() = default;
    CBtlDirectionBase(const CBtlDirectionBase&) = delete;
    CBtlDirectionBase& operator=(const CBtlDirectionBase&) = delete;

    // True with an allocator; derived classes call it first and keep the allocator.
    virtual bool bCreate(ovra::IMemoryAllocator* allocator);
    virtual void Destroy() {}
    // Adds the frame's milliseconds to the elapsed time; true. Derived classes return false once
    // their presentation has ended.
    virtual bool bUpdate(const uint32_t& frameMs);
    // Starts a play: clock, state -1, kind and instant flag; a shown, not instant request also clears
    // the screen of drags and balloons and renders one frame.
    virtual void Execute(SBtlDirectionData& data);
    // False when the cut-in's effect must not be applied.
    virtual bool bEnable() { return true; }
    virtual void OnMouseLeftUp() {}
    // The lasting effect on the battle.
    virtual void Action() = 0;
    virtual void InstantAction() { Action(); }
    virtual bool isSkippable() const { return false; }
    // The scene's end of a cut-in, and the battle UI shown again.
    virtual void EndDirection();

    void SkipDirection() { m_nState = kStateEnd; }
    // Whether the side's battle colour is the player's (colour 0).
    static bool bPlayerColor(EBTL_SIDE side);
    // Begins (a black effect of level 128 at priority over time ms) or ends the active sprite screen's
    // third screen effect.
    static void StartEffect(uint32_t priority, uint32_t time, int32_t begin);

    // The portrait of a battle unit's officer, of a unit source with a face, and of a face alone.
    void CreatePersonSprite(CUnitFormation* unit);
    void CreatePersonSprite(const CUnitSrc* source, int32_t face, EBTL_SIDE side);
    void CreatePersonSpriteBase(uint32_t face, int32_t playerColour);
    void DrawBushouTextBase(const CUnitSrc* source, const char* armyName);
    void SetPersonSpriteAlpha(uint8_t alpha);
    void SetPersonSpriteVisible(int32_t visible);
    // The face centred at y - 64, the plate at the face + (-35, 385).
    void AdjustPersonSpritePos(uint32_t y);
    void RedrawBushou(const CUnitFormation* unit);
    void DestroyPersonSprite();

    int32_t nGetState() const { return m_nState; }
    uint32_t uiGetElapsed() const { return m_uiElapsed; }
    int32_t nGetInstant() const { return m_nInstant; }
    E_DIRECTION eGetKind() const { return m_eKind; }
    CImageSprite* pcGetFaceSprite() const { return m_pFace; }
    CImageSprite* pcGetPlateSprite() const { return m_pPlate; }

protected:
    // The step of the current state starts: its started flag is cleared.
    void SetState(int32_t state)
    {
        m_nState = state;
        m_bStepStarted = false;
    }
    // The first call of a step: true once, with the started flag set.
    bool bFirstOfStep()
    {
        const bool first = !m_bStepStarted;
        m_bStepStarted = true;
        return first;
    }
    void ResetElapsed() { m_uiElapsed = 0; }

    bool m_bSpritesCreated = false;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiElapsed = 0;
    int32_t m_nState = -1;
    E_DIRECTION m_eKind = DIRECTION_NONE;
    bool m_bStepStarted = false;
    int32_t m_nInstant = 0;
    CImageSprite* m_pFace = nullptr;
    CImageSprite* m_pPlate = nullptr;
};
