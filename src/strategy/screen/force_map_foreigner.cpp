// The foreign armies on the force map: the six tribes' figures standing or patrolling beside the city
// their army stays in, their marches from city to city, and the notice effects over threatened
// cities. An army whose city lies outside the 40 cities is not shown and marches nowhere.
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "rules/foreigner_util.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "strategy/mapfx/tac_invasion.h"
#include "strategy/screen/force_map.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace {

// Tribe t uses entry 10 + t for both its picture and its animation, so the six tribes take entries
// 10 to 15.
constexpr uint32_t kFmfAnimeEntryFirst = 10;
constexpr uint32_t kFmfFigurePriority = 37;
constexpr int32_t kFmfDrawBlend = 2;
constexpr uint32_t kFmfFrameMs = 50;
// Sets each tribe a sixth of the 120-frame cycle ahead of the one before, so the figures don't
// patrol in step. At 50 ms a frame, one cycle lasts 6 seconds.
constexpr int32_t kFmfFramesPerTribe = 20;
constexpr int32_t kFmfFrameCycle = 120;
constexpr int32_t kFmfStandingDir = 9;
constexpr uint32_t kFmfRowStanding = 0;
constexpr uint32_t kFmfRowWalking = 2;
// Indexed by tribe. A new tribe needs its own entry, because a missing one would silently become
// 0.
constexpr int32_t kFmfMarchSound[CForceMap::kForeignerNum] = {179, 196, 181, 181, 175, 178};
constexpr int32_t kFmfMarchSoundFade = 200;
constexpr int32_t kFmfNoticeEffect = 79;
constexpr uint32_t kFmfNoticePriority = 4096;

// Direction by frame: the last frame of each span.
struct FmfSDirSpan {
    int32_t nLast;
    int32_t nDir;
};
// The first span whose last frame is not below the given one applies, so the spans must stay in
// ascending order: frame 22 passes {20, 9} and takes direction 10 from {25, 10}.
constexpr FmfSDirSpan kFmfDirSpans[] = {{20, 9}, {25, 10}, {30, 11}, {35, 1}, {80, 3}, {85, 4}, {90, 5}, {95, 7}, {119, 9}};

bool FmfIsTribe(int32_t tribe) { return tribe >= 0 && tribe < CForceMap::kForeignerNum; }
bool FmfIsCity(int32_t city) { return city >= 0 && city < CTacMainBase::kCityNum; }

CNPOINT FmfPtCentre(const CREGION& r) { return CNPOINT(r.x + r.width / 2, r.y + r.height / 2); }

const CForeignerGunzei* FmfPcArmyByNumber(int32_t army)
{
    // Army numbers share the tribes' range, but they are a different key: the notice effects go by
    // army number, the figures by tribe through pcShownArmy.
    if (!FmfIsTribe(army)) {
        return nullptr;
    }
    const CForeignerGunzei* g = pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(army)));
    return g != nullptr && g->IsUsed() ? g : nullptr;
}

}  // namespace

// ---- the idle animation ----

int32_t CForceMap::nCalcForeignerAnimeFrame(int32_t tribe, uint32_t elapsedMs)
{
    if (!FmfIsTribe(tribe)) {
        return 0;
    }
    // For tribe 2 after 5000 ms: 100 frames plus its lead of 40 make 140, which wraps to frame 20.
    return static_cast<int32_t>((elapsedMs / kFmfFrameMs + static_cast<uint32_t>(kFmfFramesPerTribe * tribe)) % kFmfFrameCycle);
}

int32_t CForceMap::nCalcForeignerDirection(int32_t frame, int32_t userTurn)
{
    if (userTurn == 0) {
        return kFmfStandingDir;
    }
    for (const FmfSDirSpan& span : kFmfDirSpans) {
        if (frame <= span.nLast) {
            return span.nDir;
        }
    }
    return kFmfStandingDir;
}

CNPOINT CForceMap::ptCalcForeignerPosition(int32_t frame, int32_t userTurn)
{
    if (userTurn == 0) {
        return CNPOINT(0, 0);
    }
    // The patrol swings 40 pixels to each side at 2 pixels a frame: out to -40 by frame 20, a rest
    // until 40, across to 40 by frame 80, a rest until 100, then back. Frame 119 gives 2, so the
    // cycle closes without a jump.
    if (frame < 21) {
        return CNPOINT(-2 * frame, 0);
    }
    if (frame <= 40) {
        return CNPOINT(-40, 0);
    }
    if (frame <= 80) {
        return CNPOINT(2 * frame - 120, 0);
    }
    if (frame <= 100) {
        return CNPOINT(40, 0);
    }
    return CNPOINT(240 - 2 * frame, 0);
}

const CForeignerGunzei* CForceMap::pcShownArmy(int32_t tribe)
{
    if (!FmfIsTribe(tribe)) {
        return nullptr;
    }
    const CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(static_cast<EForeignerForce>(tribe));
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

void CForceMap::CreateForeignerAnime()
{
    for (int32_t t = 0; t < kForeignerNum; ++t) {
        const uint32_t entry = kFmfAnimeEntryFirst + static_cast<uint32_t>(t);
        m_apForeignerSurface[t] =
            g_pQuorAnimeManager != nullptr ? g_pQuorAnimeManager->pcGetPicture(CQuorAnimeManager::ANIME_TYPE_CITY, entry) : nullptr;
        m_apForeignerAnime[t] =
            g_pQuorAnimeManager != nullptr ? g_pQuorAnimeManager->pcGetAnime(CQuorAnimeManager::ANIME_TYPE_CITY, entry) : nullptr;
        CQuorSprite& sprite = m_acForeignerSprite[t];
        sprite.bCreate(m_apForeignerSurface[t], kFmfFigurePriority, nullptr, static_cast<DRAW_TYPE>(kFmfDrawBlend));
        const CQuorSurface* sheet = m_apForeignerSurface[t];
        // Without a picture the area is empty, so a missing animation manager leaves a figure of
        // no size.
        sprite.SetArea(CREGION(0, 0, sheet != nullptr ? sheet->nGetWidth() : 0, sheet != nullptr ? sheet->nGetHeight() : 0));
        // Hidden until UpdateForeignerAnime or a march has given the figure a place.
        sprite.SetVisible(0);
    }
    // The shared zero point of all tribes' animation; their spacing comes only from
    // nCalcForeignerAnimeFrame.
    m_dwForeignerAnimeStart = uiOSGetTimeMs32();
}

void CForceMap::DeleteForeignerAnime()
{
    for (int32_t t = 0; t < kForeignerNum; ++t) {
        // The sprite leaves its manager before it is destroyed. The pictures and animations are
        // only forgotten here, not freed, and DrawForeignerAnime takes a null animation as nothing
        // to draw.
        m_acForeignerSprite[t].bRemoveFromManager();
        m_acForeignerSprite[t].Destroy();
        m_apForeignerSurface[t] = nullptr;
        m_apForeignerAnime[t] = nullptr;
    }
}

void CForceMap::DrawForeignerAnime(int32_t tribe, int32_t dir, CNPOINT& size, CNPOINT& hotSpot, int32_t walk,
                                   uint32_t time)
{
    // Zeroed first, so that a caller building its area after a failed lookup gets a size of zero
    // and not stale values.
    size = CNPOINT(0, 0);
    hotSpot = CNPOINT(0, 0);
    const CQuorAnime* anime = FmfIsTribe(tribe) ? m_apForeignerAnime[tribe] : nullptr;
    CREGION region;
    if (anime == nullptr ||
        !anime->bGetSurfaceRegion(region, hotSpot, walk != 0 ? kFmfRowWalking : kFmfRowStanding, static_cast<uint32_t>(dir), time, 1)) {
        return;
    }
    m_acForeignerSprite[tribe].SetSrcRegion(region);
    size = CNPOINT(region.width, region.height);
}

void CForceMap::UpdateForeignerAnime()
{
    if (isRecordOnly() != 0) {
        g_StandInJournal.Record("CForceMap::UpdateForeignerAnime");
        return;
    }
    if (!m_bMapCreated) {
        return;
    }
    // Read once, so all figures of a frame are worked out for the same moment.
    const uint32_t elapsed = uiOSGetTimeMs32() - m_dwForeignerAnimeStart;
    for (int32_t t = 0; t < kForeignerNum; ++t) {
        CQuorSprite& sprite = m_acForeignerSprite[t];
        const CForeignerGunzei* army = pcShownArmy(t);
        // An army staying in no city of the map (its 7-bit city 40 or above) is not shown.
        if (army == nullptr || !FmfIsCity(army->eGetCity())) {
            sprite.SetVisible(0);
            continue;
        }
        // One frame number drives both direction and offset, so the figure faces the way it walks:
        // frame 60 gives direction 3 at offset 0, halfway through the crossing from -40 to 40.
        const int32_t frame = nCalcForeignerAnimeFrame(t, elapsed);
        const int32_t dir = nCalcForeignerDirection(frame, m_bUserTurn);
        const CNPOINT patrol = ptCalcForeignerPosition(frame, m_bUserTurn);
        CNPOINT size;
        CNPOINT hot;
        DrawForeignerAnime(t, dir, size, hot, m_bUserTurn, elapsed);
        const CNPOINT centre = FmfPtCentre(rgGetCityIcon(army->eGetCity()));
        // Puts the figure's hot spot, not its corner, on the patrol point: centre 200, hot spot 16
        // and patrol -40 give x = 144.
        sprite.SetArea(CREGION(centre.x - hot.x + patrol.x, centre.y - hot.y + patrol.y, size.x, size.y));
        sprite.SetVisible(1);
    }
}

// ---- the march ----

CNPOINT CForceMap::ptMarchPoint(const CNPOINT& from, const CNPOINT& to, uint32_t elapsedMs)
{
    const LayoutHelper::S_ANIME_POINT keys[2] = {{0, from}, {static_cast<int32_t>(kMarchMs), to}};
    CNPOINT out;
    // The time is held at kMarchMs, so a late frame shows the figure at its goal and not beyond
    // it.
    LayoutHelper::CalcLinearAnimePoint(out, static_cast<int32_t>(elapsedMs < kMarchMs ? elapsedMs : kMarchMs), keys, 2);
    return out;
}

void CForceMap::UpdateForeignerMove()
{
    const int32_t tribe = m_eMoveForeigner;
    if (!FmfIsTribe(tribe) || !FmfIsCity(m_eMoveFrom) || !FmfIsCity(m_eMoveTo)) {
        return;
    }
    const CREGION from = rgGetCityIcon(m_eMoveFrom);
    const CREGION to = rgGetCityIcon(m_eMoveTo);
    const CNPOINT point = ptMarchPoint(FmfPtCentre(from), FmfPtCentre(to), uiOSGetTimeMs32() - m_dwForeignerMoveStart);
    const int32_t dir = CTacInvasionEff::GetAnimeDirFromVec2D(CNPOINT(to.x - from.x, to.y - from.y));
    CNPOINT size;
    CNPOINT hot;
    // The steps run on the idle animation's clock while the position runs on the march's own, so
    // the walk cycle doesn't restart when a march begins. The walking row is used whether or not
    // it is the user's turn.
    DrawForeignerAnime(tribe, dir, size, hot, 1, uiOSGetTimeMs32() - m_dwForeignerAnimeStart);
    m_acForeignerSprite[tribe].SetArea(CREGION(point.x - hot.x, point.y - hot.y, size.x, size.y));
    m_acForeignerSprite[tribe].SetVisible(1);
}

bool CForceMap::bUpdateForeignerMove()
{
    // The end of the march and the right mouse button, which cuts it short, both return before
    // anything is drawn.
    if (uiOSGetTimeMs32() - m_dwForeignerMoveStart >= kMarchMs) {
        return false;
    }
    const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    if (windows != nullptr && windows->isRightMouseDown() != 0) {
        return false;
    }
    UpdateForeignerMove();
    DefaultRenderScene();
    return true;
}

void CForceMap::DoForeignerMove(EForeignerForce ff, ECity from, ECity to)
{
    g_StandInJournal.Record("CForceMap::DoForeignerMove", ff, from, to);
    if (isRecordOnly() != 0 || !FmfIsTribe(ff)) {
        return;
    }
    // The start time, tribe and cities must be set before the loop, since UpdateForeignerMove
    // takes its input from these fields alone.
    m_dwForeignerMoveStart = uiOSGetTimeMs32();
    m_eMoveForeigner = ff;
    m_eMoveFrom = from;
    m_eMoveTo = to;
    // A march between cities that are not on the map ends at once.
    if (FmfIsCity(from) && FmfIsCity(to)) {
        // The slot is kept because the sound has to be stopped by hand once the march is over or
        // cut short.
        const int32_t slot = sndmgrPlaySE(static_cast<eSE_ID>(kFmfMarchSound[ff]), true, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        while (bUpdateForeignerMove()) {
            // The loop holds the caller until the march ends, so system events are handled here
            // between frames.
            g_SystemManager.SystemEvent();
        }
        sndmgrStopSE(slot, kFmfMarchSoundFade);
    }
    // Puts every figure back by its army's own record, not by the march's goal: if the record
    // still names the old city, the figure returns there.
    UpdateForeignerAnime();
}

// ---- the notice effects ----

CEffectAnime* CForceMap::pcGetForeignerEffect(int32_t army) const { return FmfIsTribe(army) ? m_apForeignerEffect[army] : nullptr; }

ECity CForceMap::eGetForeignerEffectCity(int32_t army) const
{
    return FmfIsTribe(army) ? m_aeForeignerEffectCity[army] : static_cast<ECity>(-1);
}

void CForceMap::MakeForeignerEffect(EForeignerGunzei army, ECity city)
{
    if (FmfPcArmyByNumber(army) == nullptr || !FmfIsCity(city) || g_pEffectManager == nullptr) {
        return;
    }
    const CNPOINT centre = FmfPtCentre(rgGetCityIcon(city));
    // Overwrites the stored pointer without ending an effect already there, so
    // DestroyForeignerEffect has to run first, as both callers see to.
    m_apForeignerEffect[army] = g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kFmfNoticeEffect), centre, 0, 1,
                                                                 kFmfNoticePriority, CEffectManager::BUFFER_AUTO);
    m_aeForeignerEffectCity[army] = city;
}

void CForceMap::DestroyForeignerEffect(EForeignerGunzei army)
{
    if (!FmfIsTribe(army)) {
        return;
    }
    if (CEffectAnime* effect = m_apForeignerEffect[army]) {
        effect->SetVisible(0);
        effect->Destroy();
    }
    // Cleared together with the city, so a second call for the same army finds nothing to destroy.
    m_apForeignerEffect[army] = nullptr;
    m_aeForeignerEffectCity[army] = static_cast<ECity>(-1);
}

void CForceMap::DeleteForeignerEffect()
{
    for (int32_t g = 0; g < kForeignerNum; ++g) {
        DestroyForeignerEffect(static_cast<EForeignerGunzei>(g));
    }
}

void CForceMap::CreateForeignerEffect()
{
    for (int32_t g = 0; g < kForeignerNum; ++g) {
        const CForeignerGunzei* army = FmfPcArmyByNumber(g);
        if (army == nullptr) {
            continue;
        }
        DestroyForeignerEffect(static_cast<EForeignerGunzei>(g));
        if (FmfIsCity(army->eGetTargetCity())) {
            MakeForeignerEffect(static_cast<EForeignerGunzei>(g), army->eGetTargetCity());
        }
    }
}

void CForceMap::UpdateForeignerEffect(EForeignerGunzei army)
{
    g_StandInJournal.Record("CForceMap::UpdateForeignerEffect", army);
    if (isRecordOnly() != 0 || !m_bMapCreated) {
        return;
    }
    const CForeignerGunzei* record = FmfPcArmyByNumber(army);
    // Done whether or not the army is still in use, so one that has gone or lost its target loses
    // its notice; a valid target gets a fresh effect.
    DestroyForeignerEffect(army);
    if (record != nullptr && FmfIsCity(record->eGetTargetCity())) {
        MakeForeignerEffect(army, record->eGetTargetCity());
    }
}
