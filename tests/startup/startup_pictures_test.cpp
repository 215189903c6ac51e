// The numbered start-up pictures: a low number is its UI part, copied alone into a surface of the
// part's size from the work heap, a place in its design size cut to what it holds; a high number is
// its resource, made into surfaces from the allocator; a part in no loaded group, a part without
// area, a missing resource and a work heap without a free block give nothing and leave nothing held.
#include <gtest/gtest.h>

#include "startup/startup_picture_fixture.h"
#include "ui/framework/quor_surface.h"

namespace startup_pictures_test {

class StartupPictures : public startup_test::StartupPictureFixture {
protected:
    static constexpr uint32_t kResourcePicture = 37;
    static constexpr uint32_t kArchive = 41;
    static constexpr uint32_t kDamagedArchive = 42;

    static content_builder::Bytes Damaged()
    {
        content_builder::Bytes archive =
            content_builder::BuildLzpArchive(content_builder::BuildSingleTexture(5, 2, 0xFF996633u));
        archive.resize(archive.size() / 2);
        return archive;
    }

    void SetUp() override
    {
        // Picture 37 is a resource of one 16 x 8 texture; 40 is not in the bundles. Archive 41 holds a
        // 32 x 4 texture compressed, archive 42 the first half of such an archive.
        SetUpWith({{kResourcePicture, content_builder::BuildSingleTexture(4, 3, 0xFF336699u)},
                   {kArchive, content_builder::BuildLzpArchive(content_builder::BuildSingleTexture(5, 2, 0xFF996633u))},
                   {kDamagedArchive, Damaged()}});
    }
};

TEST_F(StartupPictures, ALowNumberIsItsPartAndAHighNumberItsResource)
{
    LoadPictureGroup(33, 24, 10);
    CQuorSurface* picture = nullptr;
    ASSERT_EQ(CStartupBaseDialog::CreateFromStreamAtOpening(33, picture, pAllocator()), 1u);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->nGetWidth(), 24);
    EXPECT_EQ(picture->nGetHeight(), 10);
    // Made from the work heap, not from the allocator given.
    EXPECT_EQ(picture->pGetAllocator(), pGetWorkAllocator());
    EXPECT_NE(pGetWorkAllocator()->GetUsedSize(), 0u);
    const std::vector<CQuorSurface::SDrawParameter> draws = DrawsOnto(picture);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rcSource, CREGION(0, 0, 24, 10));
    EXPECT_EQ(draws[0].rcDestination, CREGION(0, 0, 24, 10));
    // A place in the picture's design size is cut to what the picture holds.
    const struct {
        CREGION design;
        CREGION source;
    } places[] = {
        {CREGION(0, 0, 1280, 720), CREGION(0, 0, 24, 10)},
        {CREGION(4, 2, 8, 6), CREGION(4, 2, 8, 6)},
        {CREGION(20, 8, 100, 100), CREGION(20, 8, 4, 2)},
        {CREGION(30, 0, 10, 10), CREGION(24, 0, 0, 10)},
    };
    for (const auto& p : places) {
        EXPECT_EQ(CStartupBaseDialog::rgPictureSource(picture, p.design), p.source);
    }
    uint32_t count = 1;
    CQuorSurface::DestroyFromStream(picture, count);
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);

    // A resource: its surfaces from the allocator given; the read block went back to the work heap.
    ASSERT_EQ(CStartupBaseDialog::CreateFromStreamAtOpening(kResourcePicture, picture, pAllocator()), 1u);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->nGetWidth(), 16);
    EXPECT_EQ(picture->nGetHeight(), 8);
    EXPECT_EQ(picture->pGetAllocator(), pAllocator());
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
    count = 1;
    CQuorSurface::DestroyFromStream(picture, count);
}

TEST_F(StartupPictures, WhatCannotBeHadGivesNothing)
{
    // Before its group is loaded picture 36 (part 4728) is in no loaded group; then the group is
    // loaded with picture 2's part of no area.
    {
        CQuorSurface* picture = nullptr;
        EXPECT_EQ(CStartupBaseDialog::CreateFromStreamAtOpening(36, picture, pAllocator()), 0u);
        EXPECT_EQ(picture, nullptr);
    }
    LoadPictureGroup(2, 0, 12);
    // The work heap taken whole for one case: no block to read a resource into.
    void* all = nullptr;
    const struct {
        const char* pszName;
        uint32_t uiId;
        bool bTakeWork;
    } cases[] = {
        {"a part without area", 2, false},
        {"a resource not in the bundles", 40, false},
        {"no block for the resource", kResourcePicture, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.bTakeWork) {
            all = pGetWorkAllocator()->Alloc(pGetWorkAllocator()->GetMaxFreeAreaSize(), ovra::S_MEM_ALLOC_INFO{40, 0, 0});
            ASSERT_NE(all, nullptr);
        }
        CQuorSurface* picture = nullptr;
        EXPECT_EQ(CStartupBaseDialog::CreateFromStreamAtOpening(c.uiId, picture, pAllocator()), 0u);
        EXPECT_EQ(picture, nullptr);
        if (all != nullptr) {
            pGetWorkAllocator()->Free(all);
            all = nullptr;
        }
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
    }
    // A surface already held is not overwritten.
    CQuorSurface held;
    CQuorSurface* picture = &held;
    EXPECT_EQ(CStartupBaseDialog::CreateFromStreamAtOpening(kResourcePicture, picture, pAllocator()), 0u);
    EXPECT_EQ(picture, &held);
}

// A picture of a compressed archive: its surfaces from the allocator given, the decoded block back to
// the work heap; a missing or damaged archive gives nothing and holds nothing.
TEST_F(StartupPictures, ACompressedArchiveGivesItsPicture)
{
    CQuorSurface* picture = nullptr;
    ASSERT_EQ(CStartupBaseDialog::CreateFromLzStreamAtOpening(kArchive, picture, pAllocator()), 1u);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->nGetWidth(), 32);
    EXPECT_EQ(picture->nGetHeight(), 4);
    EXPECT_EQ(picture->pGetAllocator(), pAllocator());
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
    uint32_t count = 1;
    CQuorSurface::DestroyFromStream(picture, count);
    for (const uint32_t archive : {kDamagedArchive, 40u}) {
        SCOPED_TRACE(archive);
        picture = nullptr;
        EXPECT_EQ(CStartupBaseDialog::CreateFromLzStreamAtOpening(archive, picture, pAllocator()), 0u);
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
    }
}

}  // namespace startup_pictures_test
