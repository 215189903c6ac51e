// The pull-down button: a caption button that, when its owner asks, opens a list of choices attached
// to it (below it, or above it when the owner says so), lets the player pick one line modally with
// the pad or the pointer, and reports the chosen line; optionally the caption follows the choice. The
// lines come from texts or from records that also say which lines can be chosen and what each narrates.
#pragma once

#include <cstdint>

#include "ui/framework/window.h"
#include "ui/widgets/nar_button.h"

class CQuorSurface;

// One line of a list, filled by the owner (cleared to zero first).
struct _SPullDownData {
    static constexpr uint32_t kTextSize = 81;
    const char* text;
    int32_t pushable;  // non-zero: the line can be chosen
    char narration[kTextSize];
    char offNarration[kTextSize];  // while the line has the focus and cannot be chosen
};

class CPullDownButton : public CQuorMarkerNarButton {
public:
    // The list's window takes the button's id and priority changed by these.
    static constexpr uint32_t kListIdOffset = 4096;

    CPullDownButton() = default;
    ~CPullDownButton() override;

    // The caption button; listBelow opens the list below the button, captionFollows makes a chosen
    // line's text the caption.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, int32_t listBelow, CField* parent,
                ovra::IMemoryAllocator* allocator, int32_t captionFollows);
    void Destroy() override { CQuorStrButton::Destroy(); }
    // Opens a list of count texts (width: the list's width, null: the button's); the chosen line or -1
    // when the list was cancelled.
    int32_t nOpenPullDown(const char** texts, int32_t count, int32_t* width);
    // The same with records; the caption follows only when setCaption is non-zero as well.
    int32_t nOpenPullDown(_SPullDownData* lines, int32_t count, int32_t setCaption, int32_t* width);
    // The list's region relative to the button for count lines.
    CREGION rgListRegion(int32_t count, const int32_t* width) const;

private:
    int32_t nOpen(const char** texts, _SPullDownData* lines, int32_t count, int32_t* width);

    int32_t m_nListBelow = 0;
    int32_t m_nCaptionFollows = 0;
};

class CPullDownWindow : public CWindow {
public:
    static constexpr int32_t kLineMax = 63;
    static constexpr int32_t kPitch = 30;
    static constexpr int32_t kLineHeight = 32;

    CPullDownWindow() = default;
    ~CPullDownWindow() override;

    // The plate, the line surfaces and buttons (at most 63 lines) from the texts, else the records;
    // nothing when both are null.
    void Create(const char** texts, _SPullDownData* lines, int32_t count, CREGION region, int32_t listBelow,
                uint32_t id, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator);
    // Open, the modal wait (its result into chosen), Close; the decided flag.
    int32_t DoModal(uint32_t& chosen);
    void Open() override;
    void Close() override;
    // A pushable line's push decides it; any other push and a cancel record cancel the list.
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    void DrawNarration(const char* text) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Releases the plate surface.
    void Destroy() override;

    int32_t nGetLineCount() const { return m_nLineCount; }
    CQuorNarButton* pcGetLine(int32_t i) const { return i >= 0 && i < m_nLineCount ? m_apcLines[i] : nullptr; }
    int32_t isDecided() const { return m_nDecided; }

private:
    void CreateLines(const char** texts, _SPullDownData* lines);
    void ReleaseLines();

    CView* m_pcPrevModal = nullptr;
    CQuorSurface* m_pcPlate = nullptr;
    CQuorSurface* m_apcSurfaces[kLineMax + 1][BTN_STATE_COUNT] = {};
    CQuorNarButton* m_apcLines[kLineMax + 1] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nLineCount = 0;
    int32_t m_nDecided = 0;
    int32_t m_nListBelow = 0;
    int32_t m_nLineWidth = 0;
    int32_t m_nMade = 0;
};
