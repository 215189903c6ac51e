// Event file identifies and names: both identify layouts, the kind letters, titles, names, addition
// numbers and directory codes, wildcards, the digit reader and the byte-order reversal.
#include "events/event_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SNameCase {
    const char* pszName;
    uint32_t uiHigh;
    uint32_t uiLow;
    const char* pszTitleBack;  // what the identify builds back
    uint32_t uiAddition;
    EFileDir eDir;
};

TEST(EventFileName, IdentifiesOfNamesAndTheNamesTheyBuildBack) {
    const SNameCase cases[] = {
        // Kind C: the number is the high word, the scenario selector byte 4, the kind (0) byte 5.
        {"ECF00000", 0x00000000, 0x0F00FFFF, "ECF00000", 0, FILE_DIR_CONTENT},
        {"ECF00000.SEH", 0x00000000, 0x0F00FFFF, "ECF00000", 0, FILE_DIR_CONTENT},
        {"ecf00000", 0x00000000, 0x0F00FFFF, "ECF00000", 0, FILE_DIR_CONTENT},
        {"EC012345", 0x00012345, 0x0000FFFF, "EC012345", 0x12345, kEventAddOnDir},
        // Kinds F-P: the addition number in byte 0, the officer in bytes 2-3, the first digit in byte
        // 5 (which names the kind when built back), the kind in byte 6.
        {"EF1123AB", 0xABFF0123, 0xFF0101FF, "EF1123AB", 0xAB, kEventAddOnDir},
        {"EN2ABC00", 0x00FF0ABC, 0xFF0202FF, "EN2ABC00", 0, FILE_DIR_CONTENT},
        {"EP5FFF01", 0x01FF0FFF, 0xFF0505FF, "EP5FFF01", 1, kEventAddOnDir},
        {"EF2123AB", 0xABFF0123, 0xFF0201FF, "EN2123AB", 0xAB, kEventAddOnDir},
        // A name cut short reads its missing digits as 0 without reading past its end.
        {"EC", 0x00000000, 0x0000FFFF, "EC000000", 0, FILE_DIR_CONTENT},
    };
    for (const SNameCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const EvFileIdentify id = GetEventFileIdentify(c.pszName);
        EXPECT_EQ(uiGetIdentifyHigh(id), c.uiHigh);
        EXPECT_EQ(uiGetIdentifyLow(id), c.uiLow);
        char title[kEventFileNameBytes];
        EXPECT_TRUE(bGetEventFileTitle(title, id));
        EXPECT_STREQ(title, c.pszTitleBack);
        EXPECT_EQ(uiGetEventAdditionNo(id), c.uiAddition);
        EXPECT_EQ(eGetEventFileDir(id), c.eDir);
        char name[kEventFileNameBytes];
        ASSERT_TRUE(bGetEventFileName(name, id, kEventScriptExt));
        EXPECT_EQ(std::string(name), std::string("Ux/event/") + c.pszTitleBack + ".SES");
    }
}

TEST(EventFileName, UnknownLettersAndKindsGiveNoFile) {
    for (const char* name : {"EX000000", "E_000000", "E", "", "E1F00000"}) {
        EXPECT_EQ(GetEventFileIdentify(name), kNoEventFile) << name;
    }
    EXPECT_EQ(GetEventFileIdentify(nullptr), kNoEventFile);
    char text[kEventFileNameBytes];
    // An identify whose kind byte names no kind (all bits set: no file) has no title and no name.
    EXPECT_FALSE(bGetEventFileTitle(text, kNoEventFile));
    EXPECT_STREQ(text, "E_");
    EXPECT_FALSE(bGetEventFileName(text, kNoEventFile, kEventHeaderExt));
    EXPECT_EQ(uiGetEventAdditionNo(kNoEventFile), 0u);
    // A kind F-P name whose first digit is above 5 gives an identify with no name.
    EXPECT_FALSE(bGetEventFileTitle(text, GetEventFileIdentify("EF9123AB")));
}

TEST(EventFileName, KindLettersWildcardsAndDigits) {
    const char letters[] = "CFNKSP";
    for (int32_t k = 0; k < EVENT_FILE_KIND_NUM; ++k) {
        EXPECT_EQ(GetEventFileKindCharactor(static_cast<EEventFileKind>(k)), letters[k]);
        EXPECT_EQ(GetEventFileKind(letters[k]), k);
        EXPECT_EQ(GetEventFileKind(static_cast<char>(letters[k] - 'A' + 'a')), k);
    }
    EXPECT_EQ(GetEventFileKindCharactor(static_cast<EEventFileKind>(6)), '_');
    EXPECT_EQ(GetEventFileKindCharactor(static_cast<EEventFileKind>(-1)), '_');
    EXPECT_EQ(GetEventFileKind('X'), EVENT_FILE_KIND_NONE);
    EXPECT_EQ(GetEventFileKind('\0'), EVENT_FILE_KIND_NONE);

    char text[kEventFileNameBytes];
    ASSERT_TRUE(bGetEventFileWildCard(text, "SEH", EVENT_FILE_KIND_C, static_cast<EPerson>(-1), 0));
    EXPECT_STREQ(text, "Ux/event/EC?*.SEH");
    ASSERT_TRUE(bGetEventFileWildCard(text, "SEH", EVENT_FILE_KIND_C, static_cast<EPerson>(5), 0));
    EXPECT_STREQ(text, "Ux/event/EC?*.SEH");
    ASSERT_TRUE(bGetEventFileWildCard(text, "SES", EVENT_FILE_KIND_F, static_cast<EPerson>(0x123), 0));
    EXPECT_STREQ(text, "Ux/event/EF?123*.SES");
    ASSERT_TRUE(bGetEventFileWildCard(text, "SES", EVENT_FILE_KIND_P, static_cast<EPerson>(-1), 0));
    EXPECT_STREQ(text, "Ux/event/EP?*.SES");
    EXPECT_FALSE(bGetEventFileWildCard(text, "SES", static_cast<EEventFileKind>(6), static_cast<EPerson>(-1), 0));

    EXPECT_EQ(uiGetNumber("1z", 2, 36), 1u * 36 + 35);
    EXPECT_EQ(uiGetNumber("fF", 2, 16), 0xFFu);
    EXPECT_EQ(uiGetNumber("9-", 2, 10), 90u);
    // The text ends at its NUL: the digits after it count as 0 and are not read.
    const char cut[] = {'A', '\0', 'B'};
    EXPECT_EQ(uiGetNumber(cut, 3, 16), 0xA00u);
}

TEST(EventFileName, ByteOrderReversal) {
    uint8_t data[] = {1, 2, 3, 4, 5, 6, 7};
    ReverseEndian(data, 7, 1);
    EXPECT_EQ(data[0], 1);
    ReverseEndian(data, 7, 2);
    EXPECT_EQ((std::vector<uint8_t>(data, data + 7)), (std::vector<uint8_t>{2, 1, 4, 3, 6, 5, 7}));
    ReverseEndian(data, 7, 4);
    EXPECT_EQ((std::vector<uint8_t>(data, data + 7)), (std::vector<uint8_t>{3, 4, 1, 2, 6, 5, 7}));
    EXPECT_EQ(ReverseEndian16(0x1234), 0x3412);
    EXPECT_EQ(ReverseEndian32(0x12345678u), 0x78563412u);
    EXPECT_EQ(ReverseEndian64(0x0102030405060708ull), 0x0807060504030201ull);
}

}  // namespace
