// The record-card button and control: the card composed from the player's record-card data, the
// rank marker and number, the renown row, and the hit test below the card's top band.
#include "ui/lists/image_list_record_card.h"

#include <cstdio>
#include <cstring>

#include "gamedata/net_parts.h"
#include "online/core/net_record_card.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"

namespace image_list_record_card_cpp {

// The groups the card holds while it exists.
constexpr int32_t kGroups[] = {111, 110};
// "勇名" in Shift-JIS.
constexpr char kRenownCaption[] = "\x97\x45\x96\xBC";
// The card drawn at the large card size into its place on the button.
const CREGION kCardSource(0, 0, 256, 360);
// Source and place have the same width and height, so the card goes over without scaling. The top
// of 90 equals kTopBand, the band the hit test leaves out, so the two values have to change
// together.
const CREGION kCardPlace(13, 90, 256, 360);
// Just the corner is fixed here; DrawMarker takes the width and height from the marker part
// itself.
const CNPOINT kMarkerAt(45, 2);
// The renown row: in the band between the rank sign (45, 2, 160 x 44) and the card, caption left and
// value right, so that it hides neither the sign nor the card's rank and win-rate line.
const CParamView2::SLayoutParamBase kRowRegion{13, 53, 224, 30};
const CParamView2::SLayoutParam kRowLayout{8, 80, TEXT_LOCATE_LEFT, 90, 126, TEXT_LOCATE_RIGHT, 0};
// The cursor frame: parts 2192 to 2200, of group 111 for the focused states.
constexpr int32_t kFrameFirst = 2192;
// The range is inclusive, nine consecutive parts.
constexpr int32_t kFrameLast = 2200;
// Handed to every card button as the area of its cursor in CreateImageListBtn.
const CREGION kCursorRegion(2, 81, 244, 330);

// A part record's name: its bytes from the third up to the layer byte.
constexpr uint32_t kPartNameAt = 2;
// Together with kPartNameAt this covers bytes 2 to 14 of the record. Buffers for the name need one
// byte more for the terminator.
constexpr uint32_t kPartNameBytes = 13;

// The tables above hold plain numbers, while the parts manager takes enums; these two casts keep
// the conversion in one place.
EG1T G(int32_t group) { return static_cast<EG1T>(group); }
ESurfaceParts P(int32_t part) { return static_cast<ESurfaceParts>(part); }

}  // namespace image_list_record_card_cpp

// ======== the banded hit test ========

CImageListBandedBtn::CImageListBandedBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                         const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize, int32_t band)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize), m_nBand(band)
{
    // Set once here for both kinds of banded button; neither derived constructor repeats it.
    SetNoColumn(-1);
}

// The right and lower edges are excluded. For a button at (100, 50) of 250 x 415 with a band of
// 90, x from 100 to 349 and y from 140 to 464 hit, while y 139 still lies in the band.
bool CImageListBandedBtn::IsInCardAbs(const CNPOINT& point) const
{
    // The event's point is absolute, so the area has to be placed by its absolute position;
    // rcGetArea supplies the width and height alone.
    const CNPOINT at = ptGetAreaPosAbs();
    const CREGION& area = rcGetArea();
    return point.x >= at.x && point.x < at.x + area.width && point.y >= at.y + m_nBand &&
           point.y < at.y + area.height;
}

// A null event counts as outside the card, so it also drops the focus.
void CImageListBandedBtn::OnMouseMove(EVENT_DATA* event)
{
    if (event != nullptr && IsInCardAbs(event->ptPos)) {
        CImageListBtn::OnMouseMove(event);
        return;
    }
    // The qualified calls go straight to the two lower bases and pass by CImageListBtn's own move
    // handling, which would treat the band as part of the card. The balloon is refreshed after the
    // focus is gone, and CButton still sees the move.
    CQuorButton::OnKillFocus();
    UpdateBalloon();
    CButton::OnMouseMove(event);
}

// A press in the band is swallowed: no base class hears of it, so it starts neither a push nor a
// selection.
void CImageListBandedBtn::OnMouseLeftDown(EVENT_DATA* event)
{
    if (event != nullptr && IsInCardAbs(event->ptPos)) {
        CImageListBtn::OnMouseLeftDown(event);
    }
}

// The release is tested by its own point, independent of where the press began.
void CImageListBandedBtn::OnMouseLeftUp(EVENT_DATA* event)
{
    if (event != nullptr && IsInCardAbs(event->ptPos)) {
        CImageListBtn::OnMouseLeftUp(event);
    }
}

// A double click follows the same rule as a single press, so the band cannot trigger the card's
// action.
void CImageListBandedBtn::OnMouseLeftDouble(EVENT_DATA* event)
{
    if (event != nullptr && IsInCardAbs(event->ptPos)) {
        CImageListBtn::OnMouseLeftDouble(event);
    }
}

// ======== the record card ========

CImageListRecordCardBtn::CImageListRecordCardBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                                 const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize)
    : CImageListBandedBtn(allocator, columnsA, columnsB, imageSize, surfaceSize, kTopBand)
{
}

// A destructor cannot reach an override of a further derived class, so the class is named
// outright. The parameter row and the groups belong to this class and have to be given back before
// the base part is destroyed.
CImageListRecordCardBtn::~CImageListRecordCardBtn() { CImageListRecordCardBtn::Destroy(); }

// Null without a row, and also when the row carries no data, so callers test the result. The cast
// is unchecked: the rows of this list must hold _SNetRecordCardData.
const _SNetRecordCardData* CImageListRecordCardBtn::pcGetCard() const
{
    return pcGetRow() != nullptr ? static_cast<const _SNetRecordCardData*>(pcGetRow()->pGetData()) : nullptr;
}

// Ranks 1, 2 and 3 have a marker each (1767, 1768, 1769), 4 to 99 share 1770, and 100 upwards
// gives 1771. Rank 0 is treated like rank 1, which keeps the subtraction from wrapping around.
int32_t CImageListRecordCardBtn::nRankMarker(uint32_t rank)
{
    if (rank >= 100) {
        return kRankMarkerHundred;
    }
    const uint32_t place = rank < 4 ? rank : 4;
    return kRankMarkerFirst + static_cast<int32_t>(place >= 1 ? place - 1 : 0);
}

// The rank is limited to 1 to kRankMax before it is tested: 0 counts as 1 and gives null, 57 gives
// "57" with the sign, 10000000 gives 9999999 with the sign. The result points into the caller's
// buffer and lives as long as that buffer.
const char* CImageListRecordCardBtn::pszRankText(uint32_t rank, char* out, uint32_t size)
{
    const uint32_t shown = rank < 1 ? 1 : (rank > kRankMax ? kRankMax : rank);
    // For the first three places null means that DrawText adds no number to the marker.
    if (shown < 4 || out == nullptr || size == 0) {
        return nullptr;
    }
    // "%d位": the number and the Shift-JIS rank sign.
    std::snprintf(out, size, "%u\x88\xCA", shown);
    return out;
}

void CImageListRecordCardBtn::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent)
{
    namespace c = image_list_record_card_cpp;
    // The base comes first because the parameter row below is created as a child of this button.
    CImageListBtn::Create(id, priority, region, parent);
    // The mask doubles as a guard: a second Create while groups are held loads nothing, so every
    // successful load is matched by one unload in Destroy.
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && m_nGroupsHeld == 0) {
        for (const int32_t group : c::kGroups) {
            // Bit 1 stands for group 111 and bit 2 for group 110. A failed load leaves its bit
            // clear, and Destroy then does not unload that group.
            m_nGroupsHeld |= parts->Load(c::G(group), -1, nullptr) ? (group == 111 ? 1 : 2) : 0;
        }
    }
    // The row is made once and kept; later cards just change its value in SetData. It takes the id
    // after the button's own.
    if (m_pcParamRow == nullptr) {
        m_pcParamRow = pNewWidgetObject<CParamView2>(pcGetButtonAllocator());
        if (m_pcParamRow != nullptr) {
            m_pcParamRow->Create(id + 1, priority, &c::kRowRegion, &c::kRowLayout, this, pcGetButtonAllocator(), 20);
            // The row stays hidden as a widget because DrawMarker renders it into the state
            // surface; visible, it would be drawn a second time on top of the button.
            m_pcParamRow->SetVisible(0);
            m_pcParamRow->set_left(c::kRenownCaption);
        }
    }
}

// The reverse of Create: the child row goes first, then the groups, and the base button last.
void CImageListRecordCardBtn::Destroy()
{
    namespace c = image_list_record_card_cpp;
    if (m_pcParamRow != nullptr) {
        m_pcParamRow->Destroy();
        DeleteWidgetObject(m_pcParamRow, pcGetButtonAllocator());
    }
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
        for (const int32_t group : c::kGroups) {
            // The bits have to match those set in Create.
            if ((m_nGroupsHeld & (group == 111 ? 1 : 2)) != 0) {
                parts->UnLoad(c::G(group), -1, nullptr);
            }
        }
    }
    // Cleared so that another Destroy, such as the one from the destructor, unloads nothing twice
    // and a later Create can load again.
    m_nGroupsHeld = 0;
    CImageListBtn::Destroy();
}

void CImageListRecordCardBtn::SetData(CSelData* row)
{
    // The comparison is by the record's address, not by its content. A record changed in place
    // under the same address is therefore not redrawn here, and a null row leaves the present card
    // standing.
    if (row == nullptr || row->pGetData() == pGetRowObject()) {
        return;
    }
    const auto* card = static_cast<const _SNetRecordCardData*>(row->pGetData());
    if (m_pcParamRow != nullptr && card != nullptr) {
        // The renown has to be set before the base takes the row, since the redraw renders the
        // parameter row into the surface; set afterwards, the card would show the renown of the
        // previous player. A renown of 12000000 is shown as 9999999.
        m_pcParamRow->set_right(card->nGetBrave() > kRenownMax ? kRenownMax : card->nGetBrave());
    }
    CImageListBtn::SetData(row);
}

void CImageListRecordCardBtn::SetColor(uint32_t colour)
{
    // The colour goes onto the finished sprite, so nothing is composed again.
    if (CQuorSprite* sprite = pcGetBaseSprite()) {
        sprite->SetColour(colour);
    }
}

void CImageListRecordCardBtn::ChangePriority(uint32_t priority)
{
    CImageListBtn::ChangePriority(priority);
    // The row was created at the button's priority and has to follow it.
    if (m_pcParamRow != nullptr) {
        m_pcParamRow->ChangePriority(priority);
    }
}

// Without a card the surface is still returned, just with nothing composed on it; null means that
// no surface could be made.
void CImageListRecordCardBtn::GetSurface(CQuorSurface*& picture)
{
    picture = pcNewSurface(ptGetImageSize().x, ptGetImageSize().y);
    if (picture != nullptr && pcGetCard() != nullptr) {
        LayoutHelper::CreateRecordCardSurface(picture, pcGetCard(), pcGetButtonAllocator(), nullptr, m_nShowOnlineId);
    }
}

// The card is placed here because DrawSurfaceImage is empty for this class. It is composed anew
// for each call, which is how a changed online-id setting or record reaches the picture.
void CImageListRecordCardBtn::DrawSurfaceFrame(CQuorSurface*& /*work*/, int32_t pushed)
{
    namespace c = image_list_record_card_cpp;
    CQuorSurface* card = nullptr;
    GetSurface(card);
    if (card == nullptr) {
        return;
    }
    // Slot 4 is the disabled state; it shares the card picture with the others and differs by the
    // darker colour alone.
    const uint32_t colour = nSlotOfState(eRowState(pushed)) == 4 ? kColourDisabled : kColourNormal;
    pcCopyToStateSurface(card, c::kCardSource, c::kCardPlace, colour, pushed);
    // The composed picture is needed just for the copy, so it is cleared as soon as the state
    // surface has it.
    card->Clear();
}

void CImageListRecordCardBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    // The marker goes first, as the number is written on top of it.
    DrawMarker(state);
    DrawText(state);
}

void CImageListRecordCardBtn::DrawMarker(CQuorSurface* state)
{
    namespace c = image_list_record_card_cpp;
    const _SNetRecordCardData* card = pcGetCard();
    CPartsMgr* parts = pGetPartsMgr();
    if (state == nullptr || card == nullptr || parts == nullptr) {
        return;
    }
    CREGION region;
    const ESurfaceParts marker = c::P(nRankMarker(card->uiGetRank()));
    if (CQuorSurface* part = parts->pGetParts(marker, &region)) {
        // The target takes the part's own width and height, so markers of different sizes are
        // drawn unscaled from the same corner.
        LayoutHelper::DrawSurface(state, part, region, CREGION(c::kMarkerAt.x, c::kMarkerAt.y, region.width,
                                                                region.height),
                                  255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(3));
    }
    // Outside the test for the marker part, so the renown appears even when that part cannot be
    // had.
    if (m_pcParamRow != nullptr) {
        m_pcParamRow->Render(state, CNPOINT(0, 0), static_cast<DRAW_TYPE>(3));
    }
}

void CImageListRecordCardBtn::DrawText(CQuorSurface* state)
{
    const _SNetRecordCardData* card = pcGetCard();
    char text[24];
    // The text stays in the local buffer, which lasts until the drawing below is done.
    const char* rank = card != nullptr ? pszRankText(card->uiGetRank(), text, sizeof(text)) : nullptr;
    if (state == nullptr || rank == nullptr) {
        return;
    }
    // No lower limit is needed here: ranks below 4 have already returned with a null text.
    const uint32_t shown = card->uiGetRank() > kRankMax ? kRankMax : card->uiGetRank();
    // Ranks 4 to 99 fit the narrow box in the larger font. From 100 on the marker is another one,
    // and the text gets a wider box, a smaller font and its own colour: up to seven digits and the
    // sign have to fit.
    if (shown < 100) {
        LayoutHelper::DrawTextInRegion(state, CREGION(101, 12, 48, 24), rank, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(0), FONT_TYPE_24);
    } else {
        LayoutHelper::DrawTextInRegion(state, CREGION(80, 14, 90, 20), rank, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(74), FONT_TYPE_20);
    }
}

// ======== the record-card control ========

CRecordCardImageListCtrl::CRecordCardImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count,
                                                   uint32_t capacity, CSelData* rows, uint32_t selectMax,
                                                   const int32_t* columnsA, const int32_t* columnsB, int32_t visible,
                                                   CField* parent, ovra::IMemoryAllocator* allocator, CNPOINT margin,
                                                   int32_t gap, uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, kImageSize, visible,
                     parent, allocator, margin, gap, timerBase)
{
    // Called here and not from the base constructor because virtual calls reach this class's
    // CreateImageListBtn only once the base has been built.
    Create();
}

// Called while this class still exists, so that virtual calls during the teardown reach its
// overrides.
CRecordCardImageListCtrl::~CRecordCardImageListCtrl() { Destroy(); }

void CRecordCardImageListCtrl::CreateImageListBtn(uint32_t index)
{
    namespace c = image_list_record_card_cpp;
    const CNPOINT size = ptCentreImageSize();
    MakeButton<CImageListRecordCardBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(), size,
                                        kImageSize);
    // MakeButton puts the button into its slot, from which it is fetched back; an empty slot means
    // the creation failed and there is nothing to set up.
    auto* button = static_cast<CImageListRecordCardBtn*>(pcGetButton(static_cast<int32_t>(index)));
    if (button == nullptr) {
        return;
    }
    const EG1T none = static_cast<EG1T>(-1);
    // These three states name group 111 with the frame. The pushed and focused state below uses
    // the same parts without a group, and the normal and disabled states have no frame at all.
    for (const EButtonState state : {BTN_STATE_FOCUS, BTN_STATE_PUSH, BTN_STATE_OFF_FOCUS}) {
        button->SetCursorFrame(state, c::G(111), c::P(c::kFrameFirst), c::P(c::kFrameLast));
    }
    button->SetCursorFrame(BTN_STATE_PUSH_FOCUS, none, c::P(c::kFrameFirst), c::P(c::kFrameLast));
    button->SetCursorFrame(BTN_STATE_NORMAL, none, CQuorButton::kNoPart, CQuorButton::kNoPart);
    button->SetCursorFrame(BTN_STATE_OFF, none, CQuorButton::kNoPart, CQuorButton::kNoPart);
    button->SetFocusAnimeRelativePrio(-1);
    button->SetCursorButtonFlag(1, &c::kCursorRegion);
}

// Without a scroll bar the call does nothing. A negative index goes to the first row; no upper
// limit is applied here.
void CRecordCardImageListCtrl::SetDisplayTopIndex(int32_t index)
{
    if (CHScrollBar* bar = pcGetScrollBar()) {
        // The jump flag has to be on while the position is set and the tick runs, so that the list
        // lands on the row at once; it is switched off last so that later scrolling is not
        // affected.
        SetJump(1);
        bar->SetPos(static_cast<uint32_t>(index < 0 ? 0 : index));
        RunTimerTick();
        AdjustImageArea();
        SetJump(0);
    }
}

int32_t CRecordCardImageListCtrl::GetDisplayTopIndex() { return CImageListBase::GetDisplayTopIndex(); }

void CRecordCardImageListCtrl::SetShowOnlineID(int32_t show)
{
    // Each button merely stores the flag, which takes effect when GetSurface next composes its
    // card. Empty slots are passed over.
    for (int32_t i = 0; i < nGetButtonCount(); ++i) {
        if (auto* button = static_cast<CImageListRecordCardBtn*>(pcGetButton(i))) {
            button->SetShowOnlineID(show);
        }
    }
}

// ======== the parts button ========

CImageListRecordCardPartsBtn::CImageListRecordCardPartsBtn(ovra::IMemoryAllocator* allocator,
                                                           const int32_t* columnsA, const int32_t* columnsB,
                                                           CNPOINT imageSize, CNPOINT surfaceSize,
                                                           ENetPartsCategory category, int32_t value)
    : CImageListBandedBtn(allocator, columnsA, columnsB, imageSize, surfaceSize, kTopBand),
      m_eCategory(category),
      m_nValue(value),
      m_eBase(static_cast<ENetParts>(0))
{
}

CImageListRecordCardPartsBtn::~CImageListRecordCardPartsBtn() { CImageListRecordCardPartsBtn::Destroy(); }

int32_t CImageListRecordCardPartsBtn::nFrameFirst(EButtonState state)
{
    // The state indexes a table of five entries, so it is clamped first: anything below the normal
    // state uses the first frame, anything beyond the disabled state the last. The entries lie
    // nine apart; the focused frame, for example, runs from 5489 to 5497.
    const int32_t s = state < BTN_STATE_NORMAL ? 0 : (state > BTN_STATE_OFF ? BTN_STATE_OFF : state);
    return kFrameFirst[s];
}

void CImageListRecordCardPartsBtn::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent)
{
    CImageListBtn::Create(id, priority, region, parent);
    if (m_pcCaption == nullptr) {
        m_pcCaption = pNewWidgetObject<CFontSprite>(pcGetButtonAllocator());
        // A caption that cannot be initialised is given up at once, and the button works on
        // without a name: DrawSurfaceOther then stops after the plate.
        if (m_pcCaption != nullptr &&
            !m_pcCaption->bInitialize(CNPOINT(27, -2), priority + 3, CNPOINT(120, 20), this, pcGetButtonAllocator())) {
            DeleteWidgetObject(m_pcCaption, pcGetButtonAllocator());
        }
    }
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t group = 306; group <= 310 && parts != nullptr && m_uiGroupsHeld == 0; ++group) {
        m_uiGroupsHeld |= parts->Load(static_cast<EG1T>(group), -1, nullptr) ? 1u << (group - 306) : 0u;
    }
}

void CImageListRecordCardPartsBtn::Destroy()
{
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t group = 306; group <= 310 && parts != nullptr; ++group) {
        // Bit 0 stands for group 306 and bit 4 for group 310; group 308, for example, is unloaded
        // when the bit of value 4 is set.
        if ((m_uiGroupsHeld & (1u << (group - 306))) != 0) {
            parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
        }
    }
    m_uiGroupsHeld = 0;
    if (m_pcCaption != nullptr) {
        // The sprite ends its own use before its memory goes back to the allocator it came from.
        m_pcCaption->Terminate();
        DeleteWidgetObject(m_pcCaption, pcGetButtonAllocator());
    }
    CImageListBtn::Destroy();
}

// The picture is composed over the base part, so a new base needs a redraw at once, in the pushed
// or unpushed state the button has now.
void CImageListRecordCardPartsBtn::SetBaseParts(ENetParts base)
{
    m_eBase = base;
    DrawImage(isPush() ? 1 : 0);
}

void CImageListRecordCardPartsBtn::GetSurface(CQuorSurface*& picture)
{
    const auto* part = pcGetRow() != nullptr ? static_cast<const CNetParts*>(pcGetRow()->pGetData()) : nullptr;
    // Unlike the record card, a button without a part gets no surface at all, and DrawSurfaceFrame
    // then leaves out both picture and frame.
    picture = part != nullptr ? pcNewSurface(156, 218) : nullptr;
    if (picture != nullptr) {
        LayoutHelper::CreateRecordCardPartsSurface(picture, part->eGetNumber(), m_eBase, m_nValue,
                                                   pcGetButtonAllocator());
    }
}

void CImageListRecordCardPartsBtn::DrawSurfaceFrame(CQuorSurface*& /*work*/, int32_t pushed)
{
    CQuorSurface* part = nullptr;
    GetSurface(part);
    if (part == nullptr) {
        return;
    }
    const EButtonState state = eRowState(pushed);
    // The place is smaller than the picture of 156 x 218, so this copy is not one to one. The same
    // region takes the frame below.
    const CREGION place(13, 36, 148, 202);
    const uint32_t colour = nSlotOfState(state) == 4 ? kColourDisabled : kColourNormal;
    CQuorSurface* target = pcCopyToStateSurface(part, CREGION(0, 0, 156, 218), place, colour, pushed);
    part->Clear();
    // The frame is laid over the picture after the copy, so the order matters. Its nine parts run
    // from first to first + 8, for the disabled state from 5516 to 5524.
    if (target != nullptr) {
        const int32_t first = nFrameFirst(state);
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + 8),
                                       target, place, 1, pcGetButtonAllocator(), static_cast<DRAW_TYPE>(2), 0);
    }
}

void CImageListRecordCardPartsBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (state == nullptr || parts == nullptr) {
        return;
    }
    // The plate's group is held just for this drawing. The result is remembered so that a failed
    // load is not followed by an unload.
    const bool held = parts->Load(static_cast<EG1T>(68), -1, nullptr);
    CQuorSurface* plate = state;
    // The plate starts ten rows above the surface's top and ends at y 26, about where the band
    // that ignores the pointer ends.
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(667), static_cast<ESurfaceParts>(675), plate,
                                   CREGION(9, -10, 156, 36), 1, pcGetButtonAllocator(), static_cast<DRAW_TYPE>(3), 0);
    if (held) {
        parts->UnLoad(static_cast<EG1T>(68), -1, nullptr);
    }
    CQuorSurface* caption = m_pcCaption != nullptr ? m_pcCaption->pGetOwnSurface() : nullptr;
    if (caption == nullptr) {
        return;
    }
    const auto* part = pcGetRow() != nullptr ? static_cast<const CNetParts*>(pcGetRow()->pGetData()) : nullptr;
    // The part's name: the record's text from its third byte, up to the layer byte.
    char name[image_list_record_card_cpp::kPartNameBytes + 1] = {};
    if (part != nullptr && part->pGetRecord() != nullptr) {
        // The buffer is zeroed and one byte longer than the copy, so a name that fills all 13
        // bytes is still terminated. Without a record the name stays empty.
        std::memcpy(name, part->pGetRecord()->aby + image_list_record_card_cpp::kPartNameAt,
                    image_list_record_card_cpp::kPartNameBytes);
    }
    // The caption's surface is reused for every draw; without the clearing the new name would be
    // written over the old one.
    caption->DrawFillClear(0);
    LayoutHelper::DrawTextInRegion(caption, CREGION(0, 0, 120, 20), name, TEXT_LOCATE_CENTER,
                                   static_cast<EFontColor>(0), FONT_TYPE_20);
    // The name goes on after the plate so that it lies on top, at the same position the caption
    // sprite was created with.
    LayoutHelper::DrawSurface(state, caption, CREGION(0, 0, 120, 20), CREGION(27, -2, 120, 20), kColourNormal, 255,
                              static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(3));
}

// ======== the parts control ========

CRecordCardPartsImageListCtrl::CRecordCardPartsImageListCtrl(ENetPartsCategory category, int32_t value,
                                                             ENetParts base, uint32_t priority, const CREGION& area,
                                                             uint32_t count, uint32_t capacity, CSelData* rows,
                                                             uint32_t selectMax, const int32_t* columnsA,
                                                             const int32_t* columnsB, int32_t visible, CField* parent,
                                                             ovra::IMemoryAllocator* allocator, CNPOINT margin,
                                                             int32_t gap, uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, kImageSize, visible,
                     parent, allocator, margin, gap, timerBase),
      m_eCategory(category),
      m_nValue(value),
      m_eBase(base)
{
    // The category, value and base have to be set before this call, as CreateImageListBtn hands
    // them to each button it makes.
    Create();
}

// As in the constructor, the call belongs to this class so that its overrides still apply.
CRecordCardPartsImageListCtrl::~CRecordCardPartsImageListCtrl() { Destroy(); }

CREGION CRecordCardPartsImageListCtrl::rcGetBackgroundRegion() const
{
    const int32_t side = rcGetArea().height;
    return CREGION(71, 0, side, side);
}

CREGION CRecordCardPartsImageListCtrl::rcGetScrollBarRegion() const
{
    const CREGION& area = rcGetArea();
    const int32_t margin = ptGetMargin().x;
    // With an area of 800 x 280 and a margin of 20 the bar lies at (36, 256) and is 730 wide. That
    // leaves 36 pixels free on the left and 34 on the right.
    return CREGION(margin + 16, area.height - 24, area.width - (2 * margin + 30), 16);
}

void CRecordCardPartsImageListCtrl::CreateImageListBtn(uint32_t index)
{
    // The category and value are fixed for the button's life and go through its constructor; the
    // base part can change later and is set separately below.
    MakeButton<CImageListRecordCardPartsBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(),
                                             ptCentreImageSize(), kImageSize, m_eCategory, m_nValue);
    if (auto* button = static_cast<CImageListRecordCardPartsBtn*>(pcGetButton(static_cast<int32_t>(index)))) {
        const CREGION frame(10, 33, 154, 208);
        button->SetBaseParts(m_eBase);
        button->SetCursorButtonFlag(1, &frame);
        button->SetFocusAnimeRelativePrio(2);
        button->SetOverRelativePrio(1);
    }
}

void CRecordCardPartsImageListCtrl::SetBaseParts(ENetParts base)
{
    // Kept in the control as well, so that buttons created later start from the same base part as
    // the present ones.
    m_eBase = base;
    // The loop runs over all possible slots and skips the empty ones, so it does not depend on how
    // many buttons exist.
    for (int32_t i = 0; i < kButtonMax; ++i) {
        if (auto* button = static_cast<CImageListRecordCardPartsBtn*>(pcGetButton(i))) {
            button->SetBaseParts(base);
        }
    }
}

void CRecordCardPartsImageListCtrl::SetVisible(int32_t visible)
{
    // The buttons are switched one by one before the base handles the rest of the control.
    for (int32_t i = 0; i < kButtonMax; ++i) {
        if (CImageListBtn* button = pcGetButton(i)) {
            button->SetVisible(visible);
        }
    }
    CImageListBase::SetVisible(visible);
}

void CRecordCardPartsImageListCtrl::SetEnable(int32_t enable)
{
    // Same order as in SetVisible; a disabled button shows the disabled frame and the darker
    // picture once its state is drawn.
    for (int32_t i = 0; i < kButtonMax; ++i) {
        if (CImageListBtn* button = pcGetButton(i)) {
            button->SetEnable(enable);
        }
    }
    CImageListBase::SetEnable(enable);
}
