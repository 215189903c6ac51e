// The city view's tables kept across months, and the least forms of the city view object and of its
// location reset.
#include "strategy/screen/tac_domain_city.h"

#include "gamedata/stand_in_journal.h"

namespace {
int32_t s_anHouseCondition[CTacDomainCity::kCityNum][CTacDomainCity::kHouseConditionNum] = {};
int32_t s_anSeichouTalkCount[CTacDomainCity::kCityNum] = {};
}  // namespace

CTacDomainCity::CTacDomainCity() { m_nScreenKind = kScreenKindCity; }

CTacDomainCity::~CTacDomainCity() { g_StandInJournal.Record("CTacDomainCity::~CTacDomainCity"); }

void CTacDomainCity::InitLocation() { g_StandInJournal.Record("CTacDomainCity::InitLocation"); }

int32_t (&CTacDomainCity::GetHouseConditionTable())[kCityNum][kHouseConditionNum] { return s_anHouseCondition; }

int32_t (&CTacDomainCity::GetSeichouTalkCount())[kCityNum] { return s_anSeichouTalkCount; }
