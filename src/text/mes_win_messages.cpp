// The message window's officer messages and narrations, recorded as what the window showed (least
// forms until the window draws).
#include <cstring>

#include "text/mes_transcript.h"
#include "text/mes_win.h"

void CMesWin::PersonMes(const CPerson* speaker, const char* text, int32_t mode, uint32_t option,
                        E_BUSTUP_POS position, int32_t wait, int32_t /*face*/) {
    // Without an officer the text is shown as a narration.
    const EPerson person = static_cast<EPerson>(mes_transcript::nSpeakerNumber(speaker));
    NarrationWithPersonStill(person, text, mode, option, wait, position);
}

void CMesWin::Narration(const char* text, const CNPOINT* /*position*/, int32_t mode, uint32_t option, int32_t wait) {
    NarrationWithPersonStill(static_cast<EPerson>(-1), text, mode, option, wait, BUSTUP_POS_CENTRE);
}
