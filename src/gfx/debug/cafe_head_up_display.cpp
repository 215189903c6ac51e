// The head-up display singleton: its pages' binding and target, its keyboard, mouse and pad
// references, its device, and the standard strip drawn at the end of every frame. Every operation
// but the getter of the singleton runs under the engine system's mutex.
#include "gfx/debug/cafe_head_up_display.h"

#include <atomic>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/debug/cafe_debug_writer.h"
#include "gfx/debug/cafe_standard_input.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/scoped_free_memory.h"

namespace ovra {

namespace cafe_head_up_display {

// Pages sit in a singly linked list in binding order, and one of them is the target. Page
// construction and destruction edit that list through the singleton, while the end-of-frame call
// passes the stored inputs to a hook, which creation sets to DrawStrip. The display must exist
// before a page is constructed for that page to bind itself; otherwise Bind or ForceSetTarget has
// to add it later. Locked methods call one another, so the system lock must allow re-entry by the
// thread that holds it.
std::atomic<CHeadUpDisplay*> g_pHeadUpDisplay{nullptr};

// Drawn under the MODULATE_2X operation, where 128 leaves a texel unchanged: 175 scales a channel
// by about 1.37 and 47 by about 0.37.
constexpr S_RGBA8 kFrameColour = {47, 175, 47, 175};
constexpr S_RGBA8 kValueColour = {175, 175, 95, 175};

// Swaps a held reference: the new object gains one, the old one loses one.
template <typename T>
void SwapReference(T*& held, T* given)
{
    // The reference is gained before the old one is dropped, so handing in the object already held
    // takes a count of 1 to 2 and back to 1, never through 0.
    AddRefResource(given);
    T* old = held;
    held = given;
    bReleaseResource(old);
}

const char* pcPageName(const CHeadUpDisplayResource* page)
{
    // A page without a name yields an empty string, because the result goes straight to Print and
    // to a %s.
    const char* name = page->GetPageName();
    return name != nullptr ? name : "";
}

}  // namespace cafe_head_up_display

// ---- pages ----

CHeadUpDisplayResource::CHeadUpDisplayResource(DrawFunc draw) : m_pDraw(draw)
{
    // Bind touches only the link and the address of the page, so it may run here although the
    // derived class is not yet constructed and its virtual functions cannot be used.
    WithSystemLock([this] {
        if (CHeadUpDisplay* hud = CHeadUpDisplay::GetHeadUpDisplay(); hud != nullptr) {
            hud->Bind(this);
        }
    });
}

CHeadUpDisplayResource::~CHeadUpDisplayResource()
{
    // The display holds no reference on its pages; this call is what keeps a destroyed page out of
    // the list.
    WithSystemLock([this] {
        if (CHeadUpDisplay* hud = CHeadUpDisplay::GetHeadUpDisplay(); hud != nullptr) {
            hud->Unbind(this);
        }
    });
}

// ---- the singleton ----

CHeadUpDisplay* CHeadUpDisplay::GetHeadUpDisplay()
{
    return cafe_head_up_display::g_pHeadUpDisplay.load(std::memory_order_acquire);
}

CHeadUpDisplay* CHeadUpDisplay::CreateHeadUpDisplayInternal(IMemoryAllocator* allocator)
{
    namespace hud = cafe_head_up_display;
    return WithSystemLock([allocator]() -> CHeadUpDisplay* {
        // Tested under the lock so that two threads cannot both create a display. An existing one
        // is returned as it is: the allocator argument is ignored and no reference is added.
        if (CHeadUpDisplay* existing = GetHeadUpDisplay(); existing != nullptr) {
            return existing;
        }
        IMemoryAllocator* from = allocator != nullptr ? allocator : pGetSystemDefaultAllocator();
        if (from == nullptr) {
            return nullptr;
        }
        void* block = from->AllocZ(sizeof(CHeadUpDisplay), MakeAllocInfo(kAllocTagGraphics));
        if (block == nullptr) {
            return nullptr;
        }
        CHeadUpDisplay* created = new (block) CHeadUpDisplay();
        created->m_pAllocator = from;
        created->m_pHook = &CHeadUpDisplay::DrawStrip;
        created->SetRefCount(1);
        // Published last, with release order, so that a thread loading the pointer without the
        // lock sees the fields set above.
        hud::g_pHeadUpDisplay.store(created, std::memory_order_release);
        return created;
    });
}

void CHeadUpDisplay::DeleteHeadUpDisplay(CHeadUpDisplay* hud)
{
    namespace hd = cafe_head_up_display;
    if (hud == nullptr) {
        return;
    }
    WithSystemLock([hud] {
        hd::SwapReference(hud->m_pKeyboard, static_cast<CCafeStandardKeyboard*>(nullptr));
        hd::SwapReference(hud->m_pMouse, static_cast<CCafeStandardMouse*>(nullptr));
        hd::SwapReference(hud->m_pPad, static_cast<CCafeStandardPad*>(nullptr));
        // Pages are unlinked, not released. Clearing each link leaves the page ready to be bound
        // again.
        while (hud->m_pFirst != nullptr) {
            CHeadUpDisplayResource* page = hud->m_pFirst;
            hud->m_pFirst = page->m_pNext;
            page->m_pNext = nullptr;
        }
        hud->m_pTarget = nullptr;
        hud->m_uiBound = 0;
        // A device still pointing here forgets the display without touching its count.
        if (hud->m_pDevice != nullptr) {
            hud->m_pDevice->ForgetHeadUpDisplay(hud);
        }
        CHeadUpDisplay* expected = hud;
        // Clears the global only if it still names this display.
        hd::g_pHeadUpDisplay.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
        // Copied out first, since the member is gone once the destructor has run.
        IMemoryAllocator* allocator = hud->m_pAllocator;
        hud->~CHeadUpDisplay();
        allocator->Free(hud);
    });
}

void CHeadUpDisplay::InterRelease() { DeleteHeadUpDisplay(this); }

// ---- pages and target ----

void CHeadUpDisplay::Bind(CHeadUpDisplayResource* page)
{
    if (page == nullptr) {
        return;
    }
    WithSystemLock([this, page] {
        // Walks the links rather than the pages, so an empty list needs no special case. A page
        // already bound ends the walk before the count changes; a new one goes to the tail.
        CHeadUpDisplayResource** link = &m_pFirst;
        for (; *link != nullptr; link = &(*link)->m_pNext) {
            if (*link == page) {
                return;
            }
        }
        page->m_pNext = nullptr;
        *link = page;
        ++m_uiBound;
        // The first page bound becomes the target, but nothing enables it here.
        if (m_pTarget == nullptr) {
            m_pTarget = page;
        }
    });
}

void CHeadUpDisplay::Unbind(CHeadUpDisplayResource* page)
{
    if (page == nullptr) {
        return;
    }
    WithSystemLock([this, page] {
        for (CHeadUpDisplayResource** link = &m_pFirst; *link != nullptr; link = &(*link)->m_pNext) {
            if (*link != page) {
                continue;
            }
            *link = page->m_pNext;
            --m_uiBound;
            if (m_pTarget == page) {
                // The successor takes over, or the head when the last page leaves. With A, B, C
                // bound, removing target B selects C and removing target C selects A; removing the
                // only page leaves null. The display is also disabled, so the replacement does not
                // start drawing unasked.
                m_pTarget = page->m_pNext != nullptr ? page->m_pNext : m_pFirst;
                m_bEnabled = false;
            }
            page->m_pNext = nullptr;
            return;
        }
    });
}

void CHeadUpDisplay::ForceSetTarget(CHeadUpDisplayResource* page)
{
    if (page == nullptr) {
        return;
    }
    WithSystemLock([this, page] {
        // Binding first keeps the target a member of the list, so Unbind can find and replace it.
        // The enabled flag stays as it was.
        Bind(page);
        m_pTarget = page;
    });
}

void CHeadUpDisplay::ForceEnable(bool enable)
{
    WithSystemLock([this, enable] { m_bEnabled = enable; });
}

bool CHeadUpDisplay::IsEnable()
{
    return WithSystemLock([this] { return m_bEnabled; });
}

CHeadUpDisplayResource* CHeadUpDisplay::GetCurrentTarget()
{
    return WithSystemLock([this] { return m_pTarget; });
}

uint16_t CHeadUpDisplay::uiGetBoundCount()
{
    return WithSystemLock([this] { return m_uiBound; });
}

// ---- device and inputs ----

void CHeadUpDisplay::SetGraphicsDevice(CCafeGraphicsDevice* device)
{
    WithSystemLock([this, device] {
        if (device == m_pDevice) {
            return;
        }
        // The old device may hold the last reference: keep the display alive until the end.
        AddRefResource(this);
        CCafeGraphicsDevice* old = m_pDevice;
        // Stored before either device is called, so a nested call with the same device returns at
        // the comparison above.
        m_pDevice = device;
        if (device != nullptr) {
            device->SetHeadUpDisplay(this);
        }
        // The old device is detached only if it still refers to this display, so another display
        // set on it meanwhile is left alone.
        if (old != nullptr && old->pGetHeadUpDisplay() == this) {
            old->SetHeadUpDisplay(nullptr);
        }
        bReleaseResource(this);
    });
}

void CHeadUpDisplay::SetKeyboard(CCafeStandardKeyboard* keyboard)
{
    WithSystemLock([this, keyboard] { cafe_head_up_display::SwapReference(m_pKeyboard, keyboard); });
}

void CHeadUpDisplay::SetMouse(CCafeStandardMouse* mouse)
{
    WithSystemLock([this, mouse] { cafe_head_up_display::SwapReference(m_pMouse, mouse); });
}

void CHeadUpDisplay::SetPad(CCafeStandardPad* pad)
{
    WithSystemLock([this, pad] { cafe_head_up_display::SwapReference(m_pPad, pad); });
}

CCafeGraphicsDevice* CHeadUpDisplay::GetGraphicsDevice()
{
    // This getter and the input getters below return the bare pointer without adding a reference.
    return WithSystemLock([this] { return m_pDevice; });
}

CCafeStandardKeyboard* CHeadUpDisplay::GetKeyboard()
{
    return WithSystemLock([this] { return m_pKeyboard; });
}

CCafeStandardMouse* CHeadUpDisplay::GetMouse()
{
    return WithSystemLock([this] { return m_pMouse; });
}

CCafeStandardPad* CHeadUpDisplay::GetPad()
{
    return WithSystemLock([this] { return m_pPad; });
}

bool CHeadUpDisplay::IsTargetUsePad()
{
    return WithSystemLock([this] {
        // The target's device is not compared here, so a page the strip marks OTHER can still
        // answer true. The keyboard and mouse queries work the same way.
        return m_bEnabled && m_pTarget != nullptr && m_pTarget->m_pDraw != nullptr && m_pTarget->IsUsePad();
    });
}

bool CHeadUpDisplay::IsTargetUseKeyboard()
{
    return WithSystemLock([this] {
        return m_bEnabled && m_pTarget != nullptr && m_pTarget->m_pDraw != nullptr && m_pTarget->IsUseKeyboard();
    });
}

bool CHeadUpDisplay::IsTargetUseMouse()
{
    return WithSystemLock([this] {
        return m_bEnabled && m_pTarget != nullptr && m_pTarget->m_pDraw != nullptr && m_pTarget->IsUseMouse();
    });
}

// ---- end of frame ----

void CHeadUpDisplay::OnEndRenderingWithBegin2D(CDebugWriter* writer)
{
    // The lock is held through the whole hook, page drawing included, so no other thread can
    // unbind the target or swap an input meanwhile.
    WithSystemLock([this, writer] {
        if (m_pHook != nullptr) {
            m_pHook(this, writer, m_pKeyboard, m_pMouse, m_pPad);
        }
    });
}

bool CHeadUpDisplay::bTargetMayDraw() const
{
    // Takes no lock itself; at the end of a frame the caller already holds it.
    return m_bEnabled && m_pTarget != nullptr && m_pTarget->m_pDraw != nullptr &&
           m_pTarget->GetTargetDevice() == m_pDevice;
}

void CHeadUpDisplay::DrawStrip(CHeadUpDisplay* hud, CDebugWriter* writer, CCafeStandardKeyboard* keyboard,
                               CCafeStandardMouse* mouse, CCafeStandardPad* pad)
{
    namespace hd = cafe_head_up_display;
    if (hud == nullptr || writer == nullptr) {
        return;
    }
    // Evaluated once, so the heading and the decision to draw the page agree.
    const bool mayDraw = hud->bTargetMayDraw();
    if (CCafeGraphicsDevice* device = writer->pGetDevice(); device != nullptr) {
        device->Set2DTexOp(OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
    }
    CHeadUpDisplayResource* target = hud->m_pTarget;
    writer->SetForeGroundColor(hd::kFrameColour);
    writer->Print("-- OVRA HUD(");
    writer->SetForeGroundColor(hd::kValueColour);
    // Padded to two places: three bound pages print as "HUD( 3)".
    writer->Printf("%2d", static_cast<int32_t>(hud->m_uiBound));
    writer->SetForeGroundColor(hd::kFrameColour);
    writer->Print(")[");
    writer->SetForeGroundColor(hd::kValueColour);
    if (!hud->m_bEnabled) {
        writer->Print("DISABLE");
    } else if (mayDraw) {
        writer->Print(hd::pcPageName(target));
    } else if (target == nullptr) {
        writer->Print("NO_ENTRY");
    } else {
        // Reached when enabled with a target that may not draw: INVALID means it has no draw
        // function, OTHER that it draws for a different device.
        writer->Printf("%s(%s)", hd::pcPageName(target), target->m_pDraw == nullptr ? "INVALID" : "OTHER");
    }
    writer->SetForeGroundColor(hd::kFrameColour);
    writer->Print("] --\n");
    if (mayDraw) {
        // An input the page does not ask for is passed as null, and one it asks for is null too
        // when none has been set, so a draw function must test each pointer.
        target->m_pDraw(target, writer, target->IsUseKeyboard() ? keyboard : nullptr,
                        target->IsUseMouse() ? mouse : nullptr, target->IsUsePad() ? pad : nullptr);
    }
}

}  // namespace ovra
