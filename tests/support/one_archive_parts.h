// Every UI-part group from one small archive, for screens whose pictures a test does not look at: the
// archive holds one 4 x 4 part on a 2 x 2 texture, and the group table gives every group that archive
// and the one part of its own number.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "ui/framework/parts_mgr.h"

namespace one_archive_parts {

inline constexpr uint32_t kArchiveId = 233;

// The archive's bytes, for the test's resources (before the archives start).
inline restest::Bytes Archive()
{
    return restest::Lzp(restest::BuildLinkArchive({{0, 0, 4, 4, 0}}, restest::BuildTextures({{2, 2, 1}})));
}

// Starts the parts manager on heap with the one-archive table (once the archives are started).
inline ::testing::AssertionResult Start(ovra::IMemoryAllocator* heap)
{
    if (!InitPartsMgr(heap)) {
        return ::testing::AssertionFailure() << "the parts manager did not start";
    }
    restest::Bytes table;
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        restest::AppendBe32(table, kArchiveId);
        restest::AppendBe32(table, static_cast<uint32_t>(g));
        restest::AppendBe32(table, static_cast<uint32_t>(g));
    }
    ovra::CByteArrayInputStream stream;
    stream.Open(table.data(), 0, static_cast<uint32_t>(table.size()));
    if (!pGetPartsMgr()->bLoadGroupTable(&stream)) {
        return ::testing::AssertionFailure() << "the group table was refused";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace one_archive_parts
