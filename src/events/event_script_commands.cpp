// The opcode table of event script commands: each opcode's handler and whether it acts in skip
// mode (block commands walk their bodies with the skip flag passed on).
#include "events/event_command_handlers.h"
#include "events/event_manager.h"
#include "events/event_script_code.h"

namespace event_commands {

namespace {

// Maps an opcode to its handler through a constant table and tells whether that handler also runs
// in skip mode. The script player asks for both before it runs a command; with a null handler, or
// in skip mode one that does not act, it steps over the command by its length. Opcodes past the
// table give the same answers as an empty entry.
struct SOpcode {
    EventCommandHandler pfnHandler;
    bool bActsWhenSkipped;
};

// An entry without a handler: the command has no effect, but the walk still measures it and goes
// on behind it.
constexpr SOpcode kNone = {nullptr, false};
// Block commands need this in skip mode: the branch itself still tests the result and walks its
// body, and the nested player inherits the skip flag, so the body's own Shows entries stay silent.
constexpr SOpcode Acts(EventCommandHandler handler) { return {handler, true}; }
// Covers more than display: ActSetFriendship at 71 is held back in skip mode too, while
// ActGetFriendship at 70, which scripts may test, still runs.
constexpr SOpcode Shows(EventCommandHandler handler) { return {handler, false}; }

// The position in the list is the opcode, so a gap needs its kNone; dropping one would shift each
// later handler down by one opcode.
constexpr SOpcode kTable[event_code::kOpcodeNum] = {
    /*   0 */ kNone, kNone, Acts(ActLoopBlock), Acts(ActExitBlock), Acts(ActBranch),
    /*   5 */ Acts(ActElseBranch), Acts(ActSwitch), Acts(ActCase), kNone, Acts(ActCasePlayer),
    /*  10 */ Acts(ActInspect), Acts(ActSubstitute), kNone, kNone, Acts(ActAndBlock),
    /*  15 */ Acts(ActOrBlock), Acts(ActUpdate), Shows(ActConverse), Shows(ActSoliloguy), Shows(ActNarration),
    /*  20 */ Shows(ActMenu), Acts(ActContainerSet), Acts(ActContainerLimit), Acts(ActContainerExclude),
    /*  24 */ Acts(ActContainerSearch), Acts(ActContainerSelection), Acts(ActContainerCopy), Acts(ActContainerSort),
    /*  28 */ Acts(ActContainerPickOut), Shows(ActWait), Shows(ActShowStill), Shows(ActHideStill),
    /*  32 */ Shows(ActPlayBgm), Shows(ActPlaySound), Shows(ActLoopSound), Shows(ActStopSound), Shows(ActChangeBack),
    /*  37 */ Shows(ActRestoreBack), Acts(ActCallMsg), Shows(ActSetSituation), Shows(ActRegistPersonStill),
    /*  41 */ Shows(ActShowPersonStill), Shows(ActLockPersonStill), Shows(ActUnRegistPersonStill),
    /*  44 */ Shows(ActExecuteSimpleEvent), Shows(ActShowSubStill), Shows(ActHideSubStill),
    /*  47 */ Shows(ActKillBushou), Shows(ActRuinLord), Shows(ActIndependence), Shows(ActEmploy),
    /*  51 */ Shows(ActDischarge), Shows(ActMoveCityResource), Shows(ActSetAlgoTarget), Shows(ActSkipOption), kNone,
    /*  56 */ Shows(ActChangeEmperor), Shows(ActSetAxis), Shows(ActCancelAxis), Shows(ActSetArmistice), kNone,
    /*  61 */ Shows(ActSetAlliance), kNone, Shows(ActGetMarryed), Shows(ActMoveCityBushou), Shows(ActClearCity),
    /*  66 */ Shows(ActChangeCityDistrict), Acts(ActIsAxis), Acts(ActGetArmisticeTerm), Acts(ActGetAllianceTerm),
    /*  70 */ Acts(ActGetFriendship), Shows(ActSetFriendship), Shows(ActChangeUserForce), Acts(ActContainerReset),
    /*  74 */ kNone, Shows(ActWaitStill), Acts(ActStringSet), Shows(ActPaintCityArea), Shows(ActEraseCityArea),
    /*  79 */ Shows(ActDrawCityPoint), Shows(ActEraseCityPoint), Shows(ActSelectKingdom),
    /*  82 */ Shows(ActAutoAssignKingdom), Acts(ActExistKingdom), Acts(ActCountForceCityNum),
    /*  85 */ Acts(ActCountForcePersonNum), Acts(ActCountPersonMibunNum), Shows(ActSetAlgoCity),
    /*  88 */ Shows(ActSetAlgoUnified), Shows(ActClearAlgoTarget), Shows(ActCreateAxis), Shows(ActClearAxis),
    /*  92 */ Shows(ActChangeItemHolder), Shows(ActCaptureBushou), Shows(ActPlayScreenEffect),
    /*  95 */ Shows(ActStopScreenEffect), Shows(ActShakePersonStill), Shows(ActStopPersonStill),
    /*  98 */ Shows(ActContainerPushFront), Shows(ActContainerPushBack), Shows(ActLoseSightZaiyaBushou),
    /* 101 */ Shows(ActSetPreEndingFlag), Shows(ActRegistKaisou), Shows(ActMasked), Shows(ActShowSubStillItem),
    /* 105 */ Shows(ActPlayPersonEffect), Shows(ActChangeATSState), Shows(ActDestructCityHouses), Shows(ActWaitSE),
    /* 109 */ Shows(ActAutoSetPerson), Shows(ActContainerListSelect),
};

}  // namespace

int32_t nScriptVariable(uint32_t n) { return EventEnvironment()->GetVariable(static_cast<EEventScriptVariable>(n)); }

EventCommandHandler pfnGetHandler(uint32_t opcode) {
    // An opcode is read from a byte and can reach 255, while the last entry is 110; from 111 on
    // the answer is null without touching the table.
    return opcode < event_code::kOpcodeNum ? kTable[opcode].pfnHandler : nullptr;
}

bool isActingWhenSkipped(uint32_t opcode) {
    // The range test comes first, so the table is indexed only with an opcode it holds.
    return opcode < event_code::kOpcodeNum && kTable[opcode].bActsWhenSkipped;
}

}  // namespace event_commands
