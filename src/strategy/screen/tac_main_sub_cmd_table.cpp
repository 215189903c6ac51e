// The strategy screen's sub-commands 17-30 and their controllers: what each is asked for, how it runs,
// and where its refusal text is kept.
#include "strategy/screen/tac_main_sub_cmd_table.h"

#include "rules/quorfunc.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"
#include "strategy/screen/strategy_cmd_ctrls.h"

namespace tac_sub_cmd {
namespace {

using ovra::IMemoryAllocator;

// Every function in the table takes a plain int32_t, so that one signature serves city, district
// and force numbers alike; this cast restores the city type for the controllers. It checks no
// range, so a value such as -1 reaches the controller unchanged.
ECity eCity(int32_t a) { return static_cast<ECity>(a); }

// Rows are found by position alone: the row at offset n belongs to button 17 + n, and the numbers
// in the row comments are not checked by anything. Keep the order when editing. The array length
// is fixed at 30 - 17 + 1 = 14, so an extra row fails to compile, but a missing one compiles and
// leaves a last row of null function pointers. The lambdas capture nothing, which is what lets
// them convert to plain function pointers. A row's argument kind has to agree with the cast in
// both its test and its command.
const SSubCommand kSubCommands[kIndexLast - kIndexFirst + 1] = {
    // 17 sortie
    {ARG_CITY, [](int32_t a) { return rGetShutsujinCmdCtrl().IsDoCommand(eCity(a)) != 0; },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyShutsujinCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetShutsujinCmdCtrl().strGetDisableMsg(); }},
    // 18 subjugation
    {ARG_CITY, [](int32_t a) { return rGetToubatsuCmdCtrl().IsDoCommand(eCity(a)) != 0; },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyToubatsuCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetToubatsuCmdCtrl().strGetDisableMsg(); }},
    // 19 transport
    {ARG_CITY, [](int32_t a) { return rGetYusouCmdCtrl().IsDoCommand(eCity(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyYusouCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetYusouCmdCtrl().strGetDisableMsg(); }},
    // 20 movement
    {ARG_CITY, [](int32_t a) { return rGetIdouCmdCtrl().IsDoCommand(eCity(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyIdouCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetIdouCmdCtrl().strGetDisableMsg(); }},
    // 21 summon
    {ARG_CITY, [](int32_t a) { return rGetYobiyoseCmdCtrl().IsDoCommand(eCity(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyYobiyoseCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetYobiyoseCmdCtrl().strGetDisableMsg(); }},
    // 22 diplomacy
    {ARG_CITY, [](int32_t a) { return rGetGaikouCmdCtrl().IsDoCommand(eCity(a), nullptr); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyGaikouCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetGaikouCmdCtrl().strGetDisableMsg(); }},
    // 23 foreign tribes
    {ARG_CITY, [](int32_t a) { return rGetIminzokuCmdCtrl().IsDoCommand(eCity(a), nullptr); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyIminzokuCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetIminzokuCmdCtrl().strGetDisableMsg(); }},
    // 24 Kazou
    {ARG_SOVEREIGN_CITY, [](int32_t a) { return rGetKazouCmdCtrl().IsDoCommand(eCity(a)) != 0; },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { rGetKazouCmdCtrl().DoCommand(m, w, eCity(a)); },
     [] { return rGetKazouCmdCtrl().strGetDisableMsg(); }},
    // 25 Houbi
    {ARG_SOVEREIGN_CITY, [](int32_t a) { return rGetHoubiCmdCtrl().IsDoCommand(eCity(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyHoubiCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetHoubiCmdCtrl().strGetDisableMsg(); }},
    // 26 Kanshaku
    {ARG_USER_DISTRICT, [](int32_t a) { return rGetKanshakuCmdCtrl().IsDoCommand(static_cast<EDistrict>(a)) != 0; },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) {
         // The number is a district here because the row is marked ARG_USER_DISTRICT. Changing the
         // mark without both casts would still compile and would pass, say, a city number off as a
         // district.
         CStrategyKanshakuCmdCtrl::DoCommand(m, w, static_cast<EDistrict>(a));
     },
     [] { return rGetKanshakuCmdCtrl().strGetDisableMsg(); }},
    // 27 Shobatsu
    {ARG_SOVEREIGN_CITY, [](int32_t a) { return rGetShobatsuCmdCtrl().IsDoCommand(eCity(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyShobatsuCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetShobatsuCmdCtrl().strGetDisableMsg(); }},
    // 28 new corps
    {ARG_USER_FORCE, [](int32_t a) { return rGetShinsetsuCmdCtrl().IsDoCommand(static_cast<EForce>(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) {
         // The number is the player's force, as in row 30; the city shown on the screen plays no
         // part in either.
         CStrategyShinsetsuCmdCtrl::DoCommand(m, w, static_cast<EForce>(a));
     },
     [] { return rGetShinsetsuCmdCtrl().strGetDisableMsg(); }},
    // 29 reorganisation
    {ARG_SOVEREIGN_CITY, [](int32_t a) { return rGetHenseiCmdCtrl().IsDoCommand(eCity(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) { CStrategyHenseiCmdCtrl::DoCommand(m, w, eCity(a)); },
     [] { return rGetHenseiCmdCtrl().strGetDisableMsg(); }},
    // 30 corps policy
    {ARG_USER_FORCE, [](int32_t a) { return rGetHoushinCmdCtrl().IsDoCommand(static_cast<EForce>(a)); },
     [](IMemoryAllocator* m, IMemoryAllocator* w, int32_t a) {
         CStrategyHoushinCmdCtrl::DoCommand(m, w, static_cast<EForce>(a));
     },
     [] { return rGetHoushinCmdCtrl().strGetDisableMsg(); }},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not free it. Callers have to test for null before using a row.
const SSubCommand* pcGetSubCommand(int32_t index)
{
    // Both bounds are tested before the subtraction below: 16 would give offset -1 and 31 would
    // give 14, one past the last row.
    if (index < kIndexFirst || index > kIndexLast) {
        return nullptr;
    }
    // Button 22 gives offset 5, the diplomacy row.
    return &kSubCommands[index - kIndexFirst];
}

// Pass the result to the test and the command of the same row, since its meaning depends on that
// row's argument kind. For button 27 the given city is ignored and the sovereign's city returned;
// for button 19 the given city comes back as it is. The player's values are looked up anew on each
// call, not stored.
int32_t nSubCommandArgument(const SSubCommand& command, ECity city)
{
    switch (command.eArgument) {
    case ARG_SOVEREIGN_CITY:
        return quorfunc::eGetUserSovereignCity();
    case ARG_USER_DISTRICT:
        return quorfunc::eGetUserDistrict();
    case ARG_USER_FORCE:
        return quorfunc::eGetUserForce();
    case ARG_CITY:
    // An unknown kind is treated like ARG_CITY, so each path returns a value.
    default:
        return city;
    }
}

// Search has no row in the table: its command takes one allocator and no work heap, so it does not
// fit pfnDo. Nothing is tested here before the command runs, and the sovereign's city comes from
// the caller instead of being looked up.
void RunKensakuDialog(ovra::IMemoryAllocator* allocator, ECity sovereign)
{
    rGetKensakuCmdCtrl().DoCommand(allocator, sovereign);
}

}  // namespace tac_sub_cmd
