// Per-frame callbacks: objects that need a call every frame without being views register with the one
// callback manager, which the frame pump runs once a frame. The manager owns no callback; its list
// nodes come from a heap of its own. CPanCallback animates a vertical scroll of a view over a few
// frames by sending it pan records.
#pragma once

#include <cstdint>

class CView;

// A per-frame callback: told when it is added and removed, run every frame, and told when the game
// interrupts and resumes the callbacks. Every operation does nothing here.
class CCallbackBase {
public:
    virtual ~CCallbackBase() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void Render() {}
    virtual void Interupt() {}
    virtual void Resume() {}
};

class CCallbackManager {
public:
    // The heap the list nodes come from.
    static constexpr uint32_t kHeapSize = 256 * 1024;

    CCallbackManager() = default;
    CCallbackManager(const CCallbackManager&) = delete;
    CCallbackManager& operator=(const CCallbackManager&) = delete;

    // Appends the callback (not null) and calls its Enter; without a node from the heap nothing is
    // added and Enter is not called.
    void AddCallback(CCallbackBase* callback);
    // Takes the first node holding the callback out, calls its Exit; nothing when it is not listed.
    void DeleteCallback(CCallbackBase* callback);
    // Calls Exit of every callback in order and empties the list.
    void AllClear();
    // AllClear, then ends the heap and gives its memory back.
    void Release();

    // Call the same operation of each callback, first to last. A callback may delete itself from
    // inside its call (the next node is read before the call); it must not delete others.
    void Update();
    void Render();
    void Interupt();
    void Resume();

    uint32_t uiGetCount() const { return m_uiCount; }

private:
    struct SNode {
        CCallbackBase* pCallback;
        SNode* pPrev;
        SNode* pNext;
    };

    void Walk(void (CCallbackBase::*operation)());

    SNode* m_pFirst = nullptr;
    SNode* m_pLast = nullptr;
    uint32_t m_uiCount = 0;
};

// Makes the one manager and its heap from the engine system's allocator; answers it, or null when
// the memory cannot be had. A second call answers the manager that exists.
CCallbackManager* InitCallbackManager();
// Releases and destroys the manager; nothing when there is none.
void TermCallbackManager();
// The manager, or null before InitCallbackManager and after TermCallbackManager.
CCallbackManager* GetCallbackManager();
// The manager's Update, Render, Interupt and Resume; nothing without a manager.
void UpdateCallbackManager();
void RenderCallbackManager();
void InteruptCallbackManager();
void ResumeCallbackManager();

// Scrolls a target view vertically over a few frames: each frame sends the target's EventHandle a pan
// record (kind 17, id 0) whose y is this frame's distance, eased in quadratically; once the whole
// distance is sent, the next frame sends the end record (kind 17, id 4, y 0).
class CPanCallback : public CCallbackBase {
public:
    static constexpr uint32_t kFrameMs = 33;
    static constexpr uint32_t kEndId = 4;
    enum EState : uint32_t { STATE_IDLE = 0, STATE_PANNING = 1, STATE_ENDING = 2 };

    CPanCallback() = default;

    // Starts a pan of distance pixels (negative: upwards) over frames frames; nothing for 0 in either.
    // While a pan runs, the target is sent an empty record (kind 0) and the rest of the running pan,
    // in screen direction, is added to the new distance. While the end record is still due, it is
    // sent first and the new pan starts afresh.
    void StartPan(int32_t distance, uint32_t frames);
    // While panning: sends the rest of the distance at once; the end record follows next frame.
    void EndPan();
    void Update() override;

    void SetTarget(CView* target) { m_pTarget = target; }
    CView* pcGetTarget() const { return m_pTarget; }
    EState eGetState() const { return static_cast<EState>(m_uiState); }
    // Pans started minus steps sent; 0 after the end record.
    int32_t nGetPending() const { return m_nPending; }

private:
    // Sends the target a record of kind with id and y (nothing without a target).
    void Send(int32_t kind, uint32_t id, int32_t y);
    void SendEnd();
    void Begin(int32_t signedDistance, uint32_t frames);

    uint32_t m_uiState = STATE_IDLE;
    uint32_t m_uiStartMs = 0;
    int32_t m_bNegative = 0;
    int32_t m_nSent = 0;
    int32_t m_nTotal = 0;
    uint32_t m_uiDurationMs = 0;
    int32_t m_nPending = 0;
    CView* m_pTarget = nullptr;
};
