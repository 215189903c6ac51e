// The duel screen's opening: the intro movie prepared, the two officers' speeches, the question
// whether the computer plays the player's cards, the band opening across the screen, the tutorial
// page, both portraits sliding in, the intro movie started and waited through its first phases (a
// stalled movie given up after 10 seconds of frames), and the rest of the screen fading in.
#include "battle/presentation/btl_single_combat_ui_common.h"

#include <algorithm>

#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "for_cafe/video/movie_manager.h"
#include "gamedata/person.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

using namespace duel_screen;

namespace {
namespace duel_opening {

constexpr uint32_t kSpeechMs = 5000;
constexpr uint32_t kMsgPlayerSpeech = 5958;
constexpr uint32_t kMsgOtherSpeech = 5959;
constexpr uint32_t kMsgLeaveToComputer = 5957;
constexpr uint32_t kMsgKeyGuide = 7182;
constexpr int32_t kVoicePlayer = 5;
constexpr int32_t kVoiceOther = 6;
constexpr int32_t kTutorialStep = 90;
constexpr uint32_t kTutorialPage = 751;
constexpr CNPOINT kTutorialPageSize{780, 572};
constexpr uint32_t kTutorialPriority = 0x10001002;
constexpr uint32_t kTutorialEffectPriority = 0x10000ffe;
constexpr uint32_t kCutInMs = 300;
constexpr int32_t kCutInSlide = 200;
constexpr uint32_t kFadeMs = 300;

}  // namespace duel_opening
}  // namespace

int32_t CBtlSingleCombatUI::nGetMovieId(bool playerMale, bool otherMale)
{
    return 51 + 2 * (playerMale ? 0 : 1) + (otherMale ? 0 : 1);
}

int32_t CBtlSingleCombatUI::bStartSingleCombat()
{
    // 1, 2. Both officers; the intro movie opened early and held for the movie player.
    const int32_t me = m_nPlayerSideUI & 1;
    const int32_t them = m_nOtherSideUI & 1;
    CPerson* officers[2] = {pcOfficer(me), pcOfficer(them)};
    const int32_t movie = nGetMovieId(officers[0] == nullptr || officers[0]->IsMale(), officers[1] == nullptr || officers[1]->IsMale());
    const CNPOINT at = ptAbs(CNPOINT(kMovieRegion.x, kMovieRegion.y));
    const CREGION region(at.x, at.y, kMovieRegion.width, kMovieRegion.height);
    if (CMovieManager* movies = CMovieManager::GetInstance()) {
        movies->InitializeManager(1, 0, 0);
        movies->Open(movie, 0, &region);
        movies->SetHold(1);
    }
    // 3, 4. The speeches, timed online against a person and when the computer plays a battle without
    // a player; otherwise they wait for the player.
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool noPlayer = scene == nullptr || (scene->nGetUserArmy(0) < 0 && scene->nGetUserArmy(1) < 0);
    const bool timed = m_nOnlinePvP != 0 || (noPlayer && m_nAutoUI != 0);
    if (!timed) {
        input_script::ReachPoint(input_script::kPointDuel);
    }
    const uint32_t speeches[2] = {duel_opening::kMsgPlayerSpeech, duel_opening::kMsgOtherSpeech};
    const int32_t voices[2] = {duel_opening::kVoicePlayer, duel_opening::kVoiceOther};
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t side = i == 0 ? me : them;
        sndmgrPlayIkkiuchiVoice(officers[i], nFace(side), static_cast<E_IKKIUCHI_VOICE>(voices[i]));
        CMsgArgs args(speeches[i]);
        args.SetBase(0, reinterpret_cast<const CObject*>(officers[i]));
        args.SetNum(0, nFace(side));
        PersonMesforSingleCombat(officers[i], CreateMessage(args), timed ? 0 : 1, timed ? duel_opening::kSpeechMs : 0, nFace(side));
    }
    // 5. Whether the computer plays the player's cards.
    const bool online = scene != nullptr && scene->isOnline(0);
    if (!noPlayer && !online && m_nAutoUI != 0) {
        m_nAutoUI = bYesNoNarration(CreateMessage(CMsgArgs(duel_opening::kMsgLeaveToComputer)), nullptr) ? 1 : 0;
    }
    // 6, 7. The screen comes; input is active, with its key guide when the player plays.
    UpdateSpcCardButtonImage();
    ShowBeforeStartUI();
    ShowAfterStartUI();
    m_nInputActive = 1;
    if (m_nAutoUI == 0) {
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->SetKeyGuide(CreateMessage(CMsgArgs(duel_opening::kMsgKeyGuide)));
        }
    }
    return m_nAutoUI;
}

void CBtlSingleCombatUI::ShowBeforeStartUI()
{
    // 1, 2. The band opens from a line at y 330 to its full height.
    m_aSprite[0].SetVisible(1);
    m_aBandEdge[0].SetVisible(1);
    m_aBandEdge[1].SetVisible(1);
    Animate(*this, kBandOpenMs, [&](uint32_t t) {
        const int32_t h = 72 + 376 * static_cast<int32_t>(t) / static_cast<int32_t>(kBandOpenMs);
        const int32_t y = kBandTop + (kBandHeight - h) / 2;
        const int32_t middle = std::max(2, h - 2 * kBandEdgeRows);
        const CREGION regions[3] = {CREGION(0, y, kScreenW, kBandEdgeRows), CREGION(0, y + kBandEdgeRows, kScreenW, middle),
                                    CREGION(0, y + kBandEdgeRows + middle, kScreenW, kBandEdgeRows)};
        CQuorSprite* sprites[3] = {&m_aBandEdge[0], &m_aSprite[0], &m_aBandEdge[1]};
        for (int32_t i = 0; i < 3; ++i) {
            const CREGION& now = sprites[i]->rcGetArea();
            if (now.x != regions[i].x || now.y != regions[i].y || now.width != regions[i].width ||
                now.height != regions[i].height) {
                sprites[i]->SetArea(regions[i]);
            }
        }
    });
    // 3. The tutorial page, the portraits.
    Tutorial();
    CutInBushou();
    // 4. The intro movie in its frame.
    m_aSprite[18].SetVisible(1);
    Render(1);
    const int32_t me = m_nPlayerSideUI & 1;
    const int32_t them = m_nOtherSideUI & 1;
    CPerson* officers[2] = {pcOfficer(me), pcOfficer(them)};
    SMoviePlayerParam param;
    param.pAllocator = m_pUIAllocator;
    const CNPOINT at = ptAbs(CNPOINT(kMovieRegion.x, kMovieRegion.y));
    param.region = CREGION(at.x, at.y, kMovieRegion.width, kMovieRegion.height);
    param.uiMovie = static_cast<uint32_t>(
        nGetMovieId(officers[0] == nullptr || officers[0]->IsMale(), officers[1] == nullptr || officers[1]->IsMale()));
    param.uiWithSprite = 1;
    param.uiSpriteSetting = 0xFFFFFFFFu;
    param.anPerson[0] = m_apSource[me] != nullptr ? m_apSource[me]->ePerson : -1;
    param.anPerson[1] = m_apSource[them] != nullptr ? m_apSource[them]->ePerson : -1;
    param.anVoiceParam[0] = nFace(me);
    param.anVoiceParam[1] = nFace(them);
    m_MoviePlayer.Initialize(param);
    m_MoviePlayer.PlayMovie();
    if (CMovieManager* movies = CMovieManager::GetInstance()) {
        movies->SetHold(0);
    }
    m_pMovie = dynamic_cast<CSingleCombatMovieCallback*>(m_MoviePlayer.pGetCallback());
    // 5. The movie's first two phases, each given up after 10 seconds of frames.
    if (m_pMovie != nullptr) {
        const auto waitPast = [this](uint32_t phase) {
            const uint32_t start = uiOSGetTimeMs32();
            while (m_pMovie != nullptr && m_pMovie->eGetCurrentMoviePhase() == phase) {
                if (uiOSGetTimeMs32() - start > kMovieWaitMs) {
                    return false;
                }
                Render(1);
            }
            return true;
        };
        if (!waitPast(0)) {
            m_pMovie->Exit();
            m_pMovie = nullptr;
        }
        for (int32_t i = 14; i <= 17; ++i) {
            m_aSprite[i].SetVisible(1);
        }
        if (m_pMovie != nullptr && !waitPast(1)) {
            m_pMovie = nullptr;
        }
    }
}

void CBtlSingleCombatUI::Tutorial()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->TriggerTutorial(duel_opening::kTutorialStep) == -1) {
        return;
    }
    if (m_pMovie != nullptr) {
        m_pMovie->PauseMovie();
    }
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect(1) : nullptr;
    if (effect != nullptr) {
        effect->bBeginEffect(duel_opening::kTutorialEffectPriority, 128, static_cast<EFFECT_TYPE>(0), 1, 300, 0);
    }
    // The screen's own heap is about full once the cards and numbers are made: the page then takes its
    // picture and sprite from the battle's main heap, so that it shows rather than holding an empty
    // screen.
    ovra::IMemoryAllocator* heap = m_pUIAllocator;
    CQuorSurface* page = nullptr;
    CQuorSprite* sprite = nullptr;
    for (ovra::IMemoryAllocator* from : {m_pUIAllocator, CBtlSceneManager::pGetMainAllocator()}) {
        if (from == nullptr || sprite != nullptr) {
            continue;
        }
        heap = from;
        page = btl_direction::pcLoadStill(heap, duel_opening::kTutorialPage);
        if (page != nullptr) {
            sprite = btl_direction::pcMakeSprite(
                heap, page, CREGION(0, 0, duel_opening::kTutorialPageSize.x, duel_opening::kTutorialPageSize.y),
                duel_opening::kTutorialPriority);
        }
        if (sprite == nullptr) {
            btl_direction::FreeStill(heap, page);
        }
    }
    // The page stays until the decide or the cancel button is held (read on at once when nobody sits at
    // the game, and when there is no page to read).
    if (sprite != nullptr) {
        sprite->SetVisible(1);
        while (!CBtlSceneManager::isUnattended() && g_WindowSystem.is_pad_decide() == 0 &&
               g_WindowSystem.is_pad_cancel() == 0) {
            Render(1);
        }
    }
    btl_direction::FreeStill(heap, page);
    if (effect != nullptr) {
        effect->bEndEffect(500, 0, 0);
    }
    btl_direction::FreeSprite(heap, sprite);
}

void CBtlSingleCombatUI::CutInBushou()
{
    for (int32_t layout = 0; layout < 2; ++layout) {
        CQuorSprite& portrait = m_aSprite[8 + layout];
        portrait.SetVisible(1);
        Animate(*this, duel_opening::kCutInMs, [&](uint32_t t) {
            const int32_t ti = static_cast<int32_t>(t);
            const int32_t slide = duel_opening::kCutInSlide - duel_opening::kCutInSlide * ti / 300;
            const int32_t x = layout == 0 ? kPortraitX[0] - slide : kPortraitX[1] + slide;
            portrait.SetArea(CREGION(x, kPortraitY, kPortraitW, kPortraitH));
            portrait.SetAlpha(static_cast<uint8_t>(std::min(255, 255 * ti / 300)));
        });
        portrait.SetArea(CREGION(kPortraitX[layout], kPortraitY, kPortraitW, kPortraitH));
        portrait.SetAlpha(255);
    }
}

void CBtlSingleCombatUI::ShowAfterStartUI()
{
    // 1, 2. Everything shows but the gauge's tip; the timer only when the player races a person.
    for (CQuorSprite& sprite : m_aSprite) {
        sprite.SetVisible(1);
    }
    m_aBandEdge[0].SetVisible(1);
    m_aBandEdge[1].SetVisible(1);
    m_aSprite[7].SetVisible(0);
    for (CBar& gauge : m_aGauge) {
        gauge.SetVisible(1);
    }
    m_aGauge[2].SetVisible(m_nOnlinePvP != 0 && m_nAutoUI == 0 ? 1 : 0);
    const int32_t me = m_nPlayerSideUI & 1;
    for (CQuorButton& special : m_aaSpecial[me]) {
        special.SetVisible(1);
    }
    // 3, 4. The fade-in, only while a movie is before its third phase.
    const auto setAlpha = [&](uint8_t alpha) {
        for (int32_t i : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}) {
            m_aSprite[i].SetAlpha(alpha);
        }
        m_aBandEdge[0].SetAlpha(alpha);
        m_aBandEdge[1].SetAlpha(alpha);
        for (CBar& gauge : m_aGauge) {
            gauge.SetAlpha(alpha);
        }
        for (CQuorButton& special : m_aaSpecial[me]) {
            special.SetAlpha(alpha);
        }
    };
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        const uint32_t t = uiOSGetTimeMs32() - start;
        if (t >= duel_opening::kFadeMs || m_pMovie == nullptr || !m_pMovie->bBeforePhase(static_cast<CSingleCombatMovieCallback::eSSMoviePhase>(2))) {
            break;
        }
        setAlpha(static_cast<uint8_t>(std::min<uint32_t>(255, 255 * t / duel_opening::kFadeMs)));
        Render(1);
    }
    setAlpha(255);
    // 5. The lamp glows and the gauge's decorations.
    for (auto& side : m_aaGlow) {
        for (CQuorSprite& glow : side) {
            glow.SetVisible(1);
        }
    }
    for (CQuorSprite& pointer : m_aPointer) {
        pointer.SetVisible(1);
    }
    for (CQuorSprite& tick : m_aTick) {
        tick.SetVisible(1);
    }
    for (CQuorSprite& cover : m_aCover) {
        cover.SetVisible(1);
    }
}
