// The record card's text accessors and the two record cards of the online user data.
#include "online/core/net_record_card.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"

void _SNetRecordCardData::SetName(const char* text)
{
    std::memset(aby, 0, kNameBytes);
    if (text != nullptr) {
        std::memcpy(aby, text, strnlen(text, kNameBytes - 1));
    }
}

void _SNetRecordCardData::GetName(char out[kNameBytes]) const
{
    std::memcpy(out, aby, kNameBytes - 1);
    out[kNameBytes - 1] = '\0';
}

namespace net_record_card {

// The record card heads the user data of both kinds: the player's own and another player's.
_SNetRecordCardData* pGetRecordCard(int32_t which)
{
    uint8_t* head = which != 0 ? g_GameData.pGetNetUser()->GetData().aby : g_GameData.pGetNetUser2()->GetData().aby;
    return reinterpret_cast<_SNetRecordCardData*>(head);
}

void CopySafeRecordCard(const uint8_t* from, _SNetRecordCardData* to)
{
    std::memcpy(to->aby, from, sizeof(to->aby));
    to->aby[_SNetRecordCardData::kNameBytes - 1] = 0;
    constexpr SRawField kParts[3] = {SNetRecordCardData::kPlate, SNetRecordCardData::kBase, SNetRecordCardData::kDecoration};
    for (uint32_t i = 0; i < 3; ++i) {
        if (static_cast<uint32_t>(nGetRawField(to->aby, kParts[i])) >= _SNetCsSrvData::kPartsNum) {
            SetRawField(to->aby, kParts[i], _SNetRecordCardData::kFreshParts[i]);
        }
    }
}

}  // namespace net_record_card
