// The tactic voices: an officer's voice line for his tactic, preloaded before the tactic's cut-in and
// played as the picture opens (or at once in the tactic's short form).
#pragma once

#include <cstdint>

class CPerson;
class CTactics;

// Preloads / plays the officer's voice for the tactic; face is his portrait number. Stand-ins: record
// the call ("sndmgrLoadTacticsVoice" / "sndmgrPlayTacticsVoice": the officer's number, -1 for null,
// face, the tactic's number, -1 for null); nothing is read or played.
void sndmgrLoadTacticsVoice(CPerson* person, int32_t face, const CTactics* tactic);
void sndmgrPlayTacticsVoice(CPerson* person, int32_t face, const CTactics* tactic);
