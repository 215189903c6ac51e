// What the duel screen's parts share: its layout (regions, UI parts, priorities), the sounds, effects
// and tuning parameters it names, and the small helpers its files use (UI parts, own surfaces, texts
// and faces drawn into surfaces, the timed loops over the screen's frames).
#pragma once

#include <cstdint>

#include "battle/presentation/btl_single_combat_ui.h"
#include "core/lowlib/geometry.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/text_area_base.h"

class CPerson;
class CQuorSurface;
class CSingleCombatCard;
namespace ovra {
class IMemoryAllocator;
}

namespace duel_screen {

inline constexpr int32_t kScreenW = 1280;
inline constexpr int32_t kScreenH = 720;
inline constexpr uint32_t kWindowPriority = 0x30000;
inline constexpr int32_t kLifeTotal = 200;
inline constexpr int32_t kStrengthMax = 36;
// The UI-part groups: the switch base and the duel's parts; the frames' and the centre panel's.
inline constexpr int32_t kGroupSwitch = 79;
inline constexpr int32_t kGroupDuel = 311;
inline constexpr int32_t kGroupFrame = 68;
inline constexpr int32_t kGroupPanel = 81;
// The kinds' card faces: base, base + 1, base + 3; base + 4 the played card.
inline constexpr int32_t kKindBase[3] = {5566, 5571, 5576};
inline constexpr int32_t kKindImage[3] = {0, 1, 3};
inline constexpr int32_t kPartCardBack = 5586;
// Screen sprites 0 to 7.
inline constexpr int32_t kPartBand = 5561;
inline constexpr int32_t kPartTopBar = 5527;
inline constexpr int32_t kPartRoundFirst = 5593;
inline constexpr int32_t kPartRoundCaption = 5591;
inline constexpr int32_t kPartHand = 5564;
inline constexpr int32_t kPartHandOnline = 5565;
inline constexpr int32_t kPartOtherHand = 5562;
inline constexpr int32_t kPartMiddlePointer = 5598;
inline constexpr int32_t kPartTip = 5592;
inline constexpr int32_t kPartFrameFirst = 667;
inline constexpr int32_t kPartFrameLast = 675;
inline constexpr int32_t kPartPanelFirst = 808;
inline constexpr int32_t kPartPanelLast = 816;
// The win/loss signs, the badges, the lamps and the decorations.
inline constexpr int32_t kPartWinLossPlain = 5587;
inline constexpr int32_t kPartWinLossDraw = 5588;
inline constexpr int32_t kPartWinLossLose = 5589;
inline constexpr int32_t kPartWinLossWin = 5590;
inline constexpr int32_t kPartBadgePower = 5585;
inline constexpr int32_t kPartBadgeCounter = 5557;
inline constexpr int32_t kPartLamp[3] = {5528, 5531, 5534};
inline constexpr int32_t kPartGlow[3] = {5529, 5532, 5535};
inline constexpr int32_t kPartLampComplete[3] = {5530, 5533, 5536};
inline constexpr int32_t kPartQuarterPointer = 5526;
inline constexpr int32_t kPartTick = 5525;
inline constexpr int32_t kPartCoverPower = 5584;
inline constexpr int32_t kPartCoverCounter = 5556;
inline constexpr int32_t kSpecialBase[2] = {5581, 5553};
// The gauges.
inline constexpr int32_t kPartBalance = 5558;
inline constexpr int32_t kPartBalanceBack = 5559;
inline constexpr int32_t kPartTimer = 5560;
inline constexpr CNPOINT kBalanceAt{310, 118};
inline constexpr int32_t kBalanceLength = 660;
inline constexpr CNPOINT kTimerAt{129, 603};
inline constexpr int32_t kTimerLength = 358;
inline constexpr uint32_t kBalancePriority = 0x30003;
inline constexpr uint32_t kBalanceBackPriority = 0x30002;
inline constexpr uint32_t kTimerPriority = 0x30002;
inline constexpr int32_t kParamChoiceMs = 271;
inline constexpr int32_t kParamCrushing = 269;

struct SGaugeSpec {
    int32_t nPart;
    CNPOINT at;
    int32_t nLength;
    int32_t nMax;
    uint32_t uiPriority;
    int32_t nValue;
};

// Priorities.
inline constexpr uint32_t kCardPriority = 0x30002;
inline constexpr uint32_t kSpecialPriority = 0x3f0f0;
inline constexpr uint32_t kResultPriority = 0x3000a;
inline constexpr uint32_t kBandEdgePriority = 0x2fffe;
inline constexpr uint32_t kWinLossPriority = 0x30003;
inline constexpr uint32_t kLampPriority = 0x30003;
inline constexpr uint32_t kGlowPriority = 0x30002;
inline constexpr uint32_t kGlowFrontPriority = 0x30004;
inline constexpr uint32_t kDecorPriority = 0x30004;
inline constexpr uint32_t kSpritePriority[19] = {0x30000, 0x30001, 0x30002, 0x30002, 0x30000, 0x30000, 0x30004,
                                                 0x30006, 0x30003, 0x30003, 0x30002, 0x30002, 0x30002, 0x30002,
                                                 0x30005, 0x30005, 0x30004, 0x30004, 0x30001};
// The view flags the card buttons carry: switch buttons acting on their press.
inline constexpr uint32_t kFlagSwitchView = 0x400000;
inline constexpr uint32_t kFlagDecideOnPressView = 0x4000000;

// The layout.
inline constexpr CNPOINT kSpriteAt[8] = {{0, 142}, {294, 48}, {598, 77}, {626, 77}, {63, 523}, {754, 523}, {634, 119}, {593, 74}};
// Screen sprites 8 to 18: the portraits, the played cards, the badges, the profiles and their frames,
// the centre panel.
inline constexpr CREGION kOwnSpriteAt[11] = {{46, 138, 270, 384},  {964, 138, 270, 384}, {511, 48, 64, 76},
                                             {705, 48, 64, 76},    {473, 64, 42, 48},    {765, 64, 42, 48},
                                             {152, 442, 108, 60},  {1020, 442, 108, 60}, {152, 442, 108, 60},
                                             {1020, 442, 108, 60}, {300, 142, 680, 376}};
inline constexpr int32_t kPortraitW = 270;
inline constexpr int32_t kPortraitH = 384;
inline constexpr int32_t kPortraitX[2] = {46, 964};
inline constexpr int32_t kPortraitY = 138;
inline constexpr CREGION kProfileName{14, 8, 80, 20};
inline constexpr CREGION kProfileLabel{14, 32, 40, 20};
inline constexpr CREGION kProfileValue{64, 32, 30, 20};
inline constexpr CREGION kFirstCard[2] = {{212, 527, 60, 76}, {771, 527, 60, 76}};
inline constexpr int32_t kCardStep = 60;
inline constexpr int32_t kCardWidth = 60;
inline constexpr CREGION kStrengthOverlay{15, 42, 30, 20};
inline constexpr CNPOINT kStrengthSurface{64, 32};
inline constexpr int32_t kStrengthFontColour[3] = {10, 11, 13};
inline constexpr CREGION kSpecialButton[2][2] = {{{135, 532, 52, 60}, {77, 532, 52, 60}},
                                                 {{1096, 532, 52, 60}, {1153, 532, 52, 60}}};
inline constexpr int32_t kWinLossX = 767;
inline constexpr int32_t kWinLossY = 521;
inline constexpr CNPOINT kNumberOffset{15, 42};
inline constexpr CNPOINT kLampAt[2][3] = {{{347, 77}, {385, 77}, {423, 77}}, {{831, 77}, {869, 77}, {907, 77}}};
inline constexpr int32_t kLampSize = 24;
inline constexpr CNPOINT kPointerAt[2] = {{475, 118}, {805, 118}};
inline constexpr CNPOINT kTickRowAt[4] = {{343, 118}, {508, 118}, {673, 118}, {838, 118}};
inline constexpr int32_t kTickStep = 32;
inline constexpr CNPOINT kCoverAt[2] = {{1096, 532}, {1153, 532}};
// The band: its image's middle strip (rows 36 to 39) and its two 36-row edges.
inline constexpr int32_t kBandTop = 106;
inline constexpr int32_t kBandHeight = 448;
inline constexpr int32_t kBandStripTop = 36;
inline constexpr int32_t kBandStripRows = 4;
inline constexpr int32_t kBandEdgeRows = 36;
inline constexpr int32_t kBandStripY = 142;
inline constexpr int32_t kBandLowerEdgeY = 146;
inline constexpr int32_t kBandOpenMs = 1000;
// The movie's region inside the screen.
inline constexpr CREGION kMovieRegion{320, 154, 640, 352};

// Texts: "弾返" (the counter card's strength) and "武力".
inline constexpr const char* kCounterText = "\x92\x65\x95\xd4";
inline constexpr const char* kWarLabelText = "\x95\x90\x97\xcd";

// A UI part of a loaded group and its region; null when it is missing.
CQuorSurface* pcPart(int32_t part, CREGION* region);
// The sprite made again on another picture (priority, parent and draw type as given, its draw
// parameters reset) without leaving the sprite manager it was in, so that it is still drawn; false,
// and the sprite out of the manager, without a picture.
bool bRepicture(CQuorSprite& sprite, CQuorSurface* picture, uint32_t priority, CField* parent, DRAW_TYPE type);
void LoadGroup(int32_t group);
void UnloadGroup(int32_t group);
// A cleared surface of the allocator (pixel format 9); null when it cannot be made.
CQuorSurface* pcMakeSurface(ovra::IMemoryAllocator* allocator, int32_t w, int32_t h);
// A text drawn into the whole surface, or into a region of it (font type 0 or 2 by size).
void DrawTextInto(CQuorSurface* surface, const char* text, int32_t font, int32_t colour, ETextLocate locate);
void DrawTextAt(CQuorSurface* surface, const CREGION& region, const char* text, int32_t colour, ETextLocate locate);
// The face of a face number scaled over the whole surface.
void DrawFaceInto(CQuorSurface* surface, int32_t face);
// The officer of a number; null for none.
CPerson* pcValidOfficer(int32_t person);
// The card table's record of a kind; null for none.
const CSingleCombatCard* pcDuelCardRecord(int32_t kind);
// A card's points against another's class.
int32_t nPoints(const CSingleCombatCard& card, const CSingleCombatCard& against);
// The six state images of a special-card button: 0 the player's, 1 the player's when the computer
// plays, 2 the other side's.
void SetSpecialImages(CQuorButton& button, int32_t special, int32_t look);
// The screen's point in screen coordinates (the window is centred).
CNPOINT ptAbs(const CNPOINT& point);

// A blocking animation of duration ms: each pass draws the time since its start (held at the
// duration) and renders one frame of the screen; it ends once the duration is reached.
template <class F>
void Animate(CBtlSingleCombatUI& ui, uint32_t duration, F draw)
{
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        const uint32_t elapsed = uiOSGetTimeMs32() - start;
        const uint32_t t = elapsed < duration ? elapsed : duration;
        draw(t);
        ui.Render(1);
        if (t >= duration) {
            return;
        }
    }
}

}  // namespace duel_screen
