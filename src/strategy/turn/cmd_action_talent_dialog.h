// What the search and recruitment actions share when they put an officer before the player: the
// recruitment record's city texts and the controller's dialogs run with the screen's interface
// hidden around them.
#pragma once

#include "strategy/turn/cmd_params.h"

class CCity;
class CPerson;
class CTacMainBase;

namespace ovra {
class IMemoryAllocator;
}

namespace talent_dialog {

// One of the recruitment controller's dialogs.
using PFN_TOUYOU_DIALOG = void (*)(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);

// The record for recruiter and officer at the facility, its texts filled: the name of the city the
// officer stands in (a full-width dash when none) and the name of the facility's city (a dash when
// missing); both dialog words 0.
SStrategyTouyouCmdParam MakeParam(const CPerson* recruiter, CPerson* officer, EHouse facility,
                                  const CCity* facilityCity);
// Runs the dialog over the game's allocator; when a screen is given its interface is hidden before
// (0, 0, 0, 0, 0) and shown again after (1, 1, 0, 0, 0).
void RunDialog(PFN_TOUYOU_DIALOG dialog, SStrategyTouyouCmdParam& param, CTacMainBase* main);

}  // namespace talent_dialog
