// The card acquisition presentation: the cards' sprites and steps (move, rarity reveal, flip, shine),
// the view's set and open phases with their confirms, the pad layout of the cards and the officer
// balloons Start toggles.
#include "ui/panes/card_get_direction_view.h"

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/net_card.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_person.h"
#include "platform/kernel/os_time.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_beside.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace card_get_direction_view_cpp {

using Unit = CCardGetDirectionUnitView;

constexpr int32_t kW = Unit::kWidth;
constexpr int32_t kH = Unit::kHeight;
// Card regions here are relative to the card's own top-left corner, not to the view that holds it.
constexpr CREGION kWhole{0, 0, kW, kH};
// The face and shine area: the card less its inset on every side.
constexpr CREGION kInner{Unit::kInset.x, Unit::kInset.y, kW - 2 * Unit::kInset.x, kH - 2 * Unit::kInset.y};
// Shifted by the inset but still of full card size, so its right and bottom edges lie past the
// card's by the inset.
constexpr CREGION kNameArea{Unit::kInset.x, Unit::kInset.y, kW, kH};
// The card enlarged by 30 % about its centre.
constexpr CREGION kGlowRegion{-(30 * kW / 200), -(30 * kH / 200), 130 * kW / 100, 130 * kH / 100};
using card_get_parts::kaFramePart;
using card_get_parts::kBackPart;
using card_get_parts::kGlowPart;
using card_get_parts::kShinePart;
// The shine is added over the card (the other sprites blend by their alpha).
constexpr int32_t kShineDrawType = 3;
using card_get_parts::kBondHeldPart;
using card_get_parts::kBondPart;
// Measured from the corner of the face surface it is drawn on, which itself starts at the card's
// inset.
constexpr CREGION kBondArea{card_get_parts::kBondX, card_get_parts::kBondY, card_get_parts::kBondWidth,
                            card_get_parts::kBondHeight};
// "確認"
constexpr const char* kConfirm = "\x8a\x6d\x94\x46";

// The x of each card of a row, by count: the top row, then the bottom row (0 ends a row).
struct SLayoutRows {
    // A full row of six has no closing 0, so a reader must also stop at the array's size. No card
    // may stand at x 0, as that would end the row.
    int32_t anTop[6];
    int32_t anBottom[5];
};
// Indexed by count less one. From five cards on, the top row holds (count + 1) / 2 of them, and
// PadNeighbours and UpdatePadInfo rely on that same split. A changed row here needs both of them
// changed too.
constexpr SLayoutRows kaLayout[SCardGetDirectionViewParam::kCardMax] = {
    {{462}, {}},
    {{387, 537}, {}},
    {{312, 462, 612}, {}},
    {{237, 387, 537, 687}, {}},
    {{312, 462, 612}, {387, 537}},
    {{312, 462, 612}, {312, 462, 612}},
    {{237, 387, 537, 687}, {312, 462, 612}},
    {{237, 387, 537, 687}, {237, 387, 537, 687}},
    {{162, 312, 462, 612, 762}, {237, 387, 537, 687}},
    {{162, 312, 462, 612, 762}, {162, 312, 462, 612, 762}},
    {{86, 236, 386, 536, 686, 836}, {161, 311, 461, 611, 761}},
};

// Milliseconds in 32 bits. Times are compared by unsigned subtraction, which stays right when the
// counter wraps.
uint32_t uiNow() { return uiOSGetTimeMs32(); }

}  // namespace card_get_direction_view_cpp

using namespace card_get_direction_view_cpp;

// ======== proportions ========

int32_t nGetProportionValue(int32_t t0, int32_t a, int32_t t1, int32_t b, int32_t t)
{
    // An empty time span would divide by zero, so it gives 0, which is neither a nor b.
    if (t0 == t1) {
        return 0;
    }
    // A straight line through (t0, a) and (t1, b), multiplied out before the one division so that
    // little precision is lost. From 0 at time 0 to 255 at time 200, time 100 gives 25500 / 200 =
    // 127. Nothing is clamped: a t outside the span runs on past a or b, so callers test the time
    // first.
    return ((b - a) * t + a * t1 - b * t0) / (t1 - t0);
}

CNPOINT ptGetProportionValue(int32_t t0, const CNPOINT& a, int32_t t1, const CNPOINT& b, int32_t t)
{
    return CNPOINT(nGetProportionValue(t0, a.x, t1, b.x, t), nGetProportionValue(t0, a.y, t1, b.y, t));
}

// Moves the centre and the size separately and rebuilds the corner from them, so a region that
// shrinks about its middle stays centred. At t0 and t1 the result is exactly a and b, because the
// same halves are added and taken off again.
CREGION rgGetProportionValue(int32_t t0, const CREGION& a, int32_t t1, const CREGION& b, int32_t t)
{
    const CNPOINT centre = ptGetProportionValue(t0, CNPOINT(a.x + a.width / 2, a.y + a.height / 2), t1,
                                                CNPOINT(b.x + b.width / 2, b.y + b.height / 2), t);
    const CNPOINT size = ptGetProportionValue(t0, CNPOINT(a.width, a.height), t1, CNPOINT(b.width, b.height), t);
    return CREGION(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
}

// ======== one card ========

CCardGetDirectionUnitView::~CCardGetDirectionUnitView() { CCardGetDirectionUnitView::Destroy(); }

// The card number means a net card when online and a person otherwise. An unknown number counts as
// rarity 0.
int32_t CCardGetDirectionUnitView::eGetRarity(int32_t* bond) const
{
    // Cleared first because only the person branch passes bond on; an online card or an unknown
    // person thus reports none.
    if (bond != nullptr) {
        *bond = 0;
    }
    if (m_Param.nOnline != 0) {
        const CNetCard* card = pcBound(g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(m_Param.nCard)));
        return card != nullptr ? card->eGetRarelity() : 0;
    }
    const CPerson* person = pcBound(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(m_Param.nCard)));
    return person != nullptr ? person->eGetRarelity(bond) : 0;
}

// Draws the bond mark on the face surface, in one of two pictures depending on whether the
// campaign save already holds the bond. Without a campaign, its save data or a valid bond it draws
// nothing and the face stays as it was.
void CCardGetDirectionUnitView::RenderKizunaParts(CQuorSurface* surface) const
{
    const CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    if (surface == nullptr || campaign == nullptr || image == nullptr) {
        return;
    }
    const EKizuna number = campaign->eGetPersonKizuna(static_cast<EPerson>(m_Param.nCard));
    const CKizuna* bond = pcBound(g_GameData.cGetKizunaElement()->pcGetKizuna(number));
    if (bond == nullptr) {
        return;
    }
    const int32_t part = CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, image) ? kBondHeldPart : kBondPart;
    LayoutHelper::CreateFromSingleParts(DialogPart(part), surface, kBondArea, static_cast<DRAW_TYPE>(2),
                                        static_cast<DRAW_ACCESS_MODE>(0));
}

// Builds the sprites back to front, each 16 priorities above the one before, and draws their
// pictures once. The later steps change only alpha, area and source region, so a sprite left empty
// here stays empty.
void CCardGetDirectionUnitView::Create(const SCardGetDirectionUnitViewParam& param)
{
    m_Param = param;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(param.pAllocator);
    // Keeps the allocator really used, because Destroy frees the sprites with it and takes a null
    // one to mean there is nothing to destroy.
    m_Param.pAllocator = allocator;
    CQuorButton::Create(param.uiId, param.uiPriority, param.rgRegion, param.pcParent, allocator);
    const uint32_t priority = param.uiPriority;
    // Stores the new sprite in its slot and returns the surface to draw on, or null if there is
    // none. Every drawing step below therefore has to cope with null.
    auto own = [&](int32_t n, const CREGION& at, uint32_t above) {
        m_apcSprite[n] = pane_parts::pcOwnSprite(allocator, this, at, priority + above);
        return m_apcSprite[n] != nullptr ? m_apcSprite[n]->pGetOwnSurface() : nullptr;
    };
    auto part = [&](CQuorSurface* surface, int32_t id, const CREGION& area) {
        if (surface != nullptr) {
            LayoutHelper::CreateFromSingleParts(DialogPart(id), surface, area, static_cast<DRAW_TYPE>(2),
                                                static_cast<DRAW_ACCESS_MODE>(0));
        }
    };
    part(own(BACK, kWhole, 16), kBackPart, kWhole);
    if (CQuorSurface* white = own(SILHOUETTE, kWhole, 32)) {
        white->DrawFill(kWhole, 0xFFFFFFFFu, static_cast<DRAW_TYPE>(6), 0);
    }
    int32_t bond = 0;
    const int32_t rarity = eGetRarity(&bond);
    CQuorSurface* frame = own(FRAME, kWhole, 48);
    // Guards the index into the frame parts. With a rarity outside 0 to 3 the frame sprite exists
    // but has no picture.
    if (rarity >= 0 && rarity < 4) {
        part(frame, kaFramePart[rarity], kWhole);
    }
    part(own(GLOW, kWhole, 64), kGlowPart, kWhole);
    if (CQuorSurface* face = own(FACE, kInner, 80)) {
        if (param.nOnline != 0) {
            LayoutHelper::CreateCardSurface(static_cast<ENetCard>(param.nCard), 0, LayoutHelper::CARD_SIZE_SMALL, face,
                                            allocator, 0);
        } else {
            LayoutHelper::CreateCardSurface(static_cast<EPerson>(param.nCard), rarity, face, allocator);
            // Only a person can have a bond here, since eGetRarity leaves it 0 for net cards. The
            // mark goes on after the face so that it lies over it.
            if (bond != 0) {
                RenderKizunaParts(face);
            }
        }
    }
    // Only the back and the silhouette keep their alpha from creation; the other sprites wait at 0
    // until their step raises them.
    SetSpriteAlpha(FRAME, 0);
    SetSpriteAlpha(GLOW, 0);
    // Calls the base version on purpose of scope: it shows the button without passing through the
    // sprite loop of this class's own SetVisible.
    CQuorButton::SetVisible(1);
    SetSpriteAlpha(FACE, 0);
    if (CQuorSurface* name = own(NAME, kNameArea, 96)) {
        pane_parts::ComposePlate(name, CREGION(0, 104, 90, 24), 583, 591, 52, allocator);
        const char* text = "";
        if (param.nOnline != 0) {
            const CNetCard* card =
                pcBound(g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(param.nCard)));
            text = card != nullptr ? card->strGetFullName() : "";
        } else if (CPerson* person =
                       pcBound(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(param.nCard)))) {
            text = SParamPerson::str_name(person);
        }
        LayoutHelper::DrawTextInRegion(name, CREGION(5, 105, 80, 20), text, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(0), static_cast<EFontType>(0));
    }
    SetSpriteAlpha(NAME, 0);
    own(SHINE, kInner, 112);
    // The whole shine picture is drawn once; bUpdateCardShine later picks which rows of it are
    // seen.
    if (m_apcSprite[SHINE] != nullptr) {
        m_apcSprite[SHINE]->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(kShineDrawType);
        part(m_apcSprite[SHINE]->pGetOwnSurface(), kShinePart, CREGION(0, 0, kInner.width, kInner.height));
    }
    SetSpriteAlpha(SHINE, 0);
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
}

// Can be called again without effect, which matters because the destructor calls it after an owner
// already has. The sprites go first, while the allocator is still known.
void CCardGetDirectionUnitView::Destroy()
{
    if (m_Param.pAllocator == nullptr) {
        return;
    }
    DropEachTerminated(m_apcSprite, m_Param.pAllocator);
    CQuorButton::Destroy();
    m_Param.pAllocator = nullptr;
}

// Clamps before narrowing to a byte, as 256 would otherwise wrap to 0 and hide the sprite. A
// sprite that could not be made is ignored.
void CCardGetDirectionUnitView::SetSpriteAlpha(int32_t sprite, int32_t alpha)
{
    if (m_apcSprite[sprite] != nullptr) {
        m_apcSprite[sprite]->SetAlpha(static_cast<uint8_t>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha)));
    }
}

void CCardGetDirectionUnitView::SetSpriteArea(int32_t sprite, const CREGION& area)
{
    if (m_apcSprite[sprite] != nullptr) {
        m_apcSprite[sprite]->SetArea(area);
    }
}

// Visibility is separate from alpha: a card made visible still shows only the sprites whose alpha
// its steps have raised.
void CCardGetDirectionUnitView::SetVisible(int32_t visible)
{
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    CQuorButton::SetVisible(visible);
}

// Resizes the sprites along with the card, so they grow while it travels. Face and name are left
// out because they have their own areas, which the flip sets. The shine is resized too, but
// bUpdateCardShine gives it a fresh area before it is seen.
void CCardGetDirectionUnitView::SetArea(const CREGION& area)
{
    for (int32_t n = 0; n < kSpriteNum; ++n) {
        if (n != FACE && n != NAME && m_apcSprite[n] != nullptr) {
            m_apcSprite[n]->SetAreaSize(CNPOINT(area.width, area.height));
        }
    }
    CQuorButton::SetArea(area);
}

// Fades the white silhouette out while the back fades in; bMoveStep does the actual moving. Like
// the other steps it takes the time since its start and returns true only once that has passed the
// end, so it must be called until then or the animating flag stays set and holds back the shine.
bool CCardGetDirectionUnitView::bUpdateCardMove(int32_t t)
{
    m_nAnimating = 1;
    if (t <= kMoveEnd) {
        SetSpriteAlpha(BACK, nGetProportionValue(0, 0, kMoveEnd, 255, t));
        SetSpriteAlpha(SILHOUETTE, nGetProportionValue(0, 255, kMoveEnd, 0, t));
        return false;
    }
    SetSpriteAlpha(BACK, 255);
    SetSpriteAlpha(SILHOUETTE, 0);
    m_nAnimating = 0;
    return true;
}

// The glow first fades in over the card, then swells and fades out while the frame appears beneath
// it. The last call, past kRarityEnd, sets the final values outright, so a long frame that skips
// the middle still ends correctly.
bool CCardGetDirectionUnitView::bUpdateCardRarelityOpen(int32_t t)
{
    m_nAnimating = 1;
    if (t <= kGlowEnd) {
        SetSpriteAlpha(GLOW, nGetProportionValue(0, 0, kGlowEnd, 255, t));
        SetSpriteArea(GLOW, kWhole);
        SetSpriteAlpha(FRAME, 0);
        return false;
    }
    if (t <= kRarityEnd) {
        SetSpriteAlpha(GLOW, nGetProportionValue(kGlowEnd, 255, kRarityEnd, 0, t));
        SetSpriteArea(GLOW, rgGetProportionValue(kGlowEnd, kWhole, kRarityEnd, kGlowRegion, t));
        // The frame finishes its own fade at kFrameEnd and then holds at 255 while the glow goes
        // on to kRarityEnd.
        SetSpriteAlpha(FRAME, t <= kFrameEnd ? nGetProportionValue(kGlowEnd, 0, kFrameEnd, 255, t) : 255);
        return false;
    }
    // The back and silhouette must be gone before the flip, which narrows only the frame;
    // otherwise they would show on either side of it.
    SetSpriteAlpha(BACK, 0);
    SetSpriteAlpha(SILHOUETTE, 0);
    SetSpriteAlpha(GLOW, 0);
    SetSpriteAlpha(FRAME, 255);
    SetSpriteArea(GLOW, kGlowRegion);
    // Rarity 2 and above shines, for net cards and persons alike. It is decided only here, so a
    // card does not shine before its rarity has been revealed.
    m_nShine = eGetRarity(nullptr) >= 2 ? 1 : 0;
    m_nAnimating = 0;
    return true;
}

// Imitates a turn in two halves: the frame narrows to a line one pixel wide, then face and name
// widen from such a line. Each line has the height of the area it pairs with, so only the width
// changes.
bool CCardGetDirectionUnitView::bUpdateCardFullOpen(int32_t t)
{
    m_nAnimating = 1;
    const CREGION line1(kW / 2, 0, 1, kH);
    const CREGION line2(kW / 2, 6, 1, kInner.height);
    const CREGION line3(kW / 2, 6, 1, kH);
    if (t <= kFlipHalf) {
        SetSpriteAlpha(FRAME, 255);
        SetSpriteAlpha(FACE, 0);
        SetSpriteAlpha(NAME, 0);
        SetSpriteArea(FRAME, rgGetProportionValue(0, kWhole, kFlipHalf, line1, t));
        return false;
    }
    // Set for every time past the half, even if no call fell in the second half, so a late frame
    // cannot leave the frame showing over the face.
    SetSpriteAlpha(FRAME, 0);
    SetSpriteAlpha(FACE, 255);
    SetSpriteAlpha(NAME, 255);
    if (t <= kFlipEnd) {
        SetSpriteArea(FACE, rgGetProportionValue(kFlipHalf, line2, kFlipEnd, kInner, t));
        SetSpriteArea(NAME, rgGetProportionValue(kFlipHalf, line3, kFlipEnd, kNameArea, t));
        return false;
    }
    SetSpriteArea(FACE, kInner);
    SetSpriteArea(NAME, kNameArea);
    m_nAnimating = 0;
    return true;
}

// In the first half the shine grows from the top edge until it fills the inner area; in the second
// it shrinks towards the bottom edge. A card without a shine sprite reports itself finished.
bool CCardGetDirectionUnitView::bUpdateCardShine(int32_t t)
{
    CImageSprite* shine = m_apcSprite[SHINE];
    if (shine == nullptr) {
        return true;
    }
    SetSpriteAlpha(SHINE, 255);
    CREGION source(0, 0, kInner.width, kInner.height);
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->pGetParts(DialogPart(kShinePart), &source);
    }
    const CREGION top(kInner.x, kInner.y, kInner.width, 0);
    const CREGION bottom(kInner.x, kInner.y + kInner.height, kInner.width, 0);
    // An empty source region keeps the shine unseen until Update starts the next round.
    if (t > kShineEnd) {
        shine->SetArea(bottom);
        shine->SetSrcRegion(CREGION(source.x, source.y, 0, 0));
        return true;
    }
    const CREGION r = t < kShineHalf ? rgGetProportionValue(0, top, kShineHalf, kInner, t)
                                     : rgGetProportionValue(kShineHalf, kInner, kShineEnd, bottom, t);
    shine->SetArea(r);
    // Shows the lowest rows of the picture, as many as the area is high: at 30 rows of 120, rows
    // 90 to 119. While the area grows from the top the picture therefore slides down into the
    // card, and while it shrinks the picture stands still and is wiped away from above.
    shine->SetSrcRegion(CREGION(source.x, source.y + kInner.height - r.height, kInner.width, r.height));
    return false;
}

void CCardGetDirectionUnitView::Update(float seconds)
{
    const uint32_t now = uiNow();
    // Moving the start along during a step makes the first shine begin at time 0 once the card
    // comes to rest.
    if (m_nAnimating != 0) {
        m_uiShineStart = now;
        SetSpriteAlpha(SHINE, 0);
    } else if (m_nShine != 0) {
        // The round restarts after kShinePeriod; whatever part of it lies past kShineEnd is a
        // pause with nothing shown.
        if (now - m_uiShineStart > kShinePeriod) {
            m_uiShineStart = now;
        }
        bUpdateCardShine(static_cast<int32_t>(now - m_uiShineStart));
    }
    CQuorButton::Update(seconds);
}

// Acts only for the card that has the focus, so callers may run it over all cards without one
// undoing another's balloon. Net cards have no person to describe and hide the balloon instead.
void CCardGetDirectionUnitView::UpdateBalloon(bool balloonsOn)
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr || g_WindowSystem.pGetFocusView() != this) {
        return;
    }
    CPerson* person = m_Param.nOnline == 0
                          ? pcBound(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(m_Param.nCard)))
                          : nullptr;
    if (!balloonsOn || person == nullptr) {
        balloon->Hide();
        return;
    }
    balloon->SetData_PersonShutsujin(static_cast<EPerson>(m_Param.nCard));
    const CNPOINT corner = ptGetAreaPosAbs();
    balloon_beside::Show(*balloon, CREGION(corner.x, corner.y, rcGetArea().width, rcGetArea().height), rcGetArea().x);
}

// ======== the presentation ========

CCardGetDirectionView::~CCardGetDirectionView() { CCardGetDirectionView::Destroy(); }

// One row sits at y 192, two rows at 114 and 270, evenly above and below that. Card 3 of 5 comes
// after a top row of three, so it takes the first bottom entry, x 387 at y 270. A bad count or
// index gives an empty region.
CREGION CCardGetDirectionView::rcLayout(int32_t count, int32_t i)
{
    if (count < 1 || count > SCardGetDirectionViewParam::kCardMax || i < 0 || i >= count) {
        return CREGION(0, 0, 0, 0);
    }
    const SLayoutRows& rows = kaLayout[count - 1];
    int32_t top = 0;
    // The bound is tested first because the row for eleven cards fills all six entries and has no
    // 0 to stop at.
    while (top < 6 && rows.anTop[top] != 0) {
        ++top;
    }
    const bool twoRows = rows.anBottom[0] != 0;
    if (i < top) {
        return CREGION(rows.anTop[i], twoRows ? 114 : 192, Unit::kWidth, Unit::kHeight);
    }
    return CREGION(rows.anBottom[i - top], 270, Unit::kWidth, Unit::kHeight);
}

// Returns card indexes for up and down, with -1 standing for the confirm button.
void CCardGetDirectionView::PadNeighbours(int32_t count, int32_t i, int32_t* up, int32_t* down, int32_t* upWraps)
{
    *upWraps = 1;
    if (count < 5) {
        *up = -1;
        *down = -1;
        return;
    }
    // The top row's length. With seven cards it is 4: card 0 leads down to card 4, while card 3
    // has nothing below it and goes to the last card, 6. From the bottom row, card 4 leads up to
    // card 0.
    const int32_t h = (count + 1) / 2;
    if (i < h) {
        *up = -1;
        *down = i + h < count - 1 ? i + h : count - 1;
    } else {
        *up = i - h;
        *down = -1;
    }
}

// A count outside 1 to kCardMax is treated as no cards, which keeps every loop inside the card
// arrays.
int32_t CCardGetDirectionView::nCardCount() const
{
    return m_Param.nCount >= 1 && m_Param.nCount <= SCardGetDirectionViewParam::kCardMax ? m_Param.nCount : 0;
}

// Builds everything hidden and in state 0; bUpdateCardSet then shows it and runs the first phase.
// The parts groups loaded here are released by Destroy in reverse order.
void CCardGetDirectionView::Create(const SCardGetDirectionViewParam& param)
{
    for (int32_t group : {52, 53, 107}) {
        LoadDialogParts(group, 1);
    }
    m_Param = param;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(param.pAllocator);
    m_Param.pAllocator = allocator;
    CView::Create(param.uiId, param.uiPriority, param.rgRegion, param.pcParent, allocator);
    m_bCreated = true;
    m_pcScene = pNewWidgetObject<CView>(allocator);
    if (m_pcScene != nullptr) {
        m_pcScene->Create(0, param.uiPriority, CREGION(-80, 0, 1184, 428), this, allocator);
        m_pcScene->SetVisible(1);
        AddView(m_pcScene);
    }
    // A card that cannot be allocated leaves its slot null, so code that walks the slots has to
    // test each one.
    for (int32_t i = 0; i < nCardCount(); ++i) {
        CCardGetDirectionUnitView* card = pNewWidgetObject<CCardGetDirectionUnitView>(allocator);
        if (card == nullptr) {
            continue;
        }
        card->SetCursorButtonFlag(1, nullptr);
        // The cards take the ids from uiId + 1 up to uiId + 11 at most, so the confirm button's
        // offset must stay clear of these.
        card->Create(SCardGetDirectionUnitViewParam{param.nOnline, param.anCard[i], param.uiId + 1 + static_cast<uint32_t>(i),
                                                    rcLayout(param.nCount, i), param.uiPriority + 16, this, allocator});
        AddView(card);
        // All cards wait on the same starting region, from which bMoveStep spreads them to their
        // layout places.
        card->SetArea(kStartRegion);
        m_apcCard[i] = card;
    }
    // Without this button the view itself takes the focus, and on_rr_up confirms both phases.
    if (param.nDecide != 0) {
        LayoutHelper::LoadGreenBtnParts(1);
        m_pcDecide = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (m_pcDecide != nullptr) {
            // The button's region comes in the same coordinates as this view's own, while a child
            // is placed relative to the view. With the view at x 100, a button asked for at 500 is
            // created at 400.
            const CREGION& own = rcGetArea();
            m_pcDecide->Create(param.uiId + kDecideIdOffset, param.uiPriority + 0x100000,
                               CREGION(param.rgDecide.x - own.x, param.rgDecide.y - own.y, param.rgDecide.width,
                                       param.rgDecide.height),
                               this, allocator);
            m_pcDecide->SetViewFlag(kFlagPixelHit, true);
            LayoutHelper::SetButtonMultiParts(m_pcDecide, DialogPart(739));
            m_pcDecide->SetString(kConfirm, nullptr, TEXT_LOCATE_CENTER);
            AddView(m_pcDecide);
        }
    }
    bAddToManager();
    SetVisible(0);
}

// Tears down children before the view, each one unlinked, destroyed and then freed. The created
// flag makes a second call, such as the destructor's, do nothing.
void CCardGetDirectionView::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    bRemoveFromManager();
    if (m_pcDecide != nullptr) {
        DelView(m_pcDecide);
        m_pcDecide->Destroy();
        DeleteWidgetObject(m_pcDecide, allocator);
        LayoutHelper::LoadGreenBtnParts(0);
    }
    for (CCardGetDirectionUnitView*& card : m_apcCard) {
        if (card != nullptr) {
            DelView(card);
            card->Destroy();
            DeleteWidgetObject(card, allocator);
        }
    }
    if (m_pcScene != nullptr) {
        DelView(m_pcScene);
        m_pcScene->Destroy();
        DeleteWidgetObject(m_pcScene, allocator);
    }
    CView::Destroy();
    for (int32_t group : {107, 53, 52}) {
        LoadDialogParts(group, 0);
    }
}

void CCardGetDirectionView::SetVisible(int32_t visible)
{
    for (CCardGetDirectionUnitView* card : m_apcCard) {
        if (card != nullptr) {
            card->SetVisible(visible);
        }
    }
    CView::SetVisible(visible);
    // In state 0 the cards are hidden again after the base call, so the view can be shown without
    // giving them away before the move begins.
    if (visible != 0 && m_nState == 0) {
        for (CCardGetDirectionUnitView* card : m_apcCard) {
            if (card != nullptr) {
                card->SetVisible(0);
            }
        }
    }
}

// Also restarts the clock that uiElapsed reads. Places that write m_nState directly leave the
// clock running, which is fine only for states that don't read it.
void CCardGetDirectionView::StartState(int32_t state)
{
    m_nState = state;
    m_uiStateStart = uiNow();
}

uint32_t CCardGetDirectionView::uiElapsed() const { return uiNow() - m_uiStateStart; }

void CCardGetDirectionView::PlayRaritySound(int32_t card) const
{
    const CCardGetDirectionUnitView* view = pcGetCard(card);
    if (view == nullptr) {
        return;
    }
    // Net cards need rarity 3 for the special sound, persons 2. The shine uses 2 for both, so a
    // net card of rarity 2 shines but gets the ordinary sound.
    const int32_t rare = m_Param.nOnline != 0 ? 3 : 2;
    PlayDialogSE(view->eGetRarity(nullptr) >= rare ? 9 : 8);
}

// Moves all cards at once on a shared clock. The last call places them exactly, and its end test
// matches the one in bUpdateCardMove, so every card has finished when this returns true.
bool CCardGetDirectionView::bMoveStep(int32_t t)
{
    const bool done = t > CCardGetDirectionUnitView::kMoveEnd;
    for (int32_t i = 0; i < nCardCount(); ++i) {
        if (CCardGetDirectionUnitView* card = m_apcCard[i]) {
            const CREGION place = rcLayout(m_Param.nCount, i);
            card->SetArea(done ? place
                               : rgGetProportionValue(0, kStartRegion, CCardGetDirectionUnitView::kMoveEnd, place, t));
            card->bUpdateCardMove(t);
        }
    }
    return done;
}

// Reveals one card at a time and returns true after the last.
bool CCardGetDirectionView::bRarityStep()
{
    if (m_nCurrent < 0 || m_nCurrent >= SCardGetDirectionViewParam::kCardMax || m_apcCard[m_nCurrent] == nullptr) {
        return true;
    }
    if (!m_apcCard[m_nCurrent]->bUpdateCardRarelityOpen(static_cast<int32_t>(uiElapsed()))) {
        return false;
    }
    // The clock restarts for each card, since its step counts from 0. The next card's sound is
    // played here, at the start of its reveal; the first card's comes from state 2 of
    // bUpdateCardSet.
    ++m_nCurrent;
    m_uiStateStart = uiNow();
    if (m_nCurrent >= nCardCount()) {
        return true;
    }
    PlayRaritySound(m_nCurrent);
    return false;
}

// The first phase, run once per frame until it returns true: show, move, pause, reveal, then wait
// in state 4 for a confirm. State 5 hands over to bUpdateCardOpen by leaving the state at 6.
bool CCardGetDirectionView::bUpdateCardSet()
{
    switch (m_nState) {
    case 0:
        // The state must leave 0 before SetVisible, which would otherwise keep the cards hidden.
        StartState(1);
        SetVisible(1);
        return false;
    case 1:
        if (bMoveStep(static_cast<int32_t>(uiElapsed()))) {
            StartState(2);
        }
        return false;
    case 2:
        if (uiElapsed() > static_cast<uint32_t>(kSetPause)) {
            m_nCurrent = 0;
            PlayRaritySound(0);
            StartState(3);
        }
        return false;
    case 3:
        // With no cards there is nothing to reveal and the phase goes straight to the confirm.
        if (nCardCount() == 0 || bRarityStep()) {
            m_nState = 4;
            // The view takes the focus itself when there is no button.
            g_WindowSystem.SetFocusView(m_pcDecide != nullptr ? static_cast<CView*>(m_pcDecide) : this, 0);
            input_script::ReachPoint(input_script::kPointCards);
        }
        return false;
    case 4:
        return false;
    case 5:
        m_nState = 6;
        g_WindowSystem.SetFocusView(nullptr, 1);
        return true;
    default:
        return true;
    }
}

// The second phase: flip, wait in state 8, end in 9. Below state 6 it returns true at once without
// opening anything, so bUpdateCardSet has to be finished first.
bool CCardGetDirectionView::bUpdateCardOpen()
{
    switch (m_nState) {
    case 6:
        PlayDialogSE(11);
        StartState(7);
        return false;
    case 7: {
        const int32_t t = static_cast<int32_t>(uiElapsed());
        bool done = true;
        // Every card is stepped on each call, with no early exit, so that all of them flip
        // together.
        for (CCardGetDirectionUnitView* card : m_apcCard) {
            if (card != nullptr && !card->bUpdateCardFullOpen(t)) {
                done = false;
            }
        }
        if (done) {
            m_nState = 8;
            // The cards are linked to the pad only now, once they lie open.
            if (m_pcDecide != nullptr) {
                UpdatePadInfo();
            }
            g_WindowSystem.SetFocusView(m_pcDecide != nullptr ? static_cast<CView*>(m_pcDecide) : this, 0);
            input_script::ReachPoint(input_script::kPointCards);
        }
        return false;
    }
    case 8:
        return false;
    case 9:
        g_WindowSystem.SetFocusView(nullptr, 1);
        return true;
    default:
        return true;
    }
}

// Only the two waiting states accept a confirm; during an animation it changes nothing, so a press
// cannot skip a step.
void CCardGetDirectionView::EnterDecideButton()
{
    if (m_nState == 4) {
        StartState(5);
    } else if (m_nState == 8) {
        StartState(9);
    }
}

void CCardGetDirectionView::UpdatePadInfo()
{
    const int32_t count = nCardCount();
    if (count == 0 || m_pcDecide == nullptr) {
        return;
    }
    CView* cards[SCardGetDirectionViewParam::kCardMax] = {};
    for (int32_t i = 0; i < count; ++i) {
        cards[i] = m_apcCard[i];
    }
    // Must split the rows as kaLayout does, or left and right would cross from one row into the
    // other.
    const int32_t h = count < 5 ? count : (count + 1) / 2;
    for (int32_t i = 0; i < count; ++i) {
        if (cards[i] == nullptr) {
            continue;
        }
        const bool top = i < h;
        CView** row = top ? cards : cards + h;
        const int32_t rowCount = top ? h : count - h;
        const int32_t index = top ? i : i - h;
        CView* left = index > 0 ? row[index - 1] : nullptr;
        CView* right = index + 1 < rowCount ? row[index + 1] : nullptr;
        int32_t up = -1;
        int32_t down = -1;
        int32_t upWraps = 1;
        PadNeighbours(count, i, &up, &down, &upWraps);
        // With five cards, card 3 begins the bottom row: up is card 0, down the confirm button,
        // left nothing and right card 4. The wrap flag is passed only when up leads to the button.
        AddPadInfo(cards[i], up >= 0 ? cards[up] : m_pcDecide, down >= 0 ? cards[down] : m_pcDecide, left, right,
                   up >= 0 ? 0 : upWraps, 0, 0, 0, 0);
    }
    // From the button, up enters the bottom row at its first card and down comes round to the
    // first card of all. With five cards these are cards 3 and 0.
    AddPadInfo(m_pcDecide, count < 5 ? cards[0] : cards[h], cards[0], nullptr, nullptr, 0, 0, 0, 0, 0);
}

// Confirms only when there is no button; with one, the push event in EventHandle does it.
int32_t CCardGetDirectionView::on_rr_up(EVENT_DATA* /*event*/)
{
    if (m_pcDecide == nullptr) {
        EnterDecideButton();
    }
    return 1;
}

int32_t CCardGetDirectionView::on_ru_up(EVENT_DATA* /*event*/)
{
    if (m_Param.nOnline == 0 && m_pcDecide != nullptr) {
        PlayDialogSE(1);
        EnterDecideButton();
    }
    return 1;
}

int32_t CCardGetDirectionView::on_st_up(EVENT_DATA* /*event*/)
{
    // The balloon setting flips in any state, but the sound is kept for when the cards lie open.
    if (m_nState >= 8) {
        PlayDialogSE(2);
    }
    m_nBalloon = m_nBalloon != 0 ? 0 : 1;
    for (CCardGetDirectionUnitView* card : m_apcCard) {
        if (card != nullptr) {
            card->UpdateBalloon(m_nBalloon != 0);
        }
    }
    return 1;
}

void CCardGetDirectionView::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && m_pcDecide != nullptr &&
        record.uiId == m_Param.uiId + kDecideIdOffset && m_pcDecide->isPushable()) {
        // Matched by id as well as type, because pushes from the cards arrive here too.
        EnterDecideButton();
    } else if (record.nType == 11) {
        // Brings the balloon in line with the focus: a focused card fills or hides it by the Start
        // setting, and if no card has the focus it is hidden.
        bool held = false;
        for (CCardGetDirectionUnitView* card : m_apcCard) {
            if (card != nullptr && g_WindowSystem.pGetFocusView() == card) {
                card->UpdateBalloon(m_nBalloon != 0);
                held = true;
            }
        }
        if (!held) {
            if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon()) {
                balloon->Hide();
            }
        }
    }
    CView::EventHandle(record);
}
