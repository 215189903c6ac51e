// The reminiscence's modal window: a 65-second sequence on the event map view in which, entry after
// entry, the land then held is tinted, the place gets its point and name, a narration tells what
// happened and when, and the officer's portrait and the entry's picture slide in and out; music 33
// plays throughout. A per-frame callback drives it on the system clock.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/window.h"

class CEvMapView;
class CEventPersonStillManager;
class CEventStillManager;
class CKaisouCallback;

class CKaisouWin : public CWindow {
public:
    static constexpr int32_t kEntryNum = 8;
    static constexpr uint32_t kMapViewId = 4096;
    static constexpr int32_t kPersonLayout = 3;

    // entries: the caller's 8 entry numbers in date order, -1 after the last; everything the window
    // makes comes from allocator.
    CKaisouWin(const EKaisouData* entries, ovra::IMemoryAllocator* allocator);
    ~CKaisouWin() override;
    CKaisouWin(const CKaisouWin&) = delete;
    CKaisouWin& operator=(const CKaisouWin&) = delete;

    // Runs the sequence modally; returns when it is over and the window has closed.
    void DoModal();
    void Open() override;
    void Close() override;
    void Update(float seconds) override;
    // The window takes no input.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    void SetFinished() { m_bFinished = true; }
    bool isFinished() const { return m_bFinished; }
    CEvMapView* pGetMapView() const { return m_pMapView; }
    CEventPersonStillManager* pGetPersonStills() const { return m_pPersons; }
    CEventStillManager* pGetStills() const { return m_pStills; }
    CKaisouCallback* pGetCallback() const { return m_pCallback; }

private:
    const EKaisouData* m_pEntries;
    ovra::IMemoryAllocator* m_pAllocator;
    CKaisouCallback* m_pCallback = nullptr;
    CEvMapView* m_pMapView = nullptr;
    CEventPersonStillManager* m_pPersons = nullptr;
    CEventStillManager* m_pStills = nullptr;
    bool m_bFinished = false;
    bool m_bScreen = false;
};

class CKaisouCallback : public CCallbackBase {
public:
    static constexpr int32_t kEntryNum = CKaisouWin::kEntryNum;
    static constexpr int32_t kStepNum = 7;
    static constexpr int32_t kMusic = 33;
    static constexpr int32_t kMusicFadeMs = 2000;
    static constexpr uint32_t kNarrationBase = 5090;
    // The sequence's seconds: the first entry's start, each entry's length, the last entry's start,
    // the closing fade and the end.
    static constexpr int32_t kFirstStart = 2;
    static constexpr int32_t kEntrySeconds = 6;
    static constexpr int32_t kLastStart = 46;
    static constexpr int32_t kFadeOutSecond = 57;
    static constexpr int32_t kEndSecond = 65;

    CKaisouCallback(CKaisouWin* window, const EKaisouData* entries, CEvMapView* map, CEventPersonStillManager* persons,
                    CEventStillManager* stills);
    ~CKaisouCallback() override;

    void Enter() override;
    void Exit() override;
    void Update() override;
    // Entry k's steps due at second t, timed from second start.
    void UpdateKaisou(int32_t k, int32_t t, int32_t start, int32_t isLast);

    // ---- the sequence, for tests ----
    int32_t nGetCount() const { return m_nCount; }
    bool isStepDone(int32_t step, int32_t k) const {
        return step >= 0 && step < kStepNum && k >= 0 && k < kEntryNum && m_abStep[step][k];
    }
    uint32_t uiGetElapsed() const { return m_uiElapsed; }

private:
    void FadeIn();
    void FadeOut();
    void Narrate(int32_t k);

    CKaisouWin* m_pWindow;
    CEvMapView* m_pMapView;
    CEventPersonStillManager* m_pPersons;
    CEventStillManager* m_pStills;
    EKaisouData m_aeEntry[kEntryNum];
    int32_t m_nCount = 0;
    bool m_abStep[kStepNum][kEntryNum] = {};
    bool m_bFadedIn = false;
    bool m_bFadedOut = false;
    uint32_t m_uiElapsed = 0;
    uint32_t m_uiLastTime = 0;
    int32_t m_anSavedFlag[2] = {};
    bool m_bEntered = false;
};
