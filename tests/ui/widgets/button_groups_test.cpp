// The button families' loaders: each loads its groups from the sample content and the base group
// with them; families share the base group by reference, and unloading gives every group back.
#include <gtest/gtest.h>

#include <vector>

#include "ui/widgets/layout_helper.h"
#include "widget_parts_fixture.h"

namespace button_groups_test {

class ButtonGroupsTest : public widget_parts_fixture::WidgetPartsFixture {
protected:
    // Counts come back in the order of the ids given, so a result compares directly with a vector
    // of the same length.
    static std::vector<int32_t> Refs(const std::vector<int32_t>& groups)
    {
        std::vector<int32_t> refs;
        for (int32_t g : groups) {
            refs.push_back(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)));
        }
        return refs;
    }
};

TEST_F(ButtonGroupsTest, FamiliesLoadTheirGroupsAndShareTheBaseGroup)
{
    // The four lists have no id in common, which lets the test expect a count of exactly 1 for
    // each group once all families are loaded.
    const std::vector<int32_t> hanyou = {6, 7, 8, 271, 9, 265};
    const std::vector<int32_t> switches = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 272, 273, 274, 266, 267, 268};
    const std::vector<int32_t> green = {225, 226, 227, 269, 228, 229};
    const std::vector<int32_t> red = {230, 231, 232, 270, 233, 234};
    for (const std::vector<int32_t>* family : {&hanyou, &switches, &green, &red}) {
        for (int32_t g : *family) {
            WriteGroup(g);
        }
    }
    // The base group is in none of the lists, so it is written and counted on its own.
    WriteGroup(79);
    StartParts();
    LayoutHelper::LoadHanyouBtnParts(1);
    LayoutHelper::LoadSwitchBtnParts(1);
    LayoutHelper::LoadGreenBtnParts(1);
    LayoutHelper::LoadRedBtnParts(1);
    LayoutHelper::LoadBaseBtnPasrts(1);
    for (const std::vector<int32_t>* family : {&hanyou, &switches, &green, &red}) {
        // Parentheses make one 1 per group of the family; the braces used for group 79 make a
        // single element holding the count.
        EXPECT_EQ(Refs(*family), std::vector<int32_t>(family->size(), 1));
    }
    // One reference from each of the four family loaders and one from the direct base load: 4 + 1
    // = 5.
    EXPECT_EQ(Refs({79}), std::vector<int32_t>{5});
    // The states' images of each family are there to compose.
    for (const int32_t part : {303, 4656, 312, 4638, 315, 4659, 324, 4641, 739, 4650, 754, 4653, 724}) {
        EXPECT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), nullptr), nullptr) << part;
    }
    LayoutHelper::LoadBaseBtnPasrts(0);
    LayoutHelper::LoadRedBtnParts(0);
    LayoutHelper::LoadGreenBtnParts(0);
    LayoutHelper::LoadSwitchBtnParts(0);
    // Four of the five references are given back, 5 - 4 = 1; the one left belongs to the family
    // still loaded.
    EXPECT_EQ(Refs({79}), std::vector<int32_t>{1});
    LayoutHelper::LoadHanyouBtnParts(0);
    for (const std::vector<int32_t>* family : {&hanyou, &switches, &green, &red}) {
        EXPECT_EQ(Refs(*family), std::vector<int32_t>(family->size(), 0));
    }
    EXPECT_EQ(Refs({79}), std::vector<int32_t>{0});
}

}  // namespace button_groups_test
