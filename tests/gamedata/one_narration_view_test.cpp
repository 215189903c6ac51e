// The one-line narration bar's least body: its two lines are set, cut and cleared, and it leaves the
// sprite manager once.
#include "text/one_narration_view_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(OneNarrationViewTest, LinesAreSetCutAndClearedAndTheBarLeavesTheManagerOnce) {
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(nullptr));
    EXPECT_TRUE(bar->isInManager());

    const std::string longText(300, 'k');
    const struct {
        const char* pszText;
        const char* pszExpected;
    } cases[] = {{"Enemy forces approach", "Enemy forces approach"}, {"", ""}, {nullptr, ""}, {longText.c_str(), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText != nullptr ? c.pszText : "(null)");
        bar->SetOneNarration("something before");
        bar->SetKeyGuide("something before");
        bar->SetOneNarration(c.pszText);
        bar->SetKeyGuide(c.pszText);
        if (c.pszExpected != nullptr) {
            EXPECT_STREQ(bar->pszGetOneNarration(), c.pszExpected);
            EXPECT_STREQ(bar->pszGetKeyGuide(), c.pszExpected);
        } else {
            EXPECT_EQ(std::strlen(bar->pszGetOneNarration()), COneNarrationViewManager::kTextMax);
            EXPECT_EQ(std::strlen(bar->pszGetKeyGuide()), COneNarrationViewManager::kTextMax);
        }
    }

    EXPECT_TRUE(bar->bRemoveFromManager());
    EXPECT_FALSE(bar->bRemoveFromManager());
    bar->Destroy();
    EXPECT_FALSE(bar->isCreated());
    EXPECT_STREQ(bar->pszGetOneNarration(), "");
}

}  // namespace
