// The one-line narration bar's least body: the two texts and its registration, calls recorded.
#include "text/one_narration_view_manager.h"

#include <cstring>

#include "gamedata/stand_in_journal.h"

namespace {

constinit COneNarrationViewManager s_OneNarrationViewManager;

// Copies text (null: empty) into a buffer of capacity + 1 bytes, cut to capacity bytes.
void CopyText(char* buffer, uint32_t capacity, const char* text) {
    const size_t length = text != nullptr ? strnlen(text, capacity) : 0;
    if (length != 0) {
        std::memcpy(buffer, text, length);
    }
    buffer[length] = '\0';
}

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

void COneNarrationViewManager::SetOneNarration(const char* text) { CopyText(m_szNarration, kTextMax, text); }

void COneNarrationViewManager::SetKeyGuide(const char* text) { CopyText(m_szKeyGuide, kTextMax, text); }

COneNarrationViewManager* pGetOneNarrationViewManager() { return &s_OneNarrationViewManager; }
