// The least forms of the tutorial advice: recorded calls.
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/tutorial_jogen.h"

// Records the name of each tutorial call with its force, and does nothing else: no flag is read or
// set, so repeated calls are all recorded. The functions share their signatures with the full
// tutorial code, so a program can link only one of the two.
void DoMainTutorialJogen(EForce force) { g_StandInJournal.Record("DoMainTutorialJogen", force); }

void DoCityViewTutorialJogen(EForce force) { g_StandInJournal.Record("DoCityViewTutorialJogen", force); }

void DoMeiseiTutorialJogen(EForce force) { g_StandInJournal.Record("DoMeiseiTutorialJogen", force); }

void DoHisakuTutorialJogen(EForce force) { g_StandInJournal.Record("DoHisakuTutorialJogen", force); }

void DoGihouTutorialJogen(EForce force) { g_StandInJournal.Record("DoGihouTutorialJogen", force); }

void DoKensakuTutorialJogen(EForce force) { g_StandInJournal.Record("DoKensakuTutorialJogen", force); }

void DoTrainningTutorialJogen(EForce force) { g_StandInJournal.Record("DoTrainningTutorialJogen", force); }
