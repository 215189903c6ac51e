// The pointer cursor's picture: a 40 x 40 sprite over a sheet of cursor images (six animated forms of
// six frames, and the still normal cursor), kept inside a range, with its hot spot 6 pixels right of
// and below the picture's corner, drawn above everything else.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class IMemoryAllocator;
}

class CMouseCursor : public CQuorSprite {
public:
    static constexpr int32_t kCell = 40;
    static constexpr int32_t kColumns = 6;
    static constexpr int32_t kRows = 7;
    // The cells drawn from the cursor parts (4535 on, group 253), and the still cursor's row.
    static constexpr int32_t kFirstPart = 4535;
    static constexpr int32_t kCellCount = 37;
    static constexpr int32_t kGroup = 253;
    static constexpr int32_t kStillRow = 6;
    static constexpr int32_t kHotSpot = 6;
    static constexpr uint32_t kPriority = 0x10000FFF;
    // Frames of the animated forms: six a second.
    static constexpr int32_t kFrames = 6;

    CMouseCursor() = default;
    // Releases the sheet when still held.
    ~CMouseCursor() override;

    // Loads the cursor parts' group, draws the sheet from them and shows its still cell as a hidden
    // sprite at the top priority; true. With nobody watching the sheet is drawn only when the cursor
    // is first shown or its sheet handed out (the same picture then: the parts stay loaded).
    bool bCreateMouseCursor(ovra::IMemoryAllocator* allocator);
    // Releases the sheet and unloads the group.
    void DestroyMouseCursor();

    // The hot spot, kept in the range when adjust is set.
    void SetCursorPos(const CNPOINT& pos, int32_t adjust);
    void SetCursorRange(const CREGION& range, int32_t adjust);
    void OffsetCursorPos(int32_t dx, int32_t dy, int32_t adjust);
    // The middle of the range.
    void ResetCursorPos();
    // Moves the hot spot into the range (the whole picture inside) and places the sprite.
    void AdjustCursor();
    // Steps the animation while shown: the animated form of the cursor type, or the still cursor for
    // type 0 outside battle.
    void Update(float seconds);
    // Clears the sheet and draws each cursor part of a loaded group into its cell.
    void Render_NormalCursor();
    // Draws the sheet when its drawing was left for later (nothing otherwise).
    void DrawPendingSheet() const;
    // Shown, the sheet is drawn first when it was left for later.
    void SetVisible(int32_t visible) override;
    static void GetMouseSurfaceRegion(CREGION& out, int32_t column, int32_t row);

    CNPOINT ptGetPos() const { return m_ptPos; }
    const CREGION& rcGetRange() const { return m_rcRange; }
    const CREGION& rcGetCell() const { return m_rcCell; }
    CQuorSurface* pcGetSheet() const
    {
        DrawPendingSheet();
        return m_pcSheet;
    }
    float fGetAnimeTime() const { return m_fAnimeTime; }
    void SetBattleFlag(int32_t on) { m_nBattle = on; }
    void SetCursorType(int32_t type) { m_nType = type; }
    int32_t nGetCursorType() const { return m_nType; }

private:
    void ReleaseSheet();
    void DrawSheet() const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcSheet = nullptr;
    bool m_bGroupLoaded = false;
    // The sheet is still to be drawn (made while nobody watched).
    mutable bool m_bSheetPending = false;
    CNPOINT m_ptPos;
    CNPOINT m_ptSize{kCell, kCell};
    CREGION m_rcRange{0, 0, 1280, 720};
    CREGION m_rcCell{0, 0, kCell, kCell};
    float m_fAnimeTime = 0.0f;
    int32_t m_nFrame = 0;
    int32_t m_nBattle = 0;
    int32_t m_nType = 0;
};
