// The battle run: the cities chosen, the armies formed, the battle fought with its log, the run ended.
#include "shell/headless/battle_run.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ai/btl_algo_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/campaign_config.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/council_scene_manager.h"
#include "edit/mode/edit_battle.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "modes/campaign/campaign_battle.h"
#include "modes/campaign/campaign_data.h"
#include "platform/config/headless_battle.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"
#include "platform/proc/proc_exit.h"
#include "platform/vpad/vpad.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "shell/frame_pump.h"
#include "shell/headless/battle_log.h"
#include "shell/headless/duel_run.h"
#include "shell/screen_fade.h"
#include "shell/startup_memory.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/screen/tac_demo_play.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/input_script.h"
#include "ui/lists/list_run_log.h"

namespace headless_battle {

namespace {

constexpr int32_t kCityNum = 40;
constexpr int32_t kOfficerNum = 1500;
// The arms the run's campaign formation takes in turn.
constexpr int32_t kFormationArms = 4;
// The secret plan of the player of an input script.
constexpr int32_t kPlayedPlan = 11;
// The battle operation scheme of the option menu's third choice, the expert's.
constexpr int32_t kExpertOpeMode = 2;

// The log being written, and whether a write failed.
struct SBattleLog {
    plat::CFsHostOut out;
    uint32_t uiMark = 0;
    bool bFailed = false;
    bool bHeader = false;
    // The header names the defenders' placement (the player placed them).
    bool bPlacement = false;
    // The units' outcome at the last tick seen: the units are gone once the battle has returned.
    std::string strOutcome = battle_log::strOutcome();
    // The council's line, written after the header (whose placement follows the council).
    std::string strCouncil;
    // Each side's secret-plan button as last written (gauge percent, name colour); taken without a
    // line at the first tick.
    bool bPlanSeen = false;
    uint32_t auiPlan[btl::kSideNum][2] = {};
    // A tutorial battle logs the pages its officers speak: the message window's entries written so far.
    bool bPages = false;
    uint32_t uiPagesWritten = 0;
};

// An order to replay: the order (its step in nTick), side and queue.
struct SReplayOrder {
    CBtlCommand order;
    int32_t nSide;
    char cTag;
};

// The orders of --battle-orders in their file's order, and the next one to give; the side a player
// commanded (-1 none): his orders came between the steps' order passes.
struct SReplay {
    std::vector<SReplayOrder> orders;
    size_t uNext = 0;
    bool bStarted = false;
    int32_t nPlayerSide = -1;
};

// A player's order was given after the order pass of its step and ran in the next pass: it is given
// again at the next step's pass, keeping its own step.
bool bPlayersOrder(const SReplay& replay, const SReplayOrder& given)
{
    return given.cTag == 'm' && given.nSide == replay.nPlayerSide;
}

EForce eCityForce(int32_t city)
{
    const CCity* c = realm_lookup::pcBoundCity(static_cast<ECity>(city));
    const EForce force = c != nullptr ? c->eGetForce() : static_cast<EForce>(-1);
    return realm_lookup::pcValidForce(force) != nullptr ? force : static_cast<EForce>(-1);
}

// The first pair of neighbouring cities of different forces, lower city first; false when none.
bool bFirstPair(int32_t* attack, int32_t* defence)
{
    for (int32_t a = 0; a < kCityNum; ++a) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(a));
        const EForce own = eCityForce(a);
        int32_t best = kCityNum;
        for (uint32_t n = 0; city != nullptr && own != -1 && n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
            const int32_t d = city->eGetNearbyCity(n);
            const EForce other = d > a && d < kCityNum ? eCityForce(d) : static_cast<EForce>(-1);
            if (other != -1 && other != own) {
                best = std::min(best, d);
            }
        }
        if (best < kCityNum) {
            *attack = a;
            *defence = best;
            return true;
        }
    }
    return false;
}

// The attacker's army from its city's free officers and soldiers, formed as a sortie; -1 when none.
EGunzei eFormAttacker(int32_t from, int32_t target)
{
    CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(from));
    const CCity* goal = realm_lookup::pcBoundCity(static_cast<ECity>(target));
    EPerson persons[kOfficerNum];
    const int32_t candidates = quorfunc::CalcShutsuzinKanouBushou(SHUTSUZIN_SHUTSUJIN, static_cast<ECity>(from), persons);
    if (city == nullptr || goal == nullptr || candidates <= 0) {
        return static_cast<EGunzei>(-1);
    }
    int32_t units = std::min(candidates, SStrategyShutsujinCmdParam::kUnitNum);
    EHeika heika[SStrategyShutsujinCmdParam::kUnitNum];
    std::fill(std::begin(heika), std::end(heika), static_cast<EHeika>(-1));
    int32_t soldiers[SStrategyShutsujinCmdParam::kUnitNum] = {};
    int32_t reserve = 0;
    EPerson strategist = static_cast<EPerson>(-1);
    EHisaku plan = static_cast<EHisaku>(-1);
    int32_t point = 0;
    CStrategyAlgoUtil::ExecuteHensei(city, goal, persons, candidates, CStrategyAlgoUtil::SITUATION_SHUTSUJIN, units,
                                     city->nGetSoldier(), heika, soldiers, reserve, strategist, plan, point, 1,
                                     nullptr, 0);
    units = std::min(units, SStrategyShutsujinCmdParam::kUnitNum);
    SStrategyShutsujinCmdParam param;
    for (int32_t i = 0; i < units; ++i) {
        if (CPerson* person = realm_lookup::pcValidPerson(persons[i])) {
            param.sUnit[i] = SShutsujinUnitParam{person, heika[i], soldiers[i], 0};
        }
    }
    param.eCity = static_cast<ECity>(from);
    param.eTargetCity = static_cast<ECity>(target);
    param.eTargetForce = eCityForce(target);
    param.nYobihei = reserve;
    param.eType = SHUTSUZIN_SHUTSUJIN;
    param.eStrategist = strategist;
    EGunzei army = static_cast<EGunzei>(-1);
    CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
    return army;
}

bool bWrite(SBattleLog& log, const std::string& text)
{
    if (log.bFailed || text.empty()) {
        return !log.bFailed;
    }
    if (log.out.nWrite(text.data(), static_cast<uint32_t>(text.size())) != FS_STATUS_OK) {
        log.bFailed = true;
    }
    return !log.bFailed;
}

void WriteHeaderOnce(SBattleLog& log, const CBtlSceneManager& scene)
{
    if (!log.bHeader) {
        log.bHeader = true;
        bWrite(log, battle_log::strHeader(scene));
        if (log.bPlacement) {
            bWrite(log, battle_log::strPlacement(scene));
        }
    }
    if (!log.strCouncil.empty()) {
        bWrite(log, log.strCouncil);
        log.strCouncil.clear();
    }
}

// A line for each side whose secret-plan button changed since the last tick.
void WritePlanButtons(SBattleLog& log, CBtlSceneManager& scene)
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CBtlCommandWindow& bar = scene.rGetCommandWindow(side);
        const uint32_t now[2] = {bar.uiGetHisakuPercent(), bar.rGetPlanName().dwGetColour()};
        if (log.bPlanSeen && (now[0] != log.auiPlan[side][0] || now[1] != log.auiPlan[side][1])) {
            bWrite(log, battle_log::strPlan(scene.nGetTick(), side, now[0], now[1]));
        }
        log.auiPlan[side][0] = now[0];
        log.auiPlan[side][1] = now[1];
    }
    log.bPlanSeen = true;
}

// After each tick: the header before the first, the tick's line and every tenth tick the units' lines
// when asked for; the bound of ticks cuts the battle short.
// The pages of advice spoken since the last call, at the tick the battle stands at.
void WritePages(SBattleLog& log, int32_t tick)
{
    const uint32_t count = log.bPages ? mes_transcript::uiGetCount() : 0;
    for (; log.uiPagesWritten < count; ++log.uiPagesWritten) {
        const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(log.uiPagesWritten);
        if (entry != nullptr && entry->eKind == MES_KIND_PERSON && entry->message.nMessage >= 0) {
            bWrite(log, battle_log::strPage(tick, entry->message.nMessage, entry->nSpeaker));
        }
    }
}

void OnTick(void* context, CBtlSceneManager& scene)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    const plat::SHeadlessBattle& run = plat::GetHeadlessBattle();
    WriteHeaderOnce(log, scene);
    WritePages(log, scene.nGetTick());
    bWrite(log, battle_log::strTick(scene));
    WritePlanButtons(log, scene);
    log.strOutcome = battle_log::strOutcome();
    if (run.bUnits && scene.nGetTick() % 10 == 0) {
        bWrite(log, battle_log::strUnits());
    }
    if (log.bFailed || (run.nTicks > 0 && scene.nGetTick() >= run.nTicks)) {
        scene.RequestEnd(true);
    }
}

// Each scripted event that fires.
void OnEvent(void* context, int32_t list, int32_t event)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    if (g_pBtlSceneManager != nullptr) {
        WriteHeaderOnce(log, *g_pBtlSceneManager);
        bWrite(log, battle_log::strEvent(g_pBtlSceneManager->nGetTick(), list, event));
    }
}

// Each tutorial step that runs.
void OnTutorial(void* context, int32_t step)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    if (g_pBtlSceneManager != nullptr) {
        WriteHeaderOnce(log, *g_pBtlSceneManager);
        WritePages(log, g_pBtlSceneManager->nGetTick());
        bWrite(log, battle_log::strTutorial(g_pBtlSceneManager->nGetTick(), step));
    }
}

// The war council's end, before the battle's first tick: its line follows the header.
void OnCouncil(void* context, int32_t side, int32_t plan, int32_t result)
{
    static_cast<SBattleLog*>(context)->strCouncil = battle_log::strCouncil(side, plan, result);
}

// The battle AI's line of a side at an AI step.
void OnAiStep(void* context, int32_t tick, int32_t side)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    if (g_pBtlSceneManager != nullptr) {
        WriteHeaderOnce(log, *g_pBtlSceneManager);
    }
    bWrite(log, battle_log::strAi(tick, side));
}

// The battle AI's line of a side's change of strategy.
void OnAiChange(void* context, int32_t tick, int32_t side, uint32_t before, uint32_t after)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    if (g_pBtlSceneManager != nullptr) {
        WriteHeaderOnce(log, *g_pBtlSceneManager);
    }
    bWrite(log, battle_log::strAlgoChange(tick, side, before, after));
}

// Each executed order's line.
void OnOrder(void* context, const CBtlCommand& order, int32_t side, char tag)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    if (g_pBtlSceneManager != nullptr) {
        WriteHeaderOnce(log, *g_pBtlSceneManager);
    }
    bWrite(log, battle_log::strOrder(order, side, tag));
}

// Each started cut-in's line.
void OnCutin(void* context, const SBtlDirectionData& data, bool enabled)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    if (g_pBtlSceneManager != nullptr) {
        WriteHeaderOnce(log, *g_pBtlSceneManager);
        bWrite(log, battle_log::strCutin(g_pBtlSceneManager->nGetTick(), data, enabled));
    }
}

// Each duel's line.
void OnDuel(void* context, const CBtlSceneManager& scene, CUnitFormation* const pair[2], const CSingleCombatResult& result,
            int32_t rounds, int32_t code)
{
    SBattleLog& log = *static_cast<SBattleLog*>(context);
    WriteHeaderOnce(log, scene);
    const int32_t slots[2] = {pair[0] != nullptr ? pair[0]->nGetUnitID() : -1, pair[1] != nullptr ? pair[1]->nGetUnitID() : -1};
    bWrite(log, battle_log::strDuel(scene.nGetTick(), slots, result.anWord, rounds, code));
}

// At each order step, where the battle AI gives its orders: the replayed orders of that step, and
// those of a step before the battle's first (step 0) at the first. The duels' results are left out:
// the battle makes them itself.
void OnOrderStep(void* context, int32_t step)
{
    SReplay& replay = *static_cast<SReplay*>(context);
    const bool first = replay.uNext == 0 && !replay.bStarted;
    replay.bStarted = true;
    const auto due = [&replay](const SReplayOrder& given) {
        return given.order.nTick + (bPlayersOrder(replay, given) ? 1 : 0);
    };
    while (replay.uNext < replay.orders.size() && due(replay.orders[replay.uNext]) <= step) {
        const SReplayOrder& given = replay.orders[replay.uNext++];
        if ((due(given) != step && !first) || given.order.eCommand == BTL_COMMAND_SINGLE_COMBAT_DONE ||
            g_pUnitManager == nullptr) {
            continue;
        }
        if (bPlayersOrder(replay, given)) {
            g_pUnitManager->rGetMainQueue().Enqueue(given.order.eCommand, given.order.nTick, given.order.anParam,
                                                    CBtlCommand::kParamNum, given.nSide);
        } else {
            g_pUnitManager->EnqueueCommand(given.order.eCommand, given.order.anParam, CBtlCommand::kParamNum,
                                           given.nSide, given.cTag == 'i' ? 1 : 0);
        }
    }
}

// The order lines of a battle log (other lines are passed over); false when the file cannot be read.
bool bReadReplay(const std::string& path, SReplay* replay)
{
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        SReplayOrder given{};
        if (battle_log::bParseOrder(line, &given.order, &given.nSide, &given.cTag)) {
            replay->orders.push_back(given);
        }
    }
    return !in.bad();
}

}  // namespace

// In the window the desktop's present queues the keyboard's sample of the frame: while the script
// plays, its sample takes the frame instead (else the next present would clear it unread).
void PlayInputScript(void* player)
{
    auto* input = static_cast<input_script::CInputPlayer*>(player);
    if (plat::GetHeadlessBattle().bInWindow && !input->bDone()) {
        vpad_script::Clear();
        vpad_script::SetConnected(true);
    }
    vpad_script::PushSample(input->NextSample());
}

void StartInputScript(input_script::CInputPlayer* player)
{
    vpad_script::SetConnected(true);
    player->TakeLeadingLines();
    SetFrameInputHook(&PlayInputScript, player);
}

bool bReadInputScript(const std::string& path, input_script::CInputPlayer* player, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        *why = "cannot be read";
        return false;
    }
    return player->bParse(text.str(), why);
}

void EndTheRun()
{
    plat::ProcRequestExit();
    while (!CheckExitGame()) {
        DefaultRenderScene();
    }
}

void LiftNewGameFade() { EndScreenFade(0); }

bool bRunAsked() { return plat::GetHeadlessBattle().bActive || plat::GetHeadlessBattle().bDuel; }

bool bRun()
{
    const plat::SHeadlessBattle& run = plat::GetHeadlessBattle();
    if (run.bDuel) {
        return headless_duel::bRun();
    }
    const bool campaign = run.nCampaignStage >= 0;
    const bool tutorial = run.nTutorialType >= 0;
    // The set-up editor names its armies itself.
    const bool setup = run.bSetup;
    const bool composed = campaign || tutorial || setup;
    int32_t attack = run.nAttackCity;
    int32_t defence = run.nDefenceCity;
    if (run.bFirst && !bFirstPair(&attack, &defence)) {
        plat::RunScriptRefuse("--battle=first: no two neighbouring cities of different forces");
        return false;
    }
    const EForce attacker = composed ? static_cast<EForce>(-1) : eCityForce(attack);
    const EForce defender = composed ? static_cast<EForce>(-1) : eCityForce(defence);
    if (!composed && (attacker == -1 || defender == -1 || attacker == defender)) {
        plat::RunScriptRefuse(("--battle=" + std::to_string(attack) + ":" + std::to_string(defence) +
                               ": the cities are not held by two different forces")
                                  .c_str());
        return false;
    }
    if (campaign && !pcGetCampaignConfig()->bInit(run.nCampaignStage)) {
        plat::RunScriptRefuse(("--battle=campaign:" + std::to_string(run.nCampaignStage) + ": no such stage").c_str());
        return false;
    }
    SBattleLog log;
    log.uiMark = plat::uiFsFaultMark();
    log.bPages = tutorial;
    if (tutorial) {
        mes_transcript::Clear();
    }
    const FSStatus opened = run.strLog.empty() ? log.out.nOpenStandardOutput() : log.out.nOpen(run.strLog.c_str());
    if (opened != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the battle log", log.uiMark);
        return false;
    }
    SReplay replay;
    if (!run.strOrders.empty() && !bReadReplay(run.strOrders, &replay)) {
        plat::RunScriptRefuse(("--battle-orders=" + run.strOrders + ": cannot be read").c_str());
        return false;
    }
    input_script::CInputPlayer input;
    std::string why;
    if (!run.strInput.empty() && !bReadInputScript(run.strInput, &input, &why)) {
        plat::RunScriptRefuse(("--battle-input=" + run.strInput + ": " + why).c_str());
        return false;
    }
    // A player reaches the tutorial from his command screen: his force stays his, and its ruler is the
    // officer the tutorial's adviser speaks to. Every other battle is the computer's.
    if (!tutorial) {
        bTacHandGameToComputer();
    }
    LiftNewGameFade();

    EGunzei armies[btl::kArmyNum];
    std::fill(std::begin(armies), std::end(armies), static_cast<EGunzei>(-1));
    if (!composed) {
        armies[0] = eFormAttacker(attack, defence);
        EGunzei interceptor = static_cast<EGunzei>(-1);
        CStrategyShutsujinCmdCtrl::DoCommandGeigeki(nullptr, nullptr, interceptor, attacker, armies[0],
                                                    static_cast<ECity>(defence), nullptr, 0);
        armies[btl::kArmiesPerSide] = interceptor;
    }
    // The player of an input script holds a secret plan (plan 11) his script may invoke; the computer's
    // side holds none.
    EHisaku plans[btl::kSideNum] = {static_cast<EHisaku>(-1), static_cast<EHisaku>(-1)};
    if (!run.strInput.empty()) {
        plans[run.nPlayerSide == 1 ? 1 : 0] = static_cast<EHisaku>(kPlayedPlan);
    }

    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr) {
        scene->SetTickObserver(&OnTick, &log);
        scene->SetDuelObserver(&OnDuel, &log);
        scene->SetTutorialObserver(&OnTutorial, &log);
    }
    CBtlEvent::SetFireObserver(&OnEvent, &log);
    CCouncilSceneManager::SetEndObserver(&OnCouncil, &log);
    // Without an input script nobody sits at the council (it goes on with the plan it opens with), nor
    // at the deployment and the duel (the computer plays his cards).
    CCouncilSceneManager::SetDecideAtOnce(run.strInput.empty() ? 1 : 0);
    CBtlSceneManager::SetUnattended(run.strInput.empty());
    if (g_pBtlDirectionManager != nullptr) {
        g_pBtlDirectionManager->SetStartObserver(&OnCutin, &log);
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->SetOrderObserver(&OnOrder, &log);
        g_pUnitManager->SetOrderSource(run.strOrders.empty() ? nullptr : &OnOrderStep, &replay);
    }
    if (g_pBtlAlgoManager != nullptr) {
        g_pBtlAlgoManager->SetEnabled(run.bAi);
        g_pBtlAlgoManager->SetStepObserver(run.bAiLog ? &OnAiStep : nullptr, &log);
        g_pBtlAlgoManager->SetChangeObserver(run.bAiLog ? &OnAiChange : nullptr);
        const auto forced = [](int32_t index) { return index < 0 ? CBtlAlgoManager::kAlgoNum : static_cast<uint32_t>(index); };
        g_pBtlAlgoManager->SetForcedAlgo(forced(run.anAlgo[0]), forced(run.anAlgo[1]));
    }
    const int32_t stage = composed ? 0 : nGetBattleStage(armies);
    // With an input script the player commands the first army of his side in the president scheme,
    // unless the system data he plays over chose the expert scheme on the option menu; as the defender
    // he places the defenders' armies before the battle.
    const bool played = !run.strInput.empty();
    const int32_t playerSide = played ? run.nPlayerSide : 0;
    const EBtlOpeMode mode = pGetGame()->eGetBtlOpeMode();
    replay.nPlayerSide = played ? playerSide : -1;
    log.bPlacement = played && playerSide == 1 && run.bShown;
    // The player's script plays the lists he opens in the battle (the council's unit lists and its plan
    // list) as it plays the screens: nobody answers them for him.
    const list_run_log::PFN_LIST_ANSWER listAnswer = list_run_log::pfnGetListAnswer();
    if (played) {
        list_run_log::SetListAnswer(nullptr);
        const bool expert = static_cast<int32_t>(mode) == kExpertOpeMode;
        pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(expert ? kExpertOpeMode : 0));
        StartInputScript(&input);
        // In a tutorial the player's script plays beside the message window's reader: the tutorial's
        // pages, which wait for the player, wait for its decide.
        mes_win_reader::SetPlayerScripted(tutorial);
    }
    // A shown battle opens over a screen without darkening, as a sortie from the strategy map leaves it
    // (the new game's set-up leaves its fade to black up), so that its war council shows.
    if (run.bShown) {
        CQuorSpriteScreen* active = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        for (uint32_t i = 0; active != nullptr && i < CQuorSpriteManager::kScreenEffectNum; ++i) {
            active->pGetScreenEffect(i)->bEndEffect(0, 0, 1);
        }
    }
    if (campaign) {
        // A campaign record of the new-campaign defaults receives the units' troops.
        CCampaignDataManager::CreateCampaignData(pGetGlobalHeap(GLOBAL_HEAP_SCENE));
        if (CCampaignData* record = CCampaignDataManager::pcGetCampaignData(0)) {
            record->InvalidateCampaignData();
            record->SetStage(static_cast<ECampaignStage>(run.nCampaignStage));
        }
        // The player's formation: the first officers of the realm in the open slots, their arms in turn.
        EPerson officers[campaign_battle::kFormationNum];
        EHeika heika[campaign_battle::kFormationNum];
        for (int32_t slot = 0; slot < campaign_battle::kFormationNum; ++slot) {
            officers[slot] = static_cast<EPerson>(slot);
            heika[slot] = static_cast<EHeika>(slot % kFormationArms);
        }
        doBattleCampaign(officers, heika);
    } else if (tutorial) {
        // The tutorial's pages run with the battle commentary on.
        const int32_t commentary = pGetGame()->IsSentouKaisetsuFlag();
        pGetGame()->SetSentouKaisetsuFlag(1);
        doBattleTutorial(run.nTutorialType, 0, 0);
        pGetGame()->SetSentouKaisetsuFlag(commentary);
    } else if (setup) {
        // The script fills the editor and decides it; its decide starts the battle it composed.
        CEditBattleCtrl editor;
        editor.SetMapWar(run.bShown ? 0 : 1);
        if (!editor.DoEditBattle(nullptr, nullptr)) {
            bWrite(log, "setup not decided\n");
        }
    } else {
        doBattleMain(armies, plans, played ? playerSide * btl::kArmiesPerSide : -1, -1, 0, static_cast<uint32_t>(stage),
                     run.bShown ? 0 : 1, playerSide, 0);
    }
    if (played) {
        SetFrameInputHook(nullptr, nullptr);
        pGetGame()->SetBtlOpeMode(mode);
        mes_win_reader::SetPlayerScripted(false);
        list_run_log::SetListAnswer(listAnswer);
    }
    if (g_pBtlDirectionManager != nullptr) {
        g_pBtlDirectionManager->SetStartObserver(nullptr, nullptr);
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->SetOrderObserver(nullptr, nullptr);
        g_pUnitManager->SetOrderSource(nullptr, nullptr);
    }
    if (g_pBtlAlgoManager != nullptr) {
        g_pBtlAlgoManager->SetEnabled(true);
        g_pBtlAlgoManager->SetStepObserver(nullptr, nullptr);
        g_pBtlAlgoManager->SetChangeObserver(nullptr);
        g_pBtlAlgoManager->SetForcedAlgo(CBtlAlgoManager::kAlgoNum, CBtlAlgoManager::kAlgoNum);
    }
    CBtlEvent::SetFireObserver(nullptr, nullptr);
    CCouncilSceneManager::SetEndObserver(nullptr, nullptr);
    CCouncilSceneManager::SetDecideAtOnce(0);
    CBtlSceneManager::SetUnattended(false);
    if (scene != nullptr) {
        scene->SetTickObserver(nullptr, nullptr);
        scene->SetDuelObserver(nullptr, nullptr);
        scene->SetTutorialObserver(nullptr, nullptr);
        WriteHeaderOnce(log, *scene);
        WritePages(log, scene->nGetTick());
        bWrite(log, battle_log::strEnd(*scene, log.strOutcome));
    }
    if (campaign) {
        bWrite(log, battle_log::strCampaign(run.nCampaignStage, CCampaignDataManager::pcGetCampaignData(0)));
        CCampaignDataManager::DeleteCampaignData(pGetGlobalHeap(GLOBAL_HEAP_SCENE));
    }
    if (log.bFailed || log.out.nClose() != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the battle log", log.uiMark);
        return false;
    }
    EndTheRun();
    return true;
}

}  // namespace headless_battle
