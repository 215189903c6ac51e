// The record card's text accessors and the two record cards of the online user data.
#include "online/core/net_record_card.h"

#include <cstring>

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

namespace {
_SNetRecordCardData s_aRecordCards[2];
}  // namespace

_SNetRecordCardData* pGetRecordCard(int32_t which) { return &s_aRecordCards[which != 0 ? 0 : 1]; }

}  // namespace net_record_card
