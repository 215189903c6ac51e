// The software-keyboard service over the platform keyboard, its work memory from the engine system.
#include "ui/framework/cafe_swkbd_manager.h"

#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "platform/swkbd/swkbd.h"

namespace {

CCafeSwkbdManager* s_pSwkbdManager = nullptr;

}  // namespace

int32_t CCafeSwkbdManager::bInitInstance()
{
    static CCafeSwkbdManager s_Instance;
    g_StandInJournal.Record("CCafeSwkbdManager::bInitInstance");
    if (s_pSwkbdManager != nullptr || g_StandInJournal.bTakeFailure("CCafeSwkbdManager::bInitInstance")) {
        return 0;
    }
    if (s_Instance.bInit() == 0) {
        return 0;
    }
    s_pSwkbdManager = &s_Instance;
    return 1;
}

void CCafeSwkbdManager::TermInstance()
{
    g_StandInJournal.Record("CCafeSwkbdManager::TermInstance");
    if (s_pSwkbdManager != nullptr) {
        s_pSwkbdManager->Term();
        s_pSwkbdManager = nullptr;
    }
}

CCafeSwkbdManager* CCafeSwkbdManager::pGetInstance() { return s_pSwkbdManager; }

int32_t CCafeSwkbdManager::bInit()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return 0;
    }
    const uint32_t size = nn::swkbd::GetWorkMemorySize();
    void* block = system->pGetAllocator()->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return 0;
    }
    if (!nn::swkbd::Create(block, size)) {
        system->pGetAllocator()->Free(block);
        return 0;
    }
    m_pWorkMemory = block;
    return 1;
}

void CCafeSwkbdManager::Term()
{
    nn::swkbd::Destroy();
    if (m_pWorkMemory != nullptr) {
        if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
            system->pGetAllocator()->Free(m_pWorkMemory);
        }
        m_pWorkMemory = nullptr;
    }
}

void CCafeSwkbdManager::Update()
{
    g_StandInJournal.Record("CCafeSwkbdManager::Update");
    nn::swkbd::Calc();
}

int32_t CCafeSwkbdManager::IsDisplay() const { return nn::swkbd::IsShown() ? 1 : 0; }

void CCafeSwkbdManager::DrawTV()
{
    g_StandInJournal.Record("CCafeSwkbdManager::DrawTV");
    nn::swkbd::DrawTV();
}

void CCafeSwkbdManager::DrawDRC()
{
    g_StandInJournal.Record("CCafeSwkbdManager::DrawDRC");
    nn::swkbd::DrawDRC();
}
