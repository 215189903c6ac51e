// The handlers of the event script commands, by family: flow and conditions, containers, dialogue,
// presentation and the game state. Each takes the player, the command and its checked length and
// returns the length.
#pragma once

#include <cstdint>

#include "events/event_script_player.h"

namespace event_commands {

#define QUOR_EVENT_HANDLER(name) uint32_t name(CEventScriptPlayer& player, const uint8_t* command, uint32_t length)

// Flow and conditions.
QUOR_EVENT_HANDLER(ActLoopBlock);
QUOR_EVENT_HANDLER(ActExitBlock);
QUOR_EVENT_HANDLER(ActBranch);
QUOR_EVENT_HANDLER(ActElseBranch);
QUOR_EVENT_HANDLER(ActSwitch);
QUOR_EVENT_HANDLER(ActCase);
QUOR_EVENT_HANDLER(ActCasePlayer);
QUOR_EVENT_HANDLER(ActInspect);
QUOR_EVENT_HANDLER(ActSubstitute);
QUOR_EVENT_HANDLER(ActAndBlock);
QUOR_EVENT_HANDLER(ActOrBlock);
QUOR_EVENT_HANDLER(ActUpdate);

// Dialogue.
QUOR_EVENT_HANDLER(ActConverse);
QUOR_EVENT_HANDLER(ActSoliloguy);
QUOR_EVENT_HANDLER(ActNarration);
QUOR_EVENT_HANDLER(ActMenu);
QUOR_EVENT_HANDLER(ActCallMsg);
QUOR_EVENT_HANDLER(ActStringSet);
QUOR_EVENT_HANDLER(ActMasked);

// Containers.
QUOR_EVENT_HANDLER(ActContainerSet);
QUOR_EVENT_HANDLER(ActContainerLimit);
QUOR_EVENT_HANDLER(ActContainerExclude);
QUOR_EVENT_HANDLER(ActContainerSearch);
QUOR_EVENT_HANDLER(ActContainerSelection);
QUOR_EVENT_HANDLER(ActContainerCopy);
QUOR_EVENT_HANDLER(ActContainerSort);
QUOR_EVENT_HANDLER(ActContainerPickOut);
QUOR_EVENT_HANDLER(ActContainerReset);
QUOR_EVENT_HANDLER(ActContainerPushFront);
QUOR_EVENT_HANDLER(ActContainerPushBack);
QUOR_EVENT_HANDLER(ActContainerListSelect);

// Presentation.
QUOR_EVENT_HANDLER(ActExecuteSimpleEvent);
QUOR_EVENT_HANDLER(ActWait);
QUOR_EVENT_HANDLER(ActShowStill);
QUOR_EVENT_HANDLER(ActHideStill);
QUOR_EVENT_HANDLER(ActPlayBgm);
QUOR_EVENT_HANDLER(ActPlaySound);
QUOR_EVENT_HANDLER(ActLoopSound);
QUOR_EVENT_HANDLER(ActStopSound);
QUOR_EVENT_HANDLER(ActChangeBack);
QUOR_EVENT_HANDLER(ActRestoreBack);
QUOR_EVENT_HANDLER(ActSetSituation);
QUOR_EVENT_HANDLER(ActRegistPersonStill);
QUOR_EVENT_HANDLER(ActShowPersonStill);
QUOR_EVENT_HANDLER(ActLockPersonStill);
QUOR_EVENT_HANDLER(ActUnRegistPersonStill);
QUOR_EVENT_HANDLER(ActShowSubStill);
QUOR_EVENT_HANDLER(ActHideSubStill);
QUOR_EVENT_HANDLER(ActSkipOption);
QUOR_EVENT_HANDLER(ActWaitStill);
QUOR_EVENT_HANDLER(ActPaintCityArea);
QUOR_EVENT_HANDLER(ActEraseCityArea);
QUOR_EVENT_HANDLER(ActDrawCityPoint);
QUOR_EVENT_HANDLER(ActEraseCityPoint);
QUOR_EVENT_HANDLER(ActPlayScreenEffect);
QUOR_EVENT_HANDLER(ActStopScreenEffect);
QUOR_EVENT_HANDLER(ActShakePersonStill);
QUOR_EVENT_HANDLER(ActStopPersonStill);
QUOR_EVENT_HANDLER(ActShowSubStillItem);
QUOR_EVENT_HANDLER(ActPlayPersonEffect);
QUOR_EVENT_HANDLER(ActChangeATSState);
QUOR_EVENT_HANDLER(ActWaitSE);

// The game state.
QUOR_EVENT_HANDLER(ActKillBushou);
QUOR_EVENT_HANDLER(ActRuinLord);
QUOR_EVENT_HANDLER(ActIndependence);
QUOR_EVENT_HANDLER(ActEmploy);
QUOR_EVENT_HANDLER(ActDischarge);
QUOR_EVENT_HANDLER(ActMoveCityResource);
QUOR_EVENT_HANDLER(ActSetAlgoTarget);
QUOR_EVENT_HANDLER(ActChangeEmperor);
QUOR_EVENT_HANDLER(ActSetAxis);
QUOR_EVENT_HANDLER(ActCancelAxis);
QUOR_EVENT_HANDLER(ActSetArmistice);
QUOR_EVENT_HANDLER(ActSetAlliance);
QUOR_EVENT_HANDLER(ActGetMarryed);
QUOR_EVENT_HANDLER(ActMoveCityBushou);
QUOR_EVENT_HANDLER(ActClearCity);
QUOR_EVENT_HANDLER(ActChangeCityDistrict);
QUOR_EVENT_HANDLER(ActIsAxis);
QUOR_EVENT_HANDLER(ActGetArmisticeTerm);
QUOR_EVENT_HANDLER(ActGetAllianceTerm);
QUOR_EVENT_HANDLER(ActGetFriendship);
QUOR_EVENT_HANDLER(ActSetFriendship);
QUOR_EVENT_HANDLER(ActChangeUserForce);
QUOR_EVENT_HANDLER(ActSelectKingdom);
QUOR_EVENT_HANDLER(ActAutoAssignKingdom);
QUOR_EVENT_HANDLER(ActExistKingdom);
QUOR_EVENT_HANDLER(ActCountForceCityNum);
QUOR_EVENT_HANDLER(ActCountForcePersonNum);
QUOR_EVENT_HANDLER(ActCountPersonMibunNum);
QUOR_EVENT_HANDLER(ActSetAlgoCity);
QUOR_EVENT_HANDLER(ActSetAlgoUnified);
QUOR_EVENT_HANDLER(ActClearAlgoTarget);
QUOR_EVENT_HANDLER(ActCreateAxis);
QUOR_EVENT_HANDLER(ActClearAxis);
QUOR_EVENT_HANDLER(ActChangeItemHolder);
QUOR_EVENT_HANDLER(ActCaptureBushou);
QUOR_EVENT_HANDLER(ActLoseSightZaiyaBushou);
QUOR_EVENT_HANDLER(ActSetPreEndingFlag);
QUOR_EVENT_HANDLER(ActRegistKaisou);
QUOR_EVENT_HANDLER(ActDestructCityHouses);
QUOR_EVENT_HANDLER(ActAutoSetPerson);

#undef QUOR_EVENT_HANDLER

// The name a masked speech shows: first and second joined, cut to 255 bytes on a whole character.
inline constexpr uint32_t kShownNameBytes = 256;
void JoinShownName(char (&name)[kShownNameBytes], const char* first, const char* second);

// The sound-effect slots the sound commands use (4, 5, 6), and the sound number each last started
// (-1: found idle).
inline constexpr int32_t kEventSoundSlotNum = 3;
int32_t nGetEventSoundNumber(int32_t i);
// Tests: what tells whether a sound slot plays (null: the sound manager), every remembered number
// forgotten.
void SetEventSoundProbe(bool (*playing)(int32_t slot));

// Script variable n of the environment.
int32_t nScriptVariable(uint32_t n);

}  // namespace event_commands
