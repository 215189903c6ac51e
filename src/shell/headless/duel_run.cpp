// The duel run: the two officers chosen, their one-unit armies set on the first battle map, the duel
// fought through the battle's duel at the battle's first tick with its log, the run ended.
#include "shell/headless/duel_run.h"

#include <cstdio>
#include <string>

#include "battle/field/btl_types.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/council_scene_manager.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/person.h"
#include "platform/config/headless_battle.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"
#include "rules/realm_lookup.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/headless/battle_run.h"
#include "strategy/screen/tac_demo_play.h"
#include "ui/framework/input_script.h"

namespace headless_duel {

namespace {

constexpr int32_t kOfficerNum = 1500;
// The battle map the duel is fought on.
constexpr int32_t kDuelStage = 0;
// The armies the two officers lead: side 0's first and side 1's first.
constexpr int32_t kArmies[btl::kSideNum] = {0, btl::kArmiesPerSide};

// The log being written, whether a write failed, and the duel's state.
struct SDuelLog {
    plat::CFsHostOut out;
    uint32_t uiMark = 0;
    bool bFailed = false;
    bool bFought = false;
    EPerson aeOfficer[btl::kSideNum] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
};

bool bWrite(SDuelLog& log, const std::string& text)
{
    if (!log.bFailed && log.out.nWrite(text.data(), static_cast<uint32_t>(text.size())) != FS_STATUS_OK) {
        log.bFailed = true;
    }
    return !log.bFailed;
}

// An officer in service of a force, with that force.
bool bServing(EPerson p, EForce* force)
{
    const CPerson* person = realm_lookup::pcValidPerson(p);
    if (person == nullptr || !person->IsGeneki()) {
        return false;
    }
    *force = person->eGetForce();
    return realm_lookup::pcValidForce(*force) != nullptr;
}

// The officer of highest war ability in service (lowest number first among equals) whose force is not
// other; -1 when none.
EPerson eStrongest(EForce other)
{
    EPerson best = static_cast<EPerson>(-1);
    int32_t bestWar = -1;
    for (int32_t p = 0; p < kOfficerNum; ++p) {
        EForce force = static_cast<EForce>(-1);
        if (!bServing(static_cast<EPerson>(p), &force) || force == other) {
            continue;
        }
        const int32_t war = realm_lookup::pcValidPerson(static_cast<EPerson>(p))->nGetBuryoku();
        if (war > bestWar) {
            best = static_cast<EPerson>(p);
            bestWar = war;
        }
    }
    return best;
}

// "a,b,c,d,e" of a choice's strengths, -1 for an empty slot.
std::string strStrengths(const CSingleCombatChoice& choice)
{
    std::string out;
    for (uint32_t i = 0; i < CSingleCombatChoice::kStrengthNum; ++i) {
        const int32_t s = choice.nGetStrength(i);
        out += (i == 0 ? "" : ",") + std::to_string(s == CSingleCombatChoice::kNone ? -1 : s);
    }
    return out;
}

// A resolved round's lines: each side's choice, then the gains, lives and the round's winner.
void OnRound(void* context, const CBtlSingleCombatMain& duel, int32_t round)
{
    SDuelLog& log = *static_cast<SDuelLog*>(context);
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CSingleCombatChoice& choice = duel.rGetChoice(round, side);
        char line[160];
        std::snprintf(line, sizeof(line), "round %d side %d kind %d strengths %s special %d\n", static_cast<int>(round),
                      static_cast<int>(side), static_cast<int>(choice.nGetCard()), strStrengths(choice).c_str(),
                      static_cast<int>(choice.nGetSpecial()));
        bWrite(log, line);
    }
    char line[160];
    std::snprintf(line, sizeof(line), "gain %d,%d life %d,%d winner %d\n", static_cast<int>(duel.nGetLastGain(0)),
                  static_cast<int>(duel.nGetLastGain(1)), static_cast<int>(duel.nGetLife(0)),
                  static_cast<int>(duel.nGetLife(1)), static_cast<int>(duel.nGetLastRoundWinner()));
    bWrite(log, line);
}

// The duel's end line.
void OnDuel(void* context, const CBtlSceneManager& /*scene*/, CUnitFormation* const /*pair*/[2],
            const CSingleCombatResult& result, int32_t rounds, int32_t /*code*/)
{
    char line[160];
    std::snprintf(line, sizeof(line), "result winner %d loser %d margin %d rounds %d\n", static_cast<int>(result.anWord[0]),
                  static_cast<int>(result.anWord[1]), static_cast<int>(result.anWord[2]), static_cast<int>(rounds));
    bWrite(*static_cast<SDuelLog*>(context), line);
}

// The first unit of an army; null when it has none on the field.
CUnitFormation* pcArmyUnit(int32_t army)
{
    for (int32_t slot = 0; g_pUnitManager != nullptr && slot < btl::kUnitSlotNum; ++slot) {
        CUnitFormation* unit = g_pUnitManager->pcGetUnit(slot);
        if (unit != nullptr && unit->nGetGunzei() == army) {
            return unit;
        }
    }
    return nullptr;
}

// At the battle's first tick: the header, the duel through the battle's duel, and the battle's end.
void OnTick(void* context, CBtlSceneManager& scene)
{
    SDuelLog& log = *static_cast<SDuelLog*>(context);
    if (!log.bFought) {
        log.bFought = true;
        const CBtlSceneManager::SInitParam* param = scene.pcGetInitParam();
        char line[160];
        std::snprintf(line, sizeof(line), "duel a=%d b=%d seed=%d,%d\n", static_cast<int>(log.aeOfficer[0]),
                      static_cast<int>(log.aeOfficer[1]), param != nullptr ? static_cast<int>(param->sSeedHigh) : 0,
                      param != nullptr ? static_cast<int>(param->sSeedLow) : 0);
        bWrite(log, line);
        CUnitFormation* pair[btl::kSideNum] = {pcArmyUnit(kArmies[0]), pcArmyUnit(kArmies[1])};
        CSingleCombatResult result{{-1, -1, 2'147'483'647, 0}};
        if (pair[0] == nullptr || pair[1] == nullptr || !scene.bDoSingleCombat(pair, &result)) {
            bWrite(log, "result none\n");
        }
    }
    scene.RequestEnd(true);
}

}  // namespace

bool bRun()
{
    const plat::SHeadlessBattle& run = plat::GetHeadlessBattle();
    SDuelLog log;
    EForce forces[btl::kSideNum] = {static_cast<EForce>(-1), static_cast<EForce>(-1)};
    if (run.bDuelFirst) {
        log.aeOfficer[0] = eStrongest(static_cast<EForce>(-1));
        bServing(log.aeOfficer[0], &forces[0]);
        log.aeOfficer[1] = log.aeOfficer[0] != -1 ? eStrongest(forces[0]) : static_cast<EPerson>(-1);
        if (log.aeOfficer[1] == -1) {
            plat::RunScriptRefuse("--duel=first: no two officers of different forces");
            return false;
        }
    } else {
        for (int32_t side = 0; side < btl::kSideNum; ++side) {
            log.aeOfficer[side] = static_cast<EPerson>(run.anDuelOfficer[side]);
        }
        if (!bServing(log.aeOfficer[0], &forces[0]) || !bServing(log.aeOfficer[1], &forces[1]) ||
            forces[0] == forces[1]) {
            plat::RunScriptRefuse(("--duel=" + std::to_string(run.anDuelOfficer[0]) + ":" +
                                   std::to_string(run.anDuelOfficer[1]) +
                                   ": the officers do not serve two different forces")
                                      .c_str());
            return false;
        }
    }
    // On the duel screen an input script plays the cards of the player's side.
    input_script::CInputPlayer input;
    std::string why;
    const bool played = !run.strInput.empty();
    if (played && !headless_battle::bReadInputScript(run.strInput, &input, &why)) {
        plat::RunScriptRefuse(("--battle-input=" + run.strInput + ": " + why).c_str());
        return false;
    }
    log.uiMark = plat::uiFsFaultMark();
    const FSStatus opened =
        run.strDuelLog.empty() ? log.out.nOpenStandardOutput() : log.out.nOpen(run.strDuelLog.c_str());
    if (opened != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the duel log", log.uiMark);
        return false;
    }
    bTacHandGameToComputer();
    headless_battle::LiftNewGameFade();

    // Each officer at the head of a one-unit army of his own force, his own arms and soldiers.
    CBtlSceneManager::SInitParam param;
    param.Clear();
    param.nStage = kDuelStage;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        param.aeCommander[side] = static_cast<EPerson>(-1);
        param.aeStrategist[side] = static_cast<EPerson>(-1);
        param.psGetUnitSrc(kArmies[side], 0)->bCreate(log.aeOfficer[side]);
    }
    // The short presentation asks for a shown battle with the short-duel setting, the duel screen for
    // a shown battle without it; the rules alone run in a map war, where the duel has no screen.
    const bool shown = run.nDuelMode == plat::kHeadlessDuelModeShort || run.nDuelMode == plat::kHeadlessDuelModeScreen;
    CGame* game = pGetGame();
    const EBattleEffect effect = game->eGetBattleEffect();
    if (run.nDuelMode == plat::kHeadlessDuelModeShort) {
        game->SetBattleEffect(BATTLE_EFFECT_TINY_IKKIUCHI);
    } else if (shown) {
        game->SetBattleEffect(static_cast<EBattleEffect>(0));
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlSingleCombatMain::SObserver rounds{&OnRound, &log};
    CBtlSingleCombatMain::SetObserver(&rounds);
    if (scene != nullptr) {
        scene->SetTickObserver(&OnTick, &log);
        scene->SetDuelObserver(&OnDuel, &log);
    }
    // The player leads his side's army: the council decides at once; as the defender he then places
    // his army by the script, as a battle's defender does; and the duel waits for his choices.
    const int32_t userArmy = played ? kArmies[run.nPlayerSide == 1 ? 1 : 0] : -1;
    const EBtlOpeMode mode = game->eGetBtlOpeMode();
    if (played) {
        game->SetBtlOpeMode(static_cast<EBtlOpeMode>(0));
        headless_battle::StartInputScript(&input);
        CCouncilSceneManager::SetDecideAtOnce(1);
    }
    ovra::CMemoryAllocator heaps[3];
    void* blocks[3] = {};
    bDoBattleStart(param, userArmy, -1, shown ? 0 : 1, nullptr, &heaps[0], &heaps[1], &heaps[2], blocks[0], blocks[1],
                   blocks[2], played ? run.nPlayerSide : 0, 0, 0, 0);
    doBattleEnd(&heaps[0], &heaps[1], &heaps[2], blocks[0], blocks[1], blocks[2]);
    if (played) {
        CCouncilSceneManager::SetDecideAtOnce(0);
        SetFrameInputHook(nullptr, nullptr);
        game->SetBtlOpeMode(mode);
    }
    param.ReleaseUnitSource();
    if (scene != nullptr) {
        scene->SetTickObserver(nullptr, nullptr);
        scene->SetDuelObserver(nullptr, nullptr);
    }
    CBtlSingleCombatMain::SetObserver(nullptr);
    game->SetBattleEffect(effect);
    if (!log.bFought) {
        bWrite(log, "result none\n");
    }
    if (log.bFailed || log.out.nClose() != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the duel log", log.uiMark);
        return false;
    }
    headless_battle::EndTheRun();
    return true;
}

}  // namespace headless_duel
