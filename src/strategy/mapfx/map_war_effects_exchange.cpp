// The clash's exchange while the battle runs: the commanders lunge at each other in one of three
// patterns chosen by a keyed draw, the "VS" emblem flashes at each lunge, clash sounds come before
// the blows, a battle sound every three seconds, and the battle's mini-map stands above the emblem.
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_ui_windows.h"
#include "rules/quorfunc.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "strategy/mapfx/map_war_effects.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace map_war_effects_exchange_cpp {

using Key = LayoutHelper::S_ANIME_PARAM;

constexpr Key kLunge0[] = {{0, 0}, {200, 10}, {400, -10}, {800, 10}, {1000, -10}, {1400, 10}, {1600, -10}, {1800, 0},
                           {2400, 0}};
constexpr Key kLunge1[] = {{0, 0},    {100, 0},  {200, 10},   {300, 0},    {400, 10},  {600, -10},
                           {800, 10}, {900, 0},  {1000, 10}, {1400, -10}, {1600, 0}, {1800, 0}};
constexpr Key kLunge2[] = {{0, 0},    {100, 0},   {200, 10},  {300, 0},    {400, 10},   {500, 0},  {600, 10},
                           {700, -10}, {900, -10}, {1000, 10}, {1100, -10}, {1300, 0}, {2200, 0}};
constexpr Key kFlash0[] = {{0, 100},    {80, 100},   {200, 400},  {250, 100},  {780, 100},  {800, 400},
                           {850, 100},  {1380, 100}, {1400, 400}, {1450, 100}, {1800, 100}, {2400, 100}};
constexpr Key kFlash1[] = {{0, 100},   {180, 100}, {200, 400}, {250, 100}, {380, 100},  {400, 400},  {450, 100},
                           {780, 100}, {800, 400}, {850, 100}, {980, 100}, {1000, 400}, {1050, 100}, {1800, 100}};
constexpr Key kFlash2[] = {{0, 100},   {180, 100}, {200, 400}, {250, 100}, {380, 100},  {400, 400},  {450, 100},
                           {580, 100}, {600, 400}, {650, 100}, {980, 100}, {1000, 400}, {1050, 100}, {2200, 100}};

struct SPattern {
    const Key* pLunge;
    int32_t nLunge;
    const Key* pFlash;
    int32_t nFlash;
    int32_t anClash[4];  // the pattern times of the random clash sound (0 ends the list)
};
constexpr SPattern kPatterns[3] = {
    {kLunge0, 9, kFlash0, 12, {130, 730, 1330, 0}},
    {kLunge1, 12, kFlash1, 14, {130, 330, 730, 930}},
    {kLunge2, 13, kFlash2, 14, {130, 330, 530, 0}},
};
// Pattern 2's plain clash at 930.
constexpr int32_t kPlainClashTime = 930;
constexpr int32_t kSeClash = 143;
constexpr int32_t kSeClashOther = 144;
constexpr int32_t kSeCadence[3] = {158, 159, 160};
constexpr int32_t kMiniMapWidth = 200;
constexpr int32_t kMiniMapAboveVs = 237;

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

}  // namespace map_war_effects_exchange_cpp

using namespace map_war_effects_exchange_cpp;

void CMapWarEffects::Step2()
{
    bDrawBackBelt(CNPOINT(1280, 444));
    PlaceAllAtStandard();
    if (g_pBtlSceneManager != nullptr) {
        CBtlMiniMapWindow& minimap = g_pBtlSceneManager->rGetMiniMapWindow();
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        minimap.SetAreaPos(CNPOINT((screen.x - kMiniMapWidth) / 2, ptGetStdSprPos(SPR_VS).y - kMiniMapAboveVs));
        minimap.SetVisible(1);
        minimap.Update();
    }
    bDrawHeiryokuSpr(0);
    bDrawHeiryokuSpr(1);

    const uint32_t now = CWindowSystem::uiGetClockMs();
    if (m_nPattern >= 0 && m_nElapsed >= m_nPatternStart + kPatternLengthMs[m_nPattern]) {
        m_nPattern = -1;
    }
    if (m_nPattern < 0) {
        m_nPattern = quorfunc::RandI(2, static_cast<int32_t>(now), 0, 0, 0);
        m_nPattern = m_nPattern < 0 || m_nPattern > 2 ? 0 : m_nPattern;
        m_nPatternStart = m_nElapsed;
    }
    const SPattern& p = kPatterns[m_nPattern];
    const int32_t tp = m_nElapsed - m_nPatternStart;

    // The lunge: the left face moves by +v, the right one by -v.
    const int32_t v = LayoutHelper::CalcLinearAnimeParam(tp, p.pLunge, p.nLunge);
    bDrawFaceSpr(0, isLeftSide(0) ? v : -v);
    bDrawFaceSpr(1, isLeftSide(1) ? v : -v);

    // The sounds whose pattern time this frame passes: the earliest random clash sound only.
    const auto passes = [&](int32_t t) {
        return m_nElapsed > m_nPatternStart + t && m_nElapsed - m_nStep <= m_nPatternStart + t;
    };
    for (const int32_t t : p.anClash) {
        if (t != 0 && passes(t)) {
            const int32_t draw = m_nPattern == 0 ? quorfunc::RandI(1, tp, static_cast<int32_t>(now), 0, 0)
                                                 : quorfunc::RandI(1, static_cast<int32_t>(now), 0, 0, 0);
            PlaySE(draw == 1 ? kSeClashOther : kSeClash);
            break;
        }
    }
    if (m_nPattern == 2 && passes(kPlainClashTime)) {
        PlaySE(kSeClash);
    }
    bDrawVSStill(LayoutHelper::CalcLinearAnimeParam(tp % kPatternLengthMs[m_nPattern], p.pFlash, p.nFlash));

    // The battle's cadence: 158, 159, 160 in turn, one every three seconds from the first frame.
    m_nSoundCountdown -= m_nStep;
    if (m_nSoundCountdown <= 0) {
        m_nSoundIndex = m_nSoundIndex < 0 || m_nSoundIndex >= 2 ? 0 : m_nSoundIndex + 1;
        PlaySE(kSeCadence[m_nSoundIndex]);
        m_nSoundCountdown = kCadenceMs;
    }
    DefaultRenderScene();
}
