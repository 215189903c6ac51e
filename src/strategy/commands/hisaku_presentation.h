// What the secret-plan commit shows through the interface, kept apart from the commit: the interface
// state it gives back on every way out, the player's guard question and the gate movie.
#pragma once

#include <cstdint>
#include <memory>

#include "gamedata/data_index.h"

class CModalState;
class CMsgArgs;
class CTacMainBase;

namespace hisaku_presentation {

// For the life of the scope: the screen's plan-effect flag raised, and the pointer cursor, the focus
// and the one-line narration bar noted and cleared; all given back when the scope ends.
class CCommitScope {
public:
    explicit CCommitScope(CTacMainBase* screen);
    ~CCommitScope();
    CCommitScope(const CCommitScope&) = delete;
    CCommitScope& operator=(const CCommitScope&) = delete;

private:
    CTacMainBase* m_pScreen;
    std::unique_ptr<CModalState> m_pState;
};

// The yes/no narration of the message; true for yes.
bool bAsk(const CMsgArgs& question);
// The player's plan set off: sound effect 132 and the plan's gate movie under the force's banner,
// modally, the music faded out before and the map's music after, the focus taken from every view
// meanwhile. Nothing more than the sound without the movie manager (the program makes it at
// start-up).
void PlayGateMovie(EHisaku plan, const char* forceName);

}  // namespace hisaku_presentation
