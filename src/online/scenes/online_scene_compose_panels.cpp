// The compose scene's panels and gauges: the base card's panel left and the material panel right,
// each with its card button, rows, skill markers and experience gauge; the centre signs; and the
// display pass that brings them up to date from the choice, with the drawing steps the reinforcement
// presentation calls back.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_user_card.h"
#include "online/core/compose_exp.h"
#include "online/core/net_util.h"
#include "online/scenes/online_scene_compose_view.h"
#include "rules/skill_util.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_compose_panels {

using newgame_parts::pszMessage;
using newgame_parts::Show;
using View = COnlineSceneComposeView;

// Card numbers 0 to 807 are accepted when the material stack is drawn; DrawMultiCardSurface skips
// anything outside that range.
constexpr int32_t kComposeCardKinds = 808;
// The layout tables below are written relative to this point, so a table x of 8 lands at 88 in the
// scene.
constexpr CNPOINT kComposeOrigin{80, 0};
// Size in pixels of the card button's face. The temporary card image in DrawCardButton is made to
// the same size, so it is copied onto the face without scaling.
constexpr CNPOINT kComposeCardSize{144, 220};

// Layout of one side. The gauge rectangle sits 4 pixels inside the frame at both ends: on the base
// side the frame starts at 135 and is 264 wide, the gauge starts at 139 and is 256 wide. Keep the
// two in step when moving either.
struct SPanelSide {
    CREGION rgPanel;
    CREGION rgPlate;
    CREGION rgFrame;
    CREGION rgGauge;
    CREGION rgText;
    const char* pszPlate;
};
// Indexed by card position: entry 0 is the base side, entry 1 the material side.
const SPanelSide kComposeSide[2] = {
    {CREGION(8, 58, 400, 326), CREGION(15, 76, 160, 36), CREGION(135, 309, 264, 24), CREGION(139, 309, 256, 24),
     CREGION(283, 311, 110, 20), "\x83\x78\x81\x5b\x83\x58\x83\x4a\x81\x5b\x83\x68"},  // "ベースカード"
    {CREGION(616, 58, 400, 326), CREGION(786, 76, 160, 36), CREGION(715, 309, 264, 24), CREGION(719, 309, 256, 24),
     CREGION(863, 311, 110, 20), "\x91\x66\x8d\xde\x83\x4a\x81\x5b\x83\x68"},  // "素材カード"
};
constexpr int32_t kPanelFirst = 676;
constexpr int32_t kPanelLast = 684;
constexpr int32_t kPlateFirst = 574;
constexpr int32_t kPlateLast = 576;
constexpr int32_t kFrameFirst = 2204;
constexpr int32_t kFrameLast = 2206;
constexpr int32_t kGaugePart = 2211;
constexpr int32_t kPreviewPart = 2214;
constexpr int32_t kEmptyCardPart = 1609;
constexpr int32_t kStackBackPart = 1611;
constexpr int32_t kComposeFocusFirst = 2192;
constexpr int32_t kComposeFocusLast = 2200;
constexpr uint32_t kComposePlainColour = 0x40404040;

constexpr const char* kLeadership = "\x93\x9d\x97\xa6";  // "統率"
constexpr const char* kWar = "\x95\x90\x97\xcd";         // "武力"
constexpr const char* kIntellect = "\x92\x6d\x97\xcd";   // "知力"
constexpr const char* kTactic = "\x90\xed\x96\x40";      // "戦法"
constexpr const char* kTotal = "\x8d\x87\x8c\x76";       // "合計"
constexpr const char* kConsumed = "\x91\x66\x8d\xde\x83\x4a\x81\x5b\x83\x68\x8f\xc1\x94\xef";  // "素材カード消費"
constexpr const char* kMaxLevelFormat = "\x8d\xc5\x91\xe5Lv%2d";  // "最大Lv%2d"

// One parameter row: its place relative to kComposeOrigin, its fixed caption and the column layout
// handed to the row widget.
struct SRow {
    CREGION rg;
    const char* pszCaption;
    CParamView2::SLayoutParam layout;
};
// The order is a contract with the index lists below. Several rows share a place: 15 to 17 lie on
// 0 to 2, 18 lies on 4, and 10 to 12 lie on 5 to 7. Whoever shows one set must therefore hide the
// other, as ShowSide, UpdateUI and UpdateCentre do.
const SRow kComposeRow[View::kRows] = {
    {CREGION(15, 117, 190, 36), kLeadership, {10, 40, 2, 70, 80, 0, 0}},
    {CREGION(15, 147, 190, 36), kWar, {10, 40, 2, 70, 80, 0, 0}},
    {CREGION(15, 177, 190, 36), kIntellect, {10, 40, 2, 70, 80, 0, 0}},
    {CREGION(15, 207, 219, 36), kTactic, {10, 40, 2, 70, 120, 0, 0}},
    {CREGION(15, 303, 120, 36), "Lv", {10, 20, 2, 50, 40, 0, 0}},
    {CREGION(786, 117, 140, 36), kLeadership, {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 147, 140, 36), kWar, {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 177, 140, 36), kIntellect, {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 207, 219, 36), kTactic, {10, 40, 2, 70, 120, 0, 0}},
    {CREGION(623, 303, 90, 36), "Lv", {10, 20, 2, 50, 20, 1, 0}},
    {CREGION(786, 117, 140, 36), "C", {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 147, 140, 36), "UC", {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 177, 140, 36), "R", {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 207, 140, 36), "SR", {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(786, 243, 160, 36), kTotal, {10, 40, 2, 70, 30, 1, 0}},
    {CREGION(15, 117, 190, 36), kLeadership, {10, 40, 2, 70, 80, 1, 1}},
    {CREGION(15, 147, 190, 36), kWar, {10, 40, 2, 70, 80, 1, 1}},
    {CREGION(15, 177, 190, 36), kIntellect, {10, 40, 2, 70, 80, 1, 1}},
    {CREGION(15, 303, 120, 36), "Lv", {10, 20, 2, 50, 40, 1, 1}},
};
// The rows of each use.
constexpr int32_t kBaseRows[5] = {0, 1, 2, 3, 4};
// Same order as kBaseRows: three abilities, tactic, level. ShowSide picks the value by position in
// the list, so both lists must keep it.
constexpr int32_t kMaterialRows[5] = {5, 6, 7, 8, 9};
// Four rarity counts followed by the total; UpdateUI fills them by position, with position 4
// taking the total.
constexpr int32_t kCountRows[5] = {10, 11, 12, 13, 14};
// Before-and-after rows for the three abilities and the level. There is no tactic entry, because
// base row 3 stays in view while these replace rows 0, 1, 2 and 4.
constexpr int32_t kChangeRows[4] = {15, 16, 17, 18};
constexpr int32_t kBaseLevelRow = 4;
constexpr int32_t kChangeLevelRow = 18;

// The first five places belong to the base card and the next five to the material card, which is
// why ShowSkills is called with a first index of 0 or kComposeSkills.
const CNPOINT kComposeMarker[View::kMarkers] = {{18, 241},  {78, 241},  {138, 241}, {18, 271},  {78, 271},
                                         {789, 241}, {849, 241}, {909, 241}, {789, 271}, {849, 271}};
constexpr CNPOINT kMarkerSize{60, 28};
constexpr int32_t kMarkerGroup = 38;
constexpr int32_t kComposeSkills = 5;
// Skill numbers 0 to 19 get a marker; any other value hides it.
constexpr int32_t kSkillNumbers = 20;

// One sign of the centre area, either built from image parts or left as a text surface that is
// written later.
struct SCentre {
    CREGION rg;
    int32_t nFirst;
    int32_t nLast;  // 0: one part; -1: drawn text
};
// UpdateCentre addresses these by index: 0 is the reinforcement sign, 1 to 5 belong to fusion, and
// 6 to 9 are two plates, each followed by its text. Reordering the table means changing the
// constants below and the literal lists in UpdateCentre. Entry 0 overlaps the fusion signs, so the
// two groups are shown in turn.
const SCentre kComposeCentre[View::kCentres] = {
    {CREGION(412, 123, 200, 144), 1759, 0}, {CREGION(447, 106, 128, 180), 1761, 0},
    {CREGION(447, 261, 128, 25), 583, 591}, {CREGION(472, 262, 80, 20), 0, -1},
    {CREGION(405, 135, 64, 120), 1757, 0},  {CREGION(555, 135, 64, 120), 1758, 0},
    {CREGION(16, 333, 120, 36), 667, 675},  {CREGION(25, 341, 100, 20), 0, -1},
    {CREGION(9, 431, 180, 36), 667, 675},   {CREGION(18, 439, 160, 20), 0, -1},
};
constexpr int32_t kCentreReinforce = 0;
constexpr int32_t kCentreMaxLevelText = 7;
constexpr int32_t kCentreConsumedPlate = 8;
constexpr int32_t kCentreConsumedText = 9;
constexpr int32_t kCentreResultName = 3;

// Image groups that must be loaded while CreateObjects builds the panels, rows and markers.
constexpr int32_t kPanelGroups[] = {69, 49, 38, 113, 115, 116};
constexpr int32_t kCentreGroups[] = {52, 68};
// Image group held for the length of one UpdateUI pass.
constexpr int32_t kPassGroup = 111;

// The material stack's places inside the button image, the first on top.
const CREGION kComposeStack[3] = {CREGION(6, 6, 108, 150), CREGION(18, 35, 108, 150), CREGION(30, 64, 108, 150)};

// Shifts a table rectangle by the scene origin and leaves its size alone.
CREGION rgInScene(const CREGION& r) { return CREGION(r.x + kComposeOrigin.x, r.y + kComposeOrigin.y, r.width, r.height); }

// Loads the groups in list order and releases them in the opposite order. For the two centre
// groups that is 52 then 68 on load, and 68 then 52 on release.
void LoadGroups(const int32_t* groups, int32_t count, int32_t load)
{
    for (int32_t i = 0; i < count; ++i) {
        LayoutHelper::LoadParts(static_cast<EG1T>(groups[load != 0 ? i : count - 1 - i]), load);
    }
}

// A text drawn over a text surface, cleared first when clear is set.
void DrawInto(CQuorSurface* surface, const char* text, ETextLocate locate, EFontColor colour, int32_t clear)
{
    LayoutHelper::STextSpriteInfo info{text, locate, colour, 0};
    LayoutHelper::SetTextSpriteInfo(surface, info, clear, static_cast<EFontType>(0));
}

// Whether the rows of one list are shown.
template <int32_t N>
void ShowRows(CParamView2* const* rows, const int32_t (&which)[N], int32_t visible)
{
    for (const int32_t i : which) {
        Show(rows[i], visible);
    }
}

}  // namespace online_scene_compose_panels

using namespace online_scene_compose_panels;

// ---- rules ----

void COnlineSceneComposeView::ExpBarWidths(int32_t current, int32_t target, int32_t levelStart, int32_t levelEnd,
                                           int32_t& now, int32_t& preview)
{
    // The subtraction is done in 64 bits so that no pair of level limits can overflow it.
    const int64_t span = int64_t{levelEnd} - levelStart;
    // These results stand when the span is zero or negative, where the ratios below would divide
    // by zero or turn negative.
    now = compose_exp::nGaugeFill(int64_t{current} - levelStart, span, kGaugeWidth);
    preview = compose_exp::nGaugeFill(int64_t{target} - levelStart, span, kGaugeWidth);
    if (span > 0) {
        // Single-precision ratios held at 1.0, as the gauge was always drawn.
        const float r1 = std::min(static_cast<float>(int64_t{current} - levelStart) / static_cast<float>(span), 1.0f);
        // A target past the level's end is held at a full bar. With a level running from 100 to
        // 200, a target of 250 gives 1.5, which is cut to 1.0.
        const float r2 = std::min(static_cast<float>(int64_t{target} - levelStart) / static_cast<float>(span), 1.0f);
        // The cast drops the fraction, and the lower bound covers a value below the level's start,
        // whose ratio is negative. With a level from 100 to 200, a current value of 150 gives 0.5
        // and so half of kGaugeWidth.
        now = std::max(0, static_cast<int32_t>(kGaugeWidth * r1));
        preview = std::max(0, static_cast<int32_t>(kGaugeWidth * r2));
    }
}

// Writes the value followed by as many blanks as "/maximum" has characters, so that DrawExpFont
// can draw that second part over the blanks in another colour. For 35 and 120 the result is "35"
// and four blanks, matching the four characters of "/120".
void COnlineSceneComposeView::FormatExpValue(int32_t value, int32_t maximum, char* out, uint32_t size)
{
    // Sixteen characters hold any 32-bit number, sign and terminator included.
    char digits[16];
    const int32_t length = std::snprintf(digits, sizeof(digits), "%d", maximum);
    // Starts with one blank, which stands for the slash; the loop adds one more per digit.
    char blanks[24] = " ";
    // The second condition keeps the terminator inside the array.
    for (int32_t i = 0; i < length && i + 2 < static_cast<int32_t>(sizeof(blanks)); ++i) {
        blanks[i + 1] = ' ';
        blanks[i + 2] = '\0';
    }
    std::snprintf(out, size, "%d%s", value, blanks);
}

// ---- building ----

void COnlineSceneComposeView::CreateObjects()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // The sprites, rows and markers are built under the scene view when there is one, otherwise
    // under this view itself.
    CView* parent = m_pcSceneView != nullptr ? m_pcSceneView : static_cast<CView*>(this);
    const uint32_t p = uiGetPriority();
    // The parts must be loaded before any sprite is made from them; the matching release follows
    // the marker loop.
    LoadGroups(kPanelGroups, 6, 1);
    for (int32_t side = 0; side < CARD_POS_NUM; ++side) {
        const SPanelSide& s = kComposeSide[side];
        m_apcPanel[side][PANEL_SPRITE_PANEL] =
            newgame_parts::pMakePartSprite(parent, a, rgInScene(s.rgPanel), p + 1, kPanelFirst, kPanelLast);
        CImageSprite* plate =
            newgame_parts::pMakePartSprite(parent, a, rgInScene(s.rgPlate), p + 1, kPlateFirst, kPlateLast);
        // The plate's caption is drawn once into the sprite's own surface, so it moves, fades and
        // hides with the plate. The region is relative to the 160 by 36 plate, not to the scene.
        if (plate != nullptr && plate->pGetOwnSurface() != nullptr) {
            LayoutHelper::DrawTextInRegion(plate->pGetOwnSurface(), CREGION(10, 8, 140, 20), s.pszPlate,
                                           TEXT_LOCATE_CENTER, static_cast<EFontColor>(6), static_cast<EFontType>(0));
        }
        m_apcPanel[side][PANEL_SPRITE_PLATE] = plate;
        m_apcPanel[side][PANEL_SPRITE_FRAME] =
            newgame_parts::pMakePartSprite(parent, a, rgInScene(s.rgFrame), p + 1, kFrameFirst, kFrameLast);
        // Gauge and preview share one rectangle but take different priorities, p + 3 and p + 2.
        // The gain reads as the stretch of the preview that reaches past the gauge.
        m_apcPanel[side][PANEL_SPRITE_GAUGE] =
            newgame_parts::pMakePartSprite(parent, a, rgInScene(s.rgGauge), p + 3, kGaugePart, 0);
        m_apcPanel[side][PANEL_SPRITE_PREVIEW] =
            newgame_parts::pMakePartSprite(parent, a, rgInScene(s.rgGauge), p + 2, kPreviewPart, 0);
        m_apcExpText[side] = newgame_parts::pMakeText(parent, a, rgInScene(s.rgText), p + 4);
    }
    for (int32_t i = 0; i < kRows; ++i) {
        // The index is added to the identifier base, so the rows run upward from 0xFF0000 and,
        // below, the markers from 0xFFF000.
        m_apcRow[i] = newgame_parts::pMakeRow(parent, a, 0xFF0000 + static_cast<uint32_t>(i), p + 2,
                                              rgInScene(kComposeRow[i].rg), kComposeRow[i].layout, kComposeRow[i].pszCaption);
    }
    for (int32_t i = 0; i < kMarkers; ++i) {
        CMarkerView* marker = pNewWidgetObject<CMarkerView>(a);
        // A marker that could not be allocated is passed over; the display code tests the entries
        // for null before using them.
        if (marker == nullptr) {
            continue;
        }
        marker->Create(0xFFF000 + static_cast<uint32_t>(i), p + 2,
                       CREGION(kComposeMarker[i].x + kComposeOrigin.x, kComposeMarker[i].y, kMarkerSize.x, kMarkerSize.y),
                       static_cast<EG1T>(kMarkerGroup), parent, a);
        // The marker is handed to the parent view, and the array keeps a pointer to it for later
        // updates.
        parent->AddView(marker);
        m_apcMarker[i] = marker;
    }
    LoadGroups(kPanelGroups, 6, 0);
    LoadGroups(kCentreGroups, 2, 1);
    for (int32_t i = 0; i < kCentres; ++i) {
        const SCentre& c = kComposeCentre[i];
        // The same test decides here which kind of sprite is made and in DrawCentreText which cast
        // is used, so the two cannot disagree.
        if (isCentreText(i)) {
            m_apcCentre[i] = newgame_parts::pMakeText(parent, a, rgInScene(c.rg), p + 1);
        } else {
            m_apcCentre[i] = newgame_parts::pMakePartSprite(parent, a, rgInScene(c.rg), p + 1, c.nFirst, c.nLast);
        }
    }
    LoadGroups(kCentreGroups, 2, 0);
}

// ---- the display pass ----

void COnlineSceneComposeView::FillCardButton(int32_t pos, int32_t background, CQuorSurface* image,
                                             const ENetCard* stack, int32_t stackCount)
{
    // Repaints the button's face for every state and then has the button rebuild itself from those
    // surfaces. The layers go down in a fixed order: background, focus frame, card image, stack.
    // Callers pass either a ready card image or a stack of card kinds.
    CQuorNarButton* button = m_apcCardButton[pos];
    if (button == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* a = pGetAllocator();
    const CREGION whole(0, 0, kComposeCardSize.x, kComposeCardSize.y);
    CQuorSurface* const* states = m_apcButtonImage[pos];
    for (int32_t state = 0; state < kButtonStates; ++state) {
        CQuorSurface* surface = states[state];
        if (surface == nullptr) {
            continue;
        }
        // The surfaces are reused from pass to pass, so the previous card has to be wiped first.
        surface->DrawFillClear(0);
        if (background != 0) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(background), surface, whole,
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
        }
        // States 1 and 3 carry the focus frame. It is drawn before the card, which therefore
        // covers the frame wherever the two overlap.
        if (state == 1 || state == 3) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kComposeFocusFirst),
                                           static_cast<ESurfaceParts>(kComposeFocusLast), surface, whole, 1, a,
                                           static_cast<DRAW_TYPE>(1), 0);
        }
        if (image != nullptr) {
            LayoutHelper::DrawSurface(surface, image, whole, whole, kComposePlainColour, 255,
                                      static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
        }
        if (stack != nullptr) {
            DrawMultiCardSurface(stack, stackCount, surface, a);
        }
    }
    const CREGION* regions[kButtonStates] = {};
    // This has to follow the painting above, since the button takes its faces from these surfaces.
    // The region list is left all null.
    button->MakeButtonSurface(states, regions);
    button->SetPushable(1);
    button->SetEnable(1);
    button->SetVisible(1);
    button->DrawButton(0);
}

void COnlineSceneComposeView::DrawCardButton(int32_t pos, const CNetUserCard* card)
{
    // The card is rendered once into a temporary surface, which FillCardButton then copies into
    // each state's face.
    ovra::IMemoryAllocator* a = pGetAllocator();
    CQuorSurface* image = CQuorSurface::pNewFromAllocator(a);
    if (image != nullptr &&
        !image->bCreateEmptyImage(kComposeCardSize.x, kComposeCardSize.y, a, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // If the pixels cannot be created the image is given up, and FillCardButton, seeing null,
        // leaves the faces without a card.
        image->Clear();
        image = nullptr;
    }
    if (image != nullptr) {
        image->DrawFillClear(0);
        if (card != nullptr) {
            // An owned card is drawn by its slot rather than its card kind, unlike the cards of
            // the material stack.
            LayoutHelper::CreateCardSurfaceWithParam(static_cast<ENetUserCard>(card->nGetSlot()), image, a);
        } else {
            // With no card chosen, the empty-card part fills the whole face, and the button stays
            // pushable.
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kEmptyCardPart), image,
                                                CREGION(0, 0, kComposeCardSize.x, kComposeCardSize.y),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
        }
    }
    FillCardButton(pos, 0, image, nullptr, 0);
    // Cleared only now, because FillCardButton was still reading it.
    if (image != nullptr) {
        image->Clear();
    }
}

void COnlineSceneComposeView::DrawMaterialStack()
{
    // The first three entries, an entry without a card left out of the stack.
    ENetCard kinds[3];
    // Cards are packed to the front, so just the first count entries of kinds are set. If the
    // second of three entries has no card, the first and third become places 0 and 1, and count is
    // 2.
    int32_t count = 0;
    for (int32_t i = 0; i < 3; ++i) {
        if (const CNetUserCard* card = pcCard(m_anMaterial[i]); card != nullptr) {
            kinds[count++] = card->eGetCard();
        }
    }
    FillCardButton(CARD_POS_MATERIAL, kStackBackPart, nullptr, kinds, count);
}

void COnlineSceneComposeView::DrawMultiCardSurface(const ENetCard* kinds, int32_t count, CQuorSurface* target,
                                                   ovra::IMemoryAllocator* allocator)
{
    // kComposeStack has three places, so a larger count would read past it. A count of zero passes
    // this test and simply draws nothing.
    if (count > 3 || target == nullptr || kinds == nullptr) {
        return;
    }
    const CNPOINT middle = LayoutHelper::ptGetCardSurfaceSize(LayoutHelper::CARD_SIZE_MIDDLE);
    // Runs from back to front so that entry 0 ends up on top. With two cards, entry 1 is drawn at
    // (18, 35) first and entry 0 at (6, 6) over it.
    for (int32_t j = count - 1; j >= 0; --j) {
        const int32_t kind = kinds[j];
        // A card that is skipped leaves its place empty; the others are not moved up.
        if (kind < 0 || kind >= kComposeCardKinds) {
            continue;
        }
        CQuorSurface* card = CQuorSurface::pNewFromAllocator(allocator);
        if (card == nullptr) {
            continue;
        }
        // Each card is rendered at the middle size and then fitted into its place in the stack.
        // The temporary surface is cleared whether or not the rendering took place.
        if (card->bCreateEmptyImage(middle.x, middle.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            card->DrawFillClear(0);
            LayoutHelper::CreateCardSurface(static_cast<ENetCard>(kind), 0, LayoutHelper::CARD_SIZE_MIDDLE, card,
                                            allocator, 0);
            LayoutHelper::DrawSurface(target, card, CREGION(0, 0, middle.x, middle.y), kComposeStack[j], kComposePlainColour, 255,
                                      static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
        }
        card->Clear();
    }
}

void COnlineSceneComposeView::ShowSkills(int32_t first, const CNetUserCard* card)
{
    for (int32_t k = 0; k < kComposeSkills; ++k) {
        CMarkerView* marker = m_apcMarker[first + k];
        if (marker == nullptr) {
            continue;
        }
        // Without a card each skill reads as -1, which hides all five markers of the side.
        const int32_t skill = card != nullptr ? card->eGetCardSkill(k) : -1;
        if (skill >= 0 && skill < kSkillNumbers) {
            const char* name = skill_util::strGetSkillName(static_cast<ESkill>(skill));
            marker->SetSkill(skill);
            // A skill with no name still shows its marker, with an empty text.
            marker->SetString(name != nullptr ? name : "");
            marker->SetVisible(1);
        } else {
            marker->SetVisible(0);
        }
    }
}

// Brings one side up to date for a single card or for none: rows, skill markers, gauge and
// experience text. UpdateUI calls it after resetting m_nMaterialExp, and UpdateCentre may
// afterwards replace part of what it set on the base side.
void COnlineSceneComposeView::ShowSide(int32_t side, const CNetUserCard* card)
{
    const bool base = side == CARD_POS_BASE;
    const int32_t* rows = base ? kBaseRows : kMaterialRows;
    for (int32_t k = 0; k < 5; ++k) {
        CParamView2* row = m_apcRow[rows[k]];
        if (row == nullptr) {
            continue;
        }
        row->SetVisible(1);
        // Puts back the plain colour, since UpdateExpAnime may have left the row in the raised
        // colour.
        row->SetSlotColour(1, static_cast<EFontColor>(0));
        // Without a card the text stays empty, so the row remains with just its caption.
        char text[32] = "";
        if (card != nullptr) {
            const char* format = base ? "%3d" : "%d";
            switch (k) {
            case 0: std::snprintf(text, sizeof(text), format, card->nGetCardTousotsu()); break;
            case 1: std::snprintf(text, sizeof(text), format, card->nGetCardBuryoku()); break;
            case 2: std::snprintf(text, sizeof(text), format, card->nGetCardChiryoku()); break;
            case 3: std::snprintf(text, sizeof(text), "%s", card->strGetCardTacticsName() != nullptr ? card->strGetCardTacticsName() : ""); break;
            // Position 4 of the list, the level.
            default: std::snprintf(text, sizeof(text), "%d", card->nGetCardLevel()); break;
            }
        }
        row->set_right(text);
    }
    // Hides the rows that share places with the ones just shown: the before-and-after rows on the
    // base side, the rarity counts on the material side.
    if (base) {
        ShowRows(m_apcRow, kChangeRows, 0);
    } else {
        ShowRows(m_apcRow, kCountRows, 0);
    }
    ShowSkills(base ? 0 : kComposeSkills, card);
    CImageSprite* frame = m_apcPanel[side][PANEL_SPRITE_FRAME];
    CImageSprite* gauge = m_apcPanel[side][PANEL_SPRITE_GAUGE];
    CFontSprite* text = m_apcExpText[side];
    // An empty side keeps its frame but loses the fill and the numbers.
    if (card == nullptr) {
        Show(gauge, 0);
        Show(text, 0);
        Show(frame, base ? 1 : 1);
        return;
    }
    const int32_t within = card->nGetExpThisLevel();
    const int32_t span = card->nGetMaxExpThisLevel();
    if (gauge != nullptr) {
        const int32_t width = compose_exp::nGaugeFill(within, span, kGaugeWidth);
        // The visible width may be zero, while the source region is kept at least one pixel wide.
        gauge->SetAreaSize(std::max(width, 0), 24);
        gauge->SetSrcRegion(CREGION(0, 0, std::max(width, 1), 24));
    }
    char value[48];
    std::snprintf(value, sizeof(value), "%d/%d", within, span);
    newgame_parts::DrawText(text, value, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0));
    // The unsigned experience is widened to 64 bits, so a large value cannot turn negative in the
    // comparison. At the maximum there is no next level to measure, and the text, frame and gauge
    // are all hidden.
    const bool atMax = static_cast<int64_t>(card->uiGetExperience()) >= card->nGetMaxExp();
    Show(text, atMax ? 0 : 1);
    Show(frame, atMax ? 0 : 1);
    Show(gauge, atMax ? 0 : 1);
    // Notes that the single material already carries experience. UpdateUI makes the same check
    // itself when there are several materials.
    if (!base && card->uiGetExperience() > 0) {
        m_nMaterialExp = 1;
    }
}

// An index outside the table answers false, so callers need no range check of their own.
bool COnlineSceneComposeView::isCentreText(int32_t i) { return i >= 0 && i < kCentres && kComposeCentre[i].nLast < 0; }

void COnlineSceneComposeView::DrawCentreText(int32_t sprite, const char* text)
{
    // The test is what makes the cast below valid: entries it accepts were made as text sprites in
    // CreateObjects.
    if (isCentreText(sprite) && m_apcCentre[sprite] != nullptr) {
        newgame_parts::DrawText(static_cast<CFontSprite*>(m_apcCentre[sprite]), text, TEXT_LOCATE_CENTER,
                                static_cast<EFontColor>(0));
    }
}

// Rebuilds the whole display from the chosen base and materials. The order matters: the two sides
// are set to their plain state first, then UpdateCentre lays the preview of the result over the
// base side.
void COnlineSceneComposeView::UpdateUI()
{
    LayoutHelper::LoadParts(static_cast<EG1T>(kPassGroup), 1);
    // 1.
    const int32_t n = nGetMaterialCount();
    const bool several = n > 1;
    // Must be cleared before the material side is handled, since the code below only ever raises
    // it.
    m_nMaterialExp = 0;
    const CNetUserCard* base = pcCard(m_nBase);
    const CNetUserCard* first = pcCard(m_anMaterial[0]);
    // 2-6.
    DrawCardButton(CARD_POS_BASE, base);
    ShowSide(CARD_POS_BASE, base);
    // No material and one material take the same path; with none, first is normally null and the
    // empty card is drawn.
    if (!several) {
        DrawCardButton(CARD_POS_MATERIAL, first);
        ShowSide(CARD_POS_MATERIAL, first);
    } else {
        // 7. Several materials: their rarities counted, the stack drawn.
        int32_t rarities[4] = {};
        for (const int32_t slot : m_anMaterial) {
            const CNetUserCard* card = pcCard(slot);
            if (card == nullptr) {
                continue;
            }
            if (card->uiGetExperience() > 0) {
                m_nMaterialExp = 1;
            }
            // The remainder of an unsigned value keeps the index within 0 to 3. A rarity of 2 is
            // counted in the third row, captioned R.
            ++rarities[static_cast<uint32_t>(card->eGetCardRarelity()) % 4];
        }
        DrawMaterialStack();
        // The single card's rows lie where the counts go, so they are hidden before the counts are
        // shown.
        ShowRows(m_apcRow, kMaterialRows, 0);
        // The second five markers are the material side's; with several cards there is no one
        // skill list to show.
        for (int32_t k = kComposeSkills; k < kMarkers; ++k) {
            Show(m_apcMarker[k], 0);
        }
        Show(m_apcPanel[1][PANEL_SPRITE_FRAME], 0);
        Show(m_apcPanel[1][PANEL_SPRITE_GAUGE], 0);
        Show(m_apcExpText[1], 0);
        for (int32_t k = 0; k < 5; ++k) {
            if (CParamView2* row = m_apcRow[kCountRows[k]]; row != nullptr) {
                row->SetVisible(1);
                // The first four rows take the rarity counts and the fifth the number of
                // materials.
                row->set_right(k < 4 ? rarities[k] : n);
            }
        }
    }
    // The preview of gained experience is used on the base side alone.
    Show(m_apcPanel[1][PANEL_SPRITE_PREVIEW], 0);
    // 8, 9.
    UpdateCentre(base);
    // Pairs with the load at the top of the pass; a return added in between would leave the group
    // loaded.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPassGroup), 0);
}

// Settles the compose button, the centre signs and the base side's preview. It relies on ShowSide
// having just put the base rows, gauge and text in their plain state, because it changes just the
// ones the result affects.
void COnlineSceneComposeView::UpdateCentre(const CNetUserCard* base)
{
    // A result of -1 means that the choice is no fusion, and the reinforcement branch is taken.
    const int32_t result = nFusionResult();
    const bool fusion = result != -1;
    const compose_exp::SComposeButton state = compose_exp::ComposeButton(base, pcCard(m_anMaterial[0]) != nullptr, fusion);
    if (m_pcComposeButton != nullptr) {
        m_pcComposeButton->SetEnable(1);
        m_pcComposeButton->SetVisible(1);
        m_pcComposeButton->SetPushable(state.bPushable ? 1 : 0);
        // The reason shown while the button cannot be pushed; message number 0 stands for no
        // reason and becomes an empty text.
        m_pcComposeButton->SetDisableMsg(state.uiMessage != 0 ? pszMessage(static_cast<int32_t>(state.uiMessage)) : "");
    }
    CImageSprite* preview = m_apcPanel[0][PANEL_SPRITE_PREVIEW];
    if (fusion) {
        Show(m_apcCentre[kCentreReinforce], 0);
        // The fusion signs, and the result's name below, appear only when the fusion can actually
        // be carried out.
        for (const int32_t i : {1, 2, 4, 5}) {
            Show(m_apcCentre[i], state.bPushable ? 1 : 0);
        }
        const CNetCard* card = g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(result));
        DrawCentreText(kCentreResultName, card != nullptr ? card->strGetFullName() : "");
        Show(m_apcCentre[kCentreResultName], state.bPushable ? 1 : 0);
        Show(preview, 0);
    } else {
        // The reinforcement sign needs both a base and a first material.
        Show(m_apcCentre[kCentreReinforce], base != nullptr && pcCard(m_anMaterial[0]) != nullptr ? 1 : 0);
        for (int32_t i = 1; i <= 5; ++i) {
            Show(m_apcCentre[i], 0);
        }
        // Holds one pointer per material entry, null where there is no card, so Preview receives
        // the full kMaterialMax entries.
        const CNetUserCard* materials[kMaterialMax];
        for (int32_t i = 0; i < kMaterialMax; ++i) {
            materials[i] = pcCard(m_anMaterial[i]);
        }
        const compose_exp::SComposePreview p = compose_exp::Preview(base, materials, kMaterialMax, false);
        if (base != nullptr && p.nGain > 0) {
            if (preview != nullptr) {
                preview->SetAreaSize(std::max(p.nGaugeWidth, 0), 24);
                preview->SetSrcRegion(CREGION(0, 0, std::max(p.nGaugeWidth, 1), 24));
                preview->SetVisible(1);
            }
            // When the level rises, the plain rows give way to rows holding two values. For a rise
            // from level 4 to 6 the level row receives "4" and "6".
            if (p.nLevelAfter > p.nLevelBefore) {
                // The base rows without the tactic, which the level does not change here.
                ShowRows(m_apcRow, {0, 1, 2, 4}, 0);
                for (int32_t k = 0; k < 4; ++k) {
                    CParamView2* row = m_apcRow[kChangeRows[k]];
                    if (row == nullptr) {
                        continue;
                    }
                    row->SetVisible(1);
                    row->SetSlotColour(1, static_cast<EFontColor>(0));
                    // Slot 2, the value after the rise, takes colour 2, while slot 1 keeps the
                    // plain colour.
                    row->SetSlotColour(2, static_cast<EFontColor>(2));
                    char before[16];
                    char after[16];
                    if (k < 3) {
                        std::snprintf(before, sizeof(before), "%3d", p.anAbilityBefore[k]);
                        std::snprintf(after, sizeof(after), "%3d", p.anAbilityAfter[k]);
                    } else {
                        std::snprintf(before, sizeof(before), "%d", p.nLevelBefore);
                        std::snprintf(after, sizeof(after), "%d", p.nLevelAfter);
                    }
                    row->set_right(before, after);
                }
                // The fill for the present level is taken away, leaving the preview by itself.
                Show(m_apcPanel[0][PANEL_SPRITE_GAUGE], 0);
            }
            // If the gain reaches the maximum, the gauge, frame and text are hidden, as ShowSide
            // does for a card already there.
            if (p.bAtMaxAfter) {
                Show(m_apcPanel[0][PANEL_SPRITE_GAUGE], 0);
                Show(m_apcPanel[0][PANEL_SPRITE_FRAME], 0);
                Show(m_apcExpText[0], 0);
            } else if (p.bShowExpText) {
                // Overwrites the text that ShowSide drew, now with the values after the gain and
                // in colour 2.
                char value[48];
                std::snprintf(value, sizeof(value), "%d/%d", p.nGaugeNumerator, p.nGaugeSpan);
                newgame_parts::DrawText(m_apcExpText[0], value, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(2));
                Show(m_apcExpText[0], 1);
            }
        } else {
            Show(preview, 0);
        }
    }
    // The consumption plate and its text are shown whatever has been chosen.
    Show(m_apcCentre[kCentreConsumedPlate], 1);
    DrawCentreText(kCentreConsumedText, kConsumed);
    Show(m_apcCentre[kCentreConsumedText], 1);
    if (base != nullptr) {
        char text[32];
        // One is added for display, so a returned maximum of 19 is printed as level 20.
        std::snprintf(text, sizeof(text), kMaxLevelFormat, base->nGetMaxLevel() + 1);
        DrawCentreText(kCentreMaxLevelText, text);
    }
    Show(m_apcCentre[kCentreMaxLevelText], base != nullptr ? 1 : 0);
}

// ---- what the reinforcement calls back ----

void COnlineSceneComposeView::DrawExpBar(int32_t current, int32_t target, int32_t levelStart, int32_t levelEnd)
{
    int32_t now = 0;
    int32_t preview = 0;
    ExpBarWidths(current, target, levelStart, levelEnd, now, preview);
    Show(m_apcPanel[0][PANEL_SPRITE_FRAME], 1);
    // Both bars start at the same left edge and differ only in width, so setting the two widths is
    // all that an animation step needs.
    for (const auto& [sprite, width] : {std::pair{m_apcPanel[0][PANEL_SPRITE_GAUGE], now},
                                        std::pair{m_apcPanel[0][PANEL_SPRITE_PREVIEW], preview}}) {
        if (sprite != nullptr) {
            sprite->SetAreaSize(width, 24);
            sprite->SetSrcRegion(CREGION(0, 0, std::max(width, 1), 24));
            sprite->SetVisible(1);
        }
    }
}

// Draws "value/maximum" in two passes on one surface so that the parts can differ in colour. Both
// are right-aligned: the first clears the surface and leaves blanks where the second puts the
// slash and maximum.
void COnlineSceneComposeView::DrawExpFont(int32_t value, int32_t maximum, int32_t raised)
{
    CFontSprite* sprite = m_apcExpText[0];
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    char text[48];
    FormatExpValue(value, maximum, text, sizeof(text));
    DrawInto(surface, text, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(raised != 0 ? 2 : 0), 1);
    std::snprintf(text, sizeof(text), "/%d", maximum);
    // Drawn without clearing; clearing here would wipe the value just written.
    DrawInto(surface, text, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), 0);
    sprite->SetVisible(1);
}

// Draws one step of the experience animation on the base side. It works from the running total,
// deriving the level reached and abilities from it, and does not read the chosen card.
void COnlineSceneComposeView::UpdateExpAnime(int32_t current, int32_t target, int32_t levelStart, int32_t levelEnd,
                                             ENetCard kind, int32_t startExp, int32_t maxExp)
{
    // Negative totals are held at zero before the cast, which would otherwise turn -1 into
    // 4294967295.
    const int32_t l = CNetConfig::nGetLevel(static_cast<uint32_t>(std::max(current, 0)));
    const int32_t l0 = CNetConfig::nGetLevel(static_cast<uint32_t>(std::max(startExp, 0)));
    const int32_t lt = CNetConfig::nGetLevel(static_cast<uint32_t>(std::max(target, 0)));
    // The raised colour applies once the running level has passed the level at the start of the
    // animation.
    const EFontColor colour = static_cast<EFontColor>(l > l0 ? 2 : 0);
    // Undoes the swap made by UpdateCentre: during the animation the plain rows carry both values,
    // so the before-and-after rows on the same places must go.
    ShowRows(m_apcRow, {4, 0, 1, 2}, 1);
    ShowRows(m_apcRow, kChangeRows, 0);
    const CNetCard* card = g_GameData.cGetNetCardElement()->pcGetNetCard(kind);
    const int32_t abilities[3] = {card != nullptr ? card->nGetTousotsu() : 0, card != nullptr ? card->nGetBuryoku() : 0,
                                  card != nullptr ? card->nGetChiryoku() : 0};
    char now[16];
    char then[16];
    if (CParamView2* row = m_apcRow[kBaseLevelRow]; row != nullptr) {
        row->SetSlotColour(1, colour);
        row->SetSlotColour(2, colour);
        std::snprintf(now, sizeof(now), "%d", l);
        std::snprintf(then, sizeof(then), "%d", lt);
        row->set_right(now, then);
    }
    for (int32_t k = 0; k < 3; ++k) {
        if (CParamView2* row = m_apcRow[k]; row != nullptr) {
            row->SetSlotColour(1, colour);
            row->SetSlotColour(2, colour);
            // Abilities grow by one per level, and level 1 adds nothing. A card with 70 shows 74
            // at level 5.
            std::snprintf(now, sizeof(now), "%3d", abilities[k] + l - 1);
            std::snprintf(then, sizeof(then), "%3d", abilities[k] + lt - 1);
            row->set_right(now, then);
        }
    }
    // The bar takes running totals, while the text takes amounts within the level. With a level
    // from 100 to 200, a total of 150 is written as "50/100".
    if (current < maxExp) {
        DrawExpBar(current, target, levelStart, levelEnd);
        DrawExpFont(current - levelStart, levelEnd - levelStart, 1);
    } else {
        // At the maximum the whole gauge disappears, matching how ShowSide shows a card that has
        // reached it.
        for (const int32_t s : {PANEL_SPRITE_FRAME, PANEL_SPRITE_GAUGE, PANEL_SPRITE_PREVIEW}) {
            Show(m_apcPanel[0][s], 0);
        }
        Show(m_apcExpText[0], 0);
    }
}

// ---- visibility and registration ----

template <class F>
void COnlineSceneComposeView::ForEachSprite(F&& f)
{
    for (auto& side : m_apcPanel) {
        for (CImageSprite* sprite : side) {
            f(static_cast<CQuorSprite*>(sprite));
        }
    }
    for (CFontSprite* text : m_apcExpText) {
        f(static_cast<CQuorSprite*>(text));
    }
    for (CQuorSprite* sprite : m_apcCentre) {
        f(sprite);
    }
}

// Applies the state to all sprites first and refreshes last. UpdateUI hides the parts that the
// present choice does not use, and running it earlier would let the blanket change overwrite that.
void COnlineSceneComposeView::SetVisible(int32_t visible)
{
    ForEachSprite([visible](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->SetVisibleBackup(visible);
        }
    });
    CView::SetVisible(visible);
    if (visible != 0 && m_pcSceneView != nullptr) {
        UpdateUI();
    }
}

void COnlineSceneComposeView::SetAlpha(uint8_t alpha)
{
    ForEachSprite([alpha](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->SetAlpha(alpha);
        }
    });
    // Rows and markers lie outside ForEachSprite, so the fade has to reach them separately.
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetAlpha(alpha);
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->SetAlpha(alpha);
        }
    }
    CView::SetAlpha(alpha);
}

// The sprites are registered one by one before the view itself; the answer returned is the base
// view's.
bool COnlineSceneComposeView::bAddToManager()
{
    ForEachSprite([](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    });
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneComposeView::bRemoveFromManager()
{
    // Takes the view out before its sprites, the opposite order to bAddToManager. The result is
    // kept so that the sprites are still removed when the base view reports failure.
    const bool ok = COnlineBaseView::bRemoveFromManager();
    ForEachSprite([](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    });
    return ok;
}
