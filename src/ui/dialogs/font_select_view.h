// The font select view: the left/right choice control. A plate with up to 32 text choices (lines), one
// of them current and framed by a cursor sized to its text; left and right move to the previous or
// next selectable line, wrapping around on a fresh press. A disabled line is skipped unless it carries
// a message, which it then narrates when reached. Each line is a sprite holding its text pre-drawn in
// the normal, current and disabled colours.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"

class CImageSprite;

namespace ovra {
class IMemoryAllocator;
}

// What a view is created from; the arrays are read during creation only.
struct SFontSelectData {
    CREGION rgView;                      // the view's region
    CNPOINT ptLeftArrow;                 // the arrows' places inside the view
    CNPOINT ptRightArrow;
    int32_t nCount = 0;                  // lines, at most 32 (more are cut to 32)
    const char* const* ppText = nullptr; // Shift-JIS texts
    const CREGION* pRegion = nullptr;    // the lines' regions inside the view
    const int32_t* pValue = nullptr;     // null: a line's value is its position
    const int32_t* pDisable = nullptr;   // non-zero: disabled; null: none
    const int32_t* pDisableMsg = nullptr;  // message numbers (-1 none); null: none
};

// One line: its text in three colours on three surfaces, showing the one its state asks for.
class CFontSelectSprite : public CQuorSprite {
public:
    enum E_SURFACE : int32_t { SURFACE_NORMAL = 0, SURFACE_CURRENT = 1, SURFACE_DISABLED = 2, SURFACE_NUM = 3 };

    CFontSelectSprite() = default;
    ~CFontSelectSprite() override;

    // Draws the text into the three surfaces of the region's size and shows the one of its state;
    // nothing without an allocator.
    void Create(uint32_t priority, const CREGION& region, const char* text, CView* parent,
                ovra::IMemoryAllocator* allocator, int32_t current);
    // The disabled or current surface shown; the parent narrates the disabled message (or nothing).
    void OnSetFocus();
    // The surface of the state shown; a disabled line with a message clears the narration.
    void OnKillFocus();
    void OnDisable();
    // The surface of the state shown (as focused or not), without narrating.
    void ShowState(bool focused);
    void Destroy();

    void SetCurrent(int32_t current) { m_nCurrent = current; }
    void SetDisable(int32_t disabled) { m_nDisabled = disabled; }
    void SetDisableMsg(int32_t message) { m_nDisableMsg = message; }
    int32_t isCurrent() const { return m_nCurrent; }
    int32_t isDisabled() const { return m_nDisabled; }
    int32_t nGetDisableMsg() const { return m_nDisableMsg; }
    CQuorSurface* pGetStateSurface(int32_t i) const { return i >= 0 && i < SURFACE_NUM ? m_apSurface[i] : nullptr; }

private:
    void Show(int32_t surface);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CView* m_pcParentView = nullptr;
    CQuorSurface* m_apSurface[SURFACE_NUM] = {};
    int32_t m_nCurrent = 0;
    int32_t m_nDisabled = 0;
    int32_t m_nDisableMsg = -1;
};

class CFontSelectView : public CView {
public:
    static constexpr int32_t kLineMax = 32;

    CFontSelectView() = default;
    ~CFontSelectView() override;

    // Builds the plate, the cursor frame, the arrows and the lines, loads UI-part groups 82 and 237
    // until Destroy and selects the current line; nothing without an allocator.
    void Create(uint32_t id, uint32_t priority, const SFontSelectData& data, CField* parent,
                ovra::IMemoryAllocator* allocator, int32_t current);
    // A row of choices across region: arrows at (10, 4) and (width - 30, 4), line i at (50 + 180 i, 8)
    // sized 160 x 20.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, const char* const* texts, int32_t count,
                CField* parent, ovra::IMemoryAllocator* allocator, int32_t current);

    void SetCursorPos(int32_t line);
    // The first line whose value is value; nothing when there is none.
    void SetCursorPosFromIndex(int32_t value);
    // Applies the cursor request (clamped into the lines); while visible and with notify set, the
    // parent hears of the current line (kind 2, the view's id).
    void Update(int32_t notify);
    void Update(float seconds) override { CView::Update(seconds); }
    void UpdateCursor();
    // The line's flag or message and the surface it shows; its narration only while it is the current
    // line of the focused view (a line not on show narrates nothing).
    void SetDisablePosFlag(int32_t line, int32_t disabled);
    void SetDisableMsg(int32_t line, int32_t message);
    // Locked: only the current line, centred, no arrows; the directions only sound the refusal.
    void SetDisableSelect(int32_t locked);

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Whether a line can be reached: not disabled, or disabled with a message.
    bool isSelectable(int32_t line) const;
    // The line a move from the cursor request in direction (-1 left, +1 right) arrives at.
    int32_t nFindMove(int32_t direction) const;

    int32_t m_nCurrent = 0;  // the chosen line, read by owners

    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetValue(int32_t line) const { return isLine(line) ? m_anValue[line] : -1; }
    bool isLocked() const { return m_nLocked != 0; }
    bool isAllDisabled() const { return m_nAllDisabled != 0; }
    CImageSprite* pcGetCursorSprite() const { return m_pcCursor; }
    CImageSprite* pcGetArrow(int32_t right) const { return right != 0 ? m_pcRightArrow : m_pcLeftArrow; }
    CFontSelectSprite* pcGetLine(int32_t line) const { return isLine(line) ? m_apLine[line] : nullptr; }

private:
    bool isLine(int32_t line) const { return line >= 0 && line < m_nCount; }
    int32_t Move(int32_t direction, uint32_t padFlag, EVENT_DATA* event);
    // The line's sprite shown as focused or not.
    void Refresh(int32_t line, bool focused);
    // After a change of a line's disabled flag or message.
    void RefreshDisabled(int32_t line);
    void MakeSprites(const SFontSelectData& data);
    void FreeSprites();

    CImageSprite* m_pcBase = nullptr;
    CImageSprite* m_pcCursor = nullptr;
    CImageSprite* m_pcLeftArrow = nullptr;
    CImageSprite* m_pcRightArrow = nullptr;
    int32_t m_nCreated = 0;
    int32_t m_nRequest = -1;
    int32_t m_nCount = 0;
    CFontSelectSprite* m_apLine[kLineMax] = {};
    CREGION m_argLine[kLineMax];
    int32_t m_anValue[kLineMax] = {};
    int32_t m_anLength[kLineMax] = {};
    int32_t m_anDisabled[kLineMax] = {};
    int32_t m_anDisableMsg[kLineMax] = {};
    int32_t m_nLocked = 0;
    int32_t m_nAllDisabled = 0;
};
