// The presentation objects of an event pull: the still manager, the person-still manager, the
// background manager with its event map view, the skip view and the result window. Least forms until
// the event presentation is built (a later issue of the event system replaces each in place): every
// order and call is recorded in the stand-in journal, nothing is drawn and nothing ever moves; the
// result window keeps its title and lines and closes at once.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The still manager (exists during a pull outside campaign mode). Least form: it moves only while a
// test holds it moving.
class CEventStillManager {
public:
    static constexpr int32_t kSlotNum = 5;
    void Initialize() {}
    void Release() {}
    void Update() {}
    bool IsMoving() const { return s_bHeldMoving; }
    static void HoldMoving(bool moving) { s_bHeldMoving = moving; }
    int32_t nGetFadeOutActiveNum() const { return 0; }
    // Records "CEventStillManager::AllClearOrder" / "UnRegistStill" (slot).
    void AllClearOrder();
    void UnRegistStill(int32_t slot);

private:
    static inline bool s_bHeldMoving = false;
};

// The person-still manager (exists during every pull). Least form.
class CEventPersonStillManager {
public:
    void Initialize() {}
    void Release() {}
    void Update() {}
    bool IsMoving() const { return false; }
    int32_t nGetFadeOutActiveNum() const { return 0; }
    // Records "CEventPersonStillManager::AllClearOrder" / "AllClear" / "SpeakPerson" (person, on).
    void AllClearOrder();
    void AllClear();
    void SpeakPerson(int32_t person, int32_t on);
};

// The map of the realm inside events. Least form: records each paint and point.
class CEvMapView {
public:
    void PaintArea(ECity city, EForce force);
    void DrawPoint(uint32_t place, int32_t withName);
    void ErasePoint(uint32_t place);
};

// The background manager (exists during a pull outside campaign mode). Least form: orders are
// recorded ("CEventBGManager::AddOrder": still, back); it never holds an event map view.
class CEventBGManager {
public:
    void Initialize() {}
    void Release() {}
    void Update() {}
    bool IsMoving() const { return false; }
    int32_t nGetFadeOutActiveNum() const { return 0; }
    void AddOrder(int32_t still, int32_t back);
    // Record "CEventBGManager::StopAllEffect" / "ResetAllOrder".
    void StopAllEffect();
    void ResetAllOrder();
    CEvMapView* pGetMapView() { return nullptr; }
};

// The skip control shown while a script plays. Least form: its shown and forced flags only.
class CEvSkipView {
public:
    int32_t nGetShown() const { return m_nShown; }
    void SetShown(int32_t shown) { m_nShown = shown; }
    bool isForced() const { return m_nForced != 0; }
    void SetForced(int32_t on) { m_nForced = on; }
    void SetVisible(int32_t visible) { m_nVisible = visible; }
    int32_t isVisible() const { return m_nVisible; }
    // START released while skipping is offered: records "CEvSkipView::on_st_up"; 0.
    int32_t on_st_up();

private:
    int32_t m_nShown = 0;
    int32_t m_nForced = 0;
    int32_t m_nVisible = 0;
};

// The result window shown after an event's result block: a title of at most 20 bytes and up to ten
// lines of at most 200 bytes each (longer texts cut on a whole character, lines beyond ten ignored),
// their body the ten lines each followed by a line break. Until the window is drawn, DoModal records
// the window ("CEvResultWin::DoModal": the line count given) and keeps its title and lines for tests,
// then closes at once with the result 0.
struct SEvResultWinParam {
    void* pAllocator = nullptr;
    uint32_t uiWord = 0;
    uint32_t uiId = 4096;
    uint32_t uiPriority = 0x80000;
};

class CEvResultWin {
public:
    static constexpr uint32_t kLineMax = 10;
    static constexpr uint32_t kTitleMax = 20;
    static constexpr uint32_t kLineTextMax = 200;
    static constexpr uint32_t kBodyBytes = kLineMax * (kLineTextMax + 1) + 1;

    void Initialize(const SEvResultWinParam& param) { m_Param = param; }
    void SetTitle(const char* title);
    // min(count, 10) lines; the lines beyond keep their earlier text.
    void SetText(const char* const* lines, int32_t count);
    // The ten lines joined, each followed by "\n".
    void GetBody(char (&body)[kBodyBytes]) const;
    const char* pszGetTitle() const { return m_szTitle; }
    const char* pszGetLine(uint32_t i) const { return i < kLineMax ? m_aszLine[i] : ""; }
    int32_t DoModal();

    // The last window shown: its title, lines and line count, and how many were shown.
    static const char* pszGetLastTitle();
    static const char* pszGetLastLine(uint32_t i);
    static uint32_t uiGetLastCount();
    static uint32_t uiGetShownCount();
    static void ResetRecord();

private:
    SEvResultWinParam m_Param;
    uint32_t m_uiCount = 0;
    char m_szTitle[kTitleMax + 1]{};
    char m_aszLine[kLineMax][kLineTextMax + 1]{};
};
