// Test support for the units' formation definitions: tables written by the test (or the sample
// shapes of the content builder) read through the game's readers, and the tables cleared again when
// the test ends, so that no test sees another's shapes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/unit_formation_def.h"
#include "content_builder/btl_formation_content.h"
#include "core/fs/input_stream.h"

namespace battle_test {

// Both files of tables through the readers, then the front rank.
inline void LoadFormations(const content_builder::SFormationTables& tables)
{
    const content_builder::Bytes cells = content_builder::BuildFormationCellFile(tables);
    const content_builder::Bytes counts = content_builder::BuildFormationCountFile(tables);
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(cells.data(), 0, static_cast<uint32_t>(cells.size())));
    ASSERT_TRUE(unit_formation_def::bReadCells(&stream, static_cast<uint32_t>(cells.size())));
    ASSERT_TRUE(stream.Open(counts.data(), 0, static_cast<uint32_t>(counts.size())));
    ASSERT_TRUE(unit_formation_def::bReadCounts(&stream, static_cast<uint32_t>(counts.size())));
    unit_formation_def::BuildFrontRank();
}

// Tables of zeros; cell (type, kind, size, row, column) and count (kind, size) set by the test.
inline content_builder::SFormationTables EmptyFormations()
{
    content_builder::SFormationTables t;
    t.cells.assign(unit_formation_def::kCellNum, 0);
    t.counts.assign(unit_formation_def::kCountNum, 0);
    return t;
}

// Clears the formation tables when it goes.
struct SFormationsCleared {
    SFormationsCleared() = default;
    ~SFormationsCleared() { unit_formation_def::Clear(); }
    SFormationsCleared(const SFormationsCleared&) = delete;
    SFormationsCleared& operator=(const SFormationsCleared&) = delete;
};

}  // namespace battle_test
