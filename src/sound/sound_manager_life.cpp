// The sound manager's life: its start on the sound heap, its frame update and its stop. Least form
// until sound output exists: the manager keeps its flags and counts its frames; nothing plays.
#include <new>

#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

alignas(CSoundManager) unsigned char s_aStorage[sizeof(CSoundManager)];
CSoundManager* s_pSoundManager = nullptr;

}  // namespace

bool InitSNDMGR(int32_t kind, ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("InitSNDMGR", kind);
    if (g_StandInJournal.bTakeFailure("InitSNDMGR")) {
        return false;
    }
    if (s_pSoundManager == nullptr) {
        s_pSoundManager = new (s_aStorage) CSoundManager();
    }
    return true;
}

void TermSNDMGR(ovra::IMemoryAllocator* /*heap*/) {
    g_StandInJournal.Record("TermSNDMGR");
    if (s_pSoundManager != nullptr) {
        s_pSoundManager->~CSoundManager();
        s_pSoundManager = nullptr;
    }
}

void UpdateSNDMGR() {
    g_StandInJournal.Record("UpdateSNDMGR");
    if (s_pSoundManager != nullptr) {
        s_pSoundManager->CountUpdate();
    }
}

CSoundManager* pSNDMGR() { return s_pSoundManager; }

void CSoundManager::LoadAllSE() { g_StandInJournal.Record("CSoundManager::LoadAllSE"); }
