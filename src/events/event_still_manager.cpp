// The still manager of an event scene: five slots of small pictures played by queued orders.
#include "events/event_still_manager.h"

#include "events/event_manager.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "text/mes_win.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace event_still_manager_cpp {

using event_still::SClock;

constexpr auto kFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);
constexpr auto kPlain = static_cast<DRAW_TYPE>(2);
constexpr auto kCopy = static_cast<DRAW_TYPE>(0);
constexpr auto kAccess = static_cast<DRAW_ACCESS_MODE>(0);
constexpr auto kStillFaceSize = static_cast<enDiffSize>(0);
constexpr auto kItemSize = static_cast<enDiffSize>(4);
// Multiplies each frame's elapsed milliseconds while an event is being skipped, so an 800 ms order
// ends after about 267 ms of real time.
constexpr uint32_t kFastFactor = 3;
// The face's rectangle and where it stands in a portrait still.
constexpr CREGION kFaceFrom{0, 0, 360, 432};
constexpr CREGION kFaceTo{108, 0, 360, 432};
// Applied to an item's still number before the picture is asked for, so just the low ten bits
// count: 0x405 becomes 5.
constexpr uint32_t kItemPictureMask = 0x3FF;

// Still 138 on: the officer shown and the face the picture was made for (-1: none).
constexpr CEventStillManager::SPortraitStill kPortraitStill[] = {
    {273, 1},   {67, 2},    {437, 3},   {12, 5},    {12, 5},    {65, 8},    {87, 10},   {354, 11},  {304, 304},
    {116, 19},  {417, 36},  {417, 36},  {417, 36},  {130, 130}, {194, 194}, {194, 194}, {224, 60},  {224, 60},
    {224, 60},  {224, 60},  {233, 62},  {237, 237}, {235, 64},  {235, 64},  {318, 68},  {165, 91},  {165, 91},
    {286, 104}, {102, 177}, {216, 216}, {64, 530},  {824, 566}, {1358, 1008}, {-1, -1}, {-1, -1},  {-1, -1},
    {-1, -1},   {-1, -1},   {-1, -1},   {-1, -1},   {-1, -1},   {-1, -1},   {-1, -1},   {0, 0},
};
// The table is indexed by still number minus 138, so it needs exactly 44 entries (138 to 181).
// Adding or dropping a row without moving the range stops the build here.
static_assert(sizeof kPortraitStill / sizeof kPortraitStill[0] ==
              CEventStillManager::kPortraitLast - CEventStillManager::kPortraitFirst + 1);

bool isPortraitStill(int32_t still) {
    return still >= CEventStillManager::kPortraitFirst && still <= CEventStillManager::kPortraitLast;
}

// A null pointer selects the default, but a pointer to zero is taken as zero, and such an order
// reaches its target in the first frame it is played.
uint32_t uiDuration(const uint32_t* duration) { return duration != nullptr ? *duration : CEventStillManager::kDefaultMs; }

}  // namespace event_still_manager_cpp

using namespace event_still_manager_cpp;

// Null tells the caller that the still has no officer behind it. Still 140 gives index 2, the
// entry {437, 3}.
const CEventStillManager::SPortraitStill* CEventStillManager::pGetPortraitStill(int32_t still) {
    return isPortraitStill(still) ? &kPortraitStill[still - kPortraitFirst] : nullptr;
}

const SStillOrder CEventStillManager::s_Cleared{};

CEventStillManager::CEventStillManager() { Reset(); }

CEventStillManager::~CEventStillManager() { Release(); }

// Puts the slots back to their default values but carries the sprite and surface pointers over, so
// Initialize can call it with those objects in place. It does not touch the sprites themselves:
// one that is visible stays visible.
void CEventStillManager::Reset() {
    for (int32_t i = 0; i < kSlotNum; ++i) {
        CQuorSprite* sprite = m_aSlot[i].pSprite;
        CQuorSurface* surface = m_aSlot[i].pSurface;
        // This assignment would also null the two pointers, which is why they are saved above and
        // put back below.
        m_aSlot[i] = SSlot{};
        m_aSlot[i].pSprite = sprite;
        m_aSlot[i].pSurface = surface;
        for (SStillOrder& order : m_aQueue[i]) {
            ClearOrder(order);
        }
    }
}

void CEventStillManager::Initialize() {
    CEventManager* manager = Event();
    m_pAllocator = manager != nullptr && manager->IsActiveEventAllocator2() ? manager->pGetEventAllocator2()
                                                                              : pWidgetAllocator(nullptr);
    Reset();
    const CNPOINT size = LayoutHelper::ptGetStillSize(static_cast<EStillType>(0));
    for (SSlot& slot : m_aSlot) {
        // Existing objects are kept, so a repeated call fills just the slots that lack a surface
        // or a sprite.
        if (slot.pSurface == nullptr) {
            slot.pSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
            // A surface whose image cannot be created is dropped and the slot stays without one.
            // No sprite is then made for it, and both register methods turn the slot down.
            if (slot.pSurface != nullptr && !slot.pSurface->bCreateEmptyImage(size.x, size.y, m_pAllocator, kFormat, 0)) {
                slot.pSurface->Clear();
                slot.pSurface = nullptr;
            }
        }
        if (slot.pSprite == nullptr && slot.pSurface != nullptr) {
            slot.pSprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
            if (slot.pSprite != nullptr) {
                slot.pSprite->bCreate(slot.pSurface, kPriority, nullptr, kPlain);
                slot.pSprite->SetSrcRegion(CREGION(0, 0, size.x, size.y));
                slot.pSprite->SetArea(CREGION(slot.Base.nX, slot.Base.nY, slot.nWidth, slot.nHeight));
                // The sprite stays hidden until ActStill plays the first order on it, after
                // setting its area and alpha.
                slot.pSprite->SetVisible(0);
                slot.pSprite->bAddToManager();
            }
        }
    }
}

// The sprite goes before the surface it draws from. On a manager that was not initialized the
// pointers are null, so the destructor's call just clears the queues.
void CEventStillManager::Release() {
    for (SSlot& slot : m_aSlot) {
        if (slot.pSprite != nullptr && m_pAllocator != nullptr) {
            slot.pSprite->Destroy();
            DeleteWidgetObject(slot.pSprite, m_pAllocator);
        }
        if (slot.pSurface != nullptr) {
            slot.pSurface->Clear();
            slot.pSurface = nullptr;
        }
    }
    AllClearOrder();
}

void CEventStillManager::ClearOrder(SStillOrder& order) { order = SStillOrder{}; }

void CEventStillManager::AllClearOrder() {
    for (auto& queue : m_aQueue) {
        for (SStillOrder& order : queue) {
            ClearOrder(order);
        }
    }
}

// Sets the state a fade starts from: full scale, no colour change and alpha 0. The position is the
// picture's centre, since Interpolate subtracts half the size. On a 1920 by 1080 screen a raised
// left picture gets x = 960 - 150 = 810 and y = 540 - 94 = 446.
void CEventStillManager::PlaceBase(SSlot& slot, int32_t width, int32_t height, EStillPos pos, bool raise) const {
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    slot.nWidth = width;
    slot.nHeight = height;
    SStillOrder& base = slot.Base;
    base.fScale = 1.0f;
    base.byAlpha = 0;
    base.bySepia = 0;
    base.byGray = 0;
    base.byDarkness = 0;
    base.uiPriority = kPriority;
    base.nX = screen.x / 2 + (pos == STILL_POS_LEFT ? -kSideOffset : pos == STILL_POS_RIGHT ? kSideOffset : 0);
    base.nY = screen.y / 2 - (raise ? kRaise : 0);
}

// The result tells RegistStill whether the surface is already filled. For still 138 the table
// names officer 273 and face 1: if that officer still has face 1, this returns false and the
// stored picture is loaded; with another face, that face is drawn here instead.
bool CEventStillManager::bDrawCurrentFace(SSlot& slot, int32_t still) const {
    const SPortraitStill* portrait = pGetPortraitStill(still);
    const CPerson* officer =
        portrait != nullptr && portrait->nPerson >= 0
            ? realm_lookup::pcBoundPerson(static_cast<EPerson>(portrait->nPerson))
            : nullptr;
    if (officer == nullptr || officer->nGetFace() == portrait->nFace) {
        return false;
    }
    // The surface is reused from picture to picture, and the face is drawn from x = 108 on, so
    // without this the strip to its left would keep old pixels.
    slot.pSurface->DrawFillClear(0);
    // An officer without a face leaves the surface empty. Returning true keeps RegistStill from
    // loading the stored picture, which shows a face he no longer has.
    if (officer->nGetFace() == -1) {
        return true;
    }
    CQuorSurface* face = nullptr;
    tagRECT rect{0, 0, 0, 0};
    int32_t texture = 0;
    if (quorframebuffer* cache = GetQuorFrameBuffer(); cache != nullptr) {
        cache->create(officer->nGetFace(), kStillFaceSize, face, texture, rect);
    }
    if (face != nullptr) {
        LayoutHelper::DrawSurface(slot.pSurface, face, kFaceFrom, kFaceTo, 255, kAccess, kCopy);
    }
    return true;
}

// Readies the sprite for a newly drawn picture, so it has to follow PlaceBase, which sets the size
// and position. The area set here is provisional: ActStill replaces it with one centred on the
// position before showing the sprite.
void CEventStillManager::SetSprite(SSlot& slot) const {
    if (slot.pSprite == nullptr) {
        return;
    }
    event_still::JoinActiveScreen(slot.pSprite);
    slot.pSprite->SetSurface(slot.pSurface);
    slot.pSprite->SetSrcRegion(CREGION(0, 0, slot.nWidth, slot.nHeight));
    slot.pSprite->SetArea(CREGION(slot.Base.nX, slot.Base.nY, slot.nWidth, slot.nHeight));
    // The order played last on this slot may have left the sprite at another priority.
    slot.pSprite->ChangePriority(kPriority);
}

// Copies the base values and changes the alpha alone, so playing the order fades the picture in
// without moving or scaling it. On a picture already at alpha 255 it changes nothing by itself,
// which lets RegistStill add a colour change to it.
SStillOrder CEventStillManager::ShowOrder(const SSlot& slot, const uint32_t* duration) {
    SStillOrder order = slot.Base;
    order.byAlpha = 255;
    order.nKind = STILL_ORDER_SHOW;
    order.uiDuration = uiDuration(duration);
    return order;
}

void CEventStillManager::RegistStill(int32_t slotNumber, int32_t still, const uint32_t* duration, EStillPos pos,
                                     int32_t effect) {
    if (!bSlot(slotNumber)) {
        return;
    }
    SSlot& slot = m_aSlot[slotNumber];
    // Sepia and gray work on the picture the slot already holds, so they skip the free-slot test
    // and the drawing. If the slot is empty, AddOrder drops the order.
    if (effect != STILL_EFFECT_SEPIA && effect != STILL_EFFECT_GRAY) {
        if (slot.nInUse != 0 || slot.pSurface == nullptr) {
            return;
        }
        slot.nStill = still;
        slot.nInUse = 1;
        slot.nRunning = STILL_ORDER_NONE;
        const CNPOINT size = LayoutHelper::ptGetStillSize(static_cast<EStill>(still));
        const int32_t type = LayoutHelper::eGetStillType(static_cast<EStill>(still));
        PlaceBase(slot, size.x, size.y, pos, type == 0 || type == 3);
        // The stored picture is loaded just when no current face was drawn; loading it after a
        // face would replace that face.
        if (!bDrawCurrentFace(slot, still) &&
            !LayoutHelper::bLoadStillSurface(static_cast<EStill>(still), slot.pSurface, m_pAllocator, nullptr)) {
            return;
        }
        SetSprite(slot);
    }
    SStillOrder order = ShowOrder(slot, duration);
    if (effect == STILL_EFFECT_SEPIA) {
        order.bySepia = 255;
    } else if (effect == STILL_EFFECT_GRAY) {
        order.byGray = 255;
    }
    AddOrder(slotNumber, order);
}

void CEventStillManager::RegistItemStill(int32_t slotNumber, EItem item, const uint32_t* duration, EStillPos pos,
                                         int32_t /*effect*/) {
    if (!bSlot(slotNumber)) {
        return;
    }
    SSlot& slot = m_aSlot[slotNumber];
    // The item must exist before anything in the slot is changed, so an unknown item leaves the
    // slot free.
    const CItem* record = pcBound(cGetItemElement()->pcGetItem(item));
    if (slot.nInUse != 0 || slot.pSurface == nullptr || record == nullptr) {
        return;
    }
    slot.nInUse = 1;
    slot.nRunning = STILL_ORDER_NONE;
    PlaceBase(slot, kItemSide, kItemSide, pos, false);
    slot.pSurface->DrawFillClear(0);
    CQuorSurface* picture = nullptr;
    tagRECT rect{0, 0, 0, 0};
    int32_t texture = 0;
    if (quorframebuffer* cache = GetQuorFrameBuffer(); cache != nullptr) {
        cache->create(static_cast<int32_t>(static_cast<uint32_t>(record->nGetStill()) & kItemPictureMask), kItemSize,
                      picture, texture, rect);
    }
    if (picture != nullptr) {
        const int32_t w = rect.right - rect.left;
        const int32_t h = rect.bottom - rect.top;
        // The picture keeps its own size and is not scaled to the frame: one of 240 by 240 leaves
        // 3 pixels free on each side of the 246 square.
        LayoutHelper::DrawSurface(slot.pSurface, picture, CREGION(rect.left, rect.top, w, h),
                                  CREGION(kItemInset, kItemInset, w, h), 255, kAccess, kPlain);
    }
    LayoutHelper::AddCursorAndAlphaTest(slot.pSurface, CREGION(0, 0, kItemSide, kItemSide), m_pAllocator, 0, 1);
    SetSprite(slot);
    AddOrder(slotNumber, ShowOrder(slot, duration));
}

void CEventStillManager::UnRegistStill(int32_t slotNumber, const uint32_t* duration) {
    if (!bSlot(slotNumber)) {
        return;
    }
    const SSlot& slot = m_aSlot[slotNumber];
    if (slot.nInUse == 0 || slot.pSprite == nullptr) {
        return;
    }
    // Sepia, gray and darkness come from the base, so they stay as they are during the fade.
    // Position and scale come from the values ActStill last drew, which keeps the picture from
    // sliding or resizing while it fades.
    SStillOrder order = slot.Base;
    order.nX = slot.nX;
    order.nY = slot.nY;
    order.fScale = slot.fScale;
    order.uiPriority = slot.pSprite->uiGetPriority();
    order.byAlpha = 0;
    order.nKind = STILL_ORDER_HIDE;
    order.uiDuration = uiDuration(duration);
    AddOrder(slotNumber, order);
}

// Tries three ways in turn: the first empty entry, then the rearrangement for a full queue that
// ends in a hide, and last dropping the front order to make room. An order for a slot not in use
// is ignored, so the slot must be marked in use first.
void CEventStillManager::AddOrder(int32_t slotNumber, const SStillOrder& order) {
    if (!bSlot(slotNumber) || m_aSlot[slotNumber].nInUse == 0) {
        return;
    }
    const event_still::SQueue queue = Queue(slotNumber);
    if (!event_still::bPutInFirstEmpty(queue, order) && !event_still::bPutBehindHide(queue, order)) {
        event_still::PutLastOverFull(m_aSlot[slotNumber], queue, order);
    }
}

void CEventStillManager::Update() {
    for (int32_t i = 0; i < kSlotNum; ++i) {
        // bRunNext also starts the clock of a waiting order, so the slot is tested first: a free
        // slot starts nothing.
        if (m_aSlot[i].nInUse != 0 && event_still::bRunNext(m_aSlot[i], Queue(i))) {
            ActStill(i);
        }
    }
}

// Plays one frame of the front order, which stays at the front of the queue until it is finished.
// Position, scale and alpha are worked out anew from the unchanged base each frame, while
// ColourStep moves the base's colour values along.
void CEventStillManager::ActStill(int32_t slotNumber) {
    SSlot& slot = m_aSlot[slotNumber];
    const SStillOrder& target = m_aQueue[slotNumber][0];
    float f = 0.0f;
    const bool finished = event_still::bStepClock(slot.Clock, pGetMesWin()->isEventSkip() != 0 ? kFastFactor : 1, f);
    const event_still::SFrame frame = event_still::Interpolate(slot.Base, target, slot.nWidth, slot.nHeight, f);
    if (slot.pSprite != nullptr && slot.pSprite->pGetSurface() != nullptr) {
        event_still::ColourStep(slot.Base, target, f, slot.pSprite->pGetSurface(), slot.pSprite);
    }
    if (slot.pSprite != nullptr) {
        slot.pSprite->SetArea(frame.rgDrawn);
        slot.pSprite->SetAlpha(frame.byAlpha);
        if (slot.pSprite->uiGetPriority() != target.uiPriority) {
            slot.pSprite->ChangePriority(target.uiPriority);
        }
        // Comes after area and alpha, so the first visible frame already has the right place and
        // opacity.
        slot.pSprite->SetVisible(1);
    }
    slot.nX = frame.nX;
    slot.nY = frame.nY;
    slot.fScale = frame.fScale;
    // Must stay last: finishing shifts the queue, and target would then refer to the next order.
    if (finished) {
        FinishOrder(slotNumber);
    }
}

// The slot is freed here and not when the hide is queued, so a new picture cannot take the surface
// while the old one is still fading. Resetting the running kind lets the next Update start the
// following order with a fresh clock.
void CEventStillManager::FinishOrder(int32_t slotNumber) {
    SSlot& slot = m_aSlot[slotNumber];
    if (slot.nRunning == STILL_ORDER_HIDE) {
        if (slot.pSprite != nullptr) {
            slot.pSprite->SetVisible(0);
        }
        if (slot.pSurface != nullptr) {
            slot.pSurface->DrawFillClear(0);
        }
        slot.nInUse = 0;
    }
    event_still::FinishEntry(slot, Queue(slotNumber));
    slot.nRunning = STILL_ORDER_NONE;
}

bool CEventStillManager::IsMoving() const {
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (event_still::isMoving(m_aSlot[i], m_aQueue[i][0])) {
            return true;
        }
    }
    return false;
}

// With still 20 in one slot and still 138 in another the result is 1.
int32_t CEventStillManager::nGetFadeOutActiveNum() const {
    int32_t count = 0;
    for (const SSlot& slot : m_aSlot) {
        if (slot.nInUse != 0 && !isPortraitStill(slot.nStill)) {
            ++count;
        }
    }
    return count;
}
