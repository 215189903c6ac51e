// The least form of the online error record: the sign-out flag and the recorded reset.
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"

#include <cstdint>

namespace {
bool s_bSignedOut = false;
bool s_bAppError = false;
int32_t s_nIgnore = 0;
}  // namespace

bool COnlineError::IsSignoutError() { return s_bSignedOut; }

void COnlineError::SetSignoutError(bool signedOut) { s_bSignedOut = signedOut; }

void COnlineError::ResetAppError()
{
    g_StandInJournal.Record("COnlineError::ResetAppError");
    s_bAppError = false;
}

bool COnlineError::IsExistAppError() { return s_bAppError; }

void COnlineError::NoteAppError() { s_bAppError = true; }

void COnlineError::BeginIgnoreError() { ++s_nIgnore; }

void COnlineError::EndIgnoreError()
{
    if (s_nIgnore > 0) {
        --s_nIgnore;
    }
}

bool COnlineError::isIgnoreError() { return s_nIgnore > 0; }
