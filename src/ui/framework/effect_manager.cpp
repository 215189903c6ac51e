// The effect manager's least body: created or not and the scene it was set up for, each call recorded.
#include "ui/framework/effect_manager.h"

#include "gamedata/stand_in_journal.h"

CEffectManager* g_pEffectManager = nullptr;

CEffectManager::CEffectManager() { g_StandInJournal.Record("CEffectManager::CEffectManager"); }

bool CEffectManager::bCreate(ovra::IMemoryAllocator* heap) {
    g_StandInJournal.Record("CEffectManager::bCreate");
    if (m_bCreated || heap == nullptr || g_StandInJournal.bTakeFailure("CEffectManager::bCreate")) {
        return false;
    }
    m_bCreated = true;
    m_pHeap = heap;
    return true;
}

void CEffectManager::Destroy() {
    g_StandInJournal.Record("CEffectManager::Destroy");
    m_bCreated = false;
    m_pHeap = nullptr;
    m_nScene = -1;
}

bool CEffectManager::bInitEffect4Scene(int32_t scene) {
    g_StandInJournal.Record("CEffectManager::bInitEffect4Scene", scene);
    if (!m_bCreated) {
        return false;
    }
    m_nScene = scene;
    return true;
}
