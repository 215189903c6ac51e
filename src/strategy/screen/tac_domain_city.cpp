// The city view's tables kept across months and the update of its facility conditions, and the least
// forms of the city view object and of its location reset.
#include "strategy/screen/tac_domain_city.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"

namespace {
int32_t s_anHouseCondition[CTacDomainCity::kCityNum][CTacDomainCity::kHouseConditionNum] = {};
int32_t s_anSeichouTalkCount[CTacDomainCity::kCityNum] = {};
}  // namespace

CTacDomainCity::CTacDomainCity() { m_nScreenKind = kScreenKindCity; }

CTacDomainCity::~CTacDomainCity()
{
    g_StandInJournal.Record("CTacDomainCity::~CTacDomainCity");
    CTacMainBase::Destroy();
}

bool CTacDomainCity::Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator)
{
    const CTrace trace(*this, "CTacDomainCity::Create", m_nScreenKind, city, userTurn);
    if (g_StandInJournal.bTakeFailure("CTacDomainCity::Create")) {
        return false;
    }
    return CTacMainBase::Create(city, userTurn, allocator);
}

void CTacDomainCity::Open()
{
    g_StandInJournal.Record("CTacDomainCity::Open", m_nScreenKind);
    CTacMainBase::Open();
}

void CTacDomainCity::Close()
{
    g_StandInJournal.Record("CTacDomainCity::Close", m_nScreenKind);
    CTacMainBase::Close();
}

void CTacDomainCity::Destroy()
{
    g_StandInJournal.Record("CTacDomainCity::Destroy", m_nScreenKind);
    CTacMainBase::Destroy();
}

void CTacDomainCity::InitLocation() { g_StandInJournal.Record("CTacDomainCity::InitLocation"); }

int32_t (&CTacDomainCity::GetHouseConditionTable())[kCityNum][kHouseConditionNum] { return s_anHouseCondition; }

void CTacDomainCity::UpdateHouseCondition() {
    for (int32_t c = 0; c < kCityNum; ++c) {
        for (int32_t slot = 0; slot < kHouseConditionNum; ++slot) {
            const CHouse* house =
                pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(c * kHouseConditionNum + slot)));
            const bool changing = house != nullptr && (house->IsBuilding() || house->nGetConstructCounter() > 0);
            s_anHouseCondition[c][slot] = changing ? 1 : 0;
        }
    }
}

int32_t (&CTacDomainCity::GetSeichouTalkCount())[kCityNum] { return s_anSeichouTalkCount; }
