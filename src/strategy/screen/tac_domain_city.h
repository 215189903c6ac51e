// The city view of the strategy main screen: the inside view of one city, the domain locations of
// its cities, and the two tables the city view keeps across months, which the strategy game loop
// clears.
#pragma once

#include <cstdint>

#include "strategy/screen/tac_main_base.h"

// Least form until the city view is drawn: the strategy screen base of kind 2 whose life operations
// are recorded under its own name ("CTacDomainCity::Create" (kind, city, userTurn), which a scripted
// failure fails, "CTacDomainCity::Open", "CTacDomainCity::Close", "CTacDomainCity::Destroy", and
// "CTacDomainCity::~CTacDomainCity" when it is deleted).
class CTacDomainCity : public CTacMainBase {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kHouseConditionNum = 12;

    CTacDomainCity();
    ~CTacDomainCity() override;

    // Resets the cities' domain locations. Least form until the city view is built: records the call
    // ("CTacDomainCity::InitLocation").
    static void InitLocation();

    // The facility state each city's view last showed (40 cities x 12 words).
    static int32_t (&GetHouseConditionTable())[kCityNum][kHouseConditionNum];
    // Recomputes that table for every facility (city x 12 + slot): 1 when it has a design and is
    // under construction, or while an extension is counting down; otherwise 0 (also for a missing
    // record).
    static void UpdateHouseCondition();
    // How often each city's officers have talked about their growth this month (40 words).
    static int32_t (&GetSeichouTalkCount())[kCityNum];

    using CTacMainBase::Create;
    bool Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator) override;
    void Open() override;
    void Close() override;
    void Destroy() override;
};
