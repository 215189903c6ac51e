// The city view's tables kept across months, and the least form of its location reset.
#include "strategy/screen/tac_domain_city.h"

#include "gamedata/stand_in_journal.h"

namespace {
int32_t s_anHouseCondition[CTacDomainCity::kCityNum][CTacDomainCity::kHouseConditionNum] = {};
int32_t s_anSeichouTalkCount[CTacDomainCity::kCityNum] = {};
}  // namespace

void CTacDomainCity::InitLocation() { g_StandInJournal.Record("CTacDomainCity::InitLocation"); }

int32_t (&CTacDomainCity::GetHouseConditionTable())[kCityNum][kHouseConditionNum] { return s_anHouseCondition; }

int32_t (&CTacDomainCity::GetSeichouTalkCount())[kCityNum] { return s_anSeichouTalkCount; }
