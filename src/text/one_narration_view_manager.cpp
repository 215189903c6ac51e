// The one-line narration bar's least body: the two texts and its registration, calls recorded.
#include "text/one_narration_view_manager.h"

#include "gamedata/stand_in_journal.h"
#include "text/text_copy.h"

namespace {

constinit COneNarrationViewManager s_OneNarrationViewManager;

}  // namespace

bool COneNarrationViewManager::Create(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("COneNarrationViewManager::Create");
    m_bCreated = true;
    m_bInManager = true;
    m_szNarration[0] = '\0';
    m_szKeyGuide[0] = '\0';
    return true;
}

void COneNarrationViewManager::Destroy() {
    g_StandInJournal.Record("COneNarrationViewManager::Destroy");
    m_bInManager = false;
    m_bCreated = false;
    m_szNarration[0] = '\0';
    m_szKeyGuide[0] = '\0';
}

bool COneNarrationViewManager::bRemoveFromManager() {
    g_StandInJournal.Record("COneNarrationViewManager::bRemoveFromManager");
    const bool was = m_bInManager;
    m_bInManager = false;
    return was;
}

bool COneNarrationViewManager::bAddToManager(uint32_t priority, int32_t delay) {
    g_StandInJournal.Record("COneNarrationViewManager::bAddToManager", static_cast<int32_t>(priority), delay);
    m_uiPriority = priority;
    m_bInManager = true;
    return true;
}

void COneNarrationViewManager::SetOneNarration(const char* text) { CopyText(m_szNarration, kTextMax, text); }

void COneNarrationViewManager::SetKeyGuide(const char* text) { CopyText(m_szKeyGuide, kTextMax, text); }

COneNarrationViewManager* pGetOneNarrationViewManager() { return &s_OneNarrationViewManager; }
