// The online card buttons, their lapped lists and the owned-card control.
#include "ui/lists/image_list_card.h"

#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/lists/sel_data.h"

namespace image_list_card_cpp {

// The focus frame's nine parts and their group.
constexpr int32_t kFrameFirst = 2192;
// Both ends are inclusive, so the frame has 2200 - 2192 + 1 = 9 parts.
constexpr int32_t kFrameLast = 2200;
constexpr int32_t kFrameGroup = 111;
// Added once to the width and once to the height, so a 200 x 280 card would get a 220 x 300
// surface.
constexpr int32_t kMargin = 20;
// The lapped lists pass this for both column arrays of their buttons. It has static storage, so a
// pointer to it stays valid for as long as a button may hold it.
constexpr int32_t kNoColumns[2] = {-1, -1};

}  // namespace image_list_card_cpp

// ======== the card buttons ========

CNPOINT CImageListNetUserCardBtn::ptSurfaceSizeOf(LayoutHelper::ECARD_SIZE size)
{
    // A size outside MIDDLE to LARGE, both ends included, gives 0 x 0 before the card's surface
    // size is looked up.
    if (size < LayoutHelper::CARD_SIZE_MIDDLE || size > LayoutHelper::CARD_SIZE_LARGE) {
        return CNPOINT(0, 0);
    }
    const CNPOINT card = LayoutHelper::ptGetCardSurfaceSize(size);
    return CNPOINT(card.x + image_list_card_cpp::kMargin, card.y + image_list_card_cpp::kMargin);
}

// The base constructor needs the surface size before m_eCardSize is initialised, so the size is
// worked out from the parameter by a static function; reading the member at this point would give
// an indeterminate value.
CImageListNetUserCardBtn::CImageListNetUserCardBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                                   const int32_t* columnsB, CNPOINT imageSize,
                                                   LayoutHelper::ECARD_SIZE cardSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, ptSurfaceSizeOf(cardSize)), m_eCardSize(cardSize)
{
    SetNoColumn(-1);
}

void CImageListNetUserCardBtn::Destroy()
{
    SetRenew();
    CImageListBtn::Destroy();
}

// Makes the picture at image size and draws nothing into it. DrawSurfaceImage is empty for these
// buttons, and the card is composed in DrawSurfaceFrame instead.
void CImageListNetUserCardBtn::GetSurface(CQuorSurface*& picture)
{
    picture = pcNewSurface(ptGetImageSize().x, ptGetImageSize().y);
}

bool CImageListNetUserCardBtn::bFramed(EButtonState state) const
{
    return state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS || state == BTN_STATE_OFF_FOCUS;
}

bool CImageListNetCardBtn::bFramed(EButtonState state) const
{
    return state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS;
}

// Relies on DrawSurfaceFrame having checked that the row and its data are not null. The data
// pointer is untyped, so the rows given to a list with this button must hold CNetUserCard objects;
// other data would be misread without any error.
void CImageListNetUserCardBtn::DrawCard(CQuorSurface* work)
{
    const auto* card = static_cast<const CNetUserCard*>(pcGetRow()->pGetData());
    LayoutHelper::CreateCardSurface(card->eGetCard(), static_cast<int32_t>(card->uiGetExperience()), m_eCardSize, work,
                                    pcGetButtonAllocator(), 1);
}

// The same contract as the owned card's version, but the rows must hold CNetCard objects. The card
// size comes through eGetCardSize because the member is private to the base.
void CImageListNetCardBtn::DrawCard(CQuorSurface* work)
{
    const auto* card = static_cast<const CNetCard*>(pcGetRow()->pGetData());
    LayoutHelper::CreateCardSurface(card->eGetNumber(), 0, eGetCardSize(), work, pcGetButtonAllocator(), 1);
}

// Composes frame and card on a surface of its own, at the button's surface size, then copies the
// whole of it into the image area of the state surface. The work surface passed in is not touched.
// DrawCard and bFramed are virtual, so the card kind's button changes the picture and the framing
// rule while sharing this sequence.
void CImageListNetUserCardBtn::DrawSurfaceFrame(CQuorSurface*& /*work*/, int32_t pushed)
{
    namespace c = image_list_card_cpp;
    const EButtonState state = eRowState(pushed);
    CPartsMgr* parts = pGetPartsMgr();
    // The frame's group is held for the length of the drawing. The result is kept so that the
    // unload at the end matches a load that succeeded; every path through the function reaches
    // that check.
    const bool held = parts != nullptr && parts->Load(static_cast<EG1T>(c::kFrameGroup), -1, nullptr);
    CNPOINT size;
    GetSurfaceSize(size);
    // An empty row, or one without data, leaves this null and skips the drawing, which also keeps
    // DrawCard from dereferencing a missing row.
    CQuorSurface* own = pcGetRow() != nullptr && pcGetRow()->pGetData() != nullptr ? pcNewSurface(size.x, size.y)
                                                                                     : nullptr;
    if (own != nullptr) {
        // The frame goes down before the card, so the card covers whatever part of the frame lies
        // beneath it. Drawn the other way round, the frame would lie on top of the card.
        if (bFramed(state)) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(c::kFrameFirst),
                                           static_cast<ESurfaceParts>(c::kFrameLast), own,
                                           CREGION(2, 0, size.x, size.y), 1, pcGetButtonAllocator(),
                                           static_cast<DRAW_TYPE>(0), 0);
        }
        DrawCard(own);
        // The colour is applied in the copy, after composing, so a disabled button has its card
        // and any frame darkened together. Slot 4 is the one that selects the disabled colour.
        const uint32_t colour = nSlotOfState(state) == 4 ? kColourDisabled : kColourNormal;
        pcCopyToStateSurface(own, CREGION(0, 0, size.x, size.y),
                             CREGION(0, 0, ptGetImageSize().x, ptGetImageSize().y), colour, pushed);
        // Must follow the copy, which still reads this surface.
        own->Clear();
    }
    if (held) {
        parts->UnLoad(static_cast<EG1T>(c::kFrameGroup), -1, nullptr);
    }
}

// ======== the lapped card lists ========

CLappedImageNetCardList::CLappedImageNetCardList(uint32_t priority, const CREGION& area, uint32_t count,
                                                 uint32_t capacity, CSelData* rows, uint32_t selectMax, CField* parent,
                                                 ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    // Virtual calls made from this body reach this class's CreateImageListBtn; during the base
    // constructor they would still go to the base's version.
    Create();
}

// Destroy runs here while the object still counts as this class for virtual calls. Once this body
// ends, overrides declared here are no longer reached.
CLappedImageNetCardList::~CLappedImageNetCardList() { Destroy(); }

void CLappedImageNetCardList::CreateImageListBtn(uint32_t index)
{
    CREGION unused;
    GetCursorRegion(kSizePosition, &unused);
    // The image size is the fixed 164 x 220, while the card is composed at the middle card size
    // plus the margin; DrawSurfaceFrame fits the one into the other when it copies.
    MakeButton<CImageListNetCardBtn>(index, pcGetListAllocator(), image_list_card_cpp::kNoColumns,
                                     image_list_card_cpp::kNoColumns, kButtonSize, LayoutHelper::CARD_SIZE_MIDDLE);
}

CLappedImageNetUserCardList::CLappedImageNetUserCardList(uint32_t priority, const CREGION& area, uint32_t count,
                                                         uint32_t capacity, CSelData* rows, uint32_t selectMax,
                                                         CField* parent, ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, CLappedImageNetCardList::kButtonSize,
                       CLappedImageNetCardList::kSideSize, CLappedImageNetCardList::kCentreSize,
                       CLappedImageNetCardList::kVisible, parent, allocator)
{
    Create();
}

CLappedImageNetUserCardList::~CLappedImageNetUserCardList() { Destroy(); }

// Takes its size from CLappedImageNetCardList, as the constructor does for its side, centre and
// visible values, so a change to those constants alters both lapped lists.
void CLappedImageNetUserCardList::CreateImageListBtn(uint32_t index)
{
    MakeButton<CImageListNetUserCardBtn>(index, pcGetListAllocator(), image_list_card_cpp::kNoColumns,
                                         image_list_card_cpp::kNoColumns, CLappedImageNetCardList::kButtonSize,
                                         LayoutHelper::CARD_SIZE_MIDDLE);
}

// ======== the owned-card control ========

CNetUserCardImageListCtrl::CNetUserCardImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count,
                                                     uint32_t capacity, CSelData* rows, uint32_t selectMax,
                                                     const int32_t* columnsA, const int32_t* columnsB,
                                                     int32_t visible, CField* parent,
                                                     ovra::IMemoryAllocator* allocator, uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, kImageSize, visible,
                     parent, allocator, timerBase)
{
    Create();
}

CNetUserCardImageListCtrl::CNetUserCardImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count,
                                                     uint32_t capacity, CSelData* rows, uint32_t selectMax,
                                                     const int32_t* columnsA, const int32_t* columnsB,
                                                     int32_t visible, CField* parent,
                                                     ovra::IMemoryAllocator* allocator, CNPOINT margin, int32_t gap,
                                                     uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, kImageSize, visible,
                     parent, allocator, margin, gap, timerBase)
{
    Create();
}

CNetUserCardImageListCtrl::~CNetUserCardImageListCtrl() { Destroy(); }

void CNetUserCardImageListCtrl::CreateImageListBtn(uint32_t index)
{
    // Unlike the lapped lists, this control hands on its own columns and takes the image size from
    // ptCentreImageSize. CARD_SIZE_LARGE is the upper end of the range ptSurfaceSizeOf accepts.
    MakeButton<CImageListNetUserCardBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(),
                                         ptCentreImageSize(), LayoutHelper::CARD_SIZE_LARGE);
}
