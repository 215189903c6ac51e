// Play points, items and the card draw over the block.
#include "online/core/net_play_storage.h"

namespace net_util {

bool sql_storage_get_and_update_playpoint(uint16_t*, uint16_t*)
{
    return false;
}

bool sql_storage_get_user_playpoint()
{
    return false;
}

bool sql_storage_sub_user_playpoint(int32_t)
{
    return false;
}

bool sql_storage_add_playpoint(uint16_t)
{
    return false;
}

bool sql_storage_get_match_menu()
{
    return false;
}

bool sql_storage_check_use_item(ENetItem)
{
    return false;
}

bool sql_storage_use_item(ENetItem , uint64_t)
{
    return false;
}

bool sql_storage_sub_user_item(ENetItem , uint64_t)
{
    return false;
}

bool sql_storage_add_card_limit(uint16_t)
{
    return false;
}

bool sql_storage_add_max_level(uint16_t , uint64_t)
{
    return false;
}

int32_t sql_get_rarity(int32_t , int32_t)
{
    return 0;
}

bool sql_able_to_get(int32_t , ENetCard , ENetItem)
{
    return false;
}

bool sql_storage_get_gacha_card(int32_t , int32_t*, int32_t , ENetItem)
{
    return false;
}

bool sql_storage_exec_card_gacha(int32_t , int32_t , ENetItem)
{
    return false;
}

}  // namespace net_util
