// The deployment scene's place buttons: one button for each place the map has, its three faces by
// the place's kind and side colour and the battle object standing there, its badge (the headquarters
// icon, or a fort's defence as gauge and number), and the place order top to bottom, left to right.
#include <algorithm>

#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_locate/unit_locate_map.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "rules/realm_lookup.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

namespace unit_locate_place_buttons_cpp {

constexpr int32_t kCityNum = 40;
constexpr uint32_t kNeutral = 0x40404040u;
constexpr uint32_t kDimmed = 0x40202020u;
// Each place takes two consecutive ids from here, the button's and then its badge's: place 3 has
// offsets 280 and 281. Other widgets of the dialog must stay off this range.
constexpr uint32_t kButtonIdOffset = 274;
constexpr uint32_t kButtonPriority = 4;
constexpr uint32_t kBadgePriority = 6;
constexpr uint32_t kNoFocusAnime = 0x100000;
constexpr int32_t kFaceNormal = 0;
constexpr int32_t kFaceFocus = 1;
constexpr int32_t kFaceOff = 2;
// Badges.
constexpr CREGION kHeadQuartersBadge{20, 14, 32, 32};
constexpr CREGION kCampBadge{0, 34, 72, 38};
constexpr CNPOINT kCampIcon{-3, 0};
constexpr CNPOINT kGaugeFrame{13, 6};
// The gauge runs from x 24 to at most 62 for a value up to its maximum. The three digits start at
// x 31 and end at 55, so the number lies over the gauge and has to be drawn after it.
constexpr int32_t kGaugeFillX = 24;
constexpr int32_t kGaugeFillY = 11;
constexpr int32_t kGaugeLength = 38;
constexpr int32_t kDigitX = 31;
constexpr int32_t kDigitY = 9;
constexpr int32_t kDigitWidth = 8;
constexpr int32_t kPartGaugeFrame = 5955;
constexpr int32_t kPartFillPlayers = 5951;
constexpr int32_t kPartFillOthers = 5952;
constexpr int32_t kPartDigits = 5956;
// The tutorial's defences.
constexpr int32_t kTutorialHeihou[2] = {100, 300};
// Value, then maximum. 50 of 100 fills the gauge up to x 43; the 100 of 300 above fills it up to x
// 36.
constexpr int32_t kTutorialKyouka[2] = {50, 100};
// Arrangement categories: formations 1 and 2, tactic formations 19..21, and the kinds the faces test.
constexpr uint32_t kCategoryJin[2] = {1, 2};
constexpr uint32_t kCategoryHeihouJin[3] = {19, 20, 21};
constexpr uint32_t kCategoryFaceKyouka = 21;
constexpr uint32_t kCategoryFaceNeutral = 2;
// Half of the map picture's 512 x 354, used to tell in which quarter a headquarters lies.
constexpr int32_t kMapHalfX = 256;
constexpr int32_t kMapHalfY = 177;

// These are the pictures of fort kinds 6, 7 and 8; isHeihou covers kinds 0..5. Kinds 9 and 10
// belong to neither, so they get no gauge or number. A new fort picture has to be entered here, in
// PickParts and in DrawBadge's fill choice.
bool isKyouka(int32_t face)
{
    return face == 5959 || face == 5960 || face == 5963 || face == 5964 || face == 5967 || face == 5968;
}
bool isHeihou(int32_t face) { return face == 5969 || face == 5970; }

// The drawn part and the place cursor's picture of a face part.
void PickParts(int32_t face, const CNPOINT& at, int32_t category, int32_t* drawn, int32_t* cursor)
{
    // True in the lower left and upper right quarters; only the two headquarters faces use it. Map
    // 0 has them at (12, 276) and (440, 8), both diagonal, while (424, 282) on map 5 is not. An x
    // of 256 counts as right and a y of 177 as upper.
    const bool diagonal = (at.x < kMapHalfX && at.y > kMapHalfY) || (at.x >= kMapHalfX && at.y <= kMapHalfY);
    const auto is = [category](uint32_t k) {
        // Category -1 means no battle object and has to be caught before the cast, which would
        // turn it into a huge unsigned number.
        return category >= 0 && CBtlObjManager::isCategory(static_cast<uint32_t>(category), k);
    };
    // The cursor picture differs from the drawn one only for 5973, 5959, 5963, 5967 and 5969; the
    // other faces use one part for both. A 5973 at (424, 282) is drawn as 5981 with cursor picture
    // 5980.
    switch (face) {
    case 5973:
        *drawn = diagonal ? 5977 : 5981;
        *cursor = diagonal ? 5976 : 5980;
        return;
    case 5974:
        *drawn = *cursor = diagonal ? 5979 : 5983;
        return;
    case 5959:
    case 5963:
    case 5967:
        *drawn = is(kCategoryFaceKyouka) ? 5998 : 5994;
        *cursor = is(kCategoryFaceKyouka) ? 5997 : 5993;
        return;
    case 5960:
    case 5964:
    case 5968:
        *drawn = *cursor = is(kCategoryFaceKyouka) ? 6000 : 5996;
        return;
    case 5969:
        *drawn = 6002;
        *cursor = 6001;
        return;
    case 5970:
        *drawn = *cursor = 6004;
        return;
    case 5975:
        *drawn = *cursor = is(kCategoryFaceNeutral) ? 5990 : 5987;
        return;
    case 5988:
        *drawn = *cursor = is(kCategoryFaceNeutral) ? 5991 : 5988;
        return;
    case 5989:
        *drawn = *cursor = is(kCategoryFaceNeutral) ? 5992 : 5989;
        return;
    // Every part nPlacePart can return, apart from -1, has a case above, and MakePlace leaves
    // before this call on -1. The default still sets both outputs.
    default:
        *drawn = *cursor = 5986;
        return;
    }
}

CQuorSurface* pPart(int32_t part, CREGION& source) { return btl_bar::pUIPart(part, source); }

// Draws the part at its own size with its top-left at the given point. A missing target or sheet
// skips the draw, so callers need not test the image they have just allocated.
void DrawPartAt(CQuorSurface* target, int32_t part, const CNPOINT& at)
{
    CREGION source;
    CQuorSurface* sheet = pPart(part, source);
    if (target != nullptr && sheet != nullptr) {
        target->DrawSurface(sheet, source, CREGION(at.x, at.y, source.width, source.height), 255, kNeutral, 0, 0, 0, 0,
                            static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
    }
}

}  // namespace unit_locate_place_buttons_cpp

using namespace unit_locate_place_buttons_cpp;

// In locate mode the records belong to the battle object manager, in other modes to this scene's
// own m_aArr. nArrCategory makes the same choice; the two must agree, or the index would run over
// the wrong list.
int32_t CUnitLocateSceneManager::nArrRecordCount() const
{
    if (m_nMode == kModeLocate) {
        return g_pBtlObjManager != nullptr ? g_pBtlObjManager->nGetArrDataNum() : 0;
    }
    return m_nArrCount;
}

// Returns -1 for a record that cannot be had, which MakePlace reads as matching no category.
int32_t CUnitLocateSceneManager::nArrCategory(int32_t record) const
{
    if (m_nMode == kModeLocate) {
        const SBtlArrData* data = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetArrData(record) : nullptr;
        return data != nullptr ? static_cast<int32_t>(data->uiGet<SBtlArrData::kKind>()) : -1;
    }
    return record >= 0 && record < m_nArrCount ? static_cast<int32_t>(m_aArr[record].uiGet<SBtlArrData::kKind>()) : -1;
}

// Runs MakePlace over the places in ascending order, which matters because the cursor and count
// carry on from one fort to the next through the arrangement. If a widget cannot be allocated, the
// loop ends and the place order is not sorted.
void CUnitLocateSceneManager::CreateButton()
{
    CQuorDialog::CreateButton();
    if (pcGetDialogView() == nullptr || m_pMap == nullptr) {
        return;
    }
    m_nPlaceOrderCount = 0;
    int32_t cursor = 0;
    int32_t count = 0;
    bool stop = false;
    for (int32_t p = 0; p < kPlaceNum && !stop; ++p) {
        MakePlace(p, cursor, count, stop);
    }
    if (stop) {
        return;
    }
    uint32_t made = 0;
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        // The mask is taken from the buttons and not from the map positions, because a place with
        // a position but no picture gets no button.
        made |= m_apPlaceButton[p] != nullptr ? 1u << p : 0u;
    }
    SortPlaceOrder(m_argPlace, made, m_anPlaceOrder);
}

// Puts the places with a button first and the rest behind them, then sorts the front part alone.
// With map 0's positions and buttons on places 0..5, the order begins 3, 1, 5, 2, 4, 0, from y 7
// down to y 276.
void CUnitLocateSceneManager::SortPlaceOrder(const CREGION* regions, uint32_t made, int32_t order[kPlaceNum])
{
    const auto withButton = [made](int32_t p) { return ((made >> p) & 1u) != 0; };
    int32_t count = 0;
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        if (withButton(p)) {
            order[count++] = p;
        }
    }
    int32_t rest = count;
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        if (!withButton(p)) {
            order[rest++] = p;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t k = i + 1; k < count; ++k) {
            const CREGION& a = regions[order[i]];
            const CREGION& b = regions[order[k]];
            // Smaller y comes first and, on equal y, smaller x. Places at the same point are not
            // swapped.
            if (a.y > b.y || (a.y == b.y && b.x < a.x)) {
                std::swap(order[i], order[k]);
            }
        }
    }
}

// Multiplies before dividing, as 50 / 100 alone would be 0 in integers: 24 + 38 * 50 / 100 = 43. A
// maximum of 0 gives the start of the gauge, hence an empty one, and avoids dividing by zero.
int32_t CUnitLocateSceneManager::nBadgeFillEnd(int32_t value, int32_t maximum)
{
    return maximum > 0 ? kGaugeFillX + kGaugeLength * value / maximum : kGaugeFillX;
}

// Marks leading zeros with -1 so that DrawBadge skips them: 7 gives -1, -1, 7 and 105 gives 1, 0,
// 5. The units are always kept, so 0 still shows one digit. Values above 999 show as 999.
void CUnitLocateSceneManager::BadgeDigits(int32_t value, int32_t digits[3])
{
    const int32_t v = std::clamp(value, 0, 999);
    const int32_t place[3] = {v / 100, v / 10 % 10, v % 10};
    bool leading = true;
    for (int32_t k = 0; k < 3; ++k) {
        leading = leading && place[k] == 0 && k < 2;
        digits[k] = leading ? -1 : place[k];
    }
}

// Builds one place in steps: position, city, battle object, faces, badge, then the button and
// badge view. A place without a position or a picture returns early with no button and leaves stop
// alone, so the next place is still tried; only a failed widget allocation sets stop.
void CUnitLocateSceneManager::MakePlace(int32_t p, int32_t& arrCursor, int32_t& objectCount, bool& stop)
{
    CNPOINT at;
    m_abPushable[p] = m_pMap->bGetUnitLocateMapPos(static_cast<uint32_t>(p), at);
    // The enemy headquarters and versus forts are still shown, but they can't be chosen.
    if (p == kPlaceEnemyHeadQuarters || nGetFortKindOfPlace(p) == 9) {
        m_abPushable[p] = false;
    }
    if (!m_pMap->bGetUnitLocateMapPos(static_cast<uint32_t>(p), at)) {
        return;
    }
    // The city whose battle field this is.
    const CCity* city = nullptr;
    bool second = false;
    // The first city that has this stage wins. second is set when only its second stage matches,
    // and DrawBadge then reads the second set of defence values.
    for (int32_t c = 0; c < kCityNum && city == nullptr; ++c) {
        const CCity* candidate = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        if (candidate != nullptr && (candidate->nGetStage() == m_nStage || candidate->nGetStage2() == m_nStage)) {
            city = candidate;
            second = candidate->nGetStage() != m_nStage;
        }
    }
    // The battle object at a fort: the next formation or tactic formation of the arrangement.
    int32_t category = -1;
    if (p >= kPlaceFortFirst) {
        const int32_t records = nArrRecordCount();
        // Skips records that are neither kind of formation and stops on the match without stepping
        // past it; the last line of the method does that. A match at record 5 with a count of 4
        // makes the next fort search from record 9. If nothing is found, the cursor stands at the
        // end and later forts get category -1 as well.
        for (; arrCursor < records; ++arrCursor) {
            const int32_t kind = nArrCategory(arrCursor);
            const auto in = [kind](const uint32_t* first, const uint32_t* last) {
                return kind >= 0 && std::any_of(first, last, [kind](uint32_t k) {
                           return CBtlObjManager::isCategory(static_cast<uint32_t>(kind), k);
                       });
            };
            if (in(std::begin(kCategoryJin), std::end(kCategoryJin))) {
                objectCount = CBtlObjManager::nGetJinNum();
                category = kind;
                break;
            }
            if (in(std::begin(kCategoryHeihouJin), std::end(kCategoryHeihouJin))) {
                objectCount = CBtlObjManager::nGetHeihouJinNum();
                category = kind;
                break;
            }
        }
    }
    ovra::IMemoryAllocator* allocator = pAlloc();
    for (int32_t k = 0; k < 3; ++k) {
        m_aapFace[p][k] = btl_bar::pNewImage(kPlaceWidth, kPlaceHeight, allocator);
    }
    const int32_t face = m_pMap->GetLocatePlaceSurfaceParts(static_cast<uint32_t>(p));
    // The fort has a position but no kind. The three faces allocated above stay in m_aapFace until
    // DeleteButton releases them.
    if (face == -1) {
        m_abPushable[p] = false;
        return;
    }
    int32_t drawn = 0;
    PickParts(face, at, category, &drawn, &m_anCursorImage[p]);
    CREGION source;
    CQuorSurface* sheet = pPart(drawn, source);
    const CREGION whole(0, 0, kPlaceWidth, kPlaceHeight);
    if (sheet != nullptr) {
        // Normal and focus receive the same picture, so focus can't be told from these images.
        for (int32_t k : {kFaceNormal, kFaceFocus}) {
            if (m_aapFace[p][k] != nullptr) {
                m_aapFace[p][k]->DrawSurfaceCopy(sheet, source, whole, 0);
            }
        }
        // This face keeps its full colour when off; the others are drawn dimmed.
        if (face == 5970) {
            if (m_aapFace[p][kFaceOff] != nullptr) {
                m_aapFace[p][kFaceOff]->DrawSurfaceCopy(sheet, source, whole, 0);
            }
        } else {
            LayoutHelper::DrawSurface(m_aapFace[p][kFaceOff], sheet, source, whole, kDimmed, 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
    }
    const CNPOINT size = sheet != nullptr ? CNPOINT(source.width, source.height) : CNPOINT(kPlaceWidth, kPlaceHeight);
    // The badge.
    CREGION badge(0, 0, 0, 0);
    // A headquarters or kind 9 fort shows its face part as the badge. The minimum size of 1 covers
    // a part that yields an empty region. Faces 5988 and 5989 match neither branch and keep the
    // empty badge region.
    if (face == 5973 || face == 5974 || face == 5975) {
        CREGION own;
        pPart(face, own);
        m_apBadge[p] = btl_bar::pNewImage(std::max(1, own.width), std::max(1, own.height), allocator);
        DrawPartAt(m_apBadge[p], face, CNPOINT(0, 0));
        badge = kHeadQuartersBadge;
    } else if (isKyouka(face) || isHeihou(face)) {
        m_apBadge[p] = btl_bar::pNewImage(kCampBadge.width, kCampBadge.height, allocator);
        DrawPartAt(m_apBadge[p], face, kCampIcon);
        DrawBadge(p, face, city, second);
        badge = kCampBadge;
    }
    // Moves the point from the picture into the dialog by adding the map's origin. SortPlaceOrder
    // and the badge view both work from this region.
    m_argPlace[p] = CREGION(CNPOINT(at.x + kMapOrigin.x, at.y + kMapOrigin.y), size);
    const bool live = m_abPushable[p] && m_nMode == kModeLocate;
    CView* base = pcGetDialogView();
    const uint32_t id = rGetParam().uiDialogId;
    const uint32_t priority = rGetParam().uiPriority;
    CQuorButton* button = pNewWidgetObject<CQuorButton>(allocator);
    if (button == nullptr) {
        stop = true;
        return;
    }
    // Stored before anything else is done with it, so DeleteButton finds the button even if the
    // badge view below cannot be allocated.
    m_apPlaceButton[p] = button;
    button->SetCursorButtonFlag(1, nullptr);
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        button->SetCursorFrame(static_cast<EButtonState>(s), static_cast<EG1T>(-1), static_cast<ESurfaceParts>(-1),
                               static_cast<ESurfaceParts>(-1));
    }
    button->Create(id + kButtonIdOffset + 2 * static_cast<uint32_t>(p), priority + kButtonPriority, m_argPlace[p], base,
                   allocator);
    // Outside locate mode every button is disabled, so the off states take the normal face there;
    // otherwise the whole map would appear dimmed.
    CQuorSurface* off = m_nMode == kModeLocate ? m_aapFace[p][kFaceOff] : m_aapFace[p][kFaceNormal];
    CQuorSurface* const surfaces[BTN_STATE_COUNT] = {m_aapFace[p][kFaceNormal], m_aapFace[p][kFaceFocus],
                                                     m_aapFace[p][kFaceNormal], m_aapFace[p][kFaceFocus], off, off};
    const CREGION* const regions[BTN_STATE_COUNT] = {};
    button->SetImageSurface(surfaces, regions);
    button->SetViewFlag(kNoFocusAnime, true);
    button->SetPushable(live ? 1 : 0);
    button->SetEnable(live ? 1 : 0);
    button->SetViewFlag(CView::kFlagPixelHit, true);
    CView* view = pNewWidgetObject<CView>(allocator);
    if (view == nullptr) {
        stop = true;
        return;
    }
    m_apBadgeView[p] = view;
    view->Create(id + kButtonIdOffset + 1 + 2 * static_cast<uint32_t>(p), priority + kBadgePriority,
                 CREGION(m_argPlace[p].x + badge.x, m_argPlace[p].y + badge.y, badge.width, badge.height), base,
                 allocator);
    view->CreateBaseSprite(CREGION(0, 0, badge.width, badge.height));
    view->SetBaseSpriteSurface(m_apBadge[p]);
    view->SetBaseSpriteSurfaceRegion(CREGION(0, 0, badge.width, badge.height));
    view->SetEnable(live ? 1 : 0);
    view->SetViewFlag(CView::kFlagPixelHit, true);
    if (base != nullptr) {
        base->AddView(button);
        base->AddView(view);
    }
    // Reached only when both widgets exist. After a full run this count equals the number of
    // buttons, which is the length of the sorted front part of m_anPlaceOrder.
    ++m_nPlaceOrderCount;
    // Steps past the records of the object just placed. The count starts at 0 and is first set by
    // a fort, so the headquarters before it do not move the cursor.
    arrCursor += objectCount;
}

// Draws in layers onto the icon already there: frame, fill, then digits. Tutorial values come
// before the city's. With neither, value and maximum stay 0 and the badge shows an empty gauge
// with the number 0.
void CUnitLocateSceneManager::DrawBadge(int32_t p, int32_t face, const CCity* city, bool second)
{
    CQuorSurface* badge = m_apBadge[p];
    if (badge == nullptr) {
        return;
    }
    DrawPartAt(badge, kPartGaugeFrame, kGaugeFrame);
    // These are the fort pictures for attacker flag 0; the fill part follows the picture, not the
    // flag itself.
    const bool players = face == 5959 || face == 5963 || face == 5967 || face == 5969;
    const int32_t fill = players ? kPartFillPlayers : kPartFillOthers;
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    const bool tutorial = m_nMode == kModeLocate && battle != nullptr && battle->isTutorialOffline();
    int32_t value = 0;
    int32_t maximum = 0;
    if (tutorial) {
        value = isHeihou(face) ? kTutorialHeihou[0] : kTutorialKyouka[0];
        maximum = isHeihou(face) ? kTutorialHeihou[1] : kTutorialKyouka[1];
    } else if (city != nullptr && isHeihou(face)) {
        value = second ? city->nGetHeihouJinDef2() : city->nGetHeihouJinDef();
        maximum = city->CalcMaxHeihouJinDef();
    } else if (city != nullptr) {
        value = second ? city->nGetKyoukaJinDef2(0) : city->nGetKyoukaJinDef(0);
        maximum = city->CalcMaxKyoukaJinDef();
    }
    // The gauge: pieces of the fill part from x 24 to 24 + 38 x value / maximum. Without a city (or
    // with no maximum) nothing is filled.
    m_anBadgeValue[p] = value;
    m_anBadgeMax[p] = maximum;
    const int32_t end = nBadgeFillEnd(value, maximum);
    CREGION piece;
    CQuorSurface* sheet = pPart(fill, piece);
    // Repeats the fill part from left to right until x reaches end. The width test is needed
    // because a part of width 0 would never move x and the loop would not finish.
    for (int32_t x = kGaugeFillX; sheet != nullptr && piece.width > 0 && x < end;) {
        badge->DrawSurface(sheet, piece, CREGION(x, kGaugeFillY, piece.width, piece.height), 255, kNeutral, 0, 0, 0, 0,
                           static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
        x += std::min(piece.width, end - x);
    }
    // The number: hundreds, tens and units, without leading zeros.
    CREGION strip;
    CQuorSurface* digits = pPart(kPartDigits, strip);
    int32_t place[3] = {};
    BadgeDigits(value, place);
    for (int32_t k = 0; k < 3 && digits != nullptr; ++k) {
        if (place[k] < 0) {
            continue;
        }
        // The digits lie side by side in the part, 8 wide: a 7 is read 56 to the right of its
        // start. Each keeps its own column, so a single digit is drawn at x 47 and numbers line up
        // on the right.
        badge->DrawSurface(digits, CREGION(strip.x + kDigitWidth * place[k], strip.y, kDigitWidth, strip.height),
                           CREGION(kDigitX + kDigitWidth * k, kDigitY, kDigitWidth, strip.height), 255, kNeutral, 0, 0,
                           0, 0, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
    }
}

// Undoes CreateButton in reverse: each view leaves the dialog before it is deleted, and the base
// class's buttons go last.
void CUnitLocateSceneManager::DeleteButton()
{
    CView* base = pcGetDialogView();
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        for (CView* view : {m_apBadgeView[p], static_cast<CView*>(m_apPlaceButton[p])}) {
            if (view != nullptr && base != nullptr) {
                base->DelView(view);
            }
        }
        DeleteWidgetObject(m_apBadgeView[p], pAlloc());
        DeleteWidgetObject(m_apPlaceButton[p], pAlloc());
    }
    // A second loop, so that images are released only after all the widgets showing them are gone.
    // It covers every place, since one without a button may still own face images.
    for (int32_t p = 0; p < kPlaceNum; ++p) {
        for (CQuorSurface*& face : m_aapFace[p]) {
            btl_bar::ReleaseImage(face);
        }
        btl_bar::ReleaseImage(m_apBadge[p]);
    }
    CQuorDialog::DeleteButton();
}
