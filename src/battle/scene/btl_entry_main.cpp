// The runner of every battle (its steps from the record's stamp to the end of the frame loop), the
// teardown, and the battle of armies with explicit player armies that fills its record from the
// strategy map's armies.
#include <climits>
#include <cstdio>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_heaps.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_record.h"
#include "core/memory/memory_allocator.h"
#include "battle/ui/btl_prebattle.h"
#include "core/file/err_log_file.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/tactics.h"
#include "online/core/online_error.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_cache_scenes.h"
#include "shell/frame_pump.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

// The glyphs every shown battle writes besides its names: "secret plan of the army" and "gate broken".
constexpr const char* kBattleGlyphs[] = {"\x8c\x52\x94\xe9\x8d\xf4\x94\xad\x93\xae", "\x8f\xe9\x96\xe5\x93\xcb\x94\x6a"};
// The peer was lost at the council.
constexpr uint32_t kMessagePeerLostAtCouncil = 6531;
// The battle's music fades in.
constexpr int32_t kBattleBgmFadeMs = 2000;
constexpr uint32_t kSoundFadeMs = 500;
// The battle reads its stage's files past the resource cache; its field objects draw at this priority.
constexpr int32_t kStageReadMode = 1;
constexpr uint32_t kObjPriority = 32;
// The troop category of siege weapons, which load their officer's own arms' animation too.
constexpr int32_t kEquipSiege = 3;
// Versus maps start here; city maps lie below.
constexpr int32_t kFirstVersusStage = 45;
constexpr int32_t kCityNum = 40;
// City technologies behind the side flags.
constexpr int32_t kCityTechHealing = 23;
constexpr int32_t kCityTechRecovery = 24;
constexpr int32_t kCityTechCommandPoint = 25;
constexpr int32_t kCityTechFort = 32;
// A foreign tribe's side 0 knows only this technology, at this level.
constexpr int32_t kForeignTechnology = 19;
constexpr int32_t kForeignTechnologyLevel = 5;
// Troop-unit slots of an army; the first six take the field.
constexpr uint32_t kArmyTroopSlots = 10;

CGunzei* pcArmy(EGunzei army)
{
    CGunzei* gunzei = pcBound(cGetGunzeiElement()->pcGetGunzei(army));
    return gunzei != nullptr && gunzei->IsUsed() ? gunzei : nullptr;
}

const CCity* pcCity(int32_t city) { return pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(city))); }

const CPerson* pcPerson(EPerson person) { return pcBound(cGetPersonElement()->pcGetPerson(person)); }

bool bCityTech(const CCity* city, int32_t tech)
{
    return city != nullptr && city->IsCityTechEnabled(static_cast<ECityTech>(tech));
}

// The side flags from the city technologies of each side's main army's city.
void FillSideFlags(CBtlSceneManager::SInitParam& param, const EGunzei* armies)
{
    using SInitParam = CBtlSceneManager::SInitParam;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CGunzei* army = pcArmy(armies[side * btl::kArmiesPerSide]);
        const CCity* city = army != nullptr ? pcCity(army->eGetCity()) : nullptr;
        uint32_t flags = bCityTech(city, kCityTechHealing) ? SInitParam::kSideFlagHealing : 0u;
        if (side == 1 && city != nullptr) {
            flags |= bCityTech(city, kCityTechRecovery) ? SInitParam::kSideFlagRecovery : 0u;
            flags |= bCityTech(city, kCityTechCommandPoint) ? SInitParam::kSideFlagCommandPoint : 0u;
            const CForce* defender = pcBound(army->pGetForce());
            for (uint32_t n = 0; defender != nullptr && n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
                const CCity* near = pcCity(city->eGetNearbyCity(n));
                if (near != nullptr && defender->IsEnemy(near->eGetForce()) && bCityTech(near, kCityTechFort)) {
                    flags |= SInitParam::kSideFlagFortTech;
                    break;
                }
            }
        }
        param.auiSideFlags[side] = flags;
    }
}

// The name an army shows: its force's ruler (a foreign tribe's leader for a tribe's side 0, the
// commander for an army without a force); empty when that officer is none.
const char* strArmyName(const CGunzei& army, bool foreignSide)
{
    EPerson officer = army.eGetLeader();
    if (foreignSide) {
        const CForeignerForce* tribe = army.pGetForeignerForce();
        officer = tribe != nullptr ? tribe->eGetSovereign() : static_cast<EPerson>(-1);
    } else if (const CForce* force = pcBound(army.pGetForce())) {
        officer = force->eGetSovereign();
    }
    const CPerson* person = officer != -1 ? pcPerson(officer) : nullptr;
    return person != nullptr ? person->strGetFullName() : "";
}

// The unit sources of an army from its troop units with soldiers, packed to the front; units past its
// sixth troop slot do not take the field.
void FillArmyUnits(CBtlSceneManager::SInitParam& param, int32_t slot, const CGunzei& army, int32_t bonus)
{
    int32_t k = 0;
    for (uint32_t i = 0; i < kArmyTroopSlots; ++i) {
        const EButai troop = army.eGetButai(i);
        const CButai* unit = troop >= 0 ? pcBound(cGetButaiElement()->pcGetButai(troop)) : nullptr;
        if (unit == nullptr || unit->nGetHeiryoku() <= 0) {
            continue;
        }
        if (i >= static_cast<uint32_t>(btl::kUnitsPerArmy)) {
            char line[112];
            std::snprintf(line, sizeof(line), "battle set-up: army %d's troop unit %d past its sixth slot stays out\n",
                          static_cast<int>(slot), static_cast<int>(troop));
            g_ErrLogFile.Write(line);
            continue;
        }
        if (CUnitSrc* source = param.psGetUnitSrc(slot, k); source != nullptr && source->bCreate(troop, bonus)) {
            ++k;
        }
    }
}

// The defences of the first city (in number order) whose main or second map is the stage.
void FillCityDefences(CBtlSceneManager::SInitParam& param)
{
    if (param.nStage < 0 || param.nStage >= kFirstVersusStage) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcCity(c);
        if (city == nullptr) {
            continue;
        }
        const bool main = city->nGetStage() == param.nStage;
        if (!main && city->nGetStage2() != param.nStage) {
            continue;
        }
        for (uint32_t g = 0; g < static_cast<uint32_t>(CBtlSceneManager::SInitParam::kGateNum); ++g) {
            param.anGateDef[g] = main ? city->nGetGateDefense(g) : city->nGetGateDefense2(g);
        }
        param.nBarrierDef = main ? city->nGetBarrierDefense() : city->nGetBarrierDefense2();
        for (uint32_t k = 0; k < static_cast<uint32_t>(CBtlSceneManager::SInitParam::kKyoukaJinNum); ++k) {
            param.anKyoukaJinDef[k] = main ? city->nGetKyoukaJinDef(k) : city->nGetKyoukaJinDef2(k);
        }
        param.nHeihouJinDef = main ? city->nGetHeihouJinDef() : city->nGetHeihouJinDef2();
        return;
    }
}

// The 64-dot font table gets the glyphs of the battle's texts: its two captions, the sources' names
// and tactics and the armies' names.
void AddBattleGlyphs(const CBtlSceneManager::SInitParam& param)
{
    CFontMgr* fonts = CFontMgr::pGetInstance();
    if (fonts == nullptr) {
        return;
    }
    fonts->Reset64FontTable();
    for (const char* glyphs : kBattleGlyphs) {
        fonts->bAdd64Font(glyphs);
    }
    for (const auto& army : param.aUnitSrc) {
        for (const CUnitSrc& source : army) {
            fonts->bAdd64Font(source.strGetFullName());
            const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(source.eTactics));
            if (source.isValid() && tactic != nullptr) {
                fonts->bAdd64Font(tactic->strGetName());
            }
        }
    }
    for (const char* name : param.aszGunzeiName) {
        fonts->bAdd64Font(name);
    }
}

// The pre-battle animations, then each valid source's arms (and a siege unit's officer's own arms).
void LoadBattleAnimations(const CBtlSceneManager::SInitParam& param, ovra::IMemoryAllocator* heap)
{
    if (g_pQuorAnimeManager == nullptr || !g_pQuorAnimeManager->bCreateBattleBefore(heap)) {
        return;
    }
    for (const auto& army : param.aUnitSrc) {
        for (const CUnitSrc& source : army) {
            if (!source.isValid()) {
                continue;
            }
            g_pQuorAnimeManager->bCreateBattleAdd(heap, source.eHeika);
            const CHeika* arms = pcBound(cGetHeikaElement()->pcGetHeika(source.eHeika));
            if (arms != nullptr && arms->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() == kEquipSiege) {
                g_pQuorAnimeManager->bCreateBattleAdd(heap, source.eBushouHeika);
            }
        }
    }
}

// A failed council: in an online battle against a player with the server connection holding, the
// peer was lost (message 6531, state 4); otherwise the server connection counts as lost (state 3).
void CouncilFailed(CBtlSceneManager& scene)
{
    if (scene.isOnlinePvP(0) && !COnlineError::IsSignoutError()) {
        Narration(CreateMessage(CMsgArgs(kMessagePeerLostAtCouncil)), nullptr, 1, 0);
        scene.SetOnlineState(CBtlSceneManager::kOnlineStatePeerLost);
    } else {
        scene.SetOnlineState(CBtlSceneManager::kOnlineStateServerLost);
    }
}

void StopBattleSounds() { sndmgrStopAllSE(kSoundFadeMs); }

// A scripted battle's outcome: the armies' results, and the main armies' reserves and wounded as the
// headquarters' figures at the end.
void SettleScriptedBattle(const EGunzei* armies, int32_t winner)
{
    for (int32_t slot = 0; slot < btl::kArmyNum; ++slot) {
        if (CGunzei* army = pcArmy(armies[slot])) {
            army->SetBattleResult(btl::nSideOfArmy(slot) == winner ? 0 : 1);
        }
    }
    CBtlRecord::SetBattleTime(0, CBtlRecord::kTimeLimitOffline);
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CGunzei* main = pcArmy(armies[side * btl::kArmiesPerSide]);
        CBtlRecord::SetHeadQuartersEnd(side, main != nullptr ? main->nGetYobihei() : 0,
                                       main != nullptr ? main->nGetWounded() : 0);
    }
}

// On the stepped clock a frame lasts 16 2/3 ms, and how many frames the battle's loading pumps depends
// on the host's reads: a shown battle's frames begin on a frame that starts on a whole millisecond, so
// that they last 17, 17 and 16 ms in the same order in every run (the soldiers' animations, and the
// arrows they loose, follow the frames' times). At most two frames; none on the real clock.
void AlignFramesToMilliseconds()
{
    const int64_t millisecond = OSMillisecondsToTicks(1);
    for (int32_t n = 0; n < 3 && plat::bSteppedClockActive() && OSGetTime() % millisecond != 0; ++n) {
        DefaultRenderScene();
    }
}

}  // namespace

void doBattle(EGunzei* armies, EHisaku* plans, int32_t quick, int32_t subjugation)
{
    g_StandInJournal.Record("doBattle", armies != nullptr ? armies[0] : -1, armies != nullptr ? armies[1] : -1,
                            armies != nullptr ? armies[btl::kArmiesPerSide] : -1,
                            armies != nullptr ? armies[btl::kArmiesPerSide + 1] : -1);
    g_StandInJournal.Record("doBattle plans", plans != nullptr ? plans[0] : -1, plans != nullptr ? plans[1] : -1,
                            quick, subjugation);
    if (armies == nullptr || plans == nullptr) {
        return;
    }
    int32_t userArmy1 = -1;
    int32_t userArmy2 = -1;
    int32_t playerSide = 0;
    for (int32_t slot = 0; slot < btl::kArmyNum; ++slot) {
        CGunzei* army = pcArmy(armies[slot]);
        // The attacker flag of every army present, with a district or without.
        if (army != nullptr) {
            army->SetBattleStart(btl::nSideOfArmy(slot) == 0 ? 1 : 0);
        }
        const CDistrict* district =
            army != nullptr ? pcBound(cGetDistrictElement()->pcGetDistrict(army->eGetDistrict())) : nullptr;
        if (district == nullptr) {
            continue;
        }
        if (district->IsUserDistrict()) {
            (userArmy1 == -1 ? userArmy1 : userArmy2) = slot;
        }
        if (district->IsPlayers()) {
            playerSide = btl::nSideOfArmy(slot);
        }
    }
    if (btl_entry_script::bTakeBattleQuit()) {
        SetBtlQuitGame(true);
    }
    int32_t scripted = -1;
    if (btl_entry_script::bTakeBattleWinner(&scripted)) {
        SettleScriptedBattle(armies, scripted);
        return;
    }
    const int32_t stage = nGetBattleStage(armies);
    doBattleMain(armies, plans, userArmy1, userArmy2, 0, static_cast<uint32_t>(stage), quick, playerSide,
                 subjugation);
}

int32_t nGetBattleStage(const EGunzei* armies)
{
    const CGunzei* attacker = armies != nullptr ? pcArmy(armies[0]) : nullptr;
    const CCity* defended = attacker != nullptr ? pcCity(attacker->eGetTargetCity()) : nullptr;
    if (defended == nullptr) {
        return -1;
    }
    for (uint32_t n = 0; n < 3; ++n) {
        if (defended->eGetInvadersCity(n) == attacker->eGetCity()) {
            return defended->nGetStage2();
        }
    }
    return defended->nGetStage();
}

namespace {

// FillStrategyInitParam over a record cleared already.
void FillClearedStrategyInitParam(CBtlSceneManager::SInitParam& param, const EGunzei* armies, const EHisaku* plans,
                                  int32_t onlineType, uint32_t stage, int32_t foreignTribe)
{
    FillSideFlags(param, armies);
    param.nStage = static_cast<int32_t>(stage);
    param.eOnlineType = onlineType;
    param.bForeignTribe = foreignTribe;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CGunzei* army = pcArmy(armies[side * btl::kArmiesPerSide]);
        param.aeHisaku[side] = plans[side];
        param.aeCommander[side] = army != nullptr ? army->eGetLeader() : static_cast<EPerson>(-1);
        param.aeStrategist[side] = army != nullptr ? army->eGetStrategist() : static_cast<EPerson>(-1);
        param.anYobihei[side] = army != nullptr ? army->nGetYobihei() : 0;
        const CForce* force = army != nullptr ? pcBound(army->pGetForce()) : nullptr;
        for (int32_t t = 0; t < CBtlSceneManager::SInitParam::kTechnologyNum; ++t) {
            if (side == 0 && foreignTribe != 0) {
                param.anTechnologyLevel[side][t] = t == kForeignTechnology ? kForeignTechnologyLevel : 0;
            } else {
                param.anTechnologyLevel[side][t] = force != nullptr ? force->nGetTechnologyLevel(t) : 0;
            }
        }
    }
    for (int32_t slot = 0; slot < btl::kArmyNum; ++slot) {
        const CGunzei* army = pcArmy(armies[slot]);
        if (army == nullptr) {
            continue;
        }
        const int32_t side = btl::nSideOfArmy(slot);
        const CPerson* strategist = param.aeStrategist[side] != -1 ? pcPerson(param.aeStrategist[side]) : nullptr;
        FillArmyUnits(param, slot, *army, strategist != nullptr ? strategist->nGetStrategistEffect() : 0);
        param.SetGunzeiName(slot, strArmyName(*army, side == 0 && foreignTribe != 0));
    }
    FillCityDefences(param);
}

}  // namespace

void FillStrategyInitParam(CBtlSceneManager::SInitParam& param, const EGunzei* armies, const EHisaku* plans,
                           int32_t onlineType, uint32_t stage, int32_t foreignTribe)
{
    param.Clear();
    FillClearedStrategyInitParam(param, armies, plans, onlineType, stage, foreignTribe);
}

void doBattleMain(EGunzei* armies, EHisaku* plans, int32_t userArmy1, int32_t userArmy2, int32_t onlineType,
                  uint32_t stage, int32_t mapWar, int32_t playerSide, int32_t foreignTribe)
{
    if (armies == nullptr || plans == nullptr) {
        return;
    }
    // The record is filled from scratch: made cleared rather than made and cleared.
    CBtlSceneManager::SInitParam param(CBtlSceneManager::SInitParam::kCleared);
    FillClearedStrategyInitParam(param, armies, plans, onlineType, stage, foreignTribe);

    ovra::CMemoryAllocator heaps[3];
    void* blocks[3] = {};
    const bool ran = bDoBattleStart(param, userArmy1, userArmy2, mapWar, nullptr, &heaps[0], &heaps[1], &heaps[2],
                                    blocks[0], blocks[1], blocks[2], playerSide, 0, 0, 0);
    const bool cutShort = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCutShort();
    if (ran && !isBtlQuitGame() && !cutShort) {
        bEndBattle(armies, g_pBtlSceneManager->isMapWarBattle() == 0 ? 1 : 0, nullptr, 0);
        AfterBattle(armies);
    }
    doBattleEnd(&heaps[0], &heaps[1], &heaps[2], blocks[0], blocks[1], blocks[2]);
    param.ReleaseUnitSource();
}

bool bDoBattleStart(CBtlSceneManager::SInitParam& param, int32_t userArmy1, int32_t userArmy2, int32_t mapWar,
                    const _SNetEntryHistory* history, ovra::CMemoryAllocator* mainHeap,
                    ovra::CMemoryAllocator* secondHeap, ovra::CMemoryAllocator* thirdHeap, void*& mainBlock,
                    void*& secondBlock, void*& thirdBlock, int32_t side, int32_t tutorial, int32_t campaign,
                    int32_t tutorialArg)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return false;
    }
    const SGameBlock* block = g_GameData.pGetGameBlock();
    param.uiVersion = CBtlSceneManager::SInitParam::kVersion;
    param.sSeedHigh = static_cast<int16_t>(block->nGet<SGameBlock::kGameKey>());
    param.sSeedLow = static_cast<int16_t>(block->nGet<SGameBlock::kTurn>());
    g_StandInJournal.Record("bDoBattleStart", param.nStage, mapWar, userArmy1, side);

    if (!btl_heap::bTake(mainHeap, mainBlock, btl_heap::kMainSize)) {
        return false;
    }
    if (!scene->bCreateBeforeCouncil(param, mapWar, 0, userArmy1, userArmy2, side, tutorial, campaign, tutorialArg)) {
        return false;
    }
    const int32_t display = mapWar == 0 ? 1 : 0;
    if (display != 0) {
        OpenNowLoading(1);
        DefaultRenderScene();
        AddBattleGlyphs(param);
    }
    // The battle's stage into the map manager at full size, its pictures only for a battle with display,
    // its files read past the resource cache; then the stage's field objects, their sprites likewise.
    ovra::IMemoryAllocator* global = btl_heap::pGetBlockSource();
    const uint32_t stage = static_cast<uint32_t>(param.nStage);
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->CreateStageData(static_cast<EZoomMode>(0), stage, mainHeap, global, display, kStageReadMode);
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->CreateBtlObj(static_cast<EZoomMode>(0), stage, kObjPriority, mainHeap, global, display,
                                       kStageReadMode);
    }
    if (!btl_heap::bTake(secondHeap, secondBlock, btl_heap::kSecondSize) ||
        !btl_heap::bTake(thirdHeap, thirdBlock, btl_heap::kThirdSize)) {
        return false;
    }
    if (display != 0) {
        LoadBattleAnimations(param, mainHeap);
    }
    CafeCacheForBattle(mapWar);
    if (!scene->bCreate(param, mainHeap, secondHeap, thirdHeap)) {
        return false;
    }
    if (campaign != 0) {
        scene->CampaignLocateUnitFormation(param);
        scene->ChooseCombos();
    }
    scene->UpdateBattleField();
    // The handshake of a battle against another player: a peer that does not answer ends it.
    if (!scene->RayoverBeforeCouncil()) {
        scene->SetOnlineState(CBtlSceneManager::bSrvConnect() ? CBtlSceneManager::kOnlineStatePeerLost
                                                              : CBtlSceneManager::kOnlineStateServerLost);
        return false;
    }
    if (display != 0) {
        CloseNowLoading();
    }
    if (userArmy1 != -1 && display != 0 && !bDoCouncil(param, history, thirdHeap)) {
        CouncilFailed(*scene);
        return false;
    }
    if (campaign == 0 && !scene->isOnline(0)) {
        if (CBtlSceneManager::eGetPlayerSide() == 1) {
            if (userArmy1 != -1 && display != 0 && !bDoUnitLocate(param, thirdHeap)) {
                return false;
            }
            scene->AutoRelocateUnitFormation(param, 0, 1);
        } else {
            scene->AutoRelocateUnitFormation(param, 1, 1);
        }
        scene->RelocateUnitFormation(param);
    }
    if (display != 0) {
        sndmgrChangeBGM(static_cast<eBGM_ID>(scene->nGetBtlBgmId()), true, kBattleBgmFadeMs);
        for (int32_t s = 0; s < btl::kSideNum; ++s) {
            CBtlCommandWindow& window = scene->rGetCommandWindow(s);
            window.SetVisible(1);
            window.Update(0u);
            window.SetVisible(0);
        }
    }
    if (!scene->bCreateAfterCouncil(param, 0)) {
        return false;
    }
    if (g_pBtlDirectionManager != nullptr) {
        g_pBtlDirectionManager->Initialize();
        const int32_t player = CBtlSceneManager::eGetPlayerSide();
        if (!scene->isOnline(0)) {
            const int32_t shown = btl::bSide(player) ? player : 0;
            g_pBtlDirectionManager->SetDirectionOpeningOffline(pcPerson(param.aeCommander[shown]),
                                                               static_cast<EBTL_SIDE>(shown));
        } else {
            g_pBtlDirectionManager->SetDirectionOpeningOnline(player * btl::kUnitSlotsPerSide);
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide("");
    }
    if (userArmy1 == -1) {
        pGetMouseCursorManager()->ReleaseMouseCursor();
    }
    // A tutorial battle whose council decided on the pages opens with the tutorial's sequence.
    if (scene->isTutorialBattle()) {
        for (int32_t s = 0; s < btl::kSideNum; ++s) {
            scene->rGetCommandWindow(s).Update(0u);
        }
        scene->InitializeTutorial();
    }
    scene->UpdateBattleField2();
    if (display != 0) {
        AlignFramesToMilliseconds();
    }
    scene->ResetBaseTime();

    if (display == 0) {
        scene->EnterMapWar(param);
        scene->FrameSkip(INT32_MAX, 0);
        scene->LeaveMapWar();
        StopBattleSounds();
        ChangeMouseCursorToNormal();
    } else {
        g_WindowSystem.SetFocusView(scene, 0);
        CView::bNoStickEmulate = 1;
        scene->SetBattleLoop(1);
        for (;;) {
            if (!scene->bUpdate(0)) {
                break;
            }
            if (scene->isMapWarBattle() != 0) {
                StopBattleSounds();
                OpenNowLoading(1);
                scene->FrameSkip(INT32_MAX, 1);
                CloseNowLoading();
                break;
            }
            DefaultRenderScene();
        }
        StopBattleSounds();
        ChangeMouseCursorToNormal();
    }
    const int32_t state = scene->nGetOnlineState();
    return state != CBtlSceneManager::kOnlineStateServerLost && state != CBtlSceneManager::kOnlineStatePeerLost;
}

void doBattleEnd(ovra::CMemoryAllocator* mainHeap, ovra::CMemoryAllocator* secondHeap,
                 ovra::CMemoryAllocator* thirdHeap, void*& mainBlock, void*& secondBlock, void*& thirdBlock)
{
    g_WindowSystem.SetFocusView(nullptr, 1);
    CafeUncacheForBattle();
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->Destroy();
    }
    if (g_pQuorAnimeManager != nullptr) {
        g_pQuorAnimeManager->Destroy();
    }
    btl_heap::Release(thirdHeap, thirdBlock);
    btl_heap::Release(secondHeap, secondBlock);
    btl_heap::Release(mainHeap, mainBlock);
    CView::bNoStickEmulate = 0;
    g_StandInJournal.Record("doBattleEnd");
}
