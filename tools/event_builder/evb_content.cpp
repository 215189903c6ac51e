// The content volume of the event builder's dump and of the event tests.
#include "evb_content.h"

#include "core/lowlib/core_hooks.h"
#include "core/system/cafe_system.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"

namespace evb {

// Brings up a content volume in dependency order: the volume root, the engine system in a block of
// its own, then the heap the file layer allocates from. Once the volume is mapped, a failing step
// goes through Unmount, which does nothing until m_bMounted is set. A second mount first takes
// down the previous one.
bool CContentMount::bMount(const std::string& folder) {
    Unmount();
    if (!plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, folder.c_str())) {
        return false;
    }
    m_bMounted = true;
    m_pBlock = plat::pHeapAllocAligned(kSystemBlockBytes, 64);
    const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 16, 0, 4));
    if (m_pBlock == nullptr || ovra::CCafeSystem::CreateSystem(m_pBlock, kSystemBlockBytes, &params) == nullptr ||
        ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") != ovra::OVRA_FS_OK) {
        Unmount();
        return false;
    }
    m_pHeapMemory.reset(new uint8_t[kHeapBytes]);
    if (!m_Heap.Init(m_pHeapMemory.get(), kHeapBytes, 4, 4, 16)) {
        Unmount();
        return false;
    }
    m_bHeap = true;
    g_pFileLayerAllocator = &m_Heap;
    return true;
}

void CContentMount::Unmount() {
    if (!m_bMounted) {
        return;
    }
    m_bMounted = false;
    if (m_bHeap) {
        // The global pointer goes first, so that it does not outlast the heap behind it.
        g_pFileLayerAllocator = nullptr;
        m_Heap.Term();
        m_bHeap = false;
    }
    // Releases until the singleton is gone, because its memory is freed right after.
    while (ovra::CCafeSystem::pGetSystem() != nullptr) {
        ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
    }
    if (m_pBlock != nullptr) {
        plat::HeapFree(m_pBlock);
        m_pBlock = nullptr;
    }
    m_pHeapMemory.reset();
    plat::FsResetVolumes();
}

}  // namespace evb
