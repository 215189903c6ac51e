// The host word filter: the list file of the content folder, its limits, and case-blind masking
// with '*' of half-width and full-width letters.
#include "platform/ngc/ngc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/fs/fs_client.h"
#include "support/temp_dir.h"

namespace ngc_filter_test {

// Each test writes a word list into a temporary folder that SetUp makes the content volume's root,
// then starts the filter, which reads that list. Masking afterwards works on the caller's UTF-16
// buffer in place. Whether a filter is started is shared by all instances, so the state is reset
// before and after each test. A list must therefore be written before Initialize.
class NgcFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::NgcReset();
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_Content.str().c_str()));
    }
    void TearDown() override
    {
        m_Filter.Finalize();
        plat::NgcReset();
        plat::FsResetVolumes();
    }
    void WriteList(const std::string& text)
    {
        std::filesystem::create_directories(m_Content.Path() / "Ux" / "Ngc");
        // Binary mode keeps the CR LF pairs and raw bytes as given. The temporary stream closes at
        // the end of this statement, so the file is complete before Initialize, and each call
        // replaces the previous list.
        std::ofstream(m_Content.Host("Ux/Ngc/WordList.txt"), std::ios::binary) << text;
    }

    testsupport::CTempDir m_Content{"quor_ngc"};
    nn::ngc::Cafe::ProfanityFilter m_Filter;
    char m_Work[16] = {};
};

TEST_F(NgcFilterTest, MasksListedWordsCaseBlindInBothWidths)
{
    WriteList("# comment\r\nblorp\r\n\r\nZiff\n");
    ASSERT_EQ(m_Filter.Initialize(m_Work), nn::ngc::kResultSuccess);
    const struct {
        std::u16string strIn;
        std::u16string strOut;
        int32_t nCount;
    } cases[] = {
        {u"a blorp here", u"a ***** here", 1},
        {u"BLORPziff", u"*********", 2},
        {u"\uFF42\uFF2C\uFF4F\uFF52\uFF50!", u"*****!", 1},  // full-width letters
        {u"blor", u"blor", 0},                               // a word cut short is not matched
        {u"\u3042ziffy", u"\u3042****y", 1},
    };
    for (const auto& c : cases) {
        std::u16string text = c.strIn;
        // Starts at -1 so that the row expecting 0 proves the count is written even without a
        // match. Words are counted, not letters: "BLORPziff" gives 5 + 4 = 9 asterisks but a count
        // of 2.
        int32_t count = -1;
        EXPECT_EQ(m_Filter.MaskProfanityWordsInText(&count, nn::ngc::kMaskPatternAsterisk, text.data()),
                  nn::ngc::kResultSuccess);
        EXPECT_EQ(text, c.strOut);
        EXPECT_EQ(count, c.nCount);
    }
    std::u16string text = u"blorp";
    EXPECT_LT(m_Filter.MaskProfanityWordsInText(nullptr, 2, text.data()), 0);  // unknown pattern
    EXPECT_EQ(text, u"blorp");
}

TEST_F(NgcFilterTest, StartsOnceWithAWorkAreaAndAnEmptyListWhenTheFileIsMissing)
{
    std::u16string text = u"blorp";
    EXPECT_EQ(m_Filter.MaskProfanityWordsInText(nullptr, 1, text.data()), nn::ngc::kResultNotInitialized);
    EXPECT_EQ(m_Filter.Initialize(nullptr), nn::ngc::kResultInvalidArgument);
    ASSERT_EQ(m_Filter.Initialize(m_Work), nn::ngc::kResultSuccess);
    nn::ngc::Cafe::ProfanityFilter second;
    EXPECT_EQ(second.Initialize(m_Work), nn::ngc::kResultAlreadyInitialized);
    EXPECT_EQ(m_Filter.MaskProfanityWordsInText(nullptr, 1, text.data()), nn::ngc::kResultSuccess);
    EXPECT_EQ(text, u"blorp");
}

TEST_F(NgcFilterTest, ABadListFailsTheStart)
{
    const std::string tooLong(plat::kNgcMaxWordLength + 1u, 'a');
    std::string tooMany;
    // The bound is inclusive, so this makes one line more than the limit. The lines are all the
    // same word, so repeats must count too.
    for (uint32_t i = 0; i <= plat::kNgcMaxWords; ++i) {
        tooMany += "word\n";
    }
    // One long comment line with no word in it, which leaves the byte size as the reason to refuse
    // it.
    const std::string tooBig(plat::kNgcWordListMaxBytes + 1u, '#');
    for (const std::string& list : {std::string("ok\nno way\n"), std::string("caf\xC3\xA9\n"), tooLong, tooMany, tooBig}) {
        SCOPED_TRACE(list.substr(0, 16));
        WriteList(list);
        // A refused list must leave the filter not started, or the next round would get
        // kResultAlreadyInitialized instead.
        EXPECT_EQ(m_Filter.Initialize(m_Work), nn::ngc::kResultBadWordList);
    }
    WriteList(std::string(plat::kNgcMaxWordLength, 'a') + "\n");  // the longest word is accepted
    EXPECT_EQ(m_Filter.Initialize(m_Work), nn::ngc::kResultSuccess);
}

}  // namespace ngc_filter_test
