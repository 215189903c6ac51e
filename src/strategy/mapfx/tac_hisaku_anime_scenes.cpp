// The secret-plan animation's frames: the execution announcements (states 0 and 1), the guard scenes
// (2 and 3), the versus (4) and the result (5), each drawn from its frame number.
#include "sound/sound_manager.h"
#include "strategy/mapfx/tac_anime_draw.h"
#include "strategy/mapfx/tac_hisaku_anime.h"

namespace tac_hisaku_anime_scenes_cpp {

using namespace tac_anime_draw;

// Draws the six states as functions of a frame number, layering bands, portraits, plates, names
// and titles into the work surface in back-to-front order. UpdateScene has already cleared that
// surface and drawn the background, so a frame is built from scratch. Positions and alphas depend
// on the frame alone, while the sounds rest on members that remember what has played, because
// frame numbers can repeat or jump. Index 0 of the paired tables is the left, player's side and
// index 1 the right.
constexpr CREGION kRgBand(22, 79, 1236, 368);
constexpr CREGION kRgWideBand(0, 62, 1280, 408);
// Matched by index with the parts from kPartVersusFirst on and with the timing rows in the versus
// scene; the three must keep the same order.
constexpr CREGION kRgVersus[5] = {CREGION(136, 76, 144, 380), CREGION(1038, 76, 148, 400),
                                  CREGION(490, 76, 160, 373), CREGION(542, 76, 160, 380),
                                  CREGION(659, 76, 144, 400)};
constexpr CREGION kRgHit[2] = {CREGION(227, 36, 240, 500), CREGION(812, 36, 240, 500)};
constexpr CREGION kRgBurst[2] = {CREGION(154, 79, 388, 388), CREGION(738, 79, 388, 388)};
constexpr CREGION kRgFlashBar(0, 224, 1280, 128);
constexpr CREGION kRgNamePlate[2] = {CREGION(133, 382, 380, 74), CREGION(767, 382, 380, 74)};
constexpr CREGION kRgBanner(328, 227, 624, 120);
// The same place as the banner, which has faded out before the result label appears.
constexpr CREGION kRgResult(328, 227, 624, 120);
constexpr CREGION kRgTitleBand(220, 264, 840, 50);
constexpr CREGION kRgTitle[4] = {CREGION(444, 227, 100, 120), CREGION(544, 227, 100, 120),
                                 CREGION(637, 227, 100, 120), CREGION(737, 227, 100, 120)};
constexpr CREGION kRgPortrait[2] = {CREGION(168, 94, 360, 416), CREGION(752, 94, 360, 416)};
constexpr CREGION kRgPanel(0, 62, 1280, 408);
constexpr CREGION kRgPlate[2] = {CREGION(137, 82, 272, 48), CREGION(872, 82, 272, 48)};
constexpr CREGION kRgForce[2] = {CREGION(194, 380, 172, 28), CREGION(914, 380, 172, 28)};
constexpr CREGION kRgName[2] = {CREGION(182, 406, 196, 52), CREGION(902, 406, 196, 52)};
constexpr CREGION kRgPlanName[2] = {CREGION(159, 88, 228, 36), CREGION(894, 88, 228, 36)};
constexpr CREGION kRgGuardLabel[2] = {CREGION(144, 88, 164, 36), CREGION(879, 88, 164, 36)};
constexpr CREGION kRgGuardRate[2] = {CREGION(319, 88, 84, 36), CREGION(1054, 88, 84, 36)};

constexpr int32_t kPartBurst = 5768;
constexpr int32_t kPartVersusFirst = 5769;
constexpr int32_t kPartTitleBand = 5774;
constexpr int32_t kPartHit = 5775;
constexpr int32_t kPartTitleFirst = 5776;
constexpr int32_t kPartVersusBand = 5784;
constexpr int32_t kPartNamePlate[2] = {5785, 5786};
constexpr int32_t kPartBand = 5788;
constexpr int32_t kPartUserGuardBand = 5789;
constexpr int32_t kPartCpuGuardBand = 5790;
constexpr int32_t kPartFlashBar = 5791;
constexpr int32_t kPartBanner = 5792;

constexpr int32_t kSeVersusFlash = 43;
constexpr int32_t kSeGuard = 44;
constexpr int32_t kSeHit = 45;
constexpr int32_t kSeStamp = 11;
constexpr int32_t kSeDrop = 84;
constexpr int32_t kGuardStopFade = 200;

int32_t nMax0(int64_t v) { return v > 0 ? static_cast<int32_t>(v) : 0; }
// Caps the frame before the signed cast, so that a huge count cannot turn negative and look like
// an early frame.
int32_t nF(uint32_t f) { return static_cast<int32_t>(f > 0x7FFFFFFFu ? 0x7FFFFFFFu : f); }

CREGION rgAtX(const CREGION& r, int32_t x) { return CREGION(x, r.y, r.width, r.height); }
CREGION rgAtY(const CREGION& r, int32_t y) { return CREGION(r.x, y, r.width, r.height); }

// Hands back the sound manager's result, which the guard scene keeps so that the versus can stop
// that sound.
int32_t PlaySE(int32_t id) { return sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// Two tiles of a band part at x and x + width, in the band's row.
void DrawBandTiles(CQuorSurface* dst, int32_t part, const CREGION& band, int32_t x, int32_t alpha, int32_t type,
                   int32_t mirror)
{
    // Two tiles side by side cover the band's row for any shift of up to one width to the left,
    // which is what makes the scrolling seamless.
    DrawPart(dst, part, rgAtX(band, x), alpha, 0, type, kNeutral, mirror);
    DrawPart(dst, part, rgAtX(band, x + band.width), alpha, 0, type, kNeutral, mirror);
}

// A tall picture's flash: rising over a to b, falling over b to c, nothing before a.
int32_t nFlashAlpha(uint32_t f, int32_t a, int32_t b, int32_t c)
{
    if (nF(f) < a) {
        return 0;
    }
    // For the times 16, 19, 22 this gives 85 at frame 17, the full 255 at 19 and 170 at 20.
    return nF(f) <= b ? nRamp(f, a, b) : nFall(f, b, c);
}

}  // namespace tac_hisaku_anime_scenes_cpp

using namespace tac_hisaku_anime_scenes_cpp;

// ---- states 0 and 1: the announcement ----

void CTacHisakuAnime::DrawExecute(uint32_t f, bool user)
{
    CQuorSurface* w = m_pWorkSurface;
    const int32_t fi = nF(f);
    // The band's scroll repeats every six frames, a sixth of its width per frame.
    const int32_t k = fi % 6;
    const int32_t side = user ? 0 : 1;
    // Rises over frames 5 to 10, holds until 36 and is gone at 56; frame 46 gives 127.
    const int32_t bandAlpha = fi <= 10 ? nRamp(f, 5, 10) : (fi <= 36 ? 255 : nFall(f, 36, 56));
    // The player's band runs right, from -1214 at k = 0 to -184 at k = 5; the computer's runs
    // left, from 22 to -1008. The jump back at the next cycle is one full tile and so cannot be
    // seen.
    const int32_t bandX = user ? 22 - 1236 * (6 - k) / 6 : 22 - 1236 * k / 6;
    DrawBandTiles(w, kPartBand, kRgBand, bandX, bandAlpha, 3, user ? MIRROR_NONE : MIRROR_X);

    const int32_t in = nRamp(f, 5, 10);
    // The portrait starts 300 pixels outside its place at frame 5 and arrives at frame 10, being
    // 180 away at frame 7. Before frame 5 the alpha is 0, so the zero offset there does not show.
    const int32_t slide = fi >= 5 ? nMax0(60 * static_cast<int64_t>(10 - fi)) : 0;
    const CREGION& portrait = kRgPortrait[side];
    DrawSurf(w, m_apPicture[side], rgAtX(portrait, user ? portrait.x - slide : portrait.x + slide), in, 0, 3);
    DrawPart(w, kPartNamePlate[side], kRgNamePlate[side], in, 0, 3);
    // Texts 0 and 1 belong to the left side, 2 and 3 to the right.
    DrawSurf(w, m_apText[2 * side], kRgForce[side], in, 2, 3);
    DrawSurf(w, m_apText[2 * side + 1], kRgName[side], in, 2, 3);

    // The banner flashes once it is fully in: grey climbs from 76 at frame 21 to 128, double
    // brightness, at 25, then sinks from 122 at 26 back to 64 at 36.
    int32_t g = 64;
    if (fi >= 21 && fi <= 25) {
        g = nClamp(64 + 64 * (fi - 20) / 5, 64, 128);
    } else if (fi >= 26 && fi <= 36) {
        g = nClamp(64 + 64 * (36 - fi) / 11, 64, 128);
    }
    // Fades in over frames 15 to 20 and then stays to the end of the state; the guard and result
    // scenes take it from there.
    DrawPartRect(w, kPartBanner, m_rgBannerSrc, kRgBanner, fi <= 20 ? nRamp(f, 15, 20) : 255, 0, 3, dwGrey(g));
}

void CTacHisakuAnime::UpdateSceneUserExecute(uint32_t f) { DrawExecute(f, true); }
void CTacHisakuAnime::UpdateSceneCpuExecute(uint32_t f) { DrawExecute(f, false); }

// ---- states 2 and 3: the guard ----

// user: state 2, the player's officer guards on the left against a computer's plan; otherwise state
// 3, the computer's officer guards on the right.
void CTacHisakuAnime::DrawGuard(uint32_t f, bool user)
{
    CQuorSurface* w = m_pWorkSurface;
    const int32_t fi = nF(f);
    const int32_t k = fi % 6;
    // The same flash curve as the announcement's banner, here for both portraits: 76 at frame 62,
    // 128 at 66, 122 at 67 and back to 64 at 77. It begins as the plates slide in.
    int32_t g = 64;
    if (fi >= 62 && fi <= 66) {
        g = nClamp(64 + 64 * (fi - 61) / 5, 64, 128);
    } else if (fi >= 67 && fi <= 77) {
        g = nClamp(64 + 64 * (77 - fi) / 11, 64, 128);
    }
    const uint32_t flash = dwGrey(g);
    // In over frames 4 to 9, full until 28, out by 41.
    const int32_t bandAlpha = fi <= 9 ? nRamp(f, 4, 9) : (fi <= 28 ? 255 : nFall(f, 28, 41));
    if (user) {
        // The wide and the narrow band share the phase k, so both complete a tile in six frames.
        // At k = 3 the wide one stands at -640 and the narrow one at -596.
        DrawBandTiles(w, kPartUserGuardBand, kRgWideBand, -(1280 * (6 - k) / 6), bandAlpha, 7, MIRROR_NONE);
        DrawBandTiles(w, kPartBand, kRgBand, 22 - 1236 * (6 - k) / 6, bandAlpha, 3, MIRROR_NONE);
    } else {
        DrawBandTiles(w, kPartCpuGuardBand, kRgWideBand, -(1280 * k / 6), bandAlpha, 7, MIRROR_X);
        DrawBandTiles(w, kPartBand, kRgBand, 22 - 1236 * k / 6, bandAlpha, 3, MIRROR_X);
    }

    // The guard officer enters from 300 pixels outside; the executing officer stands.
    const int32_t in = nRamp(f, 4, 9);
    // The offset matters from frame 4 on, when the portrait starts to show; at frame 6 it is 180
    // pixels.
    const int32_t slide = fi >= 4 ? nMax0(60 * static_cast<int64_t>(9 - fi)) : 0;
    const int32_t guardSide = user ? 0 : 1;
    for (int32_t side = 0; side < 2; ++side) {
        const CREGION& r = kRgPortrait[side];
        if (side == guardSide) {
            DrawSurf(w, m_apPicture[side], rgAtX(r, side == 0 ? r.x - slide : r.x + slide), in, 0, 3, flash);
        } else {
            DrawSurf(w, m_apPicture[side], r, 255, 0, 3, flash);
        }
    }

    // The plates come 100 pixels from outside in frames 61 to 66.
    const int32_t plateAlpha = nRamp(f, 61, 66);
    const int32_t plateSlide = fi >= 61 ? nMax0(20 * static_cast<int64_t>(66 - fi)) : 0;
    // The left plate and its texts use one shift and the right ones its mirror image, so text
    // stays fixed to its plate while sliding.
    const auto left = [&](const CREGION& r) { return rgAtX(r, r.x - plateSlide); };
    const auto right = [&](const CREGION& r) { return rgAtX(r, r.x + plateSlide); };
    DrawSurf(w, m_apPicture[3], left(kRgPlate[0]), plateAlpha, 0, 3);
    // The guarding side's plate shows the label and rate, the other the plan name. When the player
    // guards, that is texts 5 and 6 on the left and 7 on the right.
    if (user) {
        DrawSurf(w, m_apText[5], left(kRgGuardLabel[0]), plateAlpha, 2, 3);
        DrawSurf(w, m_apText[6], left(kRgGuardRate[0]), plateAlpha, 2, 3);
    } else {
        DrawSurf(w, m_apText[4], left(kRgPlanName[0]), plateAlpha, 2, 3);
    }
    DrawSurf(w, m_apPicture[4], right(kRgPlate[1]), plateAlpha, 0, 3);
    if (user) {
        DrawSurf(w, m_apText[7], right(kRgPlanName[1]), plateAlpha, 2, 3);
    } else {
        DrawSurf(w, m_apText[8], right(kRgGuardLabel[1]), plateAlpha, 2, 3);
        DrawSurf(w, m_apText[9], right(kRgGuardRate[1]), plateAlpha, 2, 3);
    }
    for (int32_t side = 0; side < 2; ++side) {
        // The guard officer's name plate fades in with the portrait but does not slide.
        const int32_t alpha = side == guardSide ? in : 255;
        DrawPart(w, kPartNamePlate[side], kRgNamePlate[side], alpha, 0, 3);
        DrawSurf(w, m_apText[2 * side], kRgForce[side], alpha, 2, 3);
        DrawSurf(w, m_apText[2 * side + 1], kRgName[side], alpha, 2, 3);
    }
    // Continues the announcement's banner: full up to frame 4, since larger values are clamped to
    // 255, and gone at 9 when the guard officer has arrived.
    DrawPartRect(w, kPartBanner, m_rgBannerSrc, kRgBanner, nFall(f, 4, 9), 0, 3);

    // The title band sweeps across; the four glyphs enter.
    int32_t bandX = 0;
    if (fi <= 4) {
        // At frame 0 the band is 1,060 pixels from its resting x of 220. For the player that is
        // -840, exactly its own width outside the left edge; for the computer it is 1280, the
        // right edge.
        const int32_t away = nMax0(265 * static_cast<int64_t>(4 - fi));
        bandX = user ? 220 - away : 220 + away;
    } else {
        // After frame 4 the band keeps going in the same direction, 950 pixels in nine frames,
        // while it fades out by frame 13.
        const int32_t away = nMax0(950 * static_cast<int64_t>(fi - 4) / 9);
        bandX = user ? 220 + away : 220 - away;
    }
    DrawPart(w, kPartTitleBand, rgAtX(kRgTitleBand, bandX), fi <= 4 ? nRamp(f, 0, 4) : nFall(f, 4, 13), 0, 7,
             kNeutral, user ? MIRROR_NONE : MIRROR_X);
    // Tests for frame 4 or later, not for equality, because a slow pass may skip that frame. The
    // stored result both prevents a repeat and lets the versus stop the sound.
    if (fi >= 4 && m_nGuardSE == -1) {
        m_nGuardSE = PlaySE(kSeGuard);
    }
    for (int32_t i = 0; i < 4; ++i) {
        const CREGION& cell = kRgTitle[i];
        if (user) {
            // On the player's side the four glyphs move as one, from 200 pixels to the left at
            // frame 4 to their cells at frame 9, with the portrait's alpha.
            const int32_t away = fi >= 4 ? nMax0(40 * static_cast<int64_t>(9 - fi)) : 0;
            DrawPart(w, kPartTitleFirst + i, rgAtX(cell, cell.x - away), in, 0, 3);
        } else {
            // On the computer's side they follow one another three frames apart. Glyph 2 starts at
            // frame 10, 400 pixels to the right, and settles at 15; the last settles at 18.
            const int32_t s = 4 + 3 * i;
            const int32_t away = fi >= s ? nMax0(80 * static_cast<int64_t>(s + 5 - fi)) : 0;
            DrawPart(w, kPartTitleFirst + i, rgAtX(cell, cell.x + away), nRamp(f, s, s + 5), 0, 3);
        }
    }
}

void CTacHisakuAnime::UpdateSceneUserGuard(uint32_t f) { DrawGuard(f, true); }
void CTacHisakuAnime::UpdateSceneCpuGuard(uint32_t f) { DrawGuard(f, false); }

// ---- state 4: the versus ----

void CTacHisakuAnime::UpdateSceneVursus(uint32_t f)
{
    CQuorSurface* w = m_pWorkSurface;
    const int32_t fi = nF(f);
    const int32_t k = fi % 6;
    // The bands stay half transparent: up to 128 over frames 3 to 16 (68 at frame 10), held until
    // 51, then down to 0 at 81 (64 at frame 66).
    int32_t bandAlpha = 0;
    if (fi >= 3 && fi <= 16) {
        bandAlpha = 128 * (fi - 3) / 13;
    } else if (fi >= 17 && fi <= 51) {
        bandAlpha = 128;
    } else if (fi >= 52) {
        bandAlpha = nClamp(128 * static_cast<int64_t>(81 - fi) / 30, 0, 255);
    }
    DrawBandTiles(w, kPartVersusBand, kRgWideBand, -(1280 * (6 - k) / 6), bandAlpha, 7, MIRROR_NONE);
    // A second layer of the same part, turned both ways, scrolls left while the first scrolls
    // right.
    DrawBandTiles(w, kPartVersusBand, kRgWideBand, -(1280 * k / 6), bandAlpha, 7, MIRROR_XY);

    // The five tall pictures flash one after another.
    static constexpr int32_t kFlash[5][3] = {{16, 19, 22}, {20, 23, 26}, {27, 30, 33}, {36, 39, 44}, {29, 32, 35}};
    for (int32_t i = 0; i < 5; ++i) {
        // The timing rows go by picture index, not by time: the fifth picture starts at frame 29,
        // before the fourth at 36. Blending over the bands but under the portraits depends on this
        // place in the order.
        DrawPart(w, kPartVersusFirst + i, kRgVersus[i], nFlashAlpha(f, kFlash[i][0], kFlash[i][1], kFlash[i][2]), 0,
                 7);
    }
    DrawSurf(w, m_apPicture[0], kRgPortrait[0], 255, 0, 3);
    DrawSurf(w, m_apPicture[1], kRgPortrait[1], 255, 0, 3);

    // The panel builds slowly, then bursts: 34 at frame 40, 76 at 69, 111 at 70 and 255 at 74. It
    // holds through 77 and fades out by 108. The 76 and 179 add up to 255, so the two rises join
    // without a jump.
    int32_t panel = 0;
    if (fi >= 16 && fi <= 69) {
        panel = 76 * (fi - 16) / 53;
    } else if (fi >= 70 && fi <= 74) {
        panel = nClamp(76 + 179 * (fi - 69) / 5, 0, 255);
    } else if (fi >= 75 && fi <= 77) {
        panel = 255;
    } else if (fi >= 78) {
        panel = nFall(f, 77, 108);
    }
    DrawSurf(w, m_apPicture[2], kRgPanel, panel, 0, 7);

    // The flash bar, upside down every other pair of frames, with its sound; the guard sound ends.
    if (fi >= 69 && fi <= 74 && m_bVersusSE == 0) {
        PlaySE(kSeVersusFlash);
        m_bVersusSE = 1;
    }
    // Setting the marker back to -1 stops the guard sound once and keeps later frames from
    // stopping it again.
    if (fi > 74 && m_nGuardSE != -1) {
        sndmgrStopSE(m_nGuardSE, kGuardStopFade);
        m_nGuardSE = -1;
    }
    // Peaks at frame 74, together with the panel, and is gone at 84.
    const int32_t barAlpha = fi < 69 ? 0 : (fi <= 74 ? nRamp(f, 69, 74) : nFall(f, 74, 84));
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && barAlpha > 0) {
        CREGION from;
        CQuorSurface* sheet = parts->pGetParts(static_cast<ESurfaceParts>(kPartFlashBar), &from);
        if (fi % 4 == 2 || fi % 4 == 3) {
            from = CREGION(from.x, from.y + from.height, from.width, -from.height);
        }
        DrawSurfRect(w, sheet, from, kRgFlashBar, barAlpha, 0, 7);
    }

    for (int32_t side = 0; side < 2; ++side) {
        DrawPart(w, kPartNamePlate[side], kRgNamePlate[side], 255, 0, 3);
        DrawSurf(w, m_apText[2 * side], kRgForce[side], 255, 2, 3);
        DrawSurf(w, m_apText[2 * side + 1], kRgName[side], 255, 2, 3);
    }
    // Here the flag names the executing side, so the left plate shows the plan name when it is
    // true; in DrawGuard the parameter of that name means the player guards, and the choice is
    // reversed.
    const bool user = m_pData != nullptr && m_pData->bUserExec == 1;
    DrawSurf(w, m_apPicture[3], kRgPlate[0], 255, 0, 3);
    if (user) {
        DrawSurf(w, m_apText[4], kRgPlanName[0], 255, 2, 3);
    } else {
        DrawSurf(w, m_apText[5], kRgGuardLabel[0], 255, 2, 3);
        DrawSurf(w, m_apText[6], kRgGuardRate[0], 255, 2, 3);
    }
    DrawSurf(w, m_apPicture[4], kRgPlate[1], 255, 0, 3);
    if (user) {
        DrawSurf(w, m_apText[8], kRgGuardLabel[1], 255, 2, 3);
        DrawSurf(w, m_apText[9], kRgGuardRate[1], 255, 2, 3);
    } else {
        DrawSurf(w, m_apText[7], kRgPlanName[1], 255, 2, 3);
    }
    for (int32_t i = 0; i < 4; ++i) {
        // The title glyphs stand where the guard scene left them and fade out over the first five
        // frames.
        DrawPart(w, kPartTitleFirst + i, kRgTitle[i], nFall(f, 0, 5), 0, 3);
    }
}

// ---- state 5: the result ----

void CTacHisakuAnime::UpdateSceneResult(uint32_t f)
{
    CQuorSurface* w = m_pWorkSurface;
    const int32_t fi = nF(f);
    const STacHisakuAnimeData* d = m_pData;
    if (d == nullptr) {
        return;
    }
    const bool user = d->bUserExec == 1;
    const bool success = d->bSuccess == 1;
    const bool valid = isValidGuard();
    // The side whose portrait takes the hit. A failed plan of the player gives 0, as does a
    // computer's plan that beats a valid guard; the player's plan beating a valid guard gives 1,
    // as does a computer's plan stopped by an attempted guard. What remains has no valid guard and
    // no loser.
    int32_t loser = -1;
    if ((user && !success) || (!user && valid && success)) {
        loser = 0;
    } else if ((user && valid && success) || (!user && d->bGuarded == 1 && !success)) {
        loser = 1;
    }
    // True for the outcomes in the player's favour, the plan succeeding or the guard holding; it
    // chooses the stamped label over the dropping one.
    const bool stamp = (user && success) || (!user && valid && !success);

    if (loser != -1) {
        // The loser keeps normal brightness up to frame 7, passes 54 at frame 8 and stays at 16, a
        // quarter, from frame 12 on.
        int32_t g = 16;
        if (fi <= 7) {
            g = 64;
        } else if (fi <= 12) {
            g = nClamp(16 + 48 * (12 - fi) / 5, 16, 128);
        }
        DrawSurf(w, m_apPicture[loser], kRgPortrait[loser], 255, 0, 3, dwGrey(g));
        DrawSurf(w, m_apPicture[1 - loser], kRgPortrait[1 - loser], 255, 0, 3);
        if (fi <= 5 && m_bHitSE == 0) {
            PlaySE(kSeHit);
            m_bHitSE = 1;
        }
        // The hit picture is brightest at frame 5 and gone at 11, with 127 at frame 8.
        const int32_t hit = fi <= 5 ? nClamp(255 * static_cast<int64_t>(fi) / 5, 0, 255) : nFall(f, 5, 11);
        // The picture flips left to right for the last two of every four frames, so it flickers
        // while it fades.
        DrawPart(w, kPartHit, kRgHit[loser], hit, 0, 7, kNeutral, fi % 4 == 2 || fi % 4 == 3 ? MIRROR_X : MIRROR_NONE);
        // The burst follows the hit, starting at frame 3, peaking at 7 and gone at 18.
        const int32_t burst = fi < 3 ? 0 : (fi <= 7 ? nRamp(f, 3, 7) : nFall(f, 7, 18));
        DrawPart(w, kPartBurst, kRgBurst[loser], burst, 0, 7);
    } else {
        // Without a loser just the executing officer is shown: left for the player, right for the
        // computer.
        const int32_t side = user ? 0 : 1;
        DrawSurf(w, m_apPicture[side], kRgPortrait[side], 255, 0, 3);
    }
    // The left side is left out when a computer's plan met no valid guard, the right side when the
    // player's plan succeeded without one.
    const bool leftShown = user || valid;
    const bool rightShown = !(user && success && !valid);
    for (int32_t side = 0; side < 2; ++side) {
        if (side == 0 ? !leftShown : !rightShown) {
            continue;
        }
        DrawPart(w, kPartNamePlate[side], kRgNamePlate[side], 255, 0, 3);
        DrawSurf(w, m_apText[2 * side], kRgForce[side], 255, 2, 3);
        DrawSurf(w, m_apText[2 * side + 1], kRgName[side], 255, 2, 3);
        DrawSurf(w, m_apPicture[3 + side], kRgPlate[side], 255, 0, 3);
        // The executing side's plate names the plan, the guarding side's shows the rate.
        if ((side == 0) == user) {
            DrawSurf(w, m_apText[4 + 3 * side], kRgPlanName[side], 255, 2, 3);
        } else {
            DrawSurf(w, m_apText[5 + 3 * side], kRgGuardLabel[side], 255, 2, 3);
            DrawSurf(w, m_apText[6 + 3 * side], kRgGuardRate[side], 255, 2, 3);
        }
    }
    // No loser means there was no valid guard, hence no guard scene to fade the banner, so it
    // fades here over frames 0 to 5.
    if (loser == -1) {
        DrawPartRect(w, kPartBanner, m_rgBannerSrc, kRgBanner, nFall(f, 0, 5), 0, 3);
    }

    // The first 33 frames belong to the hit; the label starts at 34.
    if (fi <= 33) {
        return;
    }
    if (stamp) {
        if (fi <= 38) {
            if (m_bResultSE == 0) {
                PlaySE(kSeStamp);
                m_bResultSE = 1;
            }
            // The extra size in tenths shrinks to 0 at frame 38. Frame 35 gives s = 3, so the
            // label is 811x156 instead of 624x120 and drawn at alpha 63; at frame 34 the alpha is
            // still 0.
            const int32_t s = (190 - 5 * fi) / 4;
            const int32_t growW = kRgResult.width * s / 10;
            const int32_t growH = kRgResult.height * s / 10;
            // Moving the corner back by half the growth keeps the label centred while it shrinks
            // into place.
            const CREGION zoomed(kRgResult.x - growW / 2, kRgResult.y - growH / 2, kRgResult.width + growW,
                                 kRgResult.height + growH);
            DrawPart(w, m_eResultParts, zoomed, nRamp(f, 34, 38), 2, 2, kNeutral);
            return;
        }
        // After landing, the label flashes: 80 at frame 39, 128 at 42, then 120 at 43 and normal
        // again from 50 on.
        const int32_t g = fi <= 42 ? nClamp(64 + 16 * (fi - 38), 64, 128) : nClamp(64 + 8 * (50 - fi), 64, 128);
        DrawPart(w, m_eResultParts, kRgResult, 255, 2, 2, dwGrey(g));
        return;
    }
    // Shares its flag with the stamp sound, as a result takes just one of the two paths.
    if (m_bResultSE == 0) {
        PlaySE(kSeDrop);
        m_bResultSE = 1;
    }
    // The label drops in from 30 pixels above: y is 197 at frame 34, 210 at 37 and 227 from 41 on,
    // where nMax0 stops the fall.
    const int32_t y = kRgResult.y - nMax0(30 * static_cast<int64_t>(41 - fi) / 7);
    DrawPart(w, m_eResultParts, rgAtY(kRgResult, y), nRamp(f, 34, 41), 0, 3);
}
