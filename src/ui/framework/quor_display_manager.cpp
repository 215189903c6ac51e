// The display manager: bringing the display up and down, its heap, the off-screen picture, the sprite
// screens it opens and closes, the rendering hold, the frame-skip counter and the display clock.
#include "ui/framework/quor_display_manager.h"

#include <new>

#include "core/lowlib/geometry.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_surface.h"

namespace quor_display_manager {

// The display heap's allocator set-up: alignment shift, size-class shift and size-class count.
constexpr int32_t kHeapAlignShift = 4;
constexpr int32_t kHeapClassShift = 4;
constexpr int32_t kHeapClassCount = 16;

// Memory for one object from allocator (the system heap when null); null when it cannot be had.
void* pAllocObject(ovra::IMemoryAllocator* allocator, uint32_t size) {
    if (allocator == nullptr) {
        return ::operator new(size, std::nothrow);
    }
    return allocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
}

void FreeObject(ovra::IMemoryAllocator* allocator, void* memory) {
    if (allocator == nullptr) {
        ::operator delete(memory);
    } else {
        allocator->Free(memory);
    }
}

}  // namespace quor_display_manager

CQuorDisplayManager::~CQuorDisplayManager() { Destroy(); }

bool CQuorDisplayManager::bCreate(const char* /*name*/, const CNPOINT& size, ovra::IMemoryAllocator* allocator) {
    using namespace quor_display_manager;
    Destroy();
    // The rendering starts released.
    m_bHeld = false;
    if (allocator != nullptr) {
        void* block = allocator->Alloc(kDisplayHeapSize, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (block != nullptr) {
            m_pHeapParent = allocator;
            m_pDisplayHeap = new (block) ovra::CMemoryAllocator();
            const uint32_t header = (sizeof(ovra::CMemoryAllocator) + 63u) & ~63u;
            if (!m_pDisplayHeap->Init(static_cast<uint8_t*>(block) + header, kDisplayHeapSize - header,
                                      kHeapAlignShift, kHeapClassShift, kHeapClassCount)) {
                Destroy();
            }
        }
    }
    SetScreenSize(size.x, size.y);
    if (!bManagedGenerateSpriteScreen()) {
        return false;
    }
    CCafeSurfaceUtil::BeginRTTAllocFromMem1();
    m_pOffScreen = CQuorSurface::pNewFromAllocator(pGetDisplayAllocator());
    if (m_pOffScreen == nullptr && pGetDisplayAllocator() == nullptr) {
        m_pOffScreen = new (std::nothrow) CQuorSurface();
    }
    if (m_pOffScreen != nullptr &&
        !m_pOffScreen->bCreateEmptyImage(kOffScreenWidth, kOffScreenHeight, pGetDisplayAllocator(),
                                         ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pOffScreen->Clear();
        if (pGetDisplayAllocator() == nullptr) {
            delete m_pOffScreen;
        }
        m_pOffScreen = nullptr;
    }
    CCafeSurfaceUtil::EndRTTAllocFromMem1();
    m_bDummySurface = CCafeSurfaceUtil::InitDummySurface();
    // The fonts load as far as their files allow; a missing file leaves glyphs out, not the display.
    m_pFontMgr = new (std::nothrow) CFontMgr();
    if (m_pFontMgr != nullptr) {
        (void)m_pFontMgr->bInitialize();
        CFontMgr::SetInstance(m_pFontMgr);
    }
    m_uiStartTime = uiOSGetTimeMs32();
    return true;
}

CQuorDisplayManager& CQuorDisplayManager::operator=(CQuorDisplayManager&& other) noexcept {
    if (this != &other) {
        Destroy();
        m_nScreenWidth = other.m_nScreenWidth;
        m_nScreenHeight = other.m_nScreenHeight;
        m_bHeld = other.m_bHeld;
        m_bFrameOpen = other.m_bFrameOpen;
        other.m_bFrameOpen = false;
        m_nScreenScale = other.m_nScreenScale;
        m_uiStartTime = other.m_uiStartTime;
        m_uiUpdateCount = other.m_uiUpdateCount;
        m_uiPresentCount = other.m_uiPresentCount;
        m_uiHeldFrameCount = other.m_uiHeldFrameCount;
        m_dwFrameSkip = other.m_dwFrameSkip;
        m_rcLastScreenQuad = other.m_rcLastScreenQuad;
        // The picture, the heap and the screens are held through pointers: they change hands whole.
        m_pOffScreen = other.m_pOffScreen;
        m_bDummySurface = other.m_bDummySurface;
        other.m_bDummySurface = false;
        m_pDisplayHeap = other.m_pDisplayHeap;
        m_pHeapParent = other.m_pHeapParent;
        m_uiSpriteScreenNum = other.m_uiSpriteScreenNum;
        for (uint32_t i = 0; i < kSpriteScreenMax; ++i) {
            m_apSpriteScreen[i] = other.m_apSpriteScreen[i];
            other.m_apSpriteScreen[i] = nullptr;
        }
        other.m_pOffScreen = nullptr;
        other.m_pDisplayHeap = nullptr;
        other.m_pHeapParent = nullptr;
        other.m_uiSpriteScreenNum = 0;
        m_pFontMgr = other.m_pFontMgr;
        other.m_pFontMgr = nullptr;
    }
    return *this;
}

void CQuorDisplayManager::Destroy() {
    // The font manager stops being the instance as it goes. Its pages come from the engine
    // system's allocator: once the system has ended (a display outliving it to the end of the
    // process), that memory went with the system, so the font manager is not torn down (that would
    // give the pages back to an allocator that is gone); only its own memory, from the system heap,
    // is freed.
    if (ovra::CCafeSystem::pGetSystem() != nullptr) {
        delete m_pFontMgr;
    } else if (m_pFontMgr != nullptr) {
        if (CFontMgr::pGetInstance() == m_pFontMgr) {
            CFontMgr::SetInstance(nullptr);
        }
        ::operator delete(static_cast<void*>(m_pFontMgr));
    }
    m_pFontMgr = nullptr;
    if (m_bDummySurface) {
        // The dummy surface is made and given up with the display.
        CCafeSurfaceUtil::TermDummySurface();
        m_bDummySurface = false;
    }
    if (m_pOffScreen != nullptr) {
        const bool fromHeap = m_pOffScreen->pGetAllocator() != nullptr;
        m_pOffScreen->Clear();
        if (!fromHeap) {
            delete m_pOffScreen;
        }
        m_pOffScreen = nullptr;
    }
    while (m_uiSpriteScreenNum != 0) {
        ManagedDestructSpriteScreen();
    }
    if (m_pDisplayHeap != nullptr) {
        m_pDisplayHeap->Term();
        m_pDisplayHeap->~CMemoryAllocator();
        m_pHeapParent->Free(m_pDisplayHeap);
        m_pDisplayHeap = nullptr;
        m_pHeapParent = nullptr;
    }
}

ovra::IMemoryAllocator* CQuorDisplayManager::pGetDisplayAllocator() const { return m_pDisplayHeap; }

bool CQuorDisplayManager::bManagedGenerateSpriteScreen() {
    using namespace quor_display_manager;
    if (m_uiSpriteScreenNum >= kSpriteScreenMax) {
        return false;
    }
    void* memory = pAllocObject(pGetDisplayAllocator(), sizeof(CQuorSpriteScreen));
    if (memory == nullptr) {
        return false;
    }
    auto* screen = new (memory) CQuorSpriteScreen();
    // A screen opened over another starts with a snapshot of the picture as its background.
    CQuorSurface* picture = m_uiSpriteScreenNum > 0 ? m_pOffScreen : nullptr;
    if (!screen->bCreate(picture, pGetDisplayAllocator())) {
        FreeSpriteScreen(screen);
        return false;
    }
    m_apSpriteScreen[m_uiSpriteScreenNum++] = screen;
    return true;
}

void CQuorDisplayManager::ManagedDestructSpriteScreen() {
    if (m_uiSpriteScreenNum == 0) {
        return;
    }
    --m_uiSpriteScreenNum;
    CQuorSpriteScreen* screen = m_apSpriteScreen[m_uiSpriteScreenNum];
    m_apSpriteScreen[m_uiSpriteScreenNum] = nullptr;
    FreeSpriteScreen(screen);
}

void CQuorDisplayManager::FreeSpriteScreen(CQuorSpriteScreen* screen) {
    screen->~CQuorSpriteScreen();  // takes it out of the list and gives its background up
    quor_display_manager::FreeObject(pGetDisplayAllocator(), screen);
}

bool CQuorDisplayManager::bTakeFrameDrawTurn() {
    if (m_dwFrameSkip < kFrameSkipLimit) {
        m_dwFrameSkip = 0;
        return true;
    }
    --m_dwFrameSkip;
    return false;
}

ovra::S_FLOAT_RECT CQuorDisplayManager::ScreenQuad(int32_t scale) {
    const float m = static_cast<float>(kFullScale - scale) / 200.0f;
    const auto w = static_cast<float>(kOffScreenWidth);
    const auto h = static_cast<float>(kOffScreenHeight);
    return {w * m, h * m, w * (1.0f - m), h * (1.0f - m)};
}

uint32_t CQuorDisplayManager::dwGetElapseTime() const { return uiOSGetTimeMs32() - m_uiStartTime; }

void CQuorDisplayManager::RenderHold() {
    g_StandInJournal.Record("CQuorDisplayManager::RenderHold");
    m_bHeld = true;
}

void CQuorDisplayManager::RenderRelease() {
    g_StandInJournal.Record("CQuorDisplayManager::RenderRelease");
    m_bHeld = false;
}
