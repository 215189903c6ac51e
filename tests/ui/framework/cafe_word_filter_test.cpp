// The word-filter service: masking in UTF-16 and through a Shift-JIS buffer, where masked letters
// grow to two bytes, a text that no longer fits is cut at a character and the buffer always ends
// terminated without unmasked text; and a filter that cannot start leaves nothing behind.
#include "ui/framework/cafe_word_filter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/system/system_test_support.h"
#include "gamedata/stand_in_journal.h"
#include "platform/fs/fs_client.h"
#include "platform/ngc/ngc.h"
#include "support/temp_dir.h"

namespace cafe_word_filter_test {

// Runs the word filter on top of a live engine system, with a temporary directory mounted as the
// content volume. The filter is a single shared instance and the word-list state is global, so
// SetUp resets that state before a test and TearDown ends the filter and resets it again. Tests
// that mask text go through pStart; the start-failure test calls bInitInstance itself, to control
// what lies on the volume.
class CafeWordFilterTest : public systest::SystemFixture {
protected:
    void SetUp() override
    {
        systest::SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(pCreate(&params), nullptr);
        plat::NgcReset();
        g_StandInJournal.Clear();
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, m_Content.str().c_str()));
    }
    void TearDown() override
    {
        // The filter goes first, while the engine system is still up: its work memory comes from
        // that system's allocator.
        CCafeWordFilter::TermInstance();
        plat::NgcReset();
        plat::FsResetVolumes();
        g_StandInJournal.Clear();
        systest::SystemFixture::TearDown();
    }
    CCafeWordFilter* pStart()
    {
        // The list is set only once the filter has started. 12 is its length in bytes: "grubnik"
        // and its newline take 8, "zor" and its newline 4. bInitInstance also returns 0 when an
        // instance exists, so a second call in one test yields null.
        if (CCafeWordFilter::bInitInstance() == 0 || !plat::bNgcSetWordList("grubnik\nzor\n", 12)) {
            return nullptr;
        }
        return CCafeWordFilter::pGetInstance();
    }

    testsupport::CTempDir m_Content{"quor_word_filter"};
};

TEST_F(CafeWordFilterTest, MasksUnicodeTextAndWidensEveryAsterisk)
{
    CCafeWordFilter* filter = pStart();
    ASSERT_NE(filter, nullptr);
    // The mixed case checks that matching ignores case; the typed asterisk must pass through
    // masking as it is.
    std::u16string text = u"a GrubNik b*";
    EXPECT_EQ(filter->MaskProfanityWord(text.data()), 0);
    EXPECT_EQ(text, u"a ******* b*");
    // In UTF-16 a wide asterisk is still one unit, so the text is widened in place without
    // growing.
    CCafeWordFilter::ConvertZenkakuAsterisk(text.data());
    EXPECT_EQ(text, u"a \uFF0A\uFF0A\uFF0A\uFF0A\uFF0A\uFF0A\uFF0A b\uFF0A");
    EXPECT_LT(filter->MaskProfanityWord(static_cast<char16_t*>(nullptr)), 0);
}

TEST_F(CafeWordFilterTest, ShiftJISTextsComeBackMaskedTerminatedAndNeverUnmasked)
{
    CCafeWordFilter* filter = pStart();
    ASSERT_NE(filter, nullptr);
    const std::string star = "\x81\x96";  // full-width asterisk
    const struct {
        const char* pcName;
        std::string strIn;  // the buffer's bytes (terminated unless it fills the buffer)
        uint32_t n;
        std::string strOut;
    } cases[] = {
        {"clean text unchanged", "Name \x82\xA0", 32, "Name \x82\xA0"},
        {"a typed asterisk widens", "a*b", 32, "a" + star + "b"},
        {"masked letters grow", "grubnik", 32, star + star + star + star + star + star + star},
        {"growth past the buffer is cut", "grubnik", 8, star + star + star},
        {"cut before a two-byte character", "zor", 6, star + star},
        {"kana kept before a cut mask", "\x82\xA0" "grubnik", 10, "\x82\xA0" + star + star + star},
        {"a text filling the buffer loses its last character", "abcdefg", 8, "abcdef"},
        {"an unterminated buffer", "abcdefgh", 8, "abcdef"},
        {"an unterminated masked word", "zorzorzo", 8, star + star + star},
        {"a lead byte before the end ends the text", "ab\x82", 8, "ab"},
        {"a one-byte buffer", "z", 1, ""},
    };
    // Expected texts hold at most n - 2 bytes. For "grubnik" with n = 8, seven masks would need 14
    // bytes, so three remain, 6 bytes, followed by the terminator.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcName);
        std::vector<char> buffer(c.n + 1u, '#');
        // Copies the terminator only if it fits: "abcdefgh" with n = 8 fills the buffer and stays
        // unterminated.
        std::memcpy(buffer.data(), c.strIn.c_str(), std::min<size_t>(c.strIn.size() + 1u, c.n));
        filter->MaskProfanityWord(buffer.data(), c.n);
        // Must be fatal, as building the string below would otherwise read on past n bytes.
        ASSERT_NE(std::memchr(buffer.data(), 0, c.n), nullptr);
        EXPECT_EQ(std::string(buffer.data()), c.strOut);
        EXPECT_EQ(buffer[c.n], '#');  // nothing written past n bytes
    }
    char untouched[] = "zor";
    filter->MaskProfanityWord(untouched, 0);
    EXPECT_STREQ(untouched, "zor");
}

TEST_F(CafeWordFilterTest, AFilterThatCannotStartKeepsNoMemoryAndNoInstance)
{
    std::filesystem::create_directories(m_Content.Path() / "Ux" / "Ngc");
    std::ofstream(m_Content.Host("Ux/Ngc/WordList.txt"), std::ios::binary) << "not a word\n";
    ovra::IMemoryAllocator* allocator = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    // Taken before the first start, so both the failed start and the later TermInstance must
    // return to this figure.
    const uint32_t used = allocator->GetUsedSize();
    EXPECT_EQ(CCafeWordFilter::bInitInstance(), 0);
    EXPECT_EQ(CCafeWordFilter::pGetInstance(), nullptr);
    EXPECT_EQ(allocator->GetUsedSize(), used);

    // A malformed list stops the start, but an absent one does not.
    std::filesystem::remove(m_Content.Host("Ux/Ngc/WordList.txt"));
    ASSERT_EQ(CCafeWordFilter::bInitInstance(), 1);
    EXPECT_EQ(CCafeWordFilter::bInitInstance(), 0);  // one is current already
    EXPECT_GE(allocator->GetUsedSize(), used + nn::ngc::kWorkMemorySize);
    CCafeWordFilter::TermInstance();
    EXPECT_EQ(allocator->GetUsedSize(), used);
}

}  // namespace cafe_word_filter_test
