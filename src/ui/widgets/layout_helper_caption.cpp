// Dialog captions, the start-up settings screens' top and bottom bars, the side pieces of large
// dialogs and the background's size on the display.
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_constants.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace LayoutHelper {

namespace {

// The caption table: a run of caption ids, the offset from id to UI part and the group.
struct SCaptionRun {
    // Both ends of a run belong to it.
    int32_t nFirst;
    int32_t nLast;
    int32_t nPartOffset;
    int32_t nGroup;
};
// The runs join without gaps from 0 to 171. Id 80 falls in the second, giving part 80 + 1256 =
// 1336 and group 88. The fourth and fifth share an offset but not a group, so they cannot be
// merged.
constexpr SCaptionRun kCaptionRuns[] = {
    {0, 78, 1012, 83},    {79, 121, 1256, 88},   {122, 139, 1679, 107},
    {140, 156, 4969, 287}, {157, 166, 4969, 288}, {167, 171, 5014, 341},
};
// Also the first run's real group, so a returned 83 does not show whether the id was known;
// kNoPart does.
constexpr EG1T kNoCaptionGroup = static_cast<EG1T>(83);
constexpr ESurfaceParts kNoPart = static_cast<ESurfaceParts>(-1);

const SCaptionRun* pcCaptionRun(E_DLGCAPTION id)
{
    for (const SCaptionRun& run : kCaptionRuns) {
        if (id >= run.nFirst && id <= run.nLast) {
            return &run;
        }
    }
    return nullptr;
}

// The window system's screen.
CNPOINT ptScreen() { return g_WindowSystem.ptGetScreenSize(); }

// The start-up settings screens' bars are 1,920 wide; the caption bar is a caption wide.
constexpr int32_t kBarWidth = 1920;
constexpr int32_t kFullBandHeight = 900;
// Heights below 720 lines use the whole screen, from 900 on the bars stand at the screen's edges;
// between, in the centred band of 720 lines.
constexpr int32_t kBandHeight = 720;

// Each present sprite terminated, destroyed without freeing, given back and its slot nulled.
void ReleaseSprites(CImageSprite** sprites, int32_t count, ovra::IMemoryAllocator* allocator)
{
    if (sprites == nullptr || allocator == nullptr) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (CImageSprite* sprite = sprites[i]; sprite != nullptr) {
            sprite->Terminate();
            sprite->~CImageSprite();
            allocator->Free(sprite);
            // With the slot nulled, a second release skips it instead of destroying the sprite
            // again.
            sprites[i] = nullptr;
        }
    }
}

}  // namespace

ESurfaceParts eGetCaptionSurfaceParts(E_DLGCAPTION id)
{
    const SCaptionRun* run = pcCaptionRun(id);
    return run != nullptr ? static_cast<ESurfaceParts>(id + run->nPartOffset) : kNoPart;
}

EG1T eGetCaptionG1T(E_DLGCAPTION id)
{
    const SCaptionRun* run = pcCaptionRun(id);
    return run != nullptr ? static_cast<EG1T>(run->nGroup) : kNoCaptionGroup;
}

// Both overloads ignore their argument: every caption has the plate's size.
CNPOINT ptGetCaptionSize(EG1T /*group*/) { return layout::kCaptionPlateSize; }

CNPOINT ptGetCaptionSize(E_DLGCAPTION /*id*/) { return layout::kCaptionPlateSize; }

void DrawCaption(E_DLGCAPTION id, CQuorSurface* surface, CNPOINT pos, ovra::IMemoryAllocator* allocator,
                 DRAW_TYPE type)
{
    const ESurfaceParts part = eGetCaptionSurfaceParts(id);
    if (surface == nullptr || allocator == nullptr || part == kNoPart) {
        return;
    }
    const CNPOINT size = ptGetCaptionSize(id);
    // Centres the caption across the plate. The shift is 0 as long as ptGetCaptionSize returns the
    // plate's own size.
    const CREGION region(pos.x + (layout::kCaptionPlateSize.x - size.x) / 2, pos.y, size.x, size.y);
    const EG1T group = eGetCaptionG1T(id);
    LoadParts(group, 1);
    // First and last are the same id because a caption is a single part.
    bCreateFromParts(part, part, surface, region, 1, allocator, type, 0);
    LoadParts(group, 0);
}

// sprites holds three slots: two bars, then the caption. DLGCAPTION_NONE hides the caption only,
// and the bars still follow visible.
void UpdateInitSettingTopBtmParts(CImageSprite** sprites, int32_t visible, ovra::IMemoryAllocator* allocator,
                                  E_DLGCAPTION id)
{
    if (sprites == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (sprites[i] != nullptr) {
            sprites[i]->SetVisible(visible);
        }
    }
    CImageSprite* caption = sprites[2];
    if (caption == nullptr) {
        return;
    }
    if (id == DLGCAPTION_NONE) {
        caption->SetVisible(0);
        return;
    }
    CQuorSurface* surface = caption->pGetSurface();
    if (surface != nullptr) {
        // The surface is reused between captions, so the old one must be wiped first. If
        // DrawCaption then finds no part or has no allocator, the caption stays blank.
        surface->DrawFillClear(0);
    }
    DrawCaption(id, surface, CNPOINT(0, 0), allocator, static_cast<DRAW_TYPE>(0));
    caption->SetVisible(visible);
}

void ReleaseInitSettingTopBtmParts(CImageSprite** sprites, ovra::IMemoryAllocator* allocator)
{
    ReleaseSprites(sprites, 3, allocator);
}

// Writes three positions in the same order as the sprites: the two bars, then the caption.
void CalcInitSettingTopBtmPos(CNPOINT* pos)
{
    if (pos == nullptr) {
        return;
    }
    const CNPOINT screen = ptScreen();
    // Negative on screens narrower than the bar, which cuts both ends equally: a width of 1280
    // gives -320.
    pos[0].x = (screen.x - kBarWidth) / 2;
    pos[1].x = pos[0].x;
    pos[2].x = (screen.x - layout::kCaptionPlateSize.x) / 2;
    if (screen.y >= kFullBandHeight) {
        pos[0].y = 0;
        pos[1].y = screen.y - 172;
        pos[2].y = 107;
    } else if (screen.y < kBandHeight) {
        pos[0].y = -96;
        // The lower bar follows the bottom edge: a height of 600 puts it at 521.
        pos[1].y = screen.y - 79;
        pos[2].y = 11;
    } else {
        // A height of 800 gives d = 40 and the positions -56, 671 and 51. At exactly 720, d is 0.
        const int32_t d = (screen.y - kBandHeight) / 2;
        pos[0].y = d - 96;
        pos[1].y = d + 631;
        pos[2].y = d + 11;
    }
}

// Shows or hides the pieces from where they stand now, so they have to be positioned before this
// call. Slot i must match layout::kDialogSidePieces[i], whose size the test uses.
void UpdateDialogSideParts(CImageSprite** sprites, int32_t visible)
{
    if (sprites == nullptr) {
        return;
    }
    const CNPOINT screen = ptScreen();
    for (int32_t i = 0; i < layout::kDialogSidePieceNum; ++i) {
        CImageSprite* sprite = sprites[i];
        if (sprite == nullptr) {
            continue;
        }
        const CNPOINT at = sprite->ptGetAreaPosAbs();
        const CREGION& piece = layout::kDialogSidePieces[i];
        // A piece that just touches the left or top edge still counts as on screen, while one
        // starting exactly at the right or bottom edge does not.
        const bool onScreen =
            at.x + piece.width >= 0 && at.y + piece.height >= 0 && at.x < screen.x && at.y < screen.y;
        sprite->SetVisible(onScreen ? visible : 0);
    }
}

void ReleaseDialogSideParts(CImageSprite** sprites, ovra::IMemoryAllocator* allocator)
{
    ReleaseSprites(sprites, layout::kDialogSidePieceNum, allocator);
}

void CalcGetBGSize(CREGION& full, CREGION& fitted)
{
    full = CREGION(0, 0, layout::kScreenSize.x, layout::kScreenSize.y);
    fitted = full;
    const int32_t width = ptScreen().x;
    if (width < layout::kScreenSize.x) {
        fitted.width = width;
        // Keeps the proportions in steps of 1/256, rounding down: at half the full width the ratio
        // is 128 and the height halves too. Only the width is compared, so a screen that is merely
        // lower leaves fitted equal to full.
        fitted.height = (layout::kScreenSize.y * ((width * 256) / layout::kScreenSize.x)) / 256;
    }
}

}  // namespace LayoutHelper
