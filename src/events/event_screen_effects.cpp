// The event's screen effects in the background manager's five slots: the table of the eighteen kinds,
// their start, placement, frames, fades, the wind's crossing and the Touen slide.
#include "events/event_bg_manager.h"
#include "events/event_manager.h"
#include "events/event_person_still_manager.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

using SKind = CEventBGManager::SEffectKind;

// The row number is the kind. A row holds width, height, first and last image, first and last
// image of the repeating part, milliseconds per step and whether it loops. Kind 15 plays images
// 1606 to 1625 once, then repeats 1620 to 1625.
constexpr SKind kEffectKind[EVEFFECT_NUM] = {
    {338, 768, 1542, 1551, 1542, 1551, 100, true},  {338, 768, 1542, 1551, 1542, 1551, 100, true},
    {512, 512, 1552, 1555, 1552, 1555, 33, false},  {512, 512, 1556, 1559, 1556, 1559, 33, false},
    {512, 512, 1560, 1560, 1560, 1560, 400, false}, {99, 553, 1561, 1561, 1561, 1561, 400, false},
    {499, 665, 1562, 1562, 1562, 1562, 400, false}, {486, 636, 1563, 1563, 1563, 1563, 400, false},
    {900, 152, 1564, 1568, 1564, 1568, 33, false},  {152, 900, 1569, 1573, 1569, 1573, 33, false},
    {834, 270, 1574, 1574, 1574, 1574, 400, false}, {400, 224, 1575, 1584, 1575, 1584, 100, true},
    {400, 224, 1585, 1589, 1585, 1589, 100, true},  {400, 224, 1590, 1604, 1604, 1604, 100, true},
    {512, 512, 1605, 1605, 1605, 1605, 1000, false}, {400, 224, 1606, 1625, 1620, 1625, 100, true},
    {512, 512, 1626, 1635, 1626, 1635, 100, true},  {834, 270, 1574, 1574, 1574, 1574, 400, false},
};

// These values index kEffectKind, so moving a table row means changing them too. Kinds 10 and 17
// use the same image, 1574, and are started and stopped as a pair.
enum : int32_t {
    KIND_LEFT_CORNER = 0,
    KIND_RIGHT_CORNER = 1,
    KIND_TOUEN_FIRST = 5,
    KIND_TOUEN_LAST = 7,
    KIND_WIDE = 10,
    KIND_WIND = 14,
    KIND_DOUBLE = 16,
    KIND_WIDE_TURNED = 17,
};
// The corner animations share ten images, five loaded by each.
constexpr int32_t kCornerImages = 5;
// The left corner loads images 1542 to 1546 and the right corner 1547 to 1551. UpdateEffect lets
// each borrow the other's five.
constexpr int32_t kCornerFirstImage[2] = {1542, 1547};
constexpr auto kEffectFormat = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;
constexpr auto kEffectPlain = static_cast<DRAW_TYPE>(2);

// The Touen kinds' slide start offsets; all end at (0, 0).
constexpr CNPOINT kSlideStart[3] = {{0, 100}, {80, 80}, {-80, 80}};

bool isTouen(int32_t kind) { return kind >= KIND_TOUEN_FIRST && kind <= KIND_TOUEN_LAST; }
bool isCorner(int32_t kind) { return kind == KIND_LEFT_CORNER || kind == KIND_RIGHT_CORNER; }
// ExecuteEffect sets the sprite's priority from this list at every start, because a slot's sprite
// is reused by different kinds.
bool isHighPriority(int32_t kind) { return kind == 2 || kind == 3 || kind == 8 || kind == 9 || kind == 14 || kind == 16; }
// Single-image kinds that fade in (the wind crosses instead).
bool isFadingKind(int32_t kind) {
    // Kinds 4 to 7, 10 and 17 pass this test. They have one image and no loop, so they stay up
    // until they are stopped.
    const SKind& k = kEffectKind[kind];
    return k.nFirst == k.nLast && !k.bLoop && kind != KIND_WIND;
}
bool isDimmingKind(int32_t kind) { return isCorner(kind) || kind == 11 || kind == 12 || kind == 13 || kind == 15; }

// The division drops fractions, and a picture larger than the screen gets a negative position. On
// a 1024 by 768 screen a 512 by 512 kind lands at (256, 128).
CNPOINT ptEffectCentred(const SKind& k) {
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return CNPOINT((screen.x - k.nWidth) / 2, (screen.y - k.nHeight) / 2);
}

// Progress grows with the square of time, so motion and fades start slowly: half the duration
// gives 0.25. The duration must not be zero; UpdateEffect tests for that before calling.
float fEffectCurve(uint32_t elapsed, uint32_t duration) {
    const auto e = static_cast<float>(elapsed);
    const auto d = static_cast<float>(duration);
    return e * e / (d * d);
}

}  // namespace

const CEventBGManager::SEffectKind* CEventBGManager::pGetEffectKind(int32_t kind) {
    return kind >= 0 && kind < EVEFFECT_NUM ? &kEffectKind[kind] : nullptr;
}

// Parts that already exist are kept, so a repeated call fills in what is missing, while slot
// states and slide counters are reset each time. The sprites join the manager hidden and wait for
// ExecuteEffect.
void CEventBGManager::CreateEffectParts() {
    for (int32_t i = 0; i < kEffectSlotNum; ++i) {
        if (m_apEffectPlaceholder[i] == nullptr) {
            CQuorSurface* placeholder = pNewWidgetSurface(m_pAllocator);
            // A failed image leaves the placeholder null, and the sprite below is then not made.
            // The other methods test both pointers for this reason.
            if (placeholder != nullptr && !placeholder->bCreateEmptyImage(1, 1, m_pAllocator, kEffectFormat, 0)) {
                placeholder->Clear();
                placeholder = nullptr;
            }
            m_apEffectPlaceholder[i] = placeholder;
        }
        if (m_apEffectSprite[i] == nullptr && m_apEffectPlaceholder[i] != nullptr) {
            auto* sprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
            if (sprite != nullptr) {
                sprite->bCreate(m_apEffectPlaceholder[i], kEffectHighPriority, nullptr, kEffectPlain);
                sprite->SetSrcRegion(CREGION(0, 0, 1, 1));
                sprite->SetArea(CREGION(0, 0, 1, 1));
                sprite->SetVisible(0);
                sprite->bAddToManager();
            }
            m_apEffectSprite[i] = sprite;
        }
        m_aEffect[i] = SEffectSlot{};
    }
    m_nSlideActive = 0;
    m_nSlideKind = -1;
    m_nSlideCount = 0;
}

// The sprite is destroyed before the surfaces it may be showing are cleared. Pointers are set to
// null, so CreateEffectParts can build everything again.
void CEventBGManager::ReleaseEffectParts() {
    for (int32_t i = 0; i < kEffectSlotNum; ++i) {
        if (m_apEffectSprite[i] != nullptr) {
            m_apEffectSprite[i]->Destroy();
            DeleteWidgetObject(m_apEffectSprite[i], m_pAllocator);
            m_apEffectSprite[i] = nullptr;
        }
        if (m_apEffectPlaceholder[i] != nullptr) {
            m_apEffectPlaceholder[i]->Clear();
            m_apEffectPlaceholder[i] = nullptr;
        }
        for (CQuorSurface*& frame : m_apEffectFrame[i]) {
            if (frame != nullptr) {
                frame->Clear();
                frame = nullptr;
            }
        }
        m_aEffect[i] = SEffectSlot{};
    }
    m_nSlideActive = 0;
    m_nSlideKind = -1;
}

void CEventBGManager::ExecuteEffect(E_EVEFFECT eKind, EPerson person) {
    const int32_t kind = eKind;
    if (kind < 0 || kind >= EVEFFECT_NUM) {
        return;
    }
    int32_t slotNumber = -1;
    int32_t free = 0;
    for (int32_t i = 0; i < kEffectSlotNum; ++i) {
        // The lowest free slot is taken, while the loop runs on to count the free ones. With no
        // slot free the request is dropped without a sign to the caller.
        if (m_aEffect[i].nKind == -1) {
            slotNumber = slotNumber == -1 ? i : slotNumber;
            ++free;
        }
    }
    if (slotNumber == -1 || (kind == KIND_DOUBLE && free < 2)) {
        return;
    }
    const SKind& k = kEffectKind[kind];
    SEffectSlot& slot = m_aEffect[slotNumber];
    slot.nKind = kind;
    slot.nFrame = 0;
    slot.uiElapsed = 0;
    // For a corner this gives 10 frames (1542 to 1551), although its slot loads five of them.
    slot.nFrameCount = k.nLast - k.nFirst + 1;
    slot.uiInterval = k.uiInterval;

    const int32_t first = isCorner(kind) ? kCornerFirstImage[kind] : k.nFirst;
    const int32_t count = isCorner(kind) ? kCornerImages : slot.nFrameCount;
    // Frames beyond kEffectFrameNum are not loaded, and UpdateEffect applies the same limit when
    // it picks a picture. A surface that cannot be made stays null and its frame is skipped.
    for (int32_t i = 0; i < count && i < kEffectFrameNum; ++i) {
        CQuorSurface*& frame = m_apEffectFrame[slotNumber][i];
        if (frame == nullptr) {
            frame = pNewWidgetSurface(m_pAllocator);
            if (frame != nullptr && !frame->bCreateEmptyImage(k.nWidth, k.nHeight, m_pAllocator, kEffectFormat, 1)) {
                frame->Clear();
                frame = nullptr;
            }
        }
        if (frame != nullptr) {
            LayoutHelper::nLoadEvEffect(CNPOINT(k.nWidth, k.nHeight), first + i, first + i + 1, frame);
        }
    }

    CQuorSprite* sprite = m_apEffectSprite[slotNumber];
    if (sprite != nullptr) {
        CQuorSurface* shown = m_apEffectFrame[slotNumber][0];
        sprite->SetSurface(shown != nullptr ? shown : m_apEffectPlaceholder[slotNumber]);
        sprite->SetSrcRegion(CREGION(0, 0, k.nWidth, k.nHeight));

        CNPOINT centred = ptEffectCentred(k);
        const CEventPersonStillManager* persons = Event()->pGetPersonStillManager();
        // A person on stage moves the centre sideways only: with nX 300 and a width of 512 the
        // left edge is 44. A person without a position leaves the effect in the middle of the
        // screen.
        if (person != -1 && persons != nullptr) {
            if (const int32_t pos = persons->eGetPos(person); pos >= 0) {
                centred.x = persons->pGetBase(pos)->nX - k.nWidth / 2;
            }
        }
        CREGION full;
        CREGION bg;
        LayoutHelper::CalcGetBGSize(full, bg);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        // The corners are measured from the background picture centred on the screen, not from the
        // screen's own edges, so effects stay attached to the picture when the two sizes differ.
        bg.x = (screen.x - bg.width) / 2;
        bg.y = (screen.y - bg.height) / 2;
        CREGION area(centred.x, centred.y, k.nWidth, k.nHeight);
        if (kind == KIND_LEFT_CORNER || kind == KIND_WIDE) {
            area = CREGION(bg.x, bg.y + bg.height - k.nHeight, k.nWidth, k.nHeight);
        } else if (kind == KIND_RIGHT_CORNER) {
            area = CREGION(bg.x + bg.width - k.nWidth, bg.y + bg.height - k.nHeight, k.nWidth, k.nHeight);
        } else if (kind == KIND_WIDE_TURNED) {
            // The upper right corner, turned half a turn.
            area = CREGION(bg.x + bg.width, bg.y + k.nHeight, -k.nWidth, -k.nHeight);
        } else if (isTouen(kind)) {
            // Kind 5 begins 100 pixels below its final place, and kinds 6 and 7 begin 80 below and
            // 80 to one side. UpdateTouen later removes the offset.
            const CNPOINT& start = kSlideStart[kind - KIND_TOUEN_FIRST];
            area = CREGION(centred.x + start.x, centred.y + start.y, k.nWidth, k.nHeight);
        } else if (kind == KIND_WIND) {
            // The wind begins just past the right edge, and UpdateWind carries it across to the
            // left.
            area = CREGION(screen.x, centred.y, k.nWidth, k.nHeight);
        }
        sprite->SetArea(area);
        sprite->SetVisible(1);
        sprite->ChangePriority(isHighPriority(kind) ? kEffectHighPriority : kEffectLowPriority);
    }
    if (isFadingKind(kind)) {
        slot.nPhase = PHASE_FADE_IN;
        slot.nLoop = 0;
        if (sprite != nullptr) {
            sprite->SetAlpha(0);
        }
    } else {
        slot.nPhase = PHASE_RUN;
        // A kind with several images and no loop runs once and frees its slot. Kind 2 has four
        // images at 33 ms, so it ends after about 132 ms.
        slot.nLoop = k.bLoop ? 1 : 0;
        if (sprite != nullptr) {
            sprite->SetAlpha(255);
        }
    }
    // The effect clock was last read before this start, so the first delta includes time from
    // before the effect, such as image loading. UpdateEffect discards it.
    slot.nFirstUpdate = 1;
    // The partner takes a slot of its own, which works because this slot is already marked as
    // used. Kind 17 does not start another, so the call nests once.
    if (kind == KIND_WIDE) {
        ExecuteEffect(static_cast<E_EVEFFECT>(KIND_WIDE_TURNED), person);
    }
}

void CEventBGManager::StopEffect(E_EVEFFECT eKind) {
    const int32_t kind = eKind;
    if (kind < 0 || kind >= EVEFFECT_NUM) {
        return;
    }
    for (SEffectSlot& slot : m_aEffect) {
        // A slot already fading out is left alone; resetting its time on a repeated stop would
        // lengthen the fade.
        if (slot.nKind == kind && slot.nPhase != PHASE_FADE_OUT) {
            slot.nPhase = PHASE_FADE_OUT;
            slot.uiElapsed = 0;
            // From here on the interval is the length of the fade, not the time per image.
            slot.uiInterval = kEffectStopMs;
        }
    }
    if (kind == KIND_WIDE) {
        StopEffect(static_cast<E_EVEFFECT>(KIND_WIDE_TURNED));
    }
}

void CEventBGManager::StopAllEffect() {
    for (SEffectSlot& slot : m_aEffect) {
        if (slot.nKind != -1 && slot.nPhase != PHASE_FADE_OUT) {
            slot.nPhase = PHASE_FADE_OUT;
            slot.uiElapsed = 0;
            slot.uiInterval = kEffectStopMs;
        }
    }
    // Sprites caught in the middle of a slide fade out where they stand.
    m_nSlideActive = 0;
}

void CEventBGManager::StartEffect() {
    for (SEffectSlot& slot : m_aEffect) {
        // Held slots gather no time in UpdateEffect, so the effect resumes at the frame where it
        // stopped.
        if (slot.nKind != -1 && slot.nPhase == PHASE_HOLD) {
            slot.nPhase = PHASE_RUN;
        }
    }
}

void CEventBGManager::ClearEffectData(int32_t slot) {
    // This hides the sprite but leaves the slot's kind and phase, so the slot still counts as
    // used.
    if (bEffectSlot(slot) && m_apEffectSprite[slot] != nullptr) {
        m_apEffectSprite[slot]->SetVisible(0);
    }
}

int32_t CEventBGManager::nGetFadeOutActiveNum() const {
    int32_t count = 0;
    for (const SEffectSlot& slot : m_aEffect) {
        // A slot counts in any phase, including while it fades out, until EndEffectSlot sets its
        // kind to -1.
        count += slot.nKind != -1 && isDimmingKind(slot.nKind) ? 1 : 0;
    }
    return count;
}

void CEventBGManager::ReleaseInstantSurface(int32_t slot) {
    if (!bEffectSlot(slot)) {
        return;
    }
    // The sprite is moved to the placeholder first, so it does not point at a frame that the loop
    // below clears.
    if (CQuorSprite* sprite = m_apEffectSprite[slot]; sprite != nullptr) {
        sprite->SetSrcRegion(CREGION(0, 0, 1, 1));
        sprite->SetSurface(m_apEffectPlaceholder[slot]);
    }
    for (CQuorSurface*& frame : m_apEffectFrame[slot]) {
        if (frame != nullptr) {
            frame->Clear();
            frame = nullptr;
        }
    }
}

// The index is not checked here, so callers must pass a valid slot. Setting the kind to -1 makes
// the slot free for ExecuteEffect.
void CEventBGManager::EndEffectSlot(int32_t slot) {
    if (m_apEffectSprite[slot] != nullptr) {
        m_apEffectSprite[slot]->SetVisible(0);
    }
    m_aEffect[slot].nKind = -1;
    m_aEffect[slot].nPhase = PHASE_RUN;
    ReleaseInstantSurface(slot);
}

void CEventBGManager::UpdateEffect() {
    const uint32_t now = uiOSGetTimeMs32();
    // Unsigned subtraction gives the right step even when the millisecond counter wraps: from
    // 0xFFFFFFF0 to 0x10 is 32 ms.
    const uint32_t delta = now - m_uiEffectClock;
    m_uiEffectClock = now;
    bool held = false;
    for (int32_t i = 0; i < kEffectSlotNum; ++i) {
        SEffectSlot& slot = m_aEffect[i];
        if (slot.nKind == -1) {
            continue;
        }
        // Skipping before the time is added freezes this slot. The shared clock still moves on, so
        // there is no jump on resuming.
        if (slot.nPhase == PHASE_HOLD) {
            held = true;
            continue;
        }
        if (slot.nFirstUpdate != 0) {
            slot.nFirstUpdate = 0;
            continue;
        }
        slot.uiElapsed += delta;
        const bool done = slot.uiElapsed >= slot.uiInterval;
        const float f = done || slot.uiInterval == 0 ? 1.0f : fEffectCurve(slot.uiElapsed, slot.uiInterval);
        if (slot.nKind == KIND_WIND) {
            // The pass ends with the wind: the slots after it and the slide wait for the next frame.
            UpdateWind(f, done ? 1 : 0, i);
            return;
        }
        CQuorSprite* sprite = m_apEffectSprite[i];
        if (slot.nPhase == PHASE_FADE_IN) {
            if (done) {
                if (sprite != nullptr) {
                    sprite->SetAlpha(255);
                }
                slot.nPhase = PHASE_RUN;
                // One slide runs at a time and starts when a Touen kind has fully faded in. Others
                // of the same kind move with it.
                if (m_nSlideActive == 0 && isTouen(slot.nKind)) {
                    m_nSlideActive = 1;
                    m_nSlideKind = slot.nKind;
                    m_uiSlideElapsed = 0;
                    m_uiSlideDuration = kSlideMs;
                }
            } else if (sprite != nullptr) {
                sprite->SetAlpha(static_cast<uint8_t>(static_cast<int32_t>(255.0f * f)));
            }
        } else if (slot.nPhase == PHASE_FADE_OUT) {
            if (done) {
                EndEffectSlot(i);
            } else if (sprite != nullptr) {
                // Halfway through the fade the curve gives 0.25, so alpha is 255 - 63 = 192.
                sprite->SetAlpha(static_cast<uint8_t>(static_cast<int32_t>(-255.0f * f) + 255));
            }
            continue;
        }
        const SKind& k = kEffectKind[slot.nKind];
        if (slot.nFrameCount > 1 && done && slot.uiInterval != 0) {
            // A long frame can skip several images, and the remainder is kept so the speed holds:
            // 80 ms at 33 ms per image advances two and leaves 14 ms.
            slot.nFrame += static_cast<int32_t>(slot.uiElapsed / slot.uiInterval);
            slot.uiElapsed %= slot.uiInterval;
            if (slot.nFrame >= slot.nFrameCount && slot.nLoop == 0) {
                EndEffectSlot(i);
                continue;
            }
            // Kind 15 has skip 14 and length 6, so frame 20 goes back to 14. Kind 13 has length 1,
            // so it stays on its last image, frame 14.
            const int32_t skip = k.nLoopFirst - k.nFirst;
            const int32_t length = k.nLoopLast - k.nLoopFirst + 1;
            if (slot.nFrame >= skip + length) {
                slot.nFrame = skip + (slot.nFrame - skip) % length;
            }
        }
        if (sprite == nullptr) {
            continue;
        }
        CQuorSurface* picture = nullptr;
        if (isCorner(slot.nKind)) {
            // Frames 0 to 4 belong to the left corner and 5 to 9 to the right. At frame 7 the
            // right corner shows its own image 2, and the left borrows that one from the right's
            // slot.
            const bool own = (slot.nKind == KIND_LEFT_CORNER) == (slot.nFrame < kCornerImages);
            if (own) {
                if (sprite->pGetSurface() != m_apEffectPlaceholder[i]) {
                    picture = m_apEffectFrame[i][slot.nFrame % kCornerImages];
                }
            } else {
                // The other corner's half of the ten images.
                for (int32_t j = 0; j < kEffectSlotNum; ++j) {
                    // If the other corner is not running, no picture is found and the sprite keeps
                    // the one it has.
                    if (j != i && isCorner(m_aEffect[j].nKind) && m_apEffectSprite[j] != nullptr) {
                        picture = m_apEffectFrame[j][slot.nFrame % kCornerImages];
                        break;
                    }
                }
            }
        } else if (slot.nFrame < kEffectFrameNum) {
            picture = m_apEffectFrame[i][slot.nFrame];
        }
        if (picture != nullptr && picture != sprite->pGetSurface()) {
            sprite->SetSurface(picture);
        }
    }
    // One held slot is enough to pause the slide, even if the sliding sprite itself is not held.
    if (m_nSlideActive != 0 && !held) {
        UpdateTouen(delta);
    }
}

void CEventBGManager::UpdateWind(float f, int32_t done, int32_t slot) {
    if (!bEffectSlot(slot)) {
        return;
    }
    if (CQuorSprite* sprite = m_apEffectSprite[slot]; sprite != nullptr) {
        const int32_t width = g_WindowSystem.ptGetScreenSize().x;
        // The path is the screen width plus the wind's own width, so it leaves completely. With a
        // width of 1024 and f at 0.5, x is 1024 - 768 = 256; at 1 it is -512.
        const int32_t x = width - static_cast<int32_t>(static_cast<float>(width + kEffectKind[KIND_WIND].nWidth) * f);
        sprite->SetAreaPos(x, sprite->rcGetArea().y);
    }
    if (done != 0) {
        EndEffectSlot(slot);
    }
}

void CEventBGManager::UpdateTouen(uint32_t delta) {
    m_uiSlideElapsed += delta;
    const bool done = m_uiSlideElapsed >= kSlideMs;
    const float f = done ? 1.0f : fEffectCurve(m_uiSlideElapsed, kSlideMs);
    if (isTouen(m_nSlideKind)) {
        const SKind& k = kEffectKind[m_nSlideKind];
        const CNPOINT& start = kSlideStart[m_nSlideKind - KIND_TOUEN_FIRST];
        const CNPOINT centred = ptEffectCentred(k);
        for (int32_t i = 0; i < kEffectSlotNum; ++i) {
            if (m_aEffect[i].nKind == m_nSlideKind && m_apEffectSprite[i] != nullptr) {
                // The offset shrinks to zero as f reaches 1. For kind 6 at f 0.25 it is 80 - 20 =
                // 60 on both axes, measured from the centred place.
                m_apEffectSprite[i]->SetAreaPos(centred.x + start.x + static_cast<int32_t>(static_cast<float>(-start.x) * f),
                                                centred.y + start.y + static_cast<int32_t>(static_cast<float>(-start.y) * f));
            }
        }
    }
    if (!done) {
        return;
    }
    m_nSlideActive = 0;
    m_nSlideKind = -1;
    ++m_nSlideCount;
    // The sound plays when the third slide ends and again after each later one, because the count
    // goes back to zero in CreateEffectParts and not here.
    if (m_nSlideCount >= 3) {
        sndmgrPlaySE(static_cast<eSE_ID>(kSlideSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
}
