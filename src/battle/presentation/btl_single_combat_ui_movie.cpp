// The duel screen's movie: the attack and defence segments of a round chosen from the two played
// hands, the waits for a segment nearing its end (a stalled clip given up after 10 seconds of frames,
// the duel then going on without a movie), and the close of the duel: the loser's portrait in sepia,
// the fall, and the victory, defeat or draw segment, or without a movie the speaker's voice and a
// five-second hold.
#include "battle/presentation/btl_single_combat_ui_common.h"

#include "battle/presentation/btl_single_combat.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"

using namespace duel_screen;

namespace {
namespace duel_movie {

// The attack and defence segments by the round's pattern.
constexpr int32_t kAttack[16] = {10, 8, 6, 11, 9, 7, 10, 11, 8, 6, 9, 7, 8, 6, 9, 7};
constexpr int32_t kDefence[16] = {15, 15, 15, 14, 14, 14, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12};
constexpr int32_t kStrong = 10;
constexpr uint32_t kFallPlayer = 16;
constexpr uint32_t kFallOther = 17;
constexpr uint32_t kPlayerWins = 18;
constexpr uint32_t kPlayerLoses = 19;
constexpr uint32_t kDrawn = 20;
constexpr uint32_t kPlayerCrushes = 21;
constexpr uint32_t kPlayerCrushed = 22;
constexpr int32_t kSoundVictory = 130;
constexpr int32_t kVoiceEnd = 4;
constexpr uint32_t kHoldMs = 5000;

bool bSpecial(const CSingleCombatChoice& choice) { return choice.abyChoice[6] != CSingleCombatChoice::kNone; }

using EPhase = CSingleCombatMovieCallback::eSSMoviePhase;

}  // namespace duel_movie
}  // namespace

int32_t CBtlSingleCombatUI::nAttackPhase(int32_t pattern) { return duel_movie::kAttack[pattern & 15]; }

int32_t CBtlSingleCombatUI::nDefencePhase(int32_t pattern) { return duel_movie::kDefence[pattern & 15]; }

int32_t CBtlSingleCombatUI::eGetMoviePattern(const CSingleCombatChoice& mine, const CSingleCombatChoice& other, int32_t myGain,
                                             int32_t otherGain)
{
    const int32_t a = myGain;
    const int32_t b = otherGain;
    const int32_t sm = mine.nGetStrengthSum();
    const int32_t so = other.nGetStrengthSum();
    if (a > b) {
        return duel_movie::bSpecial(mine) ? 0 : sm >= duel_movie::kStrong ? 1 : 2;
    }
    if (a < b) {
        return duel_movie::bSpecial(other) ? 3 : so >= duel_movie::kStrong ? 4 : 5;
    }
    if (duel_movie::bSpecial(mine)) {
        return 6;
    }
    if (duel_movie::bSpecial(other)) {
        return 7;
    }
    if (sm > so) {
        return sm >= duel_movie::kStrong ? 8 : 9;
    }
    if (sm < so) {
        return so >= duel_movie::kStrong ? 10 : 11;
    }
    const int32_t coin = quorfunc::RandI(1, a, b, 0, 0);
    if (coin == 1) {
        return so >= duel_movie::kStrong ? 12 : 13;
    }
    return so >= duel_movie::kStrong ? 14 : 15;
}

bool CBtlSingleCombatUI::bWaitPhase(uint32_t phase)
{
    if (m_pMovie == nullptr) {
        return false;
    }
    m_pMovie->SetMoviePhase(static_cast<duel_movie::EPhase>(phase));
    const uint32_t start = uiOSGetTimeMs32();
    while (m_pMovie != nullptr && !m_pMovie->bNearingEndPhase(static_cast<duel_movie::EPhase>(phase))) {
        if (uiOSGetTimeMs32() - start > kMovieWaitMs) {
            // A stalled clip: the duel goes on without the movie.
            m_pMovie = nullptr;
            return false;
        }
        Render(1);
    }
    return m_pMovie != nullptr;
}

void CBtlSingleCombatUI::PlayAttackMovie(const CSingleCombatChoice& mine, const CSingleCombatChoice& other, int32_t myGain,
                                         int32_t otherGain)
{
    if (m_pMovie != nullptr) {
        bWaitPhase(static_cast<uint32_t>(nAttackPhase(eGetMoviePattern(mine, other, myGain, otherGain))));
    }
}

void CBtlSingleCombatUI::PlayDefenceMovie(const CSingleCombatChoice& mine, const CSingleCombatChoice& other, int32_t myGain,
                                          int32_t otherGain)
{
    if (m_pMovie != nullptr) {
        m_pMovie->SetMoviePhase(
            static_cast<duel_movie::EPhase>(nDefencePhase(eGetMoviePattern(mine, other, myGain, otherGain))));
    }
}

void CBtlSingleCombatUI::EndSingleCombat(const int32_t* lives, int32_t crushing)
{
    m_nInputActive = 0;
    ChangeSepiaLoserSurface(lives);
    PlayCropperMovie(lives);
    PlayWinLossMovie(lives, crushing);
}

void CBtlSingleCombatUI::ChangeSepiaLoserSurface(const int32_t* lives)
{
    if (lives == nullptr || lives[0] == lives[1]) {
        return;
    }
    const int32_t layout = lives[0] < lives[1] ? 0 : 1;
    CQuorSurface* portrait = m_apSpriteSurface[8 + layout];
    if (portrait == nullptr) {
        return;
    }
    portrait->ChangeSepia(255);
    if (m_aSprite[8 + layout].pGetSurface() != portrait) {
        bRepicture(m_aSprite[8 + layout], portrait, m_aSprite[8 + layout].uiGetPriority(), this, static_cast<DRAW_TYPE>(3));
    }
}

void CBtlSingleCombatUI::PlayCropperMovie(const int32_t* lives)
{
    if (m_pMovie == nullptr || lives == nullptr) {
        return;
    }
    if (lives[0] < 0) {
        bWaitPhase(duel_movie::kFallPlayer);
    } else if (lives[1] < 0) {
        bWaitPhase(duel_movie::kFallOther);
    }
}

void CBtlSingleCombatUI::PlayWinLossMovie(const int32_t* lives, int32_t crushing)
{
    if (lives == nullptr) {
        return;
    }
    // 1. The ending and who speaks.
    const int32_t limit = nAdjustParam(kParamCrushing);
    uint32_t phase = duel_movie::kDrawn;
    int32_t speaker = -1;
    bool victory = false;
    if (lives[0] < lives[1]) {
        phase = crushing != 0 && lives[0] <= -limit ? duel_movie::kPlayerCrushed : duel_movie::kPlayerLoses;
        speaker = m_nOtherSideUI & 1;
    } else if (lives[0] > lives[1]) {
        phase = crushing != 0 && lives[1] <= -limit ? duel_movie::kPlayerCrushes : duel_movie::kPlayerWins;
        speaker = m_nPlayerSideUI & 1;
        victory = true;
    }
    // 2 to 4. The ending's segment; a victory silences the music for its fanfare.
    if (m_pMovie != nullptr) {
        m_pMovie->SetMoviePhase(static_cast<duel_movie::EPhase>(phase));
    }
    if (victory) {
        sndmgrSetVolumeBGM(0);
        sndmgrPlaySE(static_cast<eSE_ID>(duel_movie::kSoundVictory), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
    if (m_pMovie != nullptr) {
        bWaitPhase(phase);
        return;
    }
    // 5. Without a movie: the speaker's voice and the hold.
    if (speaker >= 0) {
        if (CPerson* officer = pcOfficer(speaker)) {
            sndmgrPlayIkkiuchiVoice(officer, nFace(speaker), static_cast<E_IKKIUCHI_VOICE>(duel_movie::kVoiceEnd));
        }
    }
    Animate(*this, duel_movie::kHoldMs, [](uint32_t) {});
}
