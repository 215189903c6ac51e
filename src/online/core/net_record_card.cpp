// The two record cards of the online user data (least form: as new records start).
#include "online/core/net_record_card.h"

namespace net_record_card {

namespace {
_SNetRecordCardData s_aRecordCards[2];
}  // namespace

_SNetRecordCardData* pGetRecordCard(int32_t which) { return &s_aRecordCards[which != 0 ? 0 : 1]; }

}  // namespace net_record_card
