// The matched-opponent presentation: its layout, the pictures and texts of both sides, the timeline
// and the entry that runs it between the matching and the battle.
#include "online/scenes/online_matching_anime.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/net_make_match_result.h"
#include "online/core/net_record_card.h"
#include "online/core/net_util.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_anime_keys.h"
#include "online/scenes/online_frame_buffer.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

using online_anime::byAlpha;
using online_anime::nKey;
using online_anime::pActiveEffect;

using Anime = COnlineMatchingAnime;
using LayoutHelper::S_ANIME_PARAM;

// The two sides double as array indices: the two-element arrays of cards, braves, changes and
// streaks and m_anBadgeScale are read with them, and loops run from kOwn to kRival. Their values
// must therefore stay 0 and 1.
constexpr int32_t kOwn = 0;
constexpr int32_t kRival = 1;

// The two layouts' bases; a larger display centres the layout.
constexpr CNPOINT kSmallBase{1024, 576};
// This size is also the threshold in isLargeLayout, so a display that gets the large layout has
// room for it and the centring offset in rgPlaced is then zero or more.
constexpr CNPOINT kLargeBase{1280, 720};
// The background picture's size, drawn centred on the display.
constexpr CNPOINT kBackgroundSize{1280, 720};

// The image sprites' regions by SPR_ID, small layout then large.
constexpr CREGION kSmallSprites[Anime::SPR_NUM] = {
    {136, 101, 90, 128}, {136, 245, 90, 128}, {136, 389, 90, 128}, {24, 60, 90, 128},   {24, 204, 90, 128},
    {24, 348, 90, 128},  {798, 101, 90, 128}, {798, 245, 90, 128}, {798, 389, 90, 128}, {910, 60, 90, 128},
    {910, 204, 90, 128}, {910, 348, 90, 128}, {252, 130, 224, 312}, {548, 130, 224, 312}, {252, 461, 520, 36},
    {252, 499, 520, 36}, {252, 529, 520, 36}, {290, 85, 148, 40},  {583, 85, 148, 40},  {250, 8, 228, 80},
    {546, 8, 228, 80},   {384, 164, 256, 248}, {384, 164, 256, 248}, {384, 164, 256, 248},
};
// The order must match kSmallSprites entry for entry, since both tables are read with the same
// SPR_ID. Only the first twelve regions, the deck cards, differ in size (144 x 200 against 90 x
// 128). The others keep their size and move by (128, 72), half the difference of the two bases:
// (252, 130) becomes (380, 202).
constexpr CREGION kLargeSprites[Anime::SPR_NUM] = {
    {212, 82, 144, 200}, {212, 286, 144, 200}, {212, 490, 144, 200}, {54, 30, 144, 200},  {54, 234, 144, 200},
    {54, 438, 144, 200}, {924, 82, 144, 200}, {924, 286, 144, 200}, {924, 490, 144, 200}, {1082, 30, 144, 200},
    {1082, 234, 144, 200}, {1082, 438, 144, 200}, {380, 202, 224, 312}, {676, 202, 224, 312}, {380, 533, 520, 36},
    {380, 571, 520, 36}, {380, 601, 520, 36}, {418, 157, 148, 40}, {711, 157, 148, 40}, {378, 80, 228, 80},
    {674, 80, 228, 80},  {512, 236, 256, 248}, {512, 236, 256, 248}, {512, 236, 256, 248},
};
// The text sprites' regions by FONT_SPR_ID.
constexpr CREGION kSmallFonts[Anime::FONT_SPR_NUM] = {
    {464, 467, 96, 24}, {376, 467, 72, 24}, {576, 467, 72, 24}, {472, 507, 80, 20},
    {396, 507, 50, 20}, {578, 507, 50, 20}, {472, 537, 80, 20}, {396, 537, 50, 20},
    {578, 537, 50, 20}, {305, 95, 120, 20}, {598, 95, 120, 20},
};
// The same regions as kSmallFonts, moved by (128, 72): (464, 467) becomes (592, 539). The panels
// beneath move by the same amount, so a text shifted in one table needs the same shift in the
// other to stay on its panel.
constexpr CREGION kLargeFonts[Anime::FONT_SPR_NUM] = {
    {592, 539, 96, 24}, {504, 539, 72, 24}, {704, 539, 72, 24}, {600, 579, 80, 20},
    {524, 579, 50, 20}, {706, 579, 50, 20}, {600, 609, 80, 20}, {524, 609, 50, 20},
    {706, 609, 50, 20}, {433, 167, 120, 20}, {726, 167, 120, 20},
};

// The panels: the brave row's ribbon, the win and loss rows' ribbon (seven parts each, their fills
// reaching under the two sides' numbers), and the streak panel's nine-part frame.
constexpr int32_t kBravePanelFirst = 2974;
constexpr int32_t kRowPanelFirst = 2967;
// The distance from a ribbon's first part to its last, not the count: 6 gives the seven parts 2967
// to 2973 for the rows and 2974 to 2980 for the brave row.
constexpr int32_t kRibbonParts = 6;
constexpr int32_t kRibbonFill = 150;
constexpr int32_t kStreakPanelFirst = 1390;
constexpr int32_t kStreakPanelLast = 1398;
// Badges are made at up to this scale (percent) of their region.
constexpr int32_t kBadgeScaleMax = 150;

// Texts: "勇名", "勝利時", "敗北時", "%d連勝中" and "±" (Shift-JIS).
constexpr char kBraveCaption[] = "\x97\x45\x96\xBC";
constexpr char kWinCaption[] = "\x8F\x9F\x97\x98\x8E\x9E";
constexpr char kLossCaption[] = "\x94\x73\x96\x6B\x8E\x9E";
constexpr char kStreakFormat[] = "%d\x98\x41\x8F\x9F\x92\x86";
constexpr char kPlusMinus[] = "\x81\x7D";
constexpr int32_t kBraveShownMax = 999999;
// The limit holds for gains and losses alike, as FormatChange clamps to -9999 and 9999.
constexpr int32_t kChangeShownMax = 9999;
constexpr int32_t kStreakShownMax = 999;
// A side's streak panel and text show from this streak on.
constexpr int32_t kStreakShownFrom = 2;
constexpr EFontColor kCaptionColour = static_cast<EFontColor>(5);
constexpr EFontColor kValueColour = static_cast<EFontColor>(0);

// Sounds and music.
constexpr int32_t kSeToggle = 2;
constexpr int32_t kSeSlide = 10;
constexpr int32_t kSeVersus = 11;
constexpr int32_t kSeBadge = 13;
constexpr int32_t kBgmVersus = 22;
constexpr int32_t kBgmFadeMs = 2000;

// The darkening: above the view, at least at this priority.
constexpr uint32_t kFadePriorityMin = 0x100000;
constexpr uint32_t kFadePriorityAbove = 100;

// The timeline's key tables (frames of 1/30 s).
constexpr S_ANIME_PARAM kOwnCardX[] = {{0, -270}, {10, 5}, {15, 0}};
constexpr S_ANIME_PARAM kOwnCardAlpha[] = {{0, 0}, {10, 100}};
// The mirror image of kOwnCardX, ten frames later: from 270 on the right, over the place by 5,
// then at rest at frame 25, where the panels and texts begin to fade in.
constexpr S_ANIME_PARAM kRivalCardX[] = {{10, 270}, {20, -5}, {25, 0}};
constexpr S_ANIME_PARAM kRivalCardAlpha[] = {{10, 0}, {20, 100}};
constexpr S_ANIME_PARAM kInfoAlpha[] = {{25, 0}, {40, 100}};
constexpr S_ANIME_PARAM kVersusAlpha[] = {{65, 0}, {90, 100}};
// Levels for dwBright from 0 to 255, not percentages as in the alpha tables. The peak at frame 105
// falls after the picture has reached full alpha at frame 90.
constexpr S_ANIME_PARAM kVersusBright[] = {{0, 64}, {105, 255}, {120, 64}};
// The keys at 89 and 90 lie one frame apart so that the after-images appear at once, just as the
// main picture is fully shown, and then fade until frame 120 while kAfterImageX moves them
// outwards.
constexpr S_ANIME_PARAM kAfterImageAlpha[] = {{89, 0}, {90, 63}, {120, 0}};
constexpr S_ANIME_PARAM kAfterImageX[] = {{90, 0}, {120, 100}};
constexpr S_ANIME_PARAM kBadgeAlpha[] = {{165, 0}, {172, 100}};
// In percent of the badge's region. The first value must not exceed kBadgeScaleMax, because the
// badge surfaces are made only that large.
constexpr S_ANIME_PARAM kBadgeScale[] = {{165, 150}, {172, 100}};
// The cards of slot k fade in from these frames on (own, then the opponent's ten frames later).
constexpr int32_t kOwnCardsFrom = 20;
constexpr int32_t kRivalCardsFrom = 30;
// Slot k starts five frames after slot k - 1, so neighbouring fades overlap by half. The
// opponent's slot 5 runs from 30 + 25 = 55 to 65, the frame from which kVersusAlpha lets the
// versus picture in.
constexpr int32_t kCardStep = 5;
constexpr int32_t kCardFade = 10;

// Packs the alpha into the top byte and one grey level into the three colour bytes. The level is
// clamped first so that it cannot spill into a neighbouring byte: alpha 255 with level 64 gives
// 0xFF404040.
uint32_t dwBright(uint8_t alpha, int32_t level)
{
    const uint32_t l = static_cast<uint32_t>(std::clamp(level, 0, 255));
    return (uint32_t{alpha} << 24) | (l << 16) | (l << 8) | l;
}


CNPOINT ptDisplay() { return CNPOINT(g_WindowSystem.nGetScreenWidth(), g_WindowSystem.nGetScreenHeight()); }

// Moves a region by half the difference between the display and the layout's base and leaves its
// size alone. On a 1920 x 1080 display the large layout moves by (320, 180), so a region at (212,
// 82) lands at (532, 262).
CREGION rgPlaced(const CREGION& r, const CNPOINT& base)
{
    const CNPOINT display = ptDisplay();
    return CREGION(r.x + (display.x - base.x) / 2, r.y + (display.y - base.y) / 2, r.width, r.height);
}

CREGION rgMovedX(const CREGION& r, int32_t dx) { return CREGION(r.x + dx, r.y, r.width, r.height); }

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

int32_t nClamp(int32_t value, int32_t max) { return std::clamp(value, -max, max); }

// A card kind the catalogue can draw; -1 and kinds from 808 on leave the slot empty.
bool isDrawnCard(int32_t kind) { return kind >= 0 && kind < 808; }

// The presentation's line of the online transcript.
void NoteOpened(const SOnlineMatchingAnimeParam& p)
{
    // A missing record card is written as brave 0, the value nBrave uses for it too, so the line
    // agrees with what the screen shows. Both card pointers may be null here.
    const auto brave = [](const _SNetRecordCardData* card) { return card != nullptr ? card->nGetBrave() : 0; };
    char line[224];
    std::snprintf(line, sizeof(line),
                  "versus own brave=%d win=%+d loss=%+d streak=%d deck=%d,%d,%d,%d,%d,%d; rival brave=%d win=%+d "
                  "loss=%+d streak=%d deck=%d,%d,%d,%d,%d,%d",
                  static_cast<int>(brave(p.pOwnCard)), static_cast<int>(p.nOwnWinChange),
                  static_cast<int>(p.nOwnLossChange), static_cast<int>(p.nOwnStreak), static_cast<int>(p.anOwnCards[0]),
                  static_cast<int>(p.anOwnCards[1]), static_cast<int>(p.anOwnCards[2]),
                  static_cast<int>(p.anOwnCards[3]), static_cast<int>(p.anOwnCards[4]),
                  static_cast<int>(p.anOwnCards[5]), static_cast<int>(brave(p.pRivalCard)),
                  static_cast<int>(p.nRivalWinChange), static_cast<int>(p.nRivalLossChange),
                  static_cast<int>(p.nRivalStreak), static_cast<int>(p.anRivalCards[0]),
                  static_cast<int>(p.anRivalCards[1]), static_cast<int>(p.anRivalCards[2]),
                  static_cast<int>(p.anRivalCards[3]), static_cast<int>(p.anRivalCards[4]),
                  static_cast<int>(p.anRivalCards[5]));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
}

}  // namespace

SOnlineMatchingAnimeParam::SOnlineMatchingAnimeParam()
    : pAllocator(nullptr),
      uiId(kDefaultId),
      uiPriority(kDefaultPriority),
      pOwnCard(nullptr),
      anOwnCards{-1, -1, -1, -1, -1, -1},
      nOwnStreak(0),
      pRivalCard(nullptr),
      anRivalCards{-1, -1, -1, -1, -1, -1},
      nRivalStreak(0),
      nOwnWinChange(0),
      nRivalWinChange(0),
      nOwnLossChange(0),
      nRivalLossChange(0)
{
}

COnlineMatchingAnime::~COnlineMatchingAnime()
{
    // A presentation left open gives its sprites back like a closed one.
    if (m_pBackground != nullptr || m_apcSprite[SPR_VERSUS] != nullptr) {
        Close();
    }
}

// Must run before Open, which takes the id, priority and allocator from the copy. The structure is
// copied but the two record cards are only pointed to, so they must live until Close: the L3
// toggle and the badge tests read them while the view is open.
void COnlineMatchingAnime::Initialize(const SOnlineMatchingAnimeParam& param) { m_Param = param; }

// Both sides must reach the large base. A display of 1280 x 700 gets the small layout, centred.
bool COnlineMatchingAnime::isLargeLayout()
{
    const CNPOINT display = ptDisplay();
    return display.x >= kLargeBase.x && display.y >= kLargeBase.y;
}

// The region is worked out from the current display size at each call and carries no animation
// offset, so callers can use it as the resting place. An index outside the table yields an empty
// region instead of reading past the end.
CREGION COnlineMatchingAnime::rgGetSpriteRegion(int32_t sprite)
{
    if (sprite < 0 || sprite >= SPR_NUM) {
        return CREGION(0, 0, 0, 0);
    }
    return isLargeLayout() ? rgPlaced(kLargeSprites[sprite], kLargeBase) : rgPlaced(kSmallSprites[sprite], kSmallBase);
}

CREGION COnlineMatchingAnime::rgGetFontRegion(int32_t sprite)
{
    if (sprite < 0 || sprite >= FONT_SPR_NUM) {
        return CREGION(0, 0, 0, 0);
    }
    return isLargeLayout() ? rgPlaced(kLargeFonts[sprite], kLargeBase) : rgPlaced(kSmallFonts[sprite], kSmallBase);
}

void COnlineMatchingAnime::FormatChange(int32_t change, char* out, uint32_t size)
{
    if (out == nullptr || size == 0) {
        return;
    }
    // Clamping comes before the sign is tested, which also keeps the negation below from
    // overflowing on the smallest integer. 12 gives "+12", -12345 gives "-9999", and 0 gets the
    // plus-minus sign in front.
    const int32_t shown = nClamp(change, kChangeShownMax);
    if (shown > 0) {
        std::snprintf(out, size, "+%d", static_cast<int>(shown));
    } else if (shown < 0) {
        std::snprintf(out, size, "-%d", static_cast<int>(-shown));
    } else {
        std::snprintf(out, size, "%s0", kPlusMinus);
    }
}

// Compares the title of the present brave with the titles after a win and after a loss. Both
// outcomes are tried, so a change that lifts the title counts whichever result brings it. The same
// battle can satisfy hasRankDownBattle as well.
bool COnlineMatchingAnime::hasRankUpBattle(int32_t brave, int32_t winChange, int32_t lossChange)
{
    const int32_t title = net_util::GetShougou(brave);
    return net_util::GetShougou(brave + winChange) > title || net_util::GetShougou(brave + lossChange) > title;
}

bool COnlineMatchingAnime::hasRankDownBattle(int32_t brave, int32_t winChange, int32_t lossChange)
{
    const int32_t title = net_util::GetShougou(brave);
    return title > net_util::GetShougou(brave + lossChange) || title > net_util::GetShougou(brave + winChange);
}

// Gives 0 for a side without a record card. doMatchingAnime takes the own changes against the same
// 0 when that card is missing, so brave plus change still equals the total after the battle in the
// badge tests.
int32_t COnlineMatchingAnime::nBrave(int32_t side) const
{
    const _SNetRecordCardData* card = side == kOwn ? m_Param.pOwnCard : m_Param.pRivalCard;
    return card != nullptr ? card->nGetBrave() : 0;
}

bool COnlineMatchingAnime::hasRankUp(int32_t side) const
{
    return side == kOwn ? hasRankUpBattle(nBrave(kOwn), m_Param.nOwnWinChange, m_Param.nOwnLossChange)
                        : hasRankUpBattle(nBrave(kRival), m_Param.nRivalWinChange, m_Param.nRivalLossChange);
}

bool COnlineMatchingAnime::hasBadge(int32_t side) const
{
    return hasRankUp(side) ||
           (side == kOwn ? hasRankDownBattle(nBrave(kOwn), m_Param.nOwnWinChange, m_Param.nOwnLossChange)
                         : hasRankDownBattle(nBrave(kRival), m_Param.nRivalWinChange, m_Param.nRivalLossChange));
}

// The index is not checked, so callers must pass a valid SPR_ID. Null comes back for a sprite that
// could not be made, and the drawing code skips such a sprite.
CQuorSurface* COnlineMatchingAnime::pOwnSurface(int32_t sprite) const
{
    return m_apcSprite[sprite] != nullptr ? m_apcSprite[sprite]->pGetOwnSurface() : nullptr;
}

void COnlineMatchingAnime::DrawRecordCard(int32_t side)
{
    if (CQuorSurface* surface = pOwnSurface(side == kOwn ? SPR_OWN_RECORD : SPR_RIVAL_RECORD); surface != nullptr) {
        // The card is drawn again on the same surface when L3 is pressed, so the former picture
        // has to be cleared first.
        surface->DrawFillClear(0);
        LayoutHelper::CreateRecordCardSurface(surface, side == kOwn ? m_Param.pOwnCard : m_Param.pRivalCard,
                                              m_Param.pAllocator, nullptr, m_nL3);
    }
}

// Draws the badge at a percentage of its region and keeps it centred there. A 228 x 80 region at
// 150 becomes 342 x 120 and moves by (-57, -20). The source region gets the same size, so only the
// part of the larger surface that was drawn is shown. Scales above kBadgeScaleMax would not fit
// the surface.
void COnlineMatchingAnime::DrawBadge(int32_t side, int32_t scale)
{
    const int32_t id = side == kOwn ? SPR_OWN_BADGE : SPR_RIVAL_BADGE;
    CImageSprite* sprite = m_apcSprite[id];
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const CREGION layout = rgGetSpriteRegion(id);
    const int32_t w = layout.width * scale / 100;
    const int32_t h = layout.height * scale / 100;
    // Noted so that bUpdate can tell whether the scale has moved since the last drawing and leave
    // the surface alone when it has not.
    m_anBadgeScale[side] = scale;
    surface->DrawFillClear(0);
    // When one outcome would raise the title and the other lower it, the rank-up picture is shown,
    // as hasRankUp decides alone.
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(hasRankUp(side) ? kRankUpPart : kRankDownPart), surface,
                                        CREGION(0, 0, w, h), static_cast<DRAW_TYPE>(0),
                                        static_cast<DRAW_ACCESS_MODE>(1));
    sprite->SetSrcRegion(CREGION(0, 0, w, h));
    sprite->SetArea(CREGION(layout.x + (layout.width - w) / 2, layout.y + (layout.height - h) / 2, w, h));
}

void COnlineMatchingAnime::CreateSprites()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    const uint32_t priority = uiGetPriority() + 1;
    for (int32_t i = 0; i < SPR_NUM; ++i) {
        const CREGION region = rgGetSpriteRegion(i);
        CNPOINT size(region.width, region.height);
        // The surface gets the size of the largest scale while the area set below stays the plain
        // region; DrawBadge then matches source and area to the scale in use. 228 x 80 gives a
        // surface of 342 x 120.
        if (i == SPR_OWN_BADGE || i == SPR_RIVAL_BADGE) {
            size = CNPOINT(region.width * kBadgeScaleMax / 100, region.height * kBadgeScaleMax / 100);
        }
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        // One failed sprite does not stop the presentation: its slot is left unassigned, and the
        // code that later walks the array tests for null.
        if (sprite == nullptr) {
            continue;
        }
        sprite->bInitialize(CNPOINT(region.x, region.y), priority, size, this, nullptr, nullptr, nullptr, 0, 0,
                            allocator, 1);
        sprite->SetArea(region);
        sprite->SetVisible(1);
        m_apcSprite[i] = sprite;
    }
    const bool large = isLargeLayout();
    for (int32_t k = 0; k < SOnlineMatchingAnimeParam::kDeckCards; ++k) {
        const int32_t kinds[2] = {m_Param.anOwnCards[k], m_Param.anRivalCards[k]};
        for (int32_t side = kOwn; side <= kRival; ++side) {
            CQuorSurface* surface = pOwnSurface((side == kOwn ? SPR_OWN_CARD_0 : SPR_RIVAL_CARD_0) + k);
            // An empty or undrawable slot keeps its sprite but nothing is drawn on it, so the
            // timeline can treat the six slots alike.
            if (surface != nullptr && isDrawnCard(kinds[side])) {
                LayoutHelper::CreateCardSurface(static_cast<ENetCard>(kinds[side]), 0,
                                                large ? LayoutHelper::CARD_SIZE_MIDDLE : LayoutHelper::CARD_SIZE_SMALL,
                                                surface, allocator, 0);
            }
        }
    }
    DrawRecordCard(kOwn);
    DrawRecordCard(kRival);
    for (const int32_t panel : {SPR_BRAVE_PANEL, SPR_WIN_PANEL, SPR_LOSS_PANEL}) {
        if (CQuorSurface* surface = pOwnSurface(panel); surface != nullptr) {
            const int32_t first = panel == SPR_BRAVE_PANEL ? kBravePanelFirst : kRowPanelFirst;
            const CREGION region = rgGetSpriteRegion(panel);
            LayoutHelper::bCreateFontBase(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + kRibbonParts),
                                          surface, CREGION(0, 0, region.width, region.height), kRibbonFill, kRibbonFill,
                                          allocator, static_cast<DRAW_TYPE>(2));
        }
    }
    // The streak panels' frame: its group held while they are drawn.
    CPartsMgr* parts = pGetPartsMgr();
    // Without a parts manager the group becomes EG1T_COUNT, and the test on the next line then
    // stops before the null pointer is used.
    const EG1T streakGroup = parts != nullptr ? parts->GetG1TID(static_cast<ESurfaceParts>(kStreakPanelFirst)) : EG1T_COUNT;
    const bool streakLoaded = streakGroup != EG1T_COUNT && parts->Load(streakGroup, -1, nullptr);
    for (const int32_t panel : {SPR_OWN_STREAK, SPR_RIVAL_STREAK}) {
        if (CQuorSurface* surface = pOwnSurface(panel); surface != nullptr) {
            const CREGION region = rgGetSpriteRegion(panel);
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kStreakPanelFirst),
                                           static_cast<ESurfaceParts>(kStreakPanelLast), surface,
                                           CREGION(0, 0, region.width, region.height), 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
        }
    }
    // Released only if the load above succeeded, so that loads and releases of the group stay
    // balanced.
    if (streakLoaded) {
        parts->UnLoad(streakGroup, -1, nullptr);
    }
    DrawBadge(kOwn, 100);
    DrawBadge(kRival, 100);
    // The three sprites carry the same picture. What sets the after-images apart is the alpha and
    // the sideways offset that bUpdate gives them.
    for (const int32_t versus : {SPR_VERSUS_RIGHT, SPR_VERSUS_LEFT, SPR_VERSUS}) {
        if (CQuorSurface* surface = pOwnSurface(versus); surface != nullptr) {
            const CREGION region = rgGetSpriteRegion(versus);
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kVersusPart), surface,
                                                CREGION(0, 0, region.width, region.height), static_cast<DRAW_TYPE>(0),
                                                static_cast<DRAW_ACCESS_MODE>(1));
        }
    }
}

void COnlineMatchingAnime::CreateTexts()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    // One step above the images' priority of uiGetPriority() + 1, so that the texts lie over the
    // panels they belong to.
    const uint32_t priority = uiGetPriority() + 2;
    for (int32_t i = 0; i < FONT_SPR_NUM; ++i) {
        const CREGION region = rgGetFontRegion(i);
        CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
        if (sprite == nullptr) {
            continue;
        }
        sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), this, allocator);
        sprite->SetVisible(1);
        m_apcFont[i] = sprite;
    }
    const auto write = [this](int32_t id, const char* text, ETextLocate locate, EFontColor colour, EFontType font) {
        if (m_apcFont[id] != nullptr) {
            LayoutHelper::STextSpriteInfo info{text, locate, colour, 0};
            LayoutHelper::SetTextSpriteInfo(m_apcFont[id], info, font);
        }
    };
    const int32_t braves[2] = {nBrave(kOwn), nBrave(kRival)};
    const int32_t wins[2] = {m_Param.nOwnWinChange, m_Param.nRivalWinChange};
    const int32_t losses[2] = {m_Param.nOwnLossChange, m_Param.nRivalLossChange};
    const int32_t streaks[2] = {m_Param.nOwnStreak, m_Param.nRivalStreak};
    write(FONT_BRAVE_CAPTION, kBraveCaption, TEXT_LOCATE_CENTER, kCaptionColour, FONT_TYPE_24);
    write(FONT_WIN_CAPTION, kWinCaption, TEXT_LOCATE_CENTER, kCaptionColour, FONT_TYPE_20);
    write(FONT_LOSS_CAPTION, kLossCaption, TEXT_LOCATE_CENTER, kCaptionColour, FONT_TYPE_20);
    for (int32_t side = kOwn; side <= kRival; ++side) {
        // The captions stand between the two sides' numbers. Aligning the own numbers right and
        // the opponent's left keeps both next to the caption, however many digits they have.
        const ETextLocate locate = side == kOwn ? TEXT_LOCATE_RIGHT : TEXT_LOCATE_LEFT;
        char text[32];
        // Only the upper end is limited: 1234567 is shown as 999999, while a value below the limit
        // is written unchanged.
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(std::min(braves[side], kBraveShownMax)));
        write(side == kOwn ? FONT_OWN_BRAVE : FONT_RIVAL_BRAVE, text, locate, kValueColour, FONT_TYPE_24);
        FormatChange(wins[side], text, sizeof(text));
        write(side == kOwn ? FONT_OWN_WIN : FONT_RIVAL_WIN, text, locate, kValueColour, FONT_TYPE_20);
        FormatChange(losses[side], text, sizeof(text));
        write(side == kOwn ? FONT_OWN_LOSS : FONT_RIVAL_LOSS, text, locate, kValueColour, FONT_TYPE_20);
        std::snprintf(text, sizeof(text), kStreakFormat, static_cast<int>(std::min(streaks[side], kStreakShownMax)));
        write(side == kOwn ? FONT_OWN_STREAK : FONT_RIVAL_STREAK, text, TEXT_LOCATE_CENTER, kValueColour, FONT_TYPE_20);
    }
}

void COnlineMatchingAnime::FadeOut(uint32_t ms)
{
    if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
        // Takes the higher of the view's priority plus 100 and the fixed minimum. A view at 5000
        // gets 0x100000; a view at 0x100000 gets 100 more, so the darkening covers it in either
        // case.
        const uint32_t priority = std::max(uiGetPriority() + kFadePriorityAbove, kFadePriorityMin);
        effect->bBeginEffect(priority, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 1, ms, 0);
    }
}

void COnlineMatchingAnime::FadeIn(uint32_t ms)
{
    if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
        effect->bEndEffect(ms, 0, 0);
    }
}

// Create comes first because the sprites derive their priority from the view, and the parts group
// is loaded before anything is drawn from it. The sprites must exist before bAddToManager and
// SetVisible walk them. The clock starts after the loading and drawing, so a slow load does not
// eat into the timeline.
void COnlineMatchingAnime::Open()
{
    const CNPOINT display = ptDisplay();
    Create(m_Param.uiId, m_Param.uiPriority, CREGION(0, 0, display.x, display.y), nullptr, m_Param.pAllocator);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 1);
    m_bPartsLoaded = true;

    // The background: the matching screen's picture centred on a cleared full-display surface.
    m_pBackground = CQuorSurface::pNewFromAllocator(m_Param.pAllocator);
    // If the surface cannot be made, no base sprite is created and the presentation runs without
    // its background.
    if (m_pBackground != nullptr &&
        m_pBackground->bCreateEmptyImage(display.x, display.y, m_Param.pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pBackground->DrawFillClear(0);
        LayoutHelper::LoadParts(static_cast<EG1T>(kBackgroundGroup), 1);
        LayoutHelper::CreateFromSingleParts(
            static_cast<ESurfaceParts>(kBackgroundPart), m_pBackground,
            CREGION((display.x - kBackgroundSize.x) / 2, (display.y - kBackgroundSize.y) / 2, kBackgroundSize.x,
                    kBackgroundSize.y),
            static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
        // The group is needed only while the picture is copied to the surface, so it is given back
        // at once, unlike kPartsGroup, which stays loaded until Close.
        LayoutHelper::LoadParts(static_cast<EG1T>(kBackgroundGroup), 0);
        CreateBaseSprite(CREGION(0, 0, display.x, display.y));
        SetBaseSpriteSurface(m_pBackground);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, display.x, display.y));
    }
    CreateSprites();
    CreateTexts();
    NoteOpened(m_Param);
    bAddToManager();
    SetVisible(1);
    // Darkens the screen before the first frame is rendered. It stays covered until bUpdate passes
    // kFadeInMs.
    FadeOut(0);
    m_uiStart = uiOSGetTimeMs32();
    m_nTime = 0;
    m_nPrevious = 0;
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgmVersus), true, kBgmFadeMs);
    g_WindowSystem.SetFocusView(this, 0);
}

// Runs one frame: it sets each sprite from the elapsed time, plays the cues that fall into the
// frame and renders. It returns 1 while the timeline runs and 0 once kLengthMs is reached, in
// which case nothing is moved or rendered.
int32_t COnlineMatchingAnime::bUpdate()
{
    // The former time is saved before the new one is read, so the two bound the stretch this frame
    // covers. Cues are checked with isPassed because a frame seldom lands on their exact
    // millisecond.
    m_nPrevious = m_nTime;
    // The subtraction is unsigned, so the elapsed time stays right even if the 32-bit millisecond
    // counter wraps during the presentation.
    m_nTime = static_cast<int32_t>(uiOSGetTimeMs32() - m_uiStart);
    if (m_nTime >= kLengthMs) {
        return 0;
    }
    // The frame number comes from the clock, not from counting calls, so a slow display skips
    // positions but keeps the length and stays in step with the sounds. 5500 ms gives frame 165,
    // where the badges start.
    const int32_t f = m_nTime * 30 / 1000;

    // The record cards slide in, the opponent's ten frames later from the other side.
    if (CImageSprite* own = m_apcSprite[SPR_OWN_RECORD]; own != nullptr) {
        // The offset is added to the layout region, not to the sprite's present area, so the
        // offsets of successive frames do not add up.
        own->SetArea(rgMovedX(rgGetSpriteRegion(SPR_OWN_RECORD), nKey(kOwnCardX, f)));
        own->SetAlpha(byAlpha(nKey(kOwnCardAlpha, f)));
    }
    if (CImageSprite* rival = m_apcSprite[SPR_RIVAL_RECORD]; rival != nullptr) {
        rival->SetArea(rgMovedX(rgGetSpriteRegion(SPR_RIVAL_RECORD), nKey(kRivalCardX, f)));
        rival->SetAlpha(byAlpha(nKey(kRivalCardAlpha, f)));
    }
    for (const int32_t slide : {0, kRivalSlideMs}) {
        if (isPassed(slide)) {
            PlaySe(kSeSlide);
        }
    }

    for (int32_t k = 0; k < SOnlineMatchingAnimeParam::kDeckCards; ++k) {
        const int32_t ownFrom = kOwnCardsFrom + kCardStep * k;
        const int32_t rivalFrom = kRivalCardsFrom + kCardStep * k;
        // The tables are built for the slot at hand: the own card in slot 2 fades from frame 30 to
        // 40, the opponent's from 40 to 50.
        const S_ANIME_PARAM own[] = {{ownFrom, 0}, {ownFrom + kCardFade, 100}};
        const S_ANIME_PARAM rival[] = {{rivalFrom, 0}, {rivalFrom + kCardFade, 100}};
        if (m_apcSprite[SPR_OWN_CARD_0 + k] != nullptr) {
            m_apcSprite[SPR_OWN_CARD_0 + k]->SetAlpha(byAlpha(nKey(own, f)));
        }
        if (m_apcSprite[SPR_RIVAL_CARD_0 + k] != nullptr) {
            m_apcSprite[SPR_RIVAL_CARD_0 + k]->SetAlpha(byAlpha(nKey(rival, f)));
        }
    }

    const uint8_t info = byAlpha(nKey(kInfoAlpha, f));
    // Relies on the enum order: the brave, win and loss panels and the two streak panels must stay
    // next to each other, with nothing between them that has a fade of its own.
    for (int32_t i = SPR_BRAVE_PANEL; i <= SPR_RIVAL_STREAK; ++i) {
        if (m_apcSprite[i] != nullptr) {
            m_apcSprite[i]->SetAlpha(info);
        }
    }
    for (CFontSprite* text : m_apcFont) {
        if (text != nullptr) {
            text->SetAlpha(info);
        }
    }

    const int32_t bright = nKey(kVersusBright, f);
    if (CImageSprite* versus = m_apcSprite[SPR_VERSUS]; versus != nullptr) {
        const uint8_t alpha = byAlpha(nKey(kVersusAlpha, f));
        versus->SetAlpha(alpha);
        // The colour word has an alpha byte too, so it is given the same alpha as SetAlpha and the
        // two do not disagree.
        versus->SetColour(dwBright(alpha, bright));
    }
    const uint8_t afterAlpha = byAlpha(nKey(kAfterImageAlpha, f));
    const int32_t afterX = nKey(kAfterImageX, f);
    for (const int32_t after : {SPR_VERSUS_RIGHT, SPR_VERSUS_LEFT}) {
        if (CImageSprite* sprite = m_apcSprite[after]; sprite != nullptr) {
            sprite->SetAlpha(afterAlpha);
            sprite->SetColour(dwBright(afterAlpha, bright));
            sprite->SetArea(rgMovedX(rgGetSpriteRegion(after), after == SPR_VERSUS_RIGHT ? afterX : -afterX));
        }
    }
    if (isPassed(kVersusSoundMs)) {
        PlaySe(kSeVersus);
    }

    for (int32_t side = kOwn; side <= kRival; ++side) {
        CImageSprite* badge = m_apcSprite[side == kOwn ? SPR_OWN_BADGE : SPR_RIVAL_BADGE];
        // A side without a coming title change had its badge hidden by SetVisible, so it is
        // neither faded nor redrawn here.
        if (badge != nullptr && badge->isVisible()) {
            badge->SetAlpha(byAlpha(nKey(kBadgeAlpha, f)));
            // Redrawn only when its scale moved.
            if (const int32_t scale = nKey(kBadgeScale, f); scale != m_anBadgeScale[side]) {
                DrawBadge(side, scale);
            }
        }
    }
    // One sound serves both sides, even when both badges appear, and there is none when neither
    // side has a badge.
    if (isPassed(kBadgeSoundMs) && (hasBadge(kOwn) || hasBadge(kRival))) {
        PlaySe(kSeBadge);
    }

    if (isPassed(kFadeInMs)) {
        FadeIn(1000);
    }
    if (isPassed(kFadeOutMs)) {
        FadeOut(1000);
    }
    DefaultRenderScene();
    return 1;
}

// Switches the whole view first and then, when showing, hides what does not apply: the badge of a
// side whose title cannot change and the streak panel and text below a streak of 2. Showing the
// sprites one by one elsewhere would bring those back.
void COnlineMatchingAnime::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    if (CQuorSprite* base = pcGetBaseSprite(); base != nullptr) {
        base->SetVisible(visible);
    }
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    for (CFontSprite* sprite : m_apcFont) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    if (visible == 0) {
        return;
    }
    const int32_t streaks[2] = {m_Param.nOwnStreak, m_Param.nRivalStreak};
    for (int32_t side = kOwn; side <= kRival; ++side) {
        if (!hasBadge(side) && m_apcSprite[side == kOwn ? SPR_OWN_BADGE : SPR_RIVAL_BADGE] != nullptr) {
            m_apcSprite[side == kOwn ? SPR_OWN_BADGE : SPR_RIVAL_BADGE]->SetVisible(0);
        }
        if (streaks[side] < kStreakShownFrom) {
            if (CImageSprite* panel = m_apcSprite[side == kOwn ? SPR_OWN_STREAK : SPR_RIVAL_STREAK]; panel != nullptr) {
                panel->SetVisible(0);
            }
            if (CFontSprite* text = m_apcFont[side == kOwn ? FONT_OWN_STREAK : FONT_RIVAL_STREAK]; text != nullptr) {
                text->SetVisible(0);
            }
        }
    }
}

int32_t COnlineMatchingAnime::on_l3_up(EVENT_DATA* /*event*/)
{
    m_nL3 = m_nL3 != 0 ? 0 : 1;
    PlaySe(kSeToggle);
    // Only the opponent's card follows the toggle while the view is open; the own card keeps the
    // state in which CreateSprites drew it.
    DrawRecordCard(kRival);
    return 0;
}

bool COnlineMatchingAnime::bAddToManager()
{
    bool ok = CView::bAddToManager();
    for (CImageSprite* sprite : m_apcSprite) {
        // The call stands before "&& ok" so that it is made even after an earlier failure; the
        // other way round, one failure would leave the remaining sprites unregistered.
        ok = (sprite == nullptr || sprite->bAddToManager()) && ok;
    }
    for (CFontSprite* sprite : m_apcFont) {
        ok = (sprite == nullptr || sprite->bAddToManager()) && ok;
    }
    return ok;
}

// Takes things out in the reverse order of bAddToManager: texts, images, then the view itself. As
// there, a failure is remembered but does not end the pass.
bool COnlineMatchingAnime::bRemoveFromManager()
{
    bool ok = true;
    for (CFontSprite* sprite : m_apcFont) {
        ok = (sprite == nullptr || sprite->bRemoveFromManager()) && ok;
    }
    for (CImageSprite* sprite : m_apcSprite) {
        ok = (sprite == nullptr || sprite->bRemoveFromManager()) && ok;
    }
    return CView::bRemoveFromManager() && ok;
}

void COnlineMatchingAnime::Close()
{
    SetVisible(0);
    // Ends the darkening at once. The timeline finishes on a fade-out, and without this call that
    // effect would still cover the screen that follows.
    FadeIn(0);
    bRemoveFromManager();
    // The sprites have left the manager by now, so none of them is registered when it is freed.
    // The loop variable is a reference so that DeleteWidgetObject gets the array slot itself and
    // not a copy of the pointer.
    for (CFontSprite*& sprite : m_apcFont) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, m_Param.pAllocator);
        }
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, m_Param.pAllocator);
        }
    }
    if (m_pBackground != nullptr) {
        // The base sprite lets go of the surface before the surface is cleared, so it does not
        // keep pointing at it until DestroyBaseSprite.
        SetBaseSpriteSurface(nullptr);
        m_pBackground->Clear();
        m_pBackground = nullptr;
    }
    DestroyBaseSprite();
    // The flag pairs this release with the load in Open, so a second Close does not release the
    // group again.
    if (m_bPartsLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 0);
        m_bPartsLoaded = false;
    }
    CView::Destroy();
}

int32_t nGetMyConcecutive()
{
    SceNpId own;
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // The order matters: the id is filled in before the request uses it, and the work data is read
    // only after the request has succeeded. A failure gives 0, which lies below kStreakShownFrom,
    // so the streak panel simply stays hidden.
    if (work == nullptr || !bGetMyNpId(own) || !bRequestGetUserDetailData(own, 1)) {
        return 0;
    }
    return static_cast<int32_t>(work->rGetUserDetailData().GetData().uiWinStreak);
}

// Gathers both sides' data from the match result, then runs the view to its end before returning.
// Without the player's id or the work data it returns early, before the narration view or the
// frame buffer has been touched, so nothing needs restoring.
void doMatchingAnime(_SNetEntryHistory& /*history*/, ovra::IMemoryAllocator* allocator)
{
    // The call is noted for the online loop's tests, which read where it falls among the battle's steps.
    g_StandInJournal.Record("doMatchingAnime");
    SceNpId own;
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (!bGetMyNpId(own) || !bIsValidNpId(own) || work == nullptr) {
        return;
    }
    const CNetMakeUserMatchResult& made = work->rGetMakeUserMatchResult();
    // Held in a local variable because the parameter block takes its address. It must stay in
    // scope until the view has been closed.
    const _SNetRecordCardData rivalCard = made.GetRecordCard();
    const _SNetRecordCardData* ownCard = net_record_card::pGetRecordCard(1);
    const int32_t ownBrave = ownCard != nullptr ? ownCard->nGetBrave() : 0;
    SOnlineMatchingAnimeParam param;
    param.pAllocator = allocator;
    param.pOwnCard = ownCard;
    param.nOwnStreak = nGetMyConcecutive();
    param.pRivalCard = &rivalCard;
    param.nRivalStreak = static_cast<int32_t>(made.GetData().uiGet<_SNetMakeUserMatchResult::kRivalWinStreak>());
    for (int32_t k = 0; k < SOnlineMatchingAnimeParam::kDeckCards; ++k) {
        param.anOwnCards[k] = made.nGetDeckCardID(static_cast<uint32_t>(k));
        param.anRivalCards[k] = made.nGetRivalDeckCardID(static_cast<uint32_t>(k));
    }
    const _SNetMakeUserMatchResult& r = made.GetData();
    // The match result holds the brave after the battle, while the view wants the difference. With
    // 1200 now and 1215 after a win the change is 15, shown as "+15".
    param.nOwnWinChange = r.nGet<_SNetMakeUserMatchResult::kBraveIfWin>() - ownBrave;
    param.nOwnLossChange = r.nGet<_SNetMakeUserMatchResult::kBraveIfLose>() - ownBrave;
    param.nRivalWinChange = r.nGet<_SNetMakeUserMatchResult::kRivalBraveIfWin>() - rivalCard.nGetBrave();
    param.nRivalLossChange = r.nGet<_SNetMakeUserMatchResult::kRivalBraveIfLose>() - rivalCard.nGetBrave();

    COneNarrationViewManager* narration = pGetOneNarrationViewManager();
    if (narration != nullptr) {
        narration->bRemoveFromManager();
    }
    // The online loop's frame buffer serves this presentation when there is one; a buffer made here
    // is ended here, and the loop's is left to the loop, whose later screens (the result's record
    // cards among them) draw their pictures through it.
    const bool ownBuffer = GetOnlineFrameBuffer() == nullptr;
    InitOnlineFrameBuffer(allocator);

    COnlineMatchingAnime* view = pNewWidgetObject<COnlineMatchingAnime>(allocator);
    if (view != nullptr) {
        view->Initialize(param);
        view->Open();
        // The body is empty because bUpdate does the whole frame, rendering included. The call
        // blocks here until the timeline has run out.
        while (view->bUpdate() != 0) {
        }
        view->Close();
    }

    if (ownBuffer) {
        TermOnlineFrameBuffer();
    }
    // The narration view is put back even if the presentation could not be created, since it was
    // removed before that was known.
    if (narration != nullptr) {
        narration->bAddToManager(COneNarrationViewManager::kDefaultPriority, 0);
    }
    if (view != nullptr) {
        DeleteWidgetObject(view, allocator);
    }
}
