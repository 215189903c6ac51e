// The sample's UI parts of the online mode's scenes: every group of the sample's UI-part groups that
// the mode loads holds the parts its scenes draw (the frames it shares with the dialogs, groups 44, 52
// and 68, come with the pictures of the screens that drew them first), at the sizes their drawing cuts them to; and every caption the
// mode's frame and lists show is a lettered plate, not an id-coded stand-in.
#include <gtest/gtest.h>

#include <cstdint>

#include "sample_group_fixture.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/layout_helper.h"

namespace online_sample_parts_test {

class OnlineSampleParts : public scn_test::SampleGroupFixture {
protected:
    // The size of part as loaded; 0 x 0 for a part the loaded groups do not hold.
    static CNPOINT Size(int32_t part)
    {
        CREGION rc;
        if (pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &rc) == nullptr) {
            return CNPOINT(0, 0);
        }
        return CNPOINT(rc.width, rc.height);
    }
};

TEST_F(OnlineSampleParts, EachGroupTheModeLoadsHoldsItsScenesParts)
{
    struct SCase {
        int32_t nGroup;
        int32_t nFirst;
        int32_t nLast;
        CNPOINT size;  // 0 x 0: any size
        const char* pcWhat;
    };
    const SCase cases[] = {
        {107, 1617, 1646, {0, 0}, "the home's five buttons in their states"},
        {107, 1687, 1714, {0, 0}, "the home's sub-commands"},
        {107, 1765, 1766, {0, 0}, "the home's bottom plates"},
        {107, 1787, 1798, {0, 0}, "the connecting indicator's twelve pictures"},
        {108, 1819, 1853, {0, 0}, "the card icons the home loads"},
        // The bar cuts its frame at x 8 and 56 over 40 lines.
        {110, 2170, 2170, {64, 40}, "the sub-command bar's frame"},
        {110, 2171, 2172, {60, 36}, "the sub-command cursors"},
        {111, 2192, 2200, {8, 8}, "the card buttons' focus frame"},
        {112, 2202, 2202, {0, 0}, "the play-point gauge's fill"},
        {113, 2204, 2206, {0, 0}, "the play-point gauge's frame"},
        {118, 2173, 2182, {0, 0}, "the group each pass of the scene loop loads"},
        {109, 2219, 2229, {0, 0}, "the group each pass of the scene loop loads"},
        {119, 2230, 2232, {0, 52}, "the results strip, as high as it is drawn"},
        {120, 2233, 2242, {40, 20}, "the ten result numbers"},
        {143, 3019, 3038, {0, 0}, "a group the online caches keep"},
        {144, 3039, 3043, {0, 0}, "a group the online caches keep, below the dialogs' backgrounds"},
        {145, 3058, 3076, {0, 0}, "a group the online caches keep"},
        {146, 3077, 3096, {0, 0}, "a group the online caches keep"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        LoadSampleGroup(c.nGroup);
        for (int32_t part = c.nFirst; part <= c.nLast; ++part) {
            EXPECT_EQ(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part)), static_cast<EG1T>(c.nGroup)) << part;
            const CNPOINT size = Size(part);
            EXPECT_GT(size.x, 0) << part;
            EXPECT_GT(size.y, 0) << part;
            if (c.size.x != 0) {
                EXPECT_EQ(size.x, c.size.x) << part;
            }
            if (c.size.y != 0) {
                EXPECT_EQ(size.y, c.size.y) << part;
            }
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(c.nGroup), 0, nullptr);
    }
}

TEST_F(OnlineSampleParts, TheFramesAndListsCaptionsAreLetteredPlates)
{
    // The frame's captions 122 + c for the captions its scenes set (18 and above show none), and the
    // list scenes' captions: the battle history (132), a player's cards (125) and the secret plans (133).
    const int32_t frameCaptions[] = {0, 1, 2, 4, 7, 8, 12, 13, 14, 15, 16, 17};
    const int32_t listCaptions[] = {132, 125, 133};
    LoadSampleGroup(107);
    auto expectPlate = [](int32_t caption) {
        const ESurfaceParts part = LayoutHelper::eGetCaptionSurfaceParts(static_cast<E_DLGCAPTION>(caption));
        ASSERT_EQ(LayoutHelper::eGetCaptionG1T(static_cast<E_DLGCAPTION>(caption)), static_cast<EG1T>(107)) << caption;
        const CNPOINT size = Size(static_cast<int32_t>(part));
        EXPECT_EQ(size.x, 232) << "caption " << caption << " is not lettered";
        EXPECT_EQ(size.y, 40) << "caption " << caption << " is not lettered";
    };
    for (const int32_t c : frameCaptions) {
        expectPlate(122 + c);
    }
    for (const int32_t caption : listCaptions) {
        expectPlate(caption);
    }
}

}  // namespace online_sample_parts_test
