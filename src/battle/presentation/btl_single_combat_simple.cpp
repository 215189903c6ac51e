// The short duel: a duel the rules fought without the duel screen, replayed as a self-running
// presentation (the opening image, the panel unfolding, the emblem, the two portraits, the officers'
// plates, names, armies and war abilities, the gauge and its ticks, the recorded rounds moving the
// balance gauge with the indicator while the portraits lunge, the hit on the loser, who turns sepia,
// the final hold), timed by the system clock with one frame pumped on every pass and cut short by a
// click. The panel is one image rebuilt every frame from a snapshot of itself.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/presentation/btl_single_combat_ui_common.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/geometry.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {
namespace short_duel {

// The UI-part groups the presentation loads, in loading order (unloaded in reverse).
constexpr int32_t kGroups[] = {311, 127, 69, 312};
// Its UI parts.
constexpr int32_t kPartOpening = 5537;
constexpr int32_t kPartPanel = 5538;
constexpr int32_t kPartCentreTick = 5598;
constexpr int32_t kPartQuarterTick = 5526;
constexpr int32_t kPartMinorTick = 5525;
constexpr int32_t kPartValueBar = 5558;
constexpr int32_t kPartFullBar = 5559;
constexpr int32_t kPartIndicator = 5592;
constexpr int32_t kPartEmblem = 5539;
constexpr int32_t kPartHeading = 5550;
constexpr int32_t kPartWarPlate = 5549;
constexpr int32_t kPartNamePlate[2] = {2297, 2298};
// Priorities.
constexpr uint32_t kPriorityPanel = 0x30000;
constexpr uint32_t kPriorityOpening = 0x30001;
constexpr uint32_t kPriorityFullBar = 0x30003;
constexpr uint32_t kPriorityValueBar = 0x30004;
constexpr uint32_t kPriorityTicks = 0x30005;
constexpr uint32_t kPriorityIndicator = 0x30006;
constexpr uint32_t kPriorityHit = 0x30008;
// Places on the panel.
constexpr int32_t kTickY = 39;
constexpr int32_t kCentreTickX = 634;
constexpr int32_t kQuarterTickX[2] = {464, 815};
constexpr int32_t kMinorTickX[16] = {324, 359, 394, 429, 499, 534, 569, 604, 675, 710, 745, 780, 850, 885, 920, 955};
constexpr int32_t kGaugeX = 290;
constexpr int32_t kGaugeLength = 700;
constexpr int32_t kGaugeMax = 200;
constexpr int32_t kGaugeCentreX = 640;
constexpr int32_t kGaugeCentreY = 44;
constexpr int32_t kHitX[2] = {348, 932};
constexpr int32_t kHitY = 200;
constexpr int32_t kEffectHit = 74;
// The panel's elements (pixels inside the panel image), by side where a side has its own.
constexpr CNPOINT kEmblemAt{575, 163};
constexpr CNPOINT kHeadingAt{240, 17};
constexpr int32_t kPortraitX[2] = {186, 770};
constexpr int32_t kPortraitY = 58;
constexpr int32_t kPortraitW = 324;
constexpr int32_t kPortraitH = 460;
constexpr int32_t kFaceW = 360;
constexpr int32_t kFaceH = 512;
constexpr int32_t kPortraitSlide = 200;
constexpr CNPOINT kNamePlateAt[2] = {{133, 320}, {767, 320}};
constexpr CREGION kNameAt[2] = {{184, 346, 192, 48}, {904, 346, 192, 48}};
constexpr CNPOINT kNameSurface{256, 64};
constexpr CREGION kArmyAt[2] = {{196, 320, 168, 24}, {916, 320, 168, 24}};
constexpr CNPOINT kWarPlateAt[2] = {{142, 277}, {938, 277}};
constexpr CREGION kWarLabelAt[2] = {{186, 287, 48, 24}, {994, 287, 48, 24}};
constexpr CREGION kWarValueAt[2] = {{254, 287, 36, 24}, {1062, 287, 36, 24}};
// "%s軍", "武力".
constexpr const char* kArmyFormat = "%s\x8c\x52";
constexpr const char* kWarLabel = "\x95\x90\x97\xcd";
// The draw settings: the neutral colour, the portrait's last draw, the emblem's brightening.
constexpr uint32_t kNeutral = 0x40404040;
constexpr uint32_t kPortraitColour = 0x404040;
constexpr uint32_t kBrighten = 0x202020;
// The stages' times.
constexpr uint32_t kOpeningMs = 1240;
constexpr uint32_t kUnfoldMs = 400;
constexpr uint32_t kFadeMs = 200;
constexpr uint32_t kEmblemHoldMs = 200;
constexpr uint32_t kPortraitAHoldMs = 100;
constexpr uint32_t kPortraitBHoldMs = 160;
constexpr uint32_t kGaugeHoldMs = 300;
constexpr uint32_t kRoundMs = 570;
constexpr uint32_t kLastRoundMs = 720;
constexpr uint32_t kFinalHoldMs = 1300;
// A round's gauge: when it starts moving (the last round later), how long it moves.
constexpr uint32_t kGaugeStartMs = 80;
constexpr uint32_t kLastGaugeStartMs = 230;
constexpr uint32_t kGaugeMoveMs = 280;
constexpr uint32_t kHitMs = 180;
// The round's sounds: the last blow of a decided duel (small, large), every other round.
constexpr int32_t kSoundBlowSmall = 113;
constexpr int32_t kSoundBlowLarge = 114;
constexpr int32_t kSoundRound = 143;

using btl_direction::FreeSprite;
using btl_direction::pcMakePartSprite;

// Everything the presentation makes, the time of the last frame and the click's state.
struct SShortDuel {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    CNPOINT ptOrigin;
    CREGION rcPanel;
    CQuorSprite* pOpening = nullptr;
    CQuorSprite* pPanel = nullptr;
    // The panel image the panel sprite shows, its snapshot S2 and its bare copy S3, the sepia faces.
    CQuorSurface* pImage = nullptr;
    CQuorSurface* pSnapshot = nullptr;
    CQuorSurface* pBare = nullptr;
    CQuorSurface* apSepia[2] = {};
    // Each side's officer: face number, full name, army name and war ability.
    int32_t anFace[2] = {-1, -1};
    char aszName[2][64] = {};
    char aszArmy[2][64] = {};
    int32_t anWar[2] = {};
    CQuorSprite* apTick[1 + 2 + 16] = {};
    CQuorSprite* pIndicator = nullptr;
    CBar ValueBar;
    CBar FullBar;
    CBtlSingleCombatUI* pScreen = nullptr;
    bool bClicked = false;
    uint32_t uiLastMs = 0;
    // The side (0 side A, 1 side B) whose portrait shows in sepia, -1 none; each side's portrait shift.
    int32_t nSepiaSide = -1;
    int32_t anShift[2] = {};
};

// Whether a click came: the screen's click test (the decide input released after having been down
// at the previous test), kept once it has come.
bool bClick(SShortDuel& d)
{
    if (d.pScreen->isClickLeftTrigger()) {
        d.bClicked = true;
    }
    return d.bClicked;
}

// One stage of duration ms: each pass the time since its start (held at the duration) is drawn and a
// frame pumped; it ends at the duration, or after the frame of a click when clicks are tested. True
// when a click ended it.
template <typename Draw>
bool bStage(SShortDuel& d, uint32_t duration, bool testClick, const Draw& draw)
{
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        const uint32_t t = std::min(uiOSGetTimeMs32() - start, duration);
        draw(t);
        DefaultRenderScene();
        if (testClick && bClick(d)) {
            return true;
        }
        if (t >= duration) {
            return false;
        }
    }
}

bool bHold(SShortDuel& d, uint32_t duration)
{
    return bStage(d, duration, true, [](uint32_t) {});
}

void Place(CQuorSprite* sprite, int32_t x, int32_t y)
{
    if (sprite != nullptr) {
        sprite->SetAreaPos(CNPOINT(x, y));
    }
}

void Show(CQuorSprite* sprite, int32_t visible, uint8_t alpha)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
        sprite->SetAlpha(alpha);
    }
}

CREGION rcWhole(const CQuorSurface* surface)
{
    return surface != nullptr ? CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()) : CREGION();
}

// to := a copy of from (both of the panel's size).
void CopyWhole(CQuorSurface* to, CQuorSurface* from)
{
    if (to != nullptr && from != nullptr) {
        to->DrawSurfaceCopy(from, rcWhole(from), CNPOINT(0, 0), 1);
    }
}

// A UI part drawn onto the panel image at its own size.
void DrawPart(SShortDuel& d, int32_t part, const CNPOINT& at, uint32_t colour, uint8_t alpha, int32_t mode, int32_t type)
{
    CREGION region;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* picture = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &region) : nullptr;
    if (picture != nullptr && d.pImage != nullptr) {
        LayoutHelper::DrawSurface(d.pImage, picture, region, CREGION(at.x, at.y, region.width, region.height), colour, alpha,
                                  static_cast<DRAW_ACCESS_MODE>(mode), static_cast<DRAW_TYPE>(type));
    }
}

// A text drawn into a surface of its own of size, then onto the panel image scaled into place.
void DrawText(SShortDuel& d, const CREGION& place, const CNPOINT& size, const char* text, int32_t font, int32_t colour,
              ETextLocate locate, uint8_t alpha)
{
    CQuorSurface* surface = duel_screen::pcMakeSurface(d.pAllocator, size.x, size.y);
    if (surface == nullptr) {
        return;
    }
    CTextArea area(surface);
    area.SetFontType(static_cast<EFontType>(font));
    area.SetFontColor(static_cast<EFontColor>(colour));
    area.strDrawTextXY(locate, text, nullptr);
    LayoutHelper::DrawSurface(d.pImage, surface, rcWhole(surface), place, kNeutral, alpha, static_cast<DRAW_ACCESS_MODE>(1),
                              static_cast<DRAW_TYPE>(2));
    ReleaseShownSurface(nullptr, surface);
}

// The officer's face (360 x 512 from the face cache) and its region there; null without one.
CQuorSurface* pcFace(int32_t face, CREGION* region)
{
    quorframebuffer* faces = GetQuorFrameBuffer();
    CQuorSurface* picture = nullptr;
    int32_t texture = 0;
    tagRECT rect{};
    if (faces == nullptr || face < 0 || faces->create(face, static_cast<enDiffSize>(0), picture, texture, rect) != 0) {
        return nullptr;
    }
    *region = CREGION(rect.left, rect.top, kFaceW, kFaceH);
    return picture;
}

// A side's portrait at x on the panel image: the face (or its sepia copy) scaled into 324 x 460, then
// drawn onto the panel at alpha.
void DrawPortrait(SShortDuel& d, int32_t side, int32_t x, uint8_t alpha, bool sepia)
{
    CREGION from(0, 0, kFaceW, kFaceH);
    CQuorSurface* face = sepia ? d.apSepia[side] : pcFace(d.anFace[side], &from);
    if (face == nullptr || d.pImage == nullptr) {
        return;
    }
    CQuorSurface* scaled = duel_screen::pcMakeSurface(d.pAllocator, kPortraitW, kPortraitH);
    if (scaled == nullptr) {
        return;
    }
    LayoutHelper::DrawSurface(scaled, face, from, rcWhole(scaled), kNeutral, 255, static_cast<DRAW_ACCESS_MODE>(1),
                              static_cast<DRAW_TYPE>(2));
    LayoutHelper::DrawSurface(d.pImage, scaled, rcWhole(scaled), CREGION(x, kPortraitY, kPortraitW, kPortraitH),
                              kPortraitColour, alpha, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(6));
    ReleaseShownSurface(nullptr, scaled);
}

// One side's name plate, name, army line, war plate, war label and war value, at alpha.
void DrawLabelsOf(SShortDuel& d, int32_t side, uint8_t alpha)
{
    DrawPart(d, kPartNamePlate[side], kNamePlateAt[side], kNeutral, alpha, 1, 3);
    DrawText(d, kNameAt[side], kNameSurface, d.aszName[side], 3, 19, TEXT_LOCATE_CENTER, alpha);
    char line[96];
    std::snprintf(line, sizeof(line), kArmyFormat, d.aszArmy[side]);
    DrawText(d, kArmyAt[side], CNPOINT(kArmyAt[side].width, kArmyAt[side].height), line, 2, 19, TEXT_LOCATE_CENTER, alpha);
    DrawPart(d, kPartWarPlate, kWarPlateAt[side], kNeutral, alpha, 1, 3);
    DrawText(d, kWarLabelAt[side], CNPOINT(kWarLabelAt[side].width, kWarLabelAt[side].height), kWarLabel, 2, 0,
             TEXT_LOCATE_LEFT, alpha);
    std::snprintf(line, sizeof(line), "%d", static_cast<int>(d.anWar[side]));
    DrawText(d, kWarValueAt[side], CNPOINT(kWarValueAt[side].width, kWarValueAt[side].height), line, 2, 0,
             TEXT_LOCATE_RIGHT, alpha);
}

// The heading, then both sides' plates, names, armies and war abilities, at alpha.
void DrawLabels(SShortDuel& d, uint8_t alpha)
{
    DrawPart(d, kPartHeading, kHeadingAt, kNeutral, alpha, 1, 3);
    for (int32_t side = 0; side < 2; ++side) {
        DrawLabelsOf(d, side, alpha);
    }
}

// Makes what stage 1 and the panel need; false when the gauge or the panel cannot be made.
bool bSetUp(SShortDuel& d)
{
    d.pOpening = pcMakePartSprite(d.pAllocator, kPartOpening, kPriorityOpening);
    Show(d.pOpening, 1, 0);
    // The panel sprite shows its own copy of the panel image.
    CREGION part;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* picture = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kPartPanel), &part) : nullptr;
    if (picture == nullptr || (d.pImage = duel_screen::pcMakeSurface(d.pAllocator, part.width, part.height)) == nullptr) {
        return false;
    }
    d.pImage->DrawSurfaceCopy(picture, part, CNPOINT(0, 0), 1);
    d.pPanel = btl_direction::pcMakeSprite(d.pAllocator, d.pImage, rcWhole(d.pImage), kPriorityPanel);
    d.pSnapshot = duel_screen::pcMakeSurface(d.pAllocator, part.width, part.height);
    d.pBare = duel_screen::pcMakeSurface(d.pAllocator, part.width, part.height);
    if (d.pPanel == nullptr || d.pSnapshot == nullptr || d.pBare == nullptr) {
        return false;
    }
    d.rcPanel = d.pPanel->rcGetArea();
    d.ptOrigin = CNPOINT(d.rcPanel.x, d.rcPanel.y);
    const CNPOINT& o = d.ptOrigin;
    d.apTick[0] = pcMakePartSprite(d.pAllocator, kPartCentreTick, kPriorityTicks);
    Place(d.apTick[0], o.x + kCentreTickX, o.y + kTickY);
    for (int32_t i = 0; i < 2; ++i) {
        d.apTick[1 + i] = pcMakePartSprite(d.pAllocator, kPartQuarterTick, kPriorityTicks);
        Place(d.apTick[1 + i], o.x + kQuarterTickX[i], o.y + kTickY);
    }
    for (int32_t i = 0; i < 16; ++i) {
        d.apTick[3 + i] = pcMakePartSprite(d.pAllocator, kPartMinorTick, kPriorityTicks);
        Place(d.apTick[3 + i], o.x + kMinorTickX[i], o.y + kTickY);
    }
    const auto bar = [&](CBar& b, int32_t part, uint32_t priority) {
        return b.Create(static_cast<ESurfaceParts>(part), static_cast<uint32_t>(o.x + kGaugeX), static_cast<uint32_t>(o.y + kTickY),
                        static_cast<uint32_t>(kGaugeLength), static_cast<uint32_t>(kGaugeLength), 1, kGaugeMax, priority,
                        nullptr, d.pAllocator, 1);
    };
    if (!bar(d.FullBar, kPartFullBar, kPriorityFullBar) || !bar(d.ValueBar, kPartValueBar, kPriorityValueBar)) {
        return false;
    }
    d.FullBar.Update(kGaugeMax, 0, 1.0f);
    d.ValueBar.Update(kGaugeMax / 2, 0, 1.0f);
    d.FullBar.SetVisible(0);
    d.ValueBar.SetVisible(0);
    return true;
}

void TearDown(SShortDuel& d)
{
    FreeSprite(d.pAllocator, d.pOpening);
    FreeSprite(d.pAllocator, d.pIndicator);
    for (CQuorSprite*& tick : d.apTick) {
        FreeSprite(d.pAllocator, tick);
    }
    FreeSprite(d.pAllocator, d.pPanel);
    d.ValueBar.Destroy();
    d.FullBar.Destroy();
    for (CQuorSurface** surface : {&d.pImage, &d.pSnapshot, &d.pBare, &d.apSepia[0], &d.apSepia[1]}) {
        ReleaseShownSurface(nullptr, *surface);
    }
}

// Stage 6's look at alpha a: the gauge and the ticks.
void ShowGauge(SShortDuel& d, uint8_t alpha)
{
    for (CBar* bar : {&d.FullBar, &d.ValueBar}) {
        bar->SetVisible(1);
        bar->SetAlpha(alpha);
    }
    for (CQuorSprite* tick : d.apTick) {
        Show(tick, 1, alpha);
    }
}

// The presentation's opening stages 1 to 6; true when a click cut them short.
bool bOpening(SShortDuel& d)
{
    // 1. The opening image slides in from 428 pixels to the right, holds and fades; no click yet.
    const int32_t x0 = d.pOpening != nullptr ? d.pOpening->rcGetArea().x : 0;
    const int32_t y0 = d.pOpening != nullptr ? d.pOpening->rcGetArea().y : 0;
    Show(d.pPanel, 0, 255);
    bStage(d, kOpeningMs, false, [&](uint32_t t) {
        if (d.pOpening == nullptr) {
            return;
        }
        if (t < 240) {
            d.pOpening->SetAlpha(static_cast<uint8_t>(255 * t / 240));
            Place(d.pOpening, x0 + static_cast<int32_t>(428 * (240 - t) / 240), y0);
        } else {
            Place(d.pOpening, x0, y0);
            d.pOpening->SetAlpha(t < 1040 ? 255 : static_cast<uint8_t>(255 * (kOpeningMs - t) / 200));
        }
    });
    Show(d.pOpening, 0, 0);
    if (bClick(d)) {
        return true;
    }
    // 2. The panel unfolds from its middle line.
    Show(d.pPanel, 1, 255);
    const CREGION panel = d.rcPanel;
    if (bStage(d, kUnfoldMs, true, [&](uint32_t t) {
            const int32_t h = (panel.height - 2) * static_cast<int32_t>(t) / static_cast<int32_t>(kUnfoldMs) + 2;
            d.pPanel->SetArea(CREGION(panel.x, panel.y + panel.height / 2 - h / 2, panel.width, h));
        })) {
        return true;
    }
    d.pPanel->SetArea(panel);
    CopyWhole(d.pSnapshot, d.pImage);
    CopyWhole(d.pBare, d.pImage);
    // 3. The emblem fades in.
    const auto restore = [&]() { CopyWhole(d.pImage, d.pSnapshot); };
    if (bStage(d, kFadeMs, true, [&](uint32_t t) {
            restore();
            DrawPart(d, kPartEmblem, kEmblemAt, kNeutral, btl_direction::byFadeIn(0, kFadeMs, t), 0, 2);
        }) ||
        bHold(d, kEmblemHoldMs)) {
        return true;
    }
    CopyWhole(d.pSnapshot, d.pImage);
    // 4, 5. Side A's portrait slides in from the left, side B's from the right, each fading in.
    const uint32_t holds[2] = {kPortraitAHoldMs, kPortraitBHoldMs};
    for (int32_t side = 0; side < 2; ++side) {
        if (bStage(d, kFadeMs, true, [&](uint32_t t) {
                restore();
                const int32_t slide = kPortraitSlide - static_cast<int32_t>(t);
                DrawPortrait(d, side, kPortraitX[side] + (side == 0 ? -slide : slide),
                             btl_direction::byFadeIn(0, kFadeMs, t), false);
            }) ||
            bHold(d, holds[side])) {
            return true;
        }
        CopyWhole(d.pSnapshot, d.pImage);
    }
    // 6. The gauge, its ticks and the labels fade in.
    if (bStage(d, kFadeMs, true, [&](uint32_t t) {
            const uint8_t alpha = btl_direction::byFadeIn(0, kFadeMs, t);
            d.pImage->DrawFillClear(1);
            restore();
            ShowGauge(d, alpha);
            DrawLabels(d, alpha);
        })) {
        return true;
    }
    return bHold(d, kGaugeHoldMs);
}

// Stage 7: both faces copied full size and turned sepia.
void MakeSepia(SShortDuel& d)
{
    for (int32_t side = 0; side < 2; ++side) {
        CREGION from;
        CQuorSurface* face = pcFace(d.anFace[side], &from);
        d.apSepia[side] = duel_screen::pcMakeSurface(d.pAllocator, kFaceW, kFaceH);
        if (d.apSepia[side] == nullptr) {
            continue;
        }
        if (face != nullptr) {
            LayoutHelper::DrawSurface(d.apSepia[side], face, from, rcWhole(d.apSepia[side]), kNeutral, 255,
                                      static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0));
        }
        d.apSepia[side]->ChangeSepia(255);
    }
}

// A round's panel: the bare panel, the emblem (brightened while the blow lands), the heading, then
// each side's portrait at its shift (the sepia copy when due) and its labels.
void DrawRoundPanel(SShortDuel& d, bool brighten)
{
    CopyWhole(d.pImage, d.pBare);
    DrawPart(d, kPartEmblem, kEmblemAt, brighten ? kNeutral + kBrighten : kNeutral, 255, 0, 2);
    DrawPart(d, kPartHeading, kHeadingAt, kNeutral, 255, 1, 3);
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t x = kPortraitX[side] + (side == 0 ? d.anShift[side] : -d.anShift[side]);
        DrawPortrait(d, side, x, 255, d.nSepiaSide == side);
        DrawLabelsOf(d, side, 255);
    }
}

// The blow offsets of a round at t: the lunge p and the other side's q.
void Blow(uint32_t t, int32_t* p, int32_t* q)
{
    const int32_t ti = static_cast<int32_t>(t);
    if (t < 40) {
        *p = 100 * ti / 40;
        *q = 50 * ti / 40;
    } else if (t < 80) {
        *p = 100;
        *q = 50;
    } else if (t < 160) {
        *p = 100 * (160 - ti) / 80;
        *q = 50 * (160 - ti) / 80;
    } else {
        *p = *q = 0;
    }
}

struct SRound {
    int32_t nIndex;
    bool bLast;
    int32_t nMargin;
    int32_t nLoserSide;     // the duel's loser: 0 side A, 1 side B, -1 none
    int32_t nWinner;        // 0 side A, 1 side B, -1 a drawn round
    int32_t nAmount;
    int32_t nPreviousLoser;  // the previous round's loser side, -1 none
};

// One round of the gauge; a click ends it after its frame (single: one frame only).
void PlayRound(SShortDuel& d, const SRound& r, bool single)
{
    const uint32_t duration = r.bLast ? kLastRoundMs : kRoundMs;
    const int32_t cur = d.ValueBar.nGetValue();
    const bool towardA = r.nWinner == 0;
    const int32_t amount = r.nWinner >= 0 ? r.nAmount : 0;
    const int32_t clamped = towardA ? std::min(amount, kGaugeMax - cur) : std::min(amount, cur);
    const int32_t travel = clamped * 350 / 100;
    const int32_t offset = (cur - 100) * 350 / 100;
    // The indicator, centred on the gauge's centre and moved by the start offset.
    d.pIndicator = pcMakePartSprite(d.pAllocator, kPartIndicator, kPriorityIndicator);
    const CREGION part = d.pIndicator != nullptr ? d.pIndicator->rcGetArea() : CREGION();
    const int32_t x0 = d.ptOrigin.x + kGaugeCentreX - part.width / 2 + offset;
    const int32_t y0 = d.ptOrigin.y + kGaugeCentreY - part.height / 2;
    Place(d.pIndicator, x0, y0);
    Show(d.pIndicator, 1, 255);
    const bool moves = !r.bLast || r.nMargin != 0;
    const uint32_t gaugeStart = r.bLast ? kLastGaugeStartMs : kGaugeStartMs;
    const int32_t loser = r.nWinner >= 0 ? 1 - r.nWinner : -1;
    bool impact = false;
    bool struck = false;
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        const uint32_t now = uiOSGetTimeMs32();
        const uint32_t t = std::min(now - start, duration);
        // The gauge and the indicator.
        if (moves && t >= gaugeStart) {
            const int32_t u = static_cast<int32_t>(t - gaugeStart);
            int32_t delta = std::min(amount, amount * u / static_cast<int32_t>(kGaugeMoveMs));
            delta = std::clamp(towardA ? delta : -delta, -cur, kGaugeMax - cur);
            d.ValueBar.Update(cur + delta, 0, 1.0f);
            if (d.pIndicator != nullptr) {
                const uint8_t alpha = u < 40    ? static_cast<uint8_t>(255 * u / 40)
                                      : u < 240 ? 255
                                      : u < 280 ? static_cast<uint8_t>(255 - 255 * (u - 240) / 40)
                                                : 0;
                d.pIndicator->SetAlpha(alpha);
                const int32_t moved = travel * std::min(u, 280) / 280;
                Place(d.pIndicator, towardA ? x0 + moved : x0 - moved, y0);
            }
        }
        // The hit and the round's sound, once.
        if (t > kHitMs && !struck) {
            struck = true;
            const bool decided = r.bLast && r.nMargin != 0;
            if (decided && g_pEffectManager != nullptr && r.nLoserSide >= 0) {
                const CNPOINT at(d.ptOrigin.x + kHitX[r.nLoserSide], d.ptOrigin.y + kHitY);
                if (CEffectAnime* hit = g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kEffectHit), at, 0, 0, 0,
                                                                         CEffectManager::BUFFER_AUTO)) {
                    hit->ChangePriority(kPriorityHit);
                }
            }
            const int32_t sound = decided ? (amount < 100 ? kSoundBlowSmall : kSoundBlowLarge) : kSoundRound;
            sndmgrPlaySE(static_cast<eSE_ID>(sound), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        }
        if (t > kGaugeMoveMs && r.bLast && r.nMargin != 0) {
            d.nSepiaSide = r.nLoserSide;
        }
        // The portraits lunge toward the middle; the round's loser is knocked back.
        int32_t p = 0;
        int32_t q = 0;
        Blow(t, &p, &q);
        impact = impact || (t >= 40 && t < 80);
        for (int32_t side = 0; side < 2; ++side) {
            const bool lost = impact ? side == loser : side == r.nPreviousLoser;
            d.anShift[side] = lost ? p - 50 : q;
        }
        DrawRoundPanel(d, t >= 80 && t < 160);
        if (g_pEffectManager != nullptr) {
            g_pEffectManager->Update(now - d.uiLastMs, 0, 0);
        }
        d.uiLastMs = now;
        DefaultRenderScene();
        if (bClick(d) || single || t >= duration) {
            break;
        }
    }
    FreeSprite(d.pAllocator, d.pIndicator);
}

}  // namespace short_duel
}  // namespace

void CBtlSingleCombatUI::ShowDirectionSimpleSingleCombat(CUnitFormation* const units[2], CSingleCombatResult result,
                                                         int32_t sideA, int32_t sideB, ovra::IMemoryAllocator* allocator,
                                                         int32_t roundCount, const int32_t* roundAmounts,
                                                         const int32_t* roundWinners)
{
    using namespace short_duel;
    // 1, 2. Both units; the loser side (side A 0, side B 1) and the rounds.
    if (units == nullptr || units[sideA & 1] == nullptr || units[sideB & 1] == nullptr) {
        return;
    }
    const int32_t ids[2] = {units[sideA & 1]->nGetUnitID(), units[sideB & 1]->nGetUnitID()};
    const int32_t loserSide = result.anWord[1] == ids[0] ? 0 : result.anWord[1] == ids[1] ? 1 : -1;
    roundCount = roundAmounts != nullptr && roundWinners != nullptr ? std::clamp(roundCount, 0, 5) : 0;
    // 3, 4. The groups, the sprites and the gauge.
    for (const int32_t group : kGroups) {
        btl_direction::LoadGroup(group);
    }
    SShortDuel d;
    d.pScreen = this;
    d.pAllocator = allocator;
    d.uiLastMs = uiOSGetTimeMs32();
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    for (int32_t side = 0; side < 2; ++side) {
        const CUnitFormation* unit = units[side == 0 ? sideA & 1 : sideB & 1];
        if (const CUnitSrc* source = unit->pcGetSource()) {
            d.anFace[side] = source->nFace;
            std::snprintf(d.aszName[side], sizeof(d.aszName[side]), "%s", source->strGetFullName());
            d.anWar[side] = source->nBuryoku;
        }
        const int32_t army = unit->nGetGunzei();
        if (param != nullptr && army >= 0 && army < btl::kArmyNum) {
            std::snprintf(d.aszArmy[side], sizeof(d.aszArmy[side]), "%.*s", static_cast<int>(sizeof(param->aszGunzeiName[army])),
                          param->aszGunzeiName[army]);
        }
    }
    if (bSetUp(d)) {
        // 1 to 6. The opening stages; a click skips the rest of them and the rounds.
        const bool skipped = bOpening(d);
        // 7. The sepia portraits.
        MakeSepia(d);
        if (!skipped) {
            // 8. The rounds; after a click each remaining round gets one frame.
            int32_t previousLoser = -1;
            for (int32_t i = 0; i < roundCount; ++i) {
                const int32_t winner = roundWinners[i] == sideA ? 0 : roundWinners[i] == sideB ? 1 : -1;
                const SRound round{i, i == roundCount - 1, result.anWord[2], loserSide, winner, roundAmounts[i], previousLoser};
                PlayRound(d, round, d.bClicked);
                previousLoser = winner >= 0 ? 1 - winner : -1;
            }
        }
        // 9. Without a click the final hold; after one, one more frame.
        if (d.bClicked) {
            DefaultRenderScene();
        } else {
            bHold(d, kFinalHoldMs);
        }
    }
    TearDown(d);
    for (int32_t g = static_cast<int32_t>(std::size(kGroups)) - 1; g >= 0; --g) {
        btl_direction::UnloadGroup(kGroups[g]);
    }
}
