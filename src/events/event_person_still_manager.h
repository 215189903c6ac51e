// The officers' portraits of an event scene: at most three, on the centre, left and right positions.
// Portraits come in, move between a listening and a speaking place (which the situation word decides),
// turn sepia or gray, shake and leave through queued orders that Update plays once a frame; queued
// orders make the running one faster, and the event's fast-forward at least three times as fast.
#pragma once

#include <cstdint>

#include "events/event_still_order.h"
#include "gamedata/data_index.h"

class CImageSprite;
class CQuorSurface;

// 0 listening, 1 speaking; another non-zero value places like speaking without a new priority.
enum EPersonStillState : int32_t {
    PERSON_STILL_LISTEN = 0,
    PERSON_STILL_SPEAK = 1,
};

// 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left.
enum EEventStillDirection : int32_t {};

class CEventPersonStillManager {
public:
    static constexpr int32_t kPosNum = 3;
    static constexpr uint32_t kQueueNum = 8;
    static constexpr uint32_t kDefaultMs = 400;
    static constexpr uint32_t kPriority = 0x6F003;
    static constexpr int32_t kWidth = 360;
    static constexpr int32_t kHeight = 512;
    // The darkness of a listening portrait (of 64).
    static constexpr uint8_t kListenDarkness = 21;

    CEventPersonStillManager();
    ~CEventPersonStillManager();
    CEventPersonStillManager(const CEventPersonStillManager&) = delete;
    CEventPersonStillManager& operator=(const CEventPersonStillManager&) = delete;

    // The three sprites with their own 360 x 512 surfaces, from the global allocator.
    void Initialize();
    void Release();
    void Reset();

    void SetSituation(int32_t situation) { m_nSituation = situation; }
    int32_t nGetSituation() const { return m_nSituation; }

    // An existing officer's portrait on pos, hidden, at its listening place (a portrait there is
    // removed at once). Nothing for an officer number without a record.
    void RegistPerson(EStillPos pos, EPerson person);
    // Fades the officer's portrait out where it stands; its position, or -1 when he is not shown.
    int32_t UnRegistPerson(EPerson person, const uint32_t* duration = nullptr);
    void MovePerson(EStillPos pos, int32_t state, uint32_t duration);
    // The script's show command: the officer moved to pos (without changing on the screen) and the
    // effect's placement or order.
    void MovePerson(EPerson person, EStillPos pos, int32_t effect, const uint32_t* duration = nullptr);
    void SlideOut(EStillPos pos, int32_t direction, uint32_t duration);
    // The listed officers to their speaking places, every other unlocked portrait to its listening one.
    void SpeakPerson(const EPerson* persons, int32_t count);
    void SpeakPerson(EPerson person) { SpeakPerson(&person, 1); }
    void LockPerson(EPerson person, int32_t lock);
    // Swings of cycle ms (0 becomes 1), repeats of them (0: until stopped).
    void ShakePerson(EPerson person, int32_t cycle, int32_t repeats);
    void StopShakePerson(EPerson person);
    void ChangeColor(EStillPos pos, uint8_t sepia, uint8_t gray, uint8_t darkness, uint32_t duration);
    // The lowest position in use showing the officer; -1 when none (or for officer -1).
    int32_t eGetPos(EPerson person) const;
    // The placement of a position in a state; a speaking state takes the next priority of the counter.
    void GetStillBaseData(EStillPos pos, int32_t state, SEventStillBaseData& out);
    void AddOrder(EStillPos pos, const SStillOrder& order);
    static void ClearOrder(SStillOrder& order);
    void AllClearOrder();
    // Every shown officer faded out.
    void AllClear();
    void Update();
    bool IsMoving() const;
    int32_t nGetFadeOutActiveNum() const { return 0; }

    // ---- what a position shows, for tests ----
    bool isInUse(int32_t pos) const { return bPos(pos) && m_aPos[pos].nInUse != 0; }
    EPerson eGetPerson(int32_t pos) const { return bPos(pos) ? m_aPos[pos].ePerson : static_cast<EPerson>(-1); }
    int32_t nGetRunningKind(int32_t pos) const { return bPos(pos) ? m_aPos[pos].nRunning : -1; }
    const SStillOrder* pGetQueue(int32_t pos) const { return bPos(pos) ? m_aQueue[pos] : nullptr; }
    const SStillOrder* pGetBase(int32_t pos) const { return bPos(pos) ? &m_aPos[pos].Base : nullptr; }
    CImageSprite* pcGetSprite(int32_t pos) const { return bPos(pos) ? m_aPos[pos].pSprite : nullptr; }
    int32_t nGetLock(int32_t pos) const { return bPos(pos) ? m_aPos[pos].nLock : 0; }
    int32_t nGetShakeCount(int32_t pos) const { return bPos(pos) ? m_aPos[pos].nShake : 0; }

private:
    struct SPos : event_still::SPicture {
        CImageSprite* pSprite = nullptr;
        CQuorSurface* pFace = nullptr;
        int32_t nLock = 0;
        EPerson ePerson = static_cast<EPerson>(-1);
        int32_t nShake = 0;
    };

    event_still::SQueue Queue(int32_t pos) { return {m_aQueue[pos], kQueueNum, s_Cleared}; }
    static bool bPos(int32_t pos) { return pos >= 0 && pos < kPosNum; }
    // The portrait taken off the position at once, without a fade.
    void Remove(int32_t pos);
    void Free(SPos& entry);
    // An order of the position's base values with placement, its colour levels and kind.
    SStillOrder PlacedOrder(int32_t pos, const SEventStillBaseData& place, int32_t kind, uint32_t duration) const;
    uint32_t uiTimeFactor(int32_t pos) const;
    void AnimationStep(int32_t pos);
    void ShakeStep(int32_t pos);
    void FinishOrder(int32_t pos);

    static const SStillOrder s_Cleared;

    SPos m_aPos[kPosNum];
    SStillOrder m_aQueue[kPosNum][kQueueNum];
    int32_t m_nSituation = 0;
    uint32_t m_uiPriorityCounter = kPriority;
};
