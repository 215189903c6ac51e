// The officers' portraits of an event scene on three positions, played by queued orders.
#include "events/event_person_still_manager.h"

#include <algorithm>

#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "text/mes_win.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace event_person_still_manager_cpp {

constexpr auto kPortraitFaceSize = static_cast<enDiffSize>(0);
constexpr uint32_t kNeutral = 0x40404040u;
// Portraits of listeners are drawn at four fifths of their size, speakers at full size.
constexpr float kListenScale = 0.8f;
// A slide out moves this far across or up and down.
constexpr int32_t kSlideX = 480;
constexpr int32_t kSlideY = 272;
// The effects of the show command: placed at once (listening, speaking), faded in at a place, from
// the left or right edge, slid out left or right.
enum : int32_t {
    kPlaceListen = 0,
    kPlaceSpeak = 1,
    kFadeListen = 2,
    kFadeSpeak = 3,
    kFromLeft = 10,
    kFromRight = 11,
    kSlideLeft = 12,
    kSlideRight = 13,
};
// Indices into the direction tables of SlideOut: 2 is (1, 0) and 6 is (-1, 0).
constexpr int32_t kDirectionRight = 2;
constexpr int32_t kDirectionLeft = 6;

// Consulted only when the show command gives no duration of its own.
uint32_t uiEffectMs(int32_t effect) {
    if (effect == 5 || effect == 8) {
        return 100;
    }
    if (effect == 6 || effect == 9) {
        return 800;
    }
    return CEventPersonStillManager::kDefaultMs;
}

// The listening and speaking x offsets of positions 1 (negated) and 2 by situation, and whether
// listening portraits stand lower.
struct SLayout {
    int32_t nListen;
    int32_t nSpeak;
    bool bLower;
};
// Any situation outside 1 to 5 has no offsets, which puts all three positions on the middle of the
// screen.
SLayout Layout(int32_t situation) {
    switch (situation) {
    case 1: return {300, 0, true};
    case 2: return {300, 180, true};
    case 3: return {300, 300, true};
    case 4: return {180, 0, true};
    case 5: return {180, 180, true};
    default: return {0, 0, false};
    }
}

}  // namespace event_person_still_manager_cpp

using namespace event_person_still_manager_cpp;

// Built through ClearOrder so that it carries kDefaultMs, just like the queue entries that were
// cleared.
const SStillOrder CEventPersonStillManager::s_Cleared = [] {
    SStillOrder order;
    CEventPersonStillManager::ClearOrder(order);
    return order;
}();

// Makes no sprites; those come with Initialize.
CEventPersonStillManager::CEventPersonStillManager() { Reset(); }

CEventPersonStillManager::~CEventPersonStillManager() { Release(); }

void CEventPersonStillManager::Reset() {
    m_nSituation = 0;
    for (int32_t i = 0; i < kPosNum; ++i) {
        // The sprite is carried over the reset, because assigning a fresh SPos would lose the
        // pointer to it. Everything else about the position, its person included, is forgotten.
        CImageSprite* sprite = m_aPos[i].pSprite;
        m_aPos[i] = SPos{};
        m_aPos[i].pSprite = sprite;
        for (SStillOrder& order : m_aQueue[i]) {
            ClearOrder(order);
        }
    }
    m_uiPriorityCounter = kPriority;
}

// May be called again: sprites that exist are kept and only the state is reset. If one cannot be
// allocated, its pointer stays null, which is why the methods below test pSprite before drawing.
void CEventPersonStillManager::Initialize() {
    Reset();
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(nullptr);
    for (SPos& entry : m_aPos) {
        if (entry.pSprite != nullptr) {
            continue;
        }
        entry.pSprite = pNewWidgetObject<CImageSprite>(allocator);
        if (entry.pSprite == nullptr) {
            continue;
        }
        entry.pSprite->bInitialize(CNPOINT(0, 0), kPriority, CNPOINT(kWidth, kHeight), nullptr, nullptr, nullptr,
                                   nullptr, 0, 0, allocator, 0);
        entry.pSprite->SetSrcRegion(CREGION(0, 0, kWidth, kHeight));
        entry.pSprite->SetArea(CREGION(0, 0, kWidth, kHeight));
        // Stays hidden until a placement or a running order shows it.
        entry.pSprite->SetVisible(0);
        entry.pSprite->bAddToManager();
    }
}

// Each sprite is terminated before it is deleted, and it is deleted through the allocator that
// pWidgetAllocator(nullptr) gives, as it was made.
void CEventPersonStillManager::Release() {
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(nullptr);
    for (SPos& entry : m_aPos) {
        if (entry.pSprite != nullptr) {
            entry.pSprite->Terminate();
            DeleteWidgetObject(entry.pSprite, allocator);
        }
    }
    Reset();
}

void CEventPersonStillManager::ClearOrder(SStillOrder& order) {
    order = SStillOrder{};
    order.uiDuration = kDefaultMs;
}

void CEventPersonStillManager::AllClearOrder() {
    for (auto& queue : m_aQueue) {
        for (SStillOrder& order : queue) {
            ClearOrder(order);
        }
    }
}

// Works out where a portrait of the given state belongs, with full alpha and no tint. It is not a
// plain query: asking for the speaking state uses up a priority number.
void CEventPersonStillManager::GetStillBaseData(EStillPos pos, int32_t state, SEventStillBaseData& out) {
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t cx = screen.x / 2;
    // Keeps the height at 256 for screens 544 to 608 high, since half the extra height is taken
    // off again. Beyond that the correction stops at 32, so a height of 720 gives 360 - 16 - 32 =
    // 312.
    const int32_t y0 = screen.y / 2 - 16 - std::min((screen.y - 544) / 2, 32);
    const SLayout layout = Layout(m_nSituation);
    const int32_t offset = state == PERSON_STILL_LISTEN ? layout.nListen : layout.nSpeak;
    // The offset goes outwards on both sides. In situation 2 on a screen 960 wide, the left
    // portrait listens at 480 - 300 = 180 and speaks at 480 - 180 = 300.
    out.nX = pos == STILL_POS_LEFT ? cx - offset : pos == STILL_POS_RIGHT ? cx + offset : cx;
    out.nY = state == PERSON_STILL_LISTEN && layout.bLower ? y0 + 30 : y0;
    out.fScale = state == PERSON_STILL_LISTEN ? kListenScale : 1.0f;
    out.byAlpha = 255;
    out.bySepia = 0;
    out.byGray = 0;
    out.byDarkness = 0;
    out.uiPriority = kPriority;
    if (state == PERSON_STILL_SPEAK) {
        // Each speaking place gets a higher number than the one before it, while listeners share
        // kPriority. Reset sets the counter back.
        out.uiPriority = m_uiPriorityCounter++;
    }
}

int32_t CEventPersonStillManager::eGetPos(EPerson person) const {
    // -1 marks a free position, so it must not be searched for as a person.
    if (person == static_cast<EPerson>(-1)) {
        return -1;
    }
    for (int32_t i = 0; i < kPosNum; ++i) {
        if (m_aPos[i].nInUse != 0 && m_aPos[i].ePerson == person) {
            return i;
        }
    }
    return -1;
}

// Gives up the person and the lock only. The face, the queue and nRunning stay as they are, so
// callers deal with those themselves.
void CEventPersonStillManager::Free(SPos& entry) {
    entry.nInUse = 0;
    entry.ePerson = static_cast<EPerson>(-1);
    entry.nLock = 0;
}

// Clears a position at once, without a fade; UnRegistPerson is the way that plays a hide order.
void CEventPersonStillManager::Remove(int32_t pos) {
    SPos& entry = m_aPos[pos];
    // A position freed by a finished hide still has its face pointer, so it does not count as
    // untouched and is cleaned up here.
    if (entry.nInUse == 0 && entry.pFace == nullptr) {
        return;
    }
    if (entry.pSprite != nullptr) {
        entry.pSprite->SetVisible(0);
        entry.pSprite->SetColour(kNeutral);
    }
    Free(entry);
    for (SStillOrder& order : m_aQueue[pos]) {
        ClearOrder(order);
    }
    entry.nRunning = STILL_ORDER_NONE;
}

// Puts a person on a position, replacing whoever was there. Both arguments are checked before
// Remove, so a refused call leaves the present portrait alone. The new portrait stays hidden until
// it is placed or an order shows it.
void CEventPersonStillManager::RegistPerson(EStillPos pos, EPerson person) {
    const CPerson* officer = realm_lookup::pcBoundPerson(person);
    if (!bPos(pos) || officer == nullptr) {
        return;
    }
    Remove(pos);
    SPos& entry = m_aPos[pos];
    entry.ePerson = person;
    entry.pFace = nullptr;
    tagRECT rect{0, 0, 0, 0};
    int32_t texture = 0;
    if (quorframebuffer* cache = GetQuorFrameBuffer(); cache != nullptr) {
        cache->create(officer->nGetFace(), kPortraitFaceSize, entry.pFace, texture, rect);
    }
    entry.nRunning = STILL_ORDER_NONE;
    entry.nInUse = 1;
    SEventStillBaseData place;
    GetStillBaseData(pos, PERSON_STILL_LISTEN, place);
    static_cast<SEventStillBaseData&>(entry.Base) = place;
    if (entry.pSprite != nullptr) {
        event_still::JoinActiveScreen(entry.pSprite);
        if (CQuorSurface* own = entry.pSprite->pGetOwnSurface(); own != nullptr) {
            // Cleared even when no face was found, so that the previous person's picture does not
            // remain on the surface.
            own->DrawFillClear(0);
            if (entry.pFace != nullptr) {
                own->DrawSurfaceCopy(entry.pFace, CREGION(rect.left, rect.top, kWidth, kHeight),
                                     CREGION(0, 0, kWidth, kHeight), 0);
            }
        }
        entry.pSprite->SetSrcRegion(CREGION(0, 0, kWidth, kHeight));
        entry.pSprite->SetArea(CREGION(place.nX, place.nY, kWidth, kHeight));
        entry.pSprite->ChangePriority(kPriority);
    }
    entry.nWidth = kWidth;
    entry.nHeight = kHeight;
}

// Builds an order from a place but takes the tints from the position's base. GetStillBaseData sets
// them to 0, and without this a mere move would also fade out a sepia or gray portrait.
SStillOrder CEventPersonStillManager::PlacedOrder(int32_t pos, const SEventStillBaseData& place, int32_t kind,
                                                  uint32_t duration) const {
    SStillOrder order;
    static_cast<SEventStillBaseData&>(order) = place;
    order.bySepia = m_aPos[pos].Base.bySepia;
    order.byGray = m_aPos[pos].Base.byGray;
    order.byDarkness = m_aPos[pos].Base.byDarkness;
    order.nKind = kind;
    order.uiDuration = duration;
    return order;
}

// Fades the portrait out where it was last drawn, even in the middle of a move, by using the
// current place and alpha 0. The position stays in use until AnimationStep finishes the hide.
// Returns the position, or -1 if the person is not shown.
int32_t CEventPersonStillManager::UnRegistPerson(EPerson person, const uint32_t* duration) {
    const int32_t pos = eGetPos(person);
    if (pos < 0) {
        return -1;
    }
    const SPos& entry = m_aPos[pos];
    SEventStillBaseData place;
    place.nX = entry.nX;
    place.nY = entry.nY;
    place.fScale = entry.fScale;
    place.uiPriority = entry.pSprite != nullptr ? entry.pSprite->uiGetPriority() : kPriority;
    place.byAlpha = 0;
    AddOrder(static_cast<EStillPos>(pos), PlacedOrder(pos, place, STILL_ORDER_HIDE,
                                                      duration != nullptr ? *duration : kDefaultMs));
    return pos;
}

void CEventPersonStillManager::MovePerson(EStillPos pos, int32_t state, uint32_t duration) {
    if (!isInUse(pos)) {
        return;
    }
    SEventStillBaseData place;
    GetStillBaseData(pos, state, place);
    SStillOrder order = PlacedOrder(pos, place, STILL_ORDER_MOVE, duration);
    // Set after PlacedOrder, which copied the old darkness: listeners are darkened, and a speaker
    // returns to full brightness.
    order.byDarkness = state == PERSON_STILL_LISTEN ? kListenDarkness : 0;
    AddOrder(pos, order);
}

// Runs a show command for a person already on some position. If the place differs, the portrait is
// first carried over to the new position; then the effect is applied there, either at once or as
// an order.
void CEventPersonStillManager::MovePerson(EPerson person, EStillPos pos, int32_t effect, const uint32_t* duration) {
    const int32_t from = eGetPos(person);
    if (from < 0 || !bPos(pos)) {
        return;
    }
    if (from != pos) {
        Remove(pos);
        // Each position keeps its own sprite, so the look is handed over, not the sprite. It has
        // to be read before Remove(from), which hides the sprite and resets its colour. Orders
        // still waiting at the old position are dropped with it.
        const SPos saved = m_aPos[from];
        CImageSprite* sprite = saved.pSprite;
        const CREGION area = sprite != nullptr ? sprite->rcGetArea() : CREGION();
        const bool visible = sprite != nullptr && sprite->isVisible();
        const uint32_t colour = sprite != nullptr ? sprite->dwGetColour() : kNeutral;
        const uint8_t alpha = sprite != nullptr ? sprite->byGetAlpha() : 0;
        Remove(from);
        RegistPerson(pos, person);
        SPos& entry = m_aPos[pos];
        // RegistPerson has just set the listening base. The saved values go back over it so that
        // the following effect starts from what was on screen.
        entry.Base = saved.Base;
        entry.nX = saved.nX;
        entry.nY = saved.nY;
        entry.fScale = saved.fScale;
        if (entry.pSprite != nullptr) {
            entry.pSprite->SetArea(area);
            entry.pSprite->SetVisible(visible ? 1 : 0);
            entry.pSprite->SetColour(colour);
            entry.pSprite->SetAlpha(alpha);
        }
    }
    // RegistPerson may have refused the person, which leaves the position empty after the Remove
    // above.
    if (!isInUse(pos)) {
        return;
    }
    const uint32_t ms = duration != nullptr ? *duration : uiEffectMs(effect);
    SPos& entry = m_aPos[pos];
    if (effect == STILL_EFFECT_SEPIA || effect == STILL_EFFECT_GRAY) {
        // Only the tint asked for is raised to 255; the other one and the darkness keep their
        // present values.
        ChangeColor(pos, effect == STILL_EFFECT_SEPIA ? 255 : entry.Base.bySepia,
                    effect == STILL_EFFECT_GRAY ? 255 : entry.Base.byGray, entry.Base.byDarkness, ms);
        return;
    }
    if (effect == kPlaceListen || effect == kPlaceSpeak) {
        SEventStillBaseData place;
        // The effect number is passed on as the state, so kPlaceListen and kPlaceSpeak have to
        // match PERSON_STILL_LISTEN and PERSON_STILL_SPEAK.
        GetStillBaseData(pos, effect, place);
        static_cast<SEventStillBaseData&>(entry.Base) = place;
        const auto w = static_cast<int32_t>(static_cast<float>(kWidth) * place.fScale);
        const auto h = static_cast<int32_t>(static_cast<float>(kHeight) * place.fScale);
        if (entry.pSprite != nullptr) {
            // nX and nY are the middle of the portrait, hence the half width and height taken off.
            // No order is queued on this path.
            entry.pSprite->SetArea(CREGION(place.nX - w / 2, place.nY - h / 2, w, h));
            entry.pSprite->SetAlpha(255);
            entry.pSprite->ChangePriority(place.uiPriority);
            entry.pSprite->SetVisible(1);
        }
        entry.nX = place.nX;
        entry.nY = place.nY;
        entry.fScale = place.fScale;
        return;
    }
    SEventStillBaseData centre;
    GetStillBaseData(STILL_POS_CENTRE, PERSON_STILL_SPEAK, centre);
    if (effect == kFadeListen || effect == kFadeSpeak) {
        // The base is the start of the next animation. For a fade it is set to the destination, so
        // only the alpha changes; for an entry from the side it is set 480 left or right of the
        // centre.
        GetStillBaseData(pos, effect == kFadeListen ? PERSON_STILL_LISTEN : PERSON_STILL_SPEAK,
                         static_cast<SEventStillBaseData&>(entry.Base));
    } else if (effect == kFromLeft || effect == kFromRight) {
        entry.Base.nX = centre.nX + (effect == kFromLeft ? -kSlideX : kSlideX);
        entry.Base.nY = centre.nY;
    }
    if (effect == kFadeListen || effect == kFadeSpeak || effect == kFromLeft || effect == kFromRight) {
        // Both the base and the sprite begin transparent, and the move order below brings the
        // alpha up to 255.
        entry.Base.byAlpha = 0;
        if (entry.pSprite != nullptr) {
            entry.pSprite->SetAlpha(0);
        }
    }
    if (effect == kSlideLeft) {
        SlideOut(pos, kDirectionLeft, ms);
    } else if (effect == kSlideRight) {
        SlideOut(pos, kDirectionRight, ms);
    } else {
        // Of the effects that get this far, 3 to 6 end in the speaking place and the others, the
        // entries from left and right included, in the listening place.
        MovePerson(pos, effect >= 3 && effect <= 6 ? PERSON_STILL_SPEAK : PERSON_STILL_LISTEN, ms);
    }
}

// Sends the portrait towards a point measured from the centre of the screen, not from where it
// stands, while it fades. It queues a move and not a hide, so the person keeps the position
// afterwards.
void CEventPersonStillManager::SlideOut(EStillPos pos, int32_t direction, uint32_t duration) {
    if (!isInUse(pos)) {
        return;
    }
    SEventStillBaseData place;
    GetStillBaseData(STILL_POS_CENTRE, PERSON_STILL_LISTEN, place);
    place.byAlpha = 0;
    // Directions run clockwise from 0, which is up: 1 gives (480, -272), 2 gives (480, 0) and 6
    // gives (-480, 0). Any other number leaves the target on the centre, so the portrait only
    // fades towards it.
    if (direction >= 0 && direction < 8) {
        constexpr int32_t kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        constexpr int32_t kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
        place.nX += kDx[direction] * kSlideX;
        place.nY += kDy[direction] * kSlideY;
    }
    AddOrder(pos, PlacedOrder(pos, place, STILL_ORDER_MOVE, duration));
}

// Moves the named persons to their speaking places and the rest to their listening places. Persons
// without a position are ignored, and a null list makes everyone listen.
void CEventPersonStillManager::SpeakPerson(const EPerson* persons, int32_t count) {
    bool speaking[kPosNum] = {};
    for (int32_t i = 0; persons != nullptr && i < count; ++i) {
        if (const int32_t pos = eGetPos(persons[i]); pos >= 0) {
            speaking[pos] = true;
        }
    }
    for (int32_t pos = 0; pos < kPosNum; ++pos) {
        // Locked positions are passed over, and so are those with a hide in the last queue entry.
        // Empty positions pass this test but are turned away in MovePerson.
        if (m_aPos[pos].nLock == 0 && m_aQueue[pos][kQueueNum - 1].nKind != STILL_ORDER_HIDE) {
            MovePerson(static_cast<EStillPos>(pos), speaking[pos] ? PERSON_STILL_SPEAK : PERSON_STILL_LISTEN,
                       kDefaultMs);
        }
    }
}

// A nonzero lock keeps SpeakPerson from moving the portrait. MovePerson does not look at it, and
// Free clears it.
void CEventPersonStillManager::LockPerson(EPerson person, int32_t lock) {
    if (const int32_t pos = eGetPos(person); pos >= 0) {
        m_aPos[pos].nLock = lock;
    }
}

void CEventPersonStillManager::ChangeColor(EStillPos pos, uint8_t sepia, uint8_t gray, uint8_t darkness,
                                           uint32_t duration) {
    if (!isInUse(pos)) {
        return;
    }
    // Start and target are the same place, so the order changes nothing but the tints.
    SStillOrder order = m_aPos[pos].Base;
    order.bySepia = sepia;
    order.byGray = gray;
    order.byDarkness = darkness;
    order.nKind = STILL_ORDER_MOVE;
    order.uiDuration = duration;
    AddOrder(pos, order);
}

// One cycle is a swing to one side and back, and repeats counts those swings; 0 goes on until
// StopShakePerson. A cycle of 0 becomes 1, so that the order never has a zero duration.
void CEventPersonStillManager::ShakePerson(EPerson person, int32_t cycle, int32_t repeats) {
    const int32_t pos = eGetPos(person);
    if (pos < 0) {
        return;
    }
    SEventStillBaseData place;
    GetStillBaseData(static_cast<EStillPos>(pos), PERSON_STILL_SPEAK, place);
    SStillOrder order;
    static_cast<SEventStillBaseData&>(order) = place;
    order.nKind = STILL_ORDER_SHAKE;
    order.uiDuration = cycle == 0 ? 1 : static_cast<uint32_t>(cycle);
    order.nParam2 = repeats;
    AddOrder(static_cast<EStillPos>(pos), order);
}

void CEventPersonStillManager::StopShakePerson(EPerson person) {
    const int32_t pos = eGetPos(person);
    if (pos < 0) {
        return;
    }
    SStillOrder* queue = m_aQueue[pos];
    // A running shake is ended at once and the waiting orders are left as they are. Waiting shakes
    // are blanked only when something else, or nothing, is running.
    if (m_aPos[pos].nRunning == STILL_ORDER_SHAKE) {
        FinishOrder(pos);
        return;
    }
    for (uint32_t i = 0; i < kQueueNum; ++i) {
        if (queue[i].nKind == STILL_ORDER_SHAKE) {
            // Changing the kind is enough, since an entry with STILL_ORDER_NONE no longer counts
            // as waiting.
            queue[i].nKind = STILL_ORDER_NONE;
        }
    }
}

// Queues a hide for each person shown. The portraits disappear as Update plays those orders, not
// on return.
void CEventPersonStillManager::AllClear() {
    for (const SPos& entry : m_aPos) {
        if (entry.nInUse != 0 && entry.ePerson != static_cast<EPerson>(-1)) {
            UnRegistPerson(entry.ePerson);
        }
    }
}

void CEventPersonStillManager::AddOrder(EStillPos pos, const SStillOrder& order) {
    if (!isInUse(pos)) {
        return;
    }
    const event_still::SQueue queue = Queue(pos);
    // Entry 0 is the order being played. With nothing running, the new order is written there over
    // whatever it held. Otherwise the order of the tests matters: behind a hide first, then the
    // first empty entry, and only in a full queue over the last one.
    if (m_aPos[pos].nRunning == STILL_ORDER_NONE) {
        m_aQueue[pos][0] = order;
    } else if (!event_still::bPutBehindHide(queue, order) && !event_still::bPutInFirstEmpty(queue, order)) {
        event_still::PutLastOverFull(m_aPos[pos], queue, order);
    }
}

// Advances each position in use by one step. A position being hidden is still in use, so its fade
// is played to the end.
void CEventPersonStillManager::Update() {
    for (int32_t pos = 0; pos < kPosNum; ++pos) {
        SPos& entry = m_aPos[pos];
        if (entry.nInUse == 0) {
            continue;
        }
        // Read before bRunNext, which is given the entry and may change nRunning.
        const bool starts = entry.nRunning == STILL_ORDER_NONE;
        if (!event_still::bRunNext(entry, Queue(pos))) {
            continue;
        }
        if (starts) {
            // A new order starts its swings from 0, so a shake begins to the right whatever ran
            // before.
            entry.nShake = 0;
        }
        if (entry.nRunning == STILL_ORDER_SHAKE) {
            ShakeStep(pos);
        } else {
            AnimationStep(pos);
        }
    }
}

// The factor given to the clock grows by one for each waiting order, not counting entry 0, which
// is playing, nor waiting hides.
uint32_t CEventPersonStillManager::uiTimeFactor(int32_t pos) const {
    uint32_t pending = 0;
    for (uint32_t i = 1; i < kQueueNum; ++i) {
        const int32_t kind = m_aQueue[pos][i].nKind;
        if (kind != STILL_ORDER_NONE && kind != STILL_ORDER_HIDE) {
            ++pending;
        }
    }
    if (pGetMesWin()->isEventSkip() != 0) {
        // During an event skip the count is doubled, but raised by at least 2: 0 waiting orders
        // give a factor of 3, 1 gives 4 and 3 give 7.
        pending = std::max(2 * pending, pending + 2);
    }
    return 1 + pending;
}

// Draws one step between the base and order 0, then ends the order when its clock has run out.
void CEventPersonStillManager::AnimationStep(int32_t pos) {
    SPos& entry = m_aPos[pos];
    if (entry.pSprite == nullptr) {
        return;
    }
    const SStillOrder& target = m_aQueue[pos][0];
    float f = 0.0f;
    const bool finished = event_still::bStepClock(entry.Clock, uiTimeFactor(pos), f);
    const event_still::SFrame frame = event_still::Interpolate(entry.Base, target, entry.nWidth, entry.nHeight, f);
    // The drawing order changes halfway through the move, not at its start.
    if (f >= 0.5f && entry.pSprite->uiGetPriority() != target.uiPriority) {
        entry.pSprite->ChangePriority(target.uiPriority);
    }
    event_still::ColourStep(entry.Base, target, f, entry.pSprite->pGetOwnSurface(), entry.pSprite);
    entry.pSprite->SetArea(frame.rgDrawn);
    entry.pSprite->SetAlpha(frame.byAlpha);
    // A hide must not bring back a sprite that is already invisible; other orders show theirs.
    if (entry.nRunning != STILL_ORDER_HIDE || entry.pSprite->isVisible()) {
        entry.pSprite->SetVisible(1);
    }
    // What was drawn is remembered, so that a hide or a shake can start from this place.
    entry.nX = frame.nX;
    entry.nY = frame.nY;
    entry.fScale = frame.fScale;
    if (finished) {
        if (entry.nRunning == STILL_ORDER_HIDE) {
            // The position becomes free only now, at the end of the hide. FinishOrder comes last
            // because it is handed the queue that target refers into.
            entry.pSprite->SetVisible(0);
            entry.pSprite->SetColour(kNeutral);
            Free(entry);
        }
        FinishOrder(pos);
    }
}

void CEventPersonStillManager::ShakeStep(int32_t pos) {
    SPos& entry = m_aPos[pos];
    if (entry.pSprite == nullptr) {
        return;
    }
    float f = 0.0f;
    const bool cycleEnds = event_still::bStepClock(entry.Clock, uiTimeFactor(pos), f);
    const auto k = static_cast<int32_t>(32.0f * f);
    // The offset rises to 32 pixels at half the cycle and falls back to 0: f = 0.25 gives 16, 0.5
    // gives 32, 0.75 gives 64 - 48 = 16. Odd swings go to the left.
    int32_t offset = f <= 0.5f ? 2 * k : 64 - 2 * k;
    if ((entry.nShake & 1) != 0) {
        offset = -offset;
    }
    const auto w = static_cast<int32_t>(static_cast<float>(entry.nWidth) * entry.fScale);
    const auto h = static_cast<int32_t>(static_cast<float>(entry.nHeight) * entry.fScale);
    entry.pSprite->SetArea(CREGION(entry.nX + offset - w / 2, entry.nY - h / 2, w, h));
    entry.pSprite->SetVisible(1);
    if (!cycleEnds) {
        return;
    }
    ++entry.nShake;
    const int32_t repeats = m_aQueue[pos][0].nParam2;
    // Restarting the clock keeps the same order running for another swing. With 3 repeats the
    // portrait goes right, left and right, and the order ends when nShake reaches 3.
    if (repeats == 0 || entry.nShake < repeats) {
        entry.Clock.uiElapsed = 0;
    } else {
        FinishOrder(pos);
    }
}

void CEventPersonStillManager::FinishOrder(int32_t pos) {
    event_still::FinishEntry(m_aPos[pos], Queue(pos));
    // Tells AddOrder that entry 0 may be written again, and the next Update that a new order
    // starts.
    m_aPos[pos].nRunning = STILL_ORDER_NONE;
}

bool CEventPersonStillManager::IsMoving() const {
    for (int32_t pos = 0; pos < kPosNum; ++pos) {
        // Looks at the entry being played only; the first position that moves decides the answer.
        if (event_still::isMoving(m_aPos[pos], m_aQueue[pos][0])) {
            return true;
        }
    }
    return false;
}
