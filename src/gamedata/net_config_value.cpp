// The value of one numbered entry of the online configuration (least form: no table loaded yet).
#include "gamedata/net_config_value.h"

#include "gamedata/stand_in_journal.h"

int32_t nGetNetConfigValue(int32_t n)
{
    g_StandInJournal.Record("CNetConfigElement::pcGetNetConfig", n);
    return 0;
}
