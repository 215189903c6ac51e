// The fillers of the sample scenario's tables, shared by the files that write them: the sample's
// text helper and one filler per group of tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "content_builder/scenario_builder.h"
#include "gamedata/raw_field.h"

namespace content_builder {

// Copies text and its terminating zero into a field of capacity bytes (the rest cleared); the sample
// texts always fit.
inline void PutText(uint8_t* field, size_t capacity, const char* text)
{
    std::memset(field, 0, capacity);
    const size_t length = std::strlen(text);
    std::memcpy(field, text, length < capacity ? length : capacity - 1);
}

// Every entry of an array field of a record set to value.
template <SRawArray A, class TRecord>
void FillArray(TRecord& record, int32_t value)
{
    for (uint32_t i = 0; i < A.uiCount; ++i) {
        record.template SetAt<A>(i, value);
    }
}

// The officers: the realm's rulers and their men, their families, the free and the not yet appeared,
// and the foreign tribe's local officers.
void FillOfficers(CScenarioBuilder& builder);
// The items: some held by officers, some lying in cities, one in a force's store; the registered
// slots empty.
void FillItems(CScenarioBuilder& builder);
// The secret plans, troop arms, tactics, skills, technologies and ranks.
void FillCatalogues(CScenarioBuilder& builder);
// The building designs and each city's buildings, the city types, the city techniques the cities
// hold, and the army in the field.
void FillRealmBuildings(CScenarioBuilder& builder);
// The foreign tribe with its city, district, force and army (its leader's troop unit included; the
// realm's troop units are set up first).
void FillForeignTribe(CScenarioBuilder& builder);

}  // namespace content_builder
