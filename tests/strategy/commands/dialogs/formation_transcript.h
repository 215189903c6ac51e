// What the formation tests write of a formation and its session: the units as officer/arm/soldiers
// ("-" for an empty row), the questions asked with their answers, and a push of a force-map button.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/person.h"
#include "rules/cmd_ctrl_util.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "strategy/screen/force_map.h"
#include "text/yes_no_narration.h"

namespace formation_transcript {

inline std::string strUnits(const CShutsujinCmdDialog& dialog) {
    std::string out;
    for (const SShutsujinUnitParam& unit : dialog.rGetRecord().sUnit) {
        out += (out.empty() ? "" : " ") +
               (unit.pcPerson != nullptr ? std::to_string(unit.pcPerson->eGetNumber()) + "/" +
                                               std::to_string(unit.eHeika) + "/" + std::to_string(unit.nHeiryoku)
                                         : std::string("-"));
    }
    return out;
}

// The questions asked so far: message number and y or n, in order.
inline std::string strQuestions() {
    std::string out;
    for (uint32_t i = 0; const yes_no_script::SQuestion* q = yes_no_script::pGetQuestion(i); ++i) {
        out += (out.empty() ? "" : " ") + std::to_string(q->message.nMessage) + (q->bAnswer ? "y" : "n");
    }
    return out;
}

// A push of the force map's button index, as its buttons send it.
inline void PushForceMapButton(CForceMap& screen, int32_t index) {
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = cmdctrl_util::GetButtonEventID(10060, index);
    screen.EventHandle(record);
}

}  // namespace formation_transcript
