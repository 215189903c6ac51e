// The online layer's record of errors: whether the user was signed out of the online service, and
// the application errors noted during a match.
#pragma once

class COnlineError {
public:
    // Whether the online service signed the user out.
    static bool IsSignoutError();
    // Notes the sign-out (the online layer calls it when the service reports one), or forgets it.
    static void SetSignoutError(bool signedOut);
    // Forgets the application errors noted so far; the call is recorded ("COnlineError::ResetAppError").
    static void ResetAppError();
    // Whether an application error was noted since the last reset, and the noting of one (the online
    // layer calls it when a request or the peer channel reports an error).
    static bool IsExistAppError();
    static void NoteAppError();
    // Suppresses the online error viewer until the matching end (they nest); whether it is
    // suppressed. Least form: a count, nothing is shown either way.
    static void BeginIgnoreError();
    static void EndIgnoreError();
    static bool isIgnoreError();
};
