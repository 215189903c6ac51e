// Narrations of the rules' announcements.
#include "rules/rules_narration.h"

#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

void NarrateMessage(const CMsgArgs& args) {
    if (pGetGame()->isGameRunning()) {
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

}  // namespace quorfunc
