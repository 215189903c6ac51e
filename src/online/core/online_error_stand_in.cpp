// The least form of the online error record: the sign-out flag and the recorded reset.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"

namespace {
bool s_bSignedOut = false;
}  // namespace

bool COnlineError::IsSignoutError() { return s_bSignedOut; }

void COnlineError::SetSignoutError(bool signedOut) { s_bSignedOut = signedOut; }

void COnlineError::ResetAppError() { g_StandInJournal.Record("COnlineError::ResetAppError"); }
