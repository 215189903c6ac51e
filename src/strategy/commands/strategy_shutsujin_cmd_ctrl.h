// The sortie command: its parameter records, whether a sortie can be ordered from a city and what the
// target map says of each city, its commit step that turns a formation into an army, and the
// reinforcement and interception sorties the army marches call.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_houshin.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;
class CDistrict;
class CForce;
class CGunzei;
class CPerson;
namespace ovra {
class IMemoryAllocator;
}

// One unit of a formation: its commander (null for an empty row), troop arm (-1 empty), soldiers and a
// word nothing reads.
struct SShutsujinUnitParam {
    CPerson* pcPerson = nullptr;
    EHeika eHeika = static_cast<EHeika>(-1);
    int32_t nHeiryoku = 0;
    int32_t nWord = 0;
};

// What a sortie commits (39 words): six units; the source city (its soldiers and arms go, its
// district pays the food); the target city; the city asked to reinforce the army, or for a
// reinforcement the home city of the army reinforced (-1 none); the army slot to fill (-1 the first
// free one); the army this sortie answers, the interception it reinforces, the enemy's first
// reinforcement and the enemy force (-1 none); the reserve soldiers; whether the leader reports the
// sortie; the sortie type; whether the force's request to attack the target was accepted; the
// strategist (-1 none); whether his advice was given; a last word. Constructed as a fresh record.
struct SStrategyShutsujinCmdParam {
    static constexpr int32_t kUnitNum = 6;
    static constexpr uint32_t kWordNum = 39;

    SShutsujinUnitParam sUnit[kUnitNum];
    ECity eCity = static_cast<ECity>(-1);
    ECity eTargetCity = static_cast<ECity>(-1);
    ECity eYouseiCity = static_cast<ECity>(-1);
    EGunzei eGunzei = static_cast<EGunzei>(-1);
    EGunzei eTargetGunzei = static_cast<EGunzei>(-1);
    EGunzei eMainGunzei = static_cast<EGunzei>(-1);
    EGunzei eEnemyEngunGunzei = static_cast<EGunzei>(-1);
    EForce eTargetForce = static_cast<EForce>(-1);
    int32_t nYobihei = 0;
    int32_t bSpeech = 0;
    ETypeShutsuzin eType = SHUTSUZIN_SHUTSUJIN;
    int32_t bYouseiAccepted = 0;
    EPerson eStrategist = static_cast<EPerson>(-1);
    int32_t bAdvised = 0;
    int32_t nLast = 0;
};

// What the target map of a sortie from a city knows of the cities around it: the cities the force's
// armies already head for, and the neighbours held by forces allied with the city's force or under a
// no-war pact with it (six at most each).
struct SShutsujinMapContext {
    static constexpr int32_t kTargetedMax = 40;
    static constexpr int32_t kNearbyMax = 6;

    ECity aeTargeted[kTargetedMax] = {};
    int32_t nTargeted = 0;
    ECity aeAlly[kNearbyMax] = {};
    int32_t nAlly = 0;
    ECity aeNoWar[kNearbyMax] = {};
    int32_t nNoWar = 0;
};

// How the army builder shared by the sortie and the subjugation commits treats a record: the state it
// writes (kKeepState: the slot's state stays), the sortie type whose officers' action units are
// stopped (the other types leave them flagged), and whether the food is eaten at the interception
// rate.
struct SShutsujinArmyRules {
    static constexpr int32_t kKeepState = -2;

    int32_t nState;
    ETypeShutsuzin eStopType;
    bool bInterceptionFood;
};

class CStrategyShutsujinCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // ---- the command's state ----

    // 1 when a sortie can be ordered from city (the sortie test of the rules library). Otherwise 0,
    // after keeping the reason as the disable text: no attackable neighbour (10652), no officer who
    // can go (10653), the district short of a month's food for the least force (10654, with that food
    // as number 0), the city short of the least force (10655, with tuning parameter 31 as number 0).
    // A city or district that does not exist answers 0 without a text.
    int32_t IsDoCommand(ECity city);

    // The target map's knowledge for a sortie from city (empty for a city outside the realm or
    // without a force).
    static void MakeMapContext(ECity city, SShutsujinMapContext& context);
    // The player's sortie from city: the target picked on the middle map, the formation dialog, the
    // commit on decide; a cancelled formation returns to the target (the strategist's advice not
    // given twice). Nothing without a target that can be attacked.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);
    // The target map's per-city button hook: the disable text of uiGetMapButtonDisableMsg.
    static void MapButtonCallback(void* context, void* button, int32_t city);
    // The disable text (message number) the target map gives city's button: 10658 for a city the
    // force's armies already head for, replaced by 10660 for a neighbour under a no-war pact, replaced
    // by 10659 for an allied neighbour; 0 for none and for a null context.
    static uint32_t uiGetMapButtonDisableMsg(const SShutsujinMapContext* context, ECity city);

    // ---- the commit ----

    // The commit: the army the record forms (MakeGunzei with the sortie's rules: the state from the
    // type, an officer's action unit stopped for a sortie and flagged for the other types, the food
    // at the interception rate for types 2 and 3). When the army is formed and the record asks for a
    // report (bSpeech) from the district the player rules directly, the leader reports with his voice,
    // sound effect 29 and his speech (10684 sortie, 10687 reinforcement, 10688 interception, 10691 its
    // reinforcement, 10692 type 4). army (may be null) receives the army's number; it is left as it
    // was when nothing was formed. Every call appends the record to the commit journal first.
    static void PostProcess(SStrategyShutsujinCmdParam& param, EGunzei* army);
    // The army builder shared by the sortie and subjugation commits; returns the army formed, null
    // when none. It takes army eGunzei only while that army is free (-1: the first free army) and a
    // source city with a district. Each listed unit takes, in row order, its soldiers (held to
    // 0..30,000) from what the city still holds, and its arm from the city's stock (a machine per unit
    // for arms 0 and 1, a piece per soldier for arms 2..6): a unit is cut to what is left, or left out
    // when no soldier or machine is left for it; then the reserve (held to 0..800,000) from what is
    // left, within 800,000 for the army in all. Left out as well: an officer listed twice, one whose
    // location names an action unit that no longer exists, one who does not serve the district's
    // force or stands in an army already. Any cut goes to the error log in one line. The leader is
    // chosen from the units kept (SelectLeader, mode 1) before anything is written: without one
    // nothing changes. Then an accepted request ends the force's mission (kind 2); the army record
    // takes its cities, district, reserve, request city, state, strategist (when he serves the force
    // and stands in no army), total and leader; each officer's action unit is stopped or flagged, his
    // unit made and put into the army, and for types 1, 3 and 4 his done flag set; the strategist
    // moves in; the district pays a month's food for the total; the city gives up the soldiers and
    // arms.
    static CGunzei* MakeGunzei(SStrategyShutsujinCmdParam& param, EGunzei* army, const SShutsujinArmyRules& rules);
    // The first half of the leader's report of an army formed: the leader and his force's sovereign
    // (null when missing) are looked up, and the leader's strategy voice 1 and sound effect 29 play.
    static void PlayLeaderReport(const CGunzei& army, CPerson*& leader, CPerson*& sovereign);

    // ---- the reinforcements and interceptions of the army marches ----
    // out is written only with an army formed, or -1 when the player refuses an ally's call (or by a
    // test's script, below); no automatic formation commits an army without a unit. The player's
    // branches form in his dialog (shutsujin_player_form); without it installed they send nothing and
    // record their call under the operation's name.

    // The reinforcement of army `army` of force `force`, which asked city for help against target.
    // Free units: the smaller of tuning parameter 53 and parameter 52 less the army's units (none
    // below 1: nothing). The city's own force forms from the city (DoCommandEngun_Hensei); an ally
    // sends from its best city next to the target (its neighbours of target that can reinforce, chosen
    // by eChooseEngunCity with the first-candidate preference on). The player's branches (narration
    // 10708 of the free units first): his own force forms from the city asked; an ally's call lets him
    // choose the sending city on the middle map (a cancel asks 10710, whose yes refuses: out -1; a city
    // of a delegated district asks 10709). Unserved: "CStrategyShutsujinCmdCtrl::DoCommandEngun"
    // (force, city, army, target).
    static void DoCommandEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* system, EGunzei& out,
                               EForce force, ECity city, EGunzei army, ECity target);
    // Forms and commits the reinforcement of param (type 1) from its city: 0 committed, 2 when the
    // city or its district is missing or no unit was formed. The automatic formation: budget the
    // smaller of the city's soldiers and its district's food limit (each less tuning parameter 31),
    // at most the army's total when the army belongs to the district the player rules directly, at
    // least parameter 31; units the smallest of the candidates, parameter 52 less the army's units,
    // parameter 53 and budget / parameter 96, at least 1; ExecuteHensei in situation 1. A city of the
    // district the player rules directly forms in his dialog: decided 0; cancelled 1 for an ally, and
    // for his own force 10683 (yes 2, no the dialog again). Unserved: the call recorded
    // ("CStrategyShutsujinCmdCtrl::DoCommandEngun_Hensei": city, target, army, own), 2.
    static int32_t DoCommandEngun_Hensei(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* system,
                                         EGunzei& out, SStrategyShutsujinCmdParam param, const CGunzei* army,
                                         int32_t ownForce);
    // The interception by city of the enemy army (with the enemy's reinforcements): the budget the
    // smallest of the city's soldiers, its district's food limit at the interception rate, and the
    // largest of that limit / tuning parameter 108, the enemy's strength + parameter 106 and the
    // enemy's strength x parameter 107 / parameter 431; units the smallest of the candidates,
    // parameter 53 and budget / parameter 96, at least 1; ExecuteHensei in situation 3 against the
    // enemy army; the request city the first of GatherGeigekiEngunYouseiCity sorted by more than
    // 10,000 soldiers, the player's cities, the city's own force, more soldiers, lower number. A city
    // of the district the player rules directly forms in his dialog with decide only (cancel too when
    // no unit can be formed). Unserved: the call recorded ("CStrategyShutsujinCmdCtrl::DoCommandGeigeki":
    // enemy army, city, count).
    static void DoCommandGeigeki(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* system, EGunzei& out,
                                 EForce force, EGunzei enemy, ECity city, const EGunzei* enemyReinforcements,
                                 int32_t count);
    // The reinforcement that city's force sends to interceptor, which fights the enemy army (and its
    // reinforcements) at target: its own force forms from city (DoCommandGeigekiEngun_Hensei); an
    // ally from its best city next to target (first-candidate preference only while target is not
    // under the supply cut). The player's branches: his own force forms from the city asked (2 asks
    // 10683: yes ends, no forms again); an ally's call, his choice of the city (cancel asks 11011).
    // Unserved: the call recorded ("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun": city, enemy
    // army, interceptor, target).
    static void DoCommandGeigekiEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap, EGunzei& out,
                                      EForce force, ECity city, EGunzei enemy, EGunzei interceptor, ECity target,
                                      const EGunzei* enemyReinforcements, int32_t count);
    // Forms and commits the reinforcement of an interception (type 3): 0 committed, 2 when the city,
    // its district or its force is missing or no unit was formed. Budget: the larger of tuning
    // parameter 31 and the smallest of the city's soldiers less parameter 31, its food limit at the
    // interception rate less parameter 31, and the largest of that limit / parameter 108, parameter 96
    // and the enemy's strength x parameter 107 / parameter 431; units as for the reinforcement;
    // ExecuteHensei in situation 4. The player's city forms in his dialog: decided 0, cancelled 2 for
    // his own force and 1 for an ally. Unserved: the call recorded
    // ("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun_Hensei": city, target, interceptor, enemy), 2.
    static int32_t DoCommandGeigekiEngun_Hensei(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap,
                                                EGunzei& out, SStrategyShutsujinCmdParam param,
                                                const CGunzei* interceptor, const CGunzei* enemy,
                                                const EGunzei* enemyReinforcements, int32_t count);

    // The total soldiers (army record) of the armies of list[0..count) that are in use; 0 for a null
    // list or a count of 0 or less.
    static int32_t CalcKougekiEngunTotalHeiryoku(const EGunzei* list, int32_t count);
    // The cities that can be asked to reinforce city's interception of enemy force's army with the
    // budget: city's neighbours held by its force or its allies that pass the sortie test of type 3,
    // those of city's own district only while it holds food for (budget + tuning parameter 96)
    // soldiers at the interception rate. Written to out (room for 6) in neighbour order; returns their
    // number (0 without city or district).
    static int32_t GatherGeigekiEngunYouseiCity(int32_t budget, const CCity* city, EForce enemy, ECity* out);
    // The automatic formation of the reinforcements and interceptions: the officers of city who can go
    // on a sortie of type form units (the smallest of their number, room, tuning parameter 53 and
    // budget / parameter 96, at least 1, at most 6) by ExecuteHensei in the situation against target
    // (opposed: the army fought, may be null) with the budget. units receives them in order (the other
    // rows emptied), reserve and strategist the formation's. Returns the units formed.
    static int32_t nFormAutomatically(const CCity& city, const CCity* target, ETypeShutsuzin type,
                                      CStrategyAlgoUtil::ESituation situation, int32_t room, int32_t budget,
                                      const CGunzei* opposed,
                                      SShutsujinUnitParam (&units)[SStrategyShutsujinCmdParam::kUnitNum],
                                      int32_t& reserve, EPerson& strategist);
    // The budget of a reinforcement from city of district for army: the smaller of the city's soldiers
    // and the food limit (each less tuning parameter 31), at most the army's total when the army
    // belongs to the district the player rules directly, at least parameter 31.
    static int32_t nCalcEngunBudget(const CCity& city, const CDistrict& district, const CGunzei* army);
    // The budget of an interception by city of district against an enemy of the given strength: the
    // smallest of the city's soldiers, the food limit at the interception rate, and the largest of that
    // limit / tuning parameter 108, the enemy's strength + parameter 106 and the enemy's strength x
    // parameter 107 / parameter 431.
    static int32_t nCalcGeigekiBudget(const CCity& city, const CDistrict& district, int32_t enemy);
    // The budget of a reinforcement of a battle at a city (interception or subjugation) from city of
    // district against an enemy of the given strength: the larger of tuning parameter 31 and the
    // smallest of the city's soldiers less parameter 31, the food limit at the interception rate less
    // parameter 31, and the largest of that limit / parameter 108, parameter 96 and the enemy's
    // strength x parameter 107 / parameter 431.
    static int32_t nCalcGeigekiEngunBudget(const CCity& city, const CDistrict& district, int32_t enemy);
    // The soldiers district's food feeds for a month: food x 100 / its force's monthly food per 100
    // soldiers (at the interception rate when asked; taken as at least 1).
    static int32_t nCalcFoodLimit(const CDistrict& district, bool interception);
    // The automatic choice among candidate cities, scanned from the last: while the preference is on,
    // the first one not under the supply cut is taken and ends the preference; any other is taken
    // only with strictly more soldiers than the one taken (0 before any). -1 when none is taken.
    static ECity eChooseEngunCity(const ECity* candidates, int32_t count, bool preferUncut);

    // Who answers a call for help sent to a city (the reinforcements of a sortie, of an interception
    // and of a subjugation): the city itself (bOwnForce) when it serves the asking force; for an ally
    // run by the computer the best of its cities next to the fight that pass canGo against the enemy
    // (eChooseEngunCity); -1 when none can. bPlayer (and -1): the player's branches, left to his
    // dialogs: a city of the district he rules directly asked by his own force, and an ally of his.
    struct SEngunSender {
        ECity eCity = static_cast<ECity>(-1);
        bool bOwnForce = false;
        bool bPlayer = false;
    };
    using PEngunCanGo = bool (*)(ECity candidate, int32_t enemy);
    static SEngunSender ChooseEngunSender(const CCity& asked, const CDistrict& askedDistrict, const CForce& askedForce,
                                          EForce askingForce, const CCity* fight, bool preferUncut,
                                          PEngunCanGo canGo, int32_t enemy);
    // The neighbours of fight held by force that pass canGo against enemy, into out (room for 6);
    // their count (0 without fight).
    static int32_t nGatherEngunCandidates(const CCity* fight, EForce force, int32_t enemy, PEngunCanGo canGo,
                                          ECity* out);
    // The player's answer to an ally's call: the sending city chosen on the middle map (caption 6,
    // centred on centre) among candidates, each choice formed by form(context, city) (0 committed or 2
    // gave up end it, any other result offers the choice again). A cancelled choice asks refusal
    // (number 0 the absolute value of tuning parameter 308): yes stores -1 in out and ends it. A city
    // of a district the player has delegated asks 10709 first.
    using PEngunForm = int32_t (*)(void* context, ECity from);
    static void ChooseEngunCityByPlayer(ovra::IMemoryAllocator* allocator, const ECity* candidates, int32_t count,
                                        const CCity* centre, uint32_t refusal, EGunzei& out, PEngunForm form,
                                        void* context);
    template <class FForm>
    static void ChooseEngunCityByPlayer(ovra::IMemoryAllocator* allocator, const ECity* candidates, int32_t count,
                                        const CCity* centre, uint32_t refusal, EGunzei& out, FForm form) {
        ChooseEngunCityByPlayer(
            allocator, candidates, count, centre, refusal, out,
            [](void* context, ECity from) { return (*static_cast<FForm*>(context))(from); }, &form);
    }
    // Narration 10708 of the units an answering army may still take (number 0).
    static void NarrateEngunFreeUnits(int32_t free);
};

// Adds a formation's six rows to a commit's journal fields, as the sortie and subjugation commits
// keep them: each row's officer by number (-1 none), troop arm, soldiers and last word.
void AddShutsujinUnitFields(CCommitFields& fields,
                            const SShutsujinUnitParam (&units)[SStrategyShutsujinCmdParam::kUnitNum]);
// Adds the words the sortie and subjugation records share, in their order: the rows, then the cities,
// the armies, the enemy force, the reserve, the report flag and the sortie type.
template <class TParam>
void AddShutsujinRecordFields(CCommitFields& fields, const TParam& param) {
    AddShutsujinUnitFields(fields, param.sUnit);
    fields.Add(param.eCity)
        .Add(param.eTargetCity)
        .Add(param.eYouseiCity)
        .Add(param.eGunzei)
        .Add(param.eTargetGunzei)
        .Add(param.eMainGunzei)
        .Add(param.eEnemyEngunGunzei)
        .Add(param.eTargetForce)
        .Add(param.nYobihei)
        .Add(param.bSpeech)
        .Add(param.eType);
}

// The refusal text of the reasons the sortie and subjugation tests share, kept in ctrl: no officer
// who can go (10653), the district short of the least force's month of food for the sortie type
// (10654, that food as number 0), the city short of the least force (10655, tuning parameter 31 as
// number 0). False, and nothing kept, for any other reason.
bool bSetSortieReadyRefusal(CStrategyBaseCmdCtrl& ctrl, int32_t reason, EForce force, ETypeShutsuzin type);

// ---- the player's formation dialog of the answering sorties ----

namespace shutsujin_player_form {

// The player's formation of record in his formation dialog (caption: 6 reinforcement, 5 interception;
// maxUnits: the units the army may still take; cancelKind: the cancel button's kind, -1 for a dialog
// with a decide button only, which still shows a cancel when no unit can be formed). 1 when decided,
// record then holding the formation. The dialogs' library installs it at start-up: below the screens
// the commands cannot open a dialog themselves. Without it the player's branches send nothing and
// record their call.
using PFN_FORM = int32_t (*)(ovra::IMemoryAllocator* allocator, SStrategyShutsujinCmdParam& record, int32_t maxUnits,
                             int32_t cancelKind, int32_t caption);
void Install(PFN_FORM form);
PFN_FORM pfnGet();

}  // namespace shutsujin_player_form

// ---- the reinforcements' script, for tests ----

namespace shutsujin_cmd_script {

// A test-only override read before the rules: the next reinforcement (DoCommandEngun) or
// reinforcement of an interception (DoCommandGeigekiEngun) records its call (under the operation's
// name, as the player's branches do) and reports army as sent (-1: none sent) instead of forming one;
// each is used once.
void SetEngunResult(EGunzei army);
void SetGeigekiEngunResult(EGunzei army);
void Clear();

}  // namespace shutsujin_cmd_script
