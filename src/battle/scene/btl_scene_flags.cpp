// The battle's banner flags: one for each unit given a flag, built once the units stand in a work area
// taken from the top of the main heap, every flag hidden behind alpha 0 until its unit shows it; the
// zoom they are told of, and their teardown with the battle.
#include <algorithm>
#include <new>

#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator.h"
#include "ui/widgets/flags_manager.h"

namespace {

// The work area the flags' pictures are built in, and what the heap keeps below it for itself.
constexpr uint32_t kFlagWorkBytes = 4u << 20;
constexpr uint32_t kFlagWorkSlack = 96;
constexpr uint32_t kFlagPriority = 0x200;

}  // namespace

void CBtlSceneManager::CreateFlags()
{
    ovra::IMemoryAllocator* main = pGetMainAllocator();
    if (main == nullptr || m_pFlagsManager != nullptr) {
        return;
    }
    void* block = main->Alloc(sizeof(CFlagsManager), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return;
    }
    m_pFlagsManager = new (block) CFlagsManager;
    // The work area at the top of the heap: a filler takes all but it, the area is taken above the
    // filler, and the filler goes back, so the flags' pictures are kept below the area.
    const uint32_t largest = main->GetMaxFreeAreaSize();
    void* filler = largest > kFlagWorkBytes + kFlagWorkSlack
                       ? main->Alloc(largest - kFlagWorkBytes - kFlagWorkSlack, ovra::MakeAllocInfo(ovra::kAllocTagGame))
                       : nullptr;
    void* work = filler != nullptr ? main->Alloc(kFlagWorkBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    if (filler != nullptr) {
        main->Free(filler);
    }
    ovra::CMemoryAllocator scratch;
    const bool area = work != nullptr && scratch.Init(work, kFlagWorkBytes, 4, 4, 16);
    EForceColor colours[kFlagRecordNum];
    const int32_t count = std::min(m_nFlagCount, kFlagRecordNum);
    for (int32_t i = 0; i < count; ++i) {
        colours[i] = static_cast<EForceColor>(m_anFlagColor[i]);
    }
    // Without the area, or without the flags' sheets in the content, the units show no banners.
    if (area && !m_pFlagsManager->Create(m_nZoomMode, m_aFlagSrc, colours, count, kFlagPriority, main, &scratch)) {
        m_pFlagsManager->Destroy();
    }
    scratch.Term();
    if (work != nullptr) {
        main->Free(work);
    }
    for (int32_t i = 0; i < m_pFlagsManager->nGetCount(); ++i) {
        m_pFlagsManager->SetAlpha(static_cast<uint32_t>(i), 0);
    }
}

CFlagsManager* CBtlSceneManager::pcGetFlags()
{
    return m_pFlagsManager != nullptr && m_pFlagsManager->nGetCount() > 0 ? m_pFlagsManager : nullptr;
}

void CBtlSceneManager::DestroyFlags()
{
    if (m_pFlagsManager == nullptr) {
        return;
    }
    m_pFlagsManager->~CFlagsManager();
    if (ovra::IMemoryAllocator* main = pGetMainAllocator()) {
        main->Free(m_pFlagsManager);
    }
    m_pFlagsManager = nullptr;
}
