// The search and recruitment actions' dialogs: the recruitment record's texts and the hidden
// interface around each dialog.
#include "strategy/turn/cmd_action_talent_dialog.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/turn_butai_operation_util.h"
#include "text/text_copy.h"

namespace talent_dialog {

namespace {

// Shown in place of a city's name where there is none.
constexpr char kTalentDashText[] = "\x81\x7c";

const char* pszCityName(const CCity* city) { return city != nullptr ? city->strGetName() : kTalentDashText; }

}  // namespace

SStrategyTouyouCmdParam MakeParam(const CPerson* recruiter, CPerson* officer, EHouse facility,
                                  const CCity* facilityCity) {
    SStrategyTouyouCmdParam param{};
    // The record carries the table's own handle of the recruiter.
    param.pPerson = recruiter != nullptr ? cGetPersonElement()->pcGetPerson(recruiter->eGetNumber()) : nullptr;
    param.pTarget = officer;
    param.eHouse = facility;
    const CCity* standing = officer != nullptr ? pcBound(officer->pGetLocationCity()) : nullptr;
    CopyText(param.szTargetCity, SStrategyTouyouCmdParam::kCityTextSize - 1, pszCityName(standing));
    CopyText(param.szHouseCity, SStrategyTouyouCmdParam::kCityTextSize - 1, pszCityName(pcBound(facilityCity)));
    return param;
}

void RunDialog(PFN_TOUYOU_DIALOG dialog, SStrategyTouyouCmdParam& param, CTacMainBase* main) {
    if (main != nullptr) {
        main->SetUIVisible(0, 0, 0, 0, 0);
    }
    dialog(butai_ope::pGameAllocator(), param);
    if (main != nullptr) {
        main->SetUIVisible(1, 1, 0, 0, 0);
    }
}

}  // namespace talent_dialog
