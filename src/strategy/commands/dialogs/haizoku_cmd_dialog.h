// The officer-assignment command's dialog of the older base: no screen opens it; it is the home of the
// helpers the facility commands share (the texts of broken-off work and the candidates' order).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/haizoku_cmd_helpers.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CHaizokuCmdDialog : public CStrategyBaseCmdDialog {
public:
    ~CHaizokuCmdDialog() override = default;

    // As haizoku_cmd::GetCancelMsg, GetCancelKahiMsg and SortPerson.
    static void GetCancelMsg(char* out, uint32_t size, const CCity* city, const CActionUnit* unit) {
        haizoku_cmd::GetCancelMsg(out, size, city, unit);
    }
    static void GetCancelKahiMsg(char* out, uint32_t size, const CPerson* officer, const CActionUnit* unit) {
        haizoku_cmd::GetCancelKahiMsg(out, size, officer, unit);
    }
    static bool SortPerson(int32_t ability, EPerson* officers, int32_t count, const CHouseDesign* design,
                           EPerson worker) {
        return haizoku_cmd::SortPerson(ability, officers, count, design, worker);
    }
};
