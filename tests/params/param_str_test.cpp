// The catalogue's number text: the width selectors pad on the left and never cut, any other width is
// plain "%d", and each text lives in the global ring until 128 more have been taken.
#include <gtest/gtest.h>

#include <string>

#include "params/list_param.h"

namespace param_str_test {

TEST(ParamStr, WidthSelectorsPadAndEveryOtherWidthIsPlain)
{
    struct SCase {
        int32_t nValue;
        int32_t nWidth;
        const char* pszText;
    };
    const SCase cases[] = {
        {-5, 0, "-5"},        {7, 2, " 7"},   {123456, 3, "123456"}, {7, 5, "    7"}, {7, 4, "7"},
        {-12, 3, "-12"},      {0, 1, "0"},    {-2147483647 - 1, 5, "-2147483648"},  {42, -2, "42"},
    };
    for (const SCase& c : cases) {
        EXPECT_STREQ(SParam::ParamStr(c.nValue, c.nWidth), c.pszText) << c.nValue << " width " << c.nWidth;
    }
}

TEST(ParamStr, TheHundredAndTwentyNinthTextTakesTheFirstOnesBuffer)
{
    const char* first = SParam::ParamStr(1, 0);
    for (int32_t i = 0; i < 127; ++i) {
        SParam::ParamStr(i + 2, 0);
    }
    EXPECT_STREQ(first, "1");
    EXPECT_EQ(SParam::ParamStr(129, 0), first);
    EXPECT_STREQ(first, "129");
}

}  // namespace param_str_test
