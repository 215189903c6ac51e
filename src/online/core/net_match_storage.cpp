// Booking a card match and the record reads over the block.
#include "online/core/net_match_storage.h"

namespace net_util {

bool sql_storage_start_user_match(const _SNetStartUserMatch*)
{
    return false;
}

bool sql_storage_end_user_match(const _SNetEntryHistory*, CNetEndUserMatchResult*)
{
    return false;
}

bool sql_storage_set_end_user_match(const _SNetEntryHistory*, CNetEndUserMatchResult*)
{
    return false;
}

bool sql_set_battle_end_for_gacha_flag(int32_t)
{
    return false;
}

bool sql_storage_delete_act_match_flag()
{
    return false;
}

int32_t sql_get_fusenshou_num()
{
    return 0;
}

bool sql_storage_entry_user_history(const _SNetEntryHistory*)
{
    return false;
}

bool sql_storage_get_parts_get_num(int32_t , int32_t , int32_t , int32_t , int32_t*)
{
    return false;
}

bool sql_storage_update_parts_secretplan(int32_t , int32_t , int32_t , CNetEndUserMatchResult*)
{
    return false;
}

bool sql_storage_get_user_last_secretplan(int32_t*)
{
    return false;
}

bool sql_storage_get_user_secretplan(EHisaku)
{
    return false;
}

bool sql_storage_get_user_parts()
{
    return false;
}

bool sql_storage_get_user_customize()
{
    return false;
}

bool sql_storage_check_user_parts(const _SNetSetParts*)
{
    return false;
}

bool sql_storage_change_user_customize(const _SNetSetParts*)
{
    return false;
}

}  // namespace net_util
