// The connection animation's open count and shown flag. Least form until the indicator's picture
// exists: nothing is drawn.
#include "online/scenes/connect_anime.h"

#include "gamedata/stand_in_journal.h"

namespace {

// Opens less closes; the indicator is shown from the first open until the count falls below 1.
constinit int32_t s_nOpenCount = 0;
constinit bool s_bShown = false;
constinit uint32_t s_uiUpdateCount = 0;

}  // namespace

void OpenConnectAnime() {
    g_StandInJournal.Record("OpenConnectAnime");
    ++s_nOpenCount;
    if (s_nOpenCount < 2 && !s_bShown) {
        s_bShown = true;
    }
}

void CloseConnectAnime() {
    g_StandInJournal.Record("CloseConnectAnime");
    --s_nOpenCount;
    if (s_nOpenCount < 1) {
        s_bShown = false;
    }
}

bool bOpenConnectAnime() { return s_bShown; }

void UpdateConnectAnime(int32_t render) {
    ++s_uiUpdateCount;
    if (s_bShown) {
        g_StandInJournal.Record("UpdateConnectAnime", render);
    }
}

uint32_t uiGetConnectAnimeUpdateCount() { return s_uiUpdateCount; }
