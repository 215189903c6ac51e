// The title opening after start-up (two logos once, then the opening movie and the title, again after
// every time-out of the title) and the ending movie of a cleared game.
#include "for_cafe/video/movie_manager.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/game_system_data.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/screen_fade.h"
#include "sound/sound_manager.h"
#include "startup/startup_title_dialog.h"
#include "ui/framework/window_system.h"

namespace title_opening {

// The movies of the movie table: the two logos, the opening, the ending.
constexpr int32_t kMovieLogoCompany = 0;
constexpr int32_t kMovieLogoSeries = 1;
constexpr int32_t kMovieOpening = 2;
constexpr int32_t kMovieEnding = 3;
// The pad buttons that skip a movie: none, or - and +.
constexpr uint32_t kSkipNone = 0;
constexpr uint32_t kSkipMinusPlus = WIDGET_PADFLAG_MINUS | WIDGET_PADFLAG_PLUS;
constexpr int32_t kOpeningMusicFadeMs = 1000;
constexpr int32_t kEndingMusicFadeMs = 500;

// Opens, plays and waits for one movie, then closes it; the wait's result (1: skipped, or no
// prepared manager).
int32_t nPlayMovie(CMovieManager& movies, int32_t id, uint32_t skip)
{
    movies.Open(id, skip, nullptr);
    movies.Play();
    const int32_t result = movies.Loop();
    movies.Close();
    return result;
}

// Ends the cover a timed-out title left (every begin of it), at once, and pumps frames until it is
// gone.
void ClearTitleCover()
{
    EndScreenFade(0);
    WaitScreenFadeLevel(0);
}

}  // namespace title_opening

void CGame::TitleOpening()
{
    using namespace title_opening;
    g_StandInJournal.Record("CGame::TitleOpening");
    ClearScreenPicture();
    sndmgrFadeOutBGM(kOpeningMusicFadeMs);
    CMovieManager* movies = CMovieManager::GetInstance();
    if (movies != nullptr) {
        movies->InitializeManager(0, 0, 0);
        // The second logo may be skipped only once the logos were seen in an earlier run.
        const bool bSeen = m_SystemData.nGet<CGameSystemData::kLogoSeen>() != 0;
        if (nPlayMovie(*movies, kMovieLogoCompany, kSkipNone) == 0) {
            nPlayMovie(*movies, kMovieLogoSeries, bSeen ? kSkipMinusPlus : kSkipNone);
        }
    }
    // Kept with the system data the next time it is saved.
    m_SystemData.Set<CGameSystemData::kLogoSeen>(1);

    for (;;) {
        ClearTitleCover();
        if (movies != nullptr && nGetFlagMoviel() != 0) {
            nPlayMovie(*movies, kMovieOpening, kSkipMinusPlus);
        }
        CStartupTitleDialog title;
        SQuorDialogParam param = CStartupTitleDialog::UsualParam();
        title.Initialize(param);
        title.DoModal();
        if (title.uiGetTimeOutFlag() == 0) {
            break;
        }
    }
    if (movies != nullptr) {
        movies->Term();
    }
}

void CGame::PlayEndingMovie()
{
    using namespace title_opening;
    g_StandInJournal.Record("CGame::PlayEndingMovie");
    sndmgrFadeOutBGM(kEndingMusicFadeMs);
    ClearScreenPicture();
    CMovieManager* movies = CMovieManager::GetInstance();
    if (movies == nullptr) {
        return;
    }
    movies->InitializeManager(0, 0, 0);
    movies->Open(kMovieEnding, kSkipMinusPlus, nullptr);
    movies->Play();
    movies->Loop();
    movies->Term();
}
