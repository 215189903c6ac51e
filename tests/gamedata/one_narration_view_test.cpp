// The one-line narration bar without a screen (no view could be made): its two lines are still set,
// cut and cleared, and it never goes on the screen.
#include "text/one_narration_view_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs the bar with no view behind it and checks that its two text lines work all the same. Each
// case goes through both setters and both getters, then the manager calls must refuse and Destroy
// must clear the text.
TEST(OneNarrationViewTest, WithoutAViewTheLinesAreKeptAndTheBarStaysOffTheScreen) {
    COneNarrationViewManager bar;
    EXPECT_FALSE(bar.isCreated());

    // Has to be at least kTextMax long, as the cut is checked by length alone.
    const std::string longText(300, 'k');
    const struct {
        const char* pszText;
        const char* pszExpected;
    } cases[] = {{"Enemy forces approach", "Enemy forces approach"}, {"", ""}, {nullptr, ""}, {longText.c_str(), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText != nullptr ? c.pszText : "(null)");
        // Old text goes in first, so the empty and null cases prove that a line is cleared.
        bar.SetOneNarration("something before");
        bar.SetKeyGuide("something before");
        bar.SetOneNarration(c.pszText);
        bar.SetKeyGuide(c.pszText);
        if (c.pszExpected != nullptr) {
            EXPECT_STREQ(bar.pszGetOneNarration(), c.pszExpected);
            EXPECT_STREQ(bar.pszGetKeyGuide(), c.pszExpected);
        } else {
            EXPECT_EQ(std::strlen(bar.pszGetOneNarration()), COneNarrationViewManager::kTextMax);
            EXPECT_EQ(std::strlen(bar.pszGetKeyGuide()), COneNarrationViewManager::kTextMax);
        }
        EXPECT_FALSE(bar.isInManager());
    }

    EXPECT_FALSE(bar.bAddToManager(COneNarrationViewManager::kDefaultPriority, 0));
    EXPECT_FALSE(bar.bRemoveFromManager());
    EXPECT_EQ(bar.GetPriority(), COneNarrationViewManager::kDefaultPriority);
    bar.Destroy();
    // The last case left a full line here.
    EXPECT_STREQ(bar.pszGetOneNarration(), "");
}

}  // namespace
