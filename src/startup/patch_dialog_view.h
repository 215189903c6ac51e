// The download progress window: a caption, a gauge filled in proportion to a size against a size limit,
// the two numbers, the percentage and a stop button that stays pushable until the size reaches the
// limit. Its owner opens it, feeds it the limit and the size and closes it; the window takes no event
// (the owner decides what the stop button does). No screen opens it yet.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"
#include "ui/framework/window.h"

class CImageSprite;
class CQuorStrButton;
class CQuorSurface;

class CPatchDialogView : public CWindow {
public:
    static constexpr int32_t kSpriteCount = 6;
    static constexpr CNPOINT kSize{460, 208};
    static constexpr int32_t kGaugeWidth = 264;
    static constexpr int32_t kGaugeHeight = 24;
    static constexpr uint32_t kWindowId = 1;
    static constexpr uint32_t kPriority = 0x10000000;

    // allocator: where the window's parts come from (null: the engine's default one).
    explicit CPatchDialogView(ovra::IMemoryAllocator* allocator = nullptr);
    ~CPatchDialogView() override;

    // The window centred on the screen, its frame, panels, texts, gauge and stop button, shown.
    void Open() override;
    // Everything given back; the window destroyed.
    void Close() override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Stores the limit or the size and redraws the gauge, the numbers and the percentage.
    void SetSizeLimit(int32_t limit);
    void SetSize(int32_t size);

    // The bar's width for size of limit (a limit below 2 divides by 1), kept within the frame.
    static int32_t nBarWidth(int32_t size, int32_t limit);
    // The percentage: 99 at most below the limit (truncated), 100 at or past it.
    static int32_t nPercent(int32_t size, int32_t limit);
    // The numbers' text: each right-aligned in 15 characters, "size/limit".
    static void FormatSizeText(char (&out)[40], int32_t size, int32_t limit);

    CQuorStrButton* pcGetStopButton() const { return m_pcStop; }
    CImageSprite* pcGetGaugeBar() const { return m_pcGaugeBar; }
    CQuorSurface* pcGetSurface(int32_t i) const { return i >= 0 && i < kSpriteCount ? m_apcSurface[i] : nullptr; }
    const CQuorSprite& rGetSprite(int32_t i) const { return m_aSprite[i]; }

private:
    void CreateSurface();
    void CreateSprite();
    void CreateButton();
    void UpdateGauge();
    // Draws text into text surface i with the placement.
    void DrawText(int32_t i, const char* text, int32_t locate);

    ovra::IMemoryAllocator* m_pAllocator;
    CView* m_pcScene = nullptr;
    CQuorSprite m_aSprite[kSpriteCount];
    CQuorSurface* m_apcSurface[kSpriteCount] = {};
    CImageSprite* m_pcGaugeFrame = nullptr;
    CImageSprite* m_pcGaugeBar = nullptr;
    CQuorStrButton* m_pcStop = nullptr;
    int32_t m_nLimit = 1;
    int32_t m_nSize = 0;
};
