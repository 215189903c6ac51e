// The subjugation command: its parameter record, whether a subjugation can be ordered from a city, its
// commit step that turns a formation into an army attacking the foreign tribe's army staying in its own
// city, and the reinforcement that the subjugation marches call for a subjugating army.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

namespace ovra {
class IMemoryAllocator;
}

// One unit of a subjugation army: the same four words as a sortie's unit.
using SToubatsuUnitParam = SShutsujinUnitParam;

// What a subjugation commits (37 words): six units; the source city; the target city (for the
// subjugation the same city: the army fights the tribe staying there; for its reinforcement the city
// of the fight); the city asked to reinforce the army (-1 none); the army slot to fill (-1 the first
// free one); the tribe's army staying at the city (the subjugation; -1 for its reinforcement); the
// tribe's army fought, made into an army record, and the subjugating army that asked for help (the
// reinforcement; -1 otherwise); the tribe's foreign force; the reserve soldiers; whether the leader
// reports the subjugation; the sortie type (2 the subjugation, 3 its reinforcement); the strategist
// (-1 none); whether his advice was given. Constructed as a fresh record.
struct SStrategyToubatsuCmdParam {
    static constexpr int32_t kUnitNum = 6;
    static constexpr uint32_t kWordNum = 37;

    SToubatsuUnitParam sUnit[kUnitNum];
    ECity eCity = static_cast<ECity>(-1);
    ECity eTargetCity = static_cast<ECity>(-1);
    ECity eYouseiCity = static_cast<ECity>(-1);
    EGunzei eGunzei = static_cast<EGunzei>(-1);
    EForeignerGunzei eTargetGunzei = static_cast<EForeignerGunzei>(-1);
    EGunzei eMainGunzei = static_cast<EGunzei>(-1);
    EGunzei eEnemyEngunGunzei = static_cast<EGunzei>(-1);
    EForeignerForce eTargetForce = static_cast<EForeignerForce>(-1);
    int32_t nYobihei = 0;
    int32_t bSpeech = 0;
    ETypeShutsuzin eType = SHUTSUZIN_GEIGEKI;
    EPerson eStrategist = static_cast<EPerson>(-1);
    int32_t bAdvised = 0;
};

// The sortie record with the subjugation record's words (the foreign army as army word, no request
// accepted), as the shared army builder and the formation dialog take it.
SStrategyShutsujinCmdParam MakeSortieRecord(const SStrategyToubatsuCmdParam& param);

class CStrategyToubatsuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // 1 when a subjugation can be ordered from city (the subjugation test of the rules library, any
    // foreign force). Otherwise 0, after keeping the reason as the disable text: no foreign army stays
    // at the city (11383), the sortie's texts for no officer, food or soldiers (10653 to 10655), an
    // army already heading for the city as the main attack (11384). A city or district that does not
    // exist answers 0 without a text.
    int32_t IsDoCommand(ECity city);
    // The player's subjugation from city against the foreign army staying there: the formation
    // dialog (type 2), the commit on decide; a cancel ends the command.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);

    // The commit: the sortie's army builder (CStrategyShutsujinCmdCtrl::MakeGunzei) with the
    // subjugation's rules: the state 1 for type 2, 3 for type 3, 2 above type 4, the slot's state kept
    // for the other types; an officer's action unit stopped for type 2 and flagged for the others; the
    // food at the interception rate for types 2 and 3. There is no request mission. When the army is
    // formed and the record asks for a report from the district the player rules directly, the leader
    // reports with his voice, sound effect 29 and his speech (11389 the subjugation, 11390 its
    // reinforcement; none for other types). army (may be null) receives the army's number, left as it
    // was when nothing was formed. Every call appends the record to the commit journal first.
    static void PostProcess(SStrategyToubatsuCmdParam& param, EGunzei* army);

    // The reinforcement that reinforcementCity's force sends to the subjugating army `army` fighting
    // the tribe's army (made into an army record) at city: out receives the army sent, or is left as
    // it was when none comes. Free units: the smaller of tuning parameter 53 and parameter 52 less the
    // army's units. Its own force forms from the city asked (DoCommandEngun_Hensei); an ally from its
    // best city next to city that passes the subjugation test of type 1 (first-candidate preference
    // only while city is not under the supply cut). The player's branches (narration 10708 of the free
    // units first): his own city asked forms in his dialog (2 asks 10683: yes ends, no forms again);
    // an ally's call lets him choose the sending city on the middle map centred on city (a cancel asks
    // 11011, whose yes refuses: out -1; a city of a delegated district asks 10709). Without his dialog
    // installed (toubatsu_player_form) they send nothing and record the call
    // ("CStrategyToubatsuCmdCtrl::DoCommandEngun": reinforcement city, tribe's army, army, city).
    static void DoCommandEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap, EGunzei& out,
                               EForce force, ECity reinforcementCity, EGunzei tribeArmy, EGunzei army, ECity city);
    // Forms and commits the reinforcement of a subjugation (type 3) from param's city: 0 committed, 2
    // when the city, its district or its force is missing or no unit was formed. Budget: the sortie's
    // budget of a reinforcement of an interception against the tribe's army's total alone; units the
    // smallest of the candidates, parameter 52 less the army's units, parameter 53 and budget /
    // parameter 96, at least 1; ExecuteHensei in situation 4. A city of the district the player rules
    // directly forms in his dialog (caption 6, at most parameter 52 less the army's units, cancel kind
    // 3 for the army's own force, 0 for an ally): decided 0; cancelled 2 for his own force, 1 for an
    // ally. Without his dialog installed the call is recorded
    // ("CStrategyToubatsuCmdCtrl::DoCommandEngun_Hensei": city, city of the fight, army, tribe's army)
    // and answers 2.
    static int32_t DoCommandEngun_Hensei(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap,
                                         EGunzei& out, SStrategyToubatsuCmdParam param, const CGunzei* army,
                                         const CGunzei* tribeArmy);
};

// ---- the player's formation dialog of a subjugation's reinforcement ----

namespace toubatsu_player_form {

// The player's formation of record in the subjugation's formation dialog, as
// shutsujin_player_form's (caption, the units the army may still take, the cancel button's kind); 1
// when decided, record then holding the formation. Installed by the dialogs' library at start-up.
using PFN_FORM = int32_t (*)(ovra::IMemoryAllocator* allocator, SStrategyToubatsuCmdParam& record, int32_t maxUnits,
                             int32_t cancelKind, int32_t caption);
void Install(PFN_FORM form);
PFN_FORM pfnGet();

}  // namespace toubatsu_player_form

// ---- the reinforcement's script, for tests ----

namespace toubatsu_cmd_script {

// A test-only override read before the rules: the next reinforcement records its call (as the
// player's branches do) and reports army as sent (-1: none sent) instead of forming one; used once.
void SetEngunResult(EGunzei army);
void Clear();

}  // namespace toubatsu_cmd_script
