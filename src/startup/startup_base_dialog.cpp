// The shared background of the start-up dialogs (least body): the calls are recorded so that the
// start-up order can be checked.
#include "startup/startup_base_dialog.h"

#include "gamedata/stand_in_journal.h"

void CStartupBaseDialog::CreateFromStreamBaseDialogBG()
{
    g_StandInJournal.Record("CStartupBaseDialog::CreateFromStreamBaseDialogBG");
}

void CStartupBaseDialog::DeleteFromStreamBaseDialogBG()
{
    g_StandInJournal.Record("CStartupBaseDialog::DeleteFromStreamBaseDialogBG");
}
