// The skip control of a playing event script: a small view whose start-button release asks whether to
// skip the rest of the event and, on yes, asks the event manager and the scene to end it. The script
// commands show, hide, enable and disable it; while forced, the skip option is always offered.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CEvSkipView : public CView {
public:
    static constexpr uint32_t kId = 13716;
    static constexpr uint32_t kStyle = 0x10001001;
    static constexpr int32_t kWidth = 84;
    static constexpr int32_t kHeight = 36;
    // Its place: this far left of the right edge and up from the bottom.
    static constexpr int32_t kRightInset = 100;
    static constexpr int32_t kBottomInset = 46;
    static constexpr int32_t kPartGroup = 305;
    // The question by trigger kind: the per-turn events, events started by number, any other.
    static constexpr uint32_t kQuestionTurn = 26785;
    static constexpr uint32_t kQuestionDirect = 30045;
    static constexpr uint32_t kQuestionOther = 26784;
    // The dimming behind the question (screen effect 2).
    static constexpr uint32_t kDimEffect = 2;
    static constexpr uint32_t kDimPriority = 0x10001FFF;
    static constexpr int32_t kDimLevel = 150;
    static constexpr uint32_t kDimMs = 500;
    static constexpr uint32_t kQuestionPriority = 0x10002000;
    static constexpr int32_t kQuestionSe = 1;

    CEvSkipView() = default;
    ~CEvSkipView() override;
    CEvSkipView(const CEvSkipView&) = delete;
    CEvSkipView& operator=(const CEvSkipView&) = delete;

    // The view at region (the engine system's allocator when none is given), UI-part group 305 loaded.
    void Create(uint32_t id, uint32_t style, const CREGION& region, CView* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    // Non-zero: each conversation line shows the view.
    int32_t nGetShown() const { return m_nShown; }
    void SetShown(int32_t shown) { m_nShown = shown; }
    bool isForced() const { return m_nForced != 0; }
    void SetForced(int32_t on) { m_nForced = on; }
    int32_t isVisible() const { return (dwGetFlag() & kFlagVisible) != 0 ? 1 : 0; }
    int32_t isEnable() const { return (dwGetFlag() & kFlagEnable) != 0 ? 1 : 0; }
    // Non-zero while the skip question is on the screen.
    int32_t nGetBusy() const { return m_nBusy; }

    // The skip question; 0.
    int32_t on_st_up(EVENT_DATA* event = nullptr) override;

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CREGION m_rgRegion;
    uint32_t m_uiStyle = 0;
    int32_t m_nPartsLoaded = 0;
    int32_t m_nShown = 1;
    int32_t m_nBusy = 0;
    int32_t m_nForced = 0;
};
