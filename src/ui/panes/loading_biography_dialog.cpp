// The officer-biography dialog's least form.
#include "ui/panes/loading_biography_dialog.h"

#include "gamedata/stand_in_journal.h"

void CLoadingBiographyDialog::Open()
{
    g_StandInJournal.Record("CLoadingBiographyDialog::Open");
    m_bOpen = true;
    m_bCreated = true;
}

void CLoadingBiographyDialog::Close()
{
    g_StandInJournal.Record("CLoadingBiographyDialog::Close");
    m_bOpen = false;
}

void CLoadingBiographyDialog::Destroy()
{
    g_StandInJournal.Record("CLoadingBiographyDialog::Destroy");
    m_bCreated = false;
}
