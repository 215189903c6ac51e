// Path helpers of the engine file system: sequence lengths, string ends, finds, copies, joining and
// normalising, splitting, name filters and the platform status mapping.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/fs/fs_path.h"
#include "platform/fs/fs_client.h"

namespace {

using namespace ovra;
using namespace ovra::fs;

// The length is the number of leading one bits in the byte, with a minimum of 1: 0xE3 is 11100011
// and gives 3, while 0x9F is 10011111 and still gives 1. A stray continuation byte therefore
// counts as a character of its own.
TEST(FsPath, SequenceLengthsFollowTheLeadByte)
{
    const struct {
        unsigned char lead;
        int len;
    } cases[] = {
        {0x00, 1}, {0x41, 1}, {0x7F, 1}, {0x80, 1}, {0x9F, 1}, {0xBF, 1}, {0xC3, 2}, {0xDF, 2},
        {0xE3, 3}, {0xF0, 4}, {0xF8, 5}, {0xFC, 6}, {0xFE, 7}, {0xFF, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_GetMblen(c.lead), c.len) << std::hex << int(c.lead);
    }
}

TEST(FsPath, StringsEndAtTheFirstControlCharacterOutsideASequence)
{
    EXPECT_EQ(_GetStrLength(nullptr), 0);
    EXPECT_EQ(_GetStrLength(""), 0);
    EXPECT_EQ(_GetStrLength("abc"), 3);
    EXPECT_EQ(_GetStrLength("ab\tc"), 2);
    // The literal is split because a hex escape takes every hex digit after it; unsplit, the c
    // would become part of the escape.
    EXPECT_EQ(_GetStrLength("ab\x7f" "c"), 2);
    // A control byte inside a sequence belongs to the sequence.
    EXPECT_EQ(_GetStrLength("\xE3\x09\x0A" "b"), 4);
    // A sequence cut short by the terminating zero ends the string at the zero, never past it.
    const char cut[] = {'a', '\xF0', '\x9F', '\0', 'x', 'y', '\0'};
    // 0xF0 announces four bytes, but the zero comes as the third. The length counts a, 0xF0 and
    // 0x9F, and the x and y behind the zero stay unread.
    EXPECT_EQ(_GetStrLength(cut), 3);
}

TEST(FsPath, FindsSkipSequencesAndSeeTheTerminator)
{
    const char* s = "a/\xE3/\x2F" "b/c";  // the "/" right after 0xE3 belongs to its sequence
    EXPECT_EQ(_StrFind(s, '/'), s + 1);
    // A plain backward scan for the byte would be right here too, but the slashes at offsets 3 and
    // 4 are bytes of the 0xE3 sequence and are no match for either search.
    EXPECT_EQ(_StrFindReverse(s, '/'), s + 6);
    EXPECT_EQ(_StrFind(s, 'z'), nullptr);
    EXPECT_EQ(_StrFind(static_cast<const char*>(nullptr), 'a'), nullptr);
    EXPECT_EQ(_StrFindReverse(static_cast<const char*>(nullptr), 'a'), nullptr);
    // The byte is compared before the end test: the terminator itself can be found.
    EXPECT_EQ(_StrFind(s, '\0'), s + std::strlen(s));
    // The tab ends the string at offset 2, so the c behind it is out of reach.
    EXPECT_EQ(_StrFind("ab\tcd", 'c'), nullptr);

    char r[] = "a\\b\xE3\\\\c\\";
    _StrReplace(r, '\\', '/');
    // 0xE3 takes the next two backslashes into its sequence, so they survive; only the ones after
    // a, and after c at the end, are replaced.
    EXPECT_STREQ(r, "a/b\xE3\\\\c/");
    char z[] = "ab";
    _StrReplace(z, '\0', 'x');  // the terminator is never replaced
    EXPECT_STREQ(z, "ab");
    _StrReplace(nullptr, 'a', 'b');
}

// The count is in source bytes and the terminator is written in addition, so copying 3 bytes needs
// room for 4. On failure the destination still holds the whole characters copied so far,
// terminated.
TEST(FsPath, CopyStringCopiesWholeSequencesOrFails)
{
    char dst[16];
    EXPECT_EQ(_CopyString(dst, "abcdef", 3), 0);
    EXPECT_STREQ(dst, "abc");
    std::strcpy(dst, "xx");
    // A count of zero or less succeeds but still writes the terminator, which clears the old "xx".
    EXPECT_EQ(_CopyString(dst, "abc", 0), 0);
    EXPECT_STREQ(dst, "");
    EXPECT_EQ(_CopyString(dst, "abc", -5), 0);
    EXPECT_STREQ(dst, "");
    EXPECT_EQ(_CopyString(dst, "a\xE3\x81\x82" "b", 5), 0);
    EXPECT_STREQ(dst, "a\xE3\x81\x82" "b");
    // Three bytes would be a, 0xE3 and 0x81. The sequence needs one more, so the copy stops after
    // a.
    EXPECT_EQ(_CopyString(dst, "a\xE3\x81\x82" "b", 3), -1);  // would split the sequence
    EXPECT_STREQ(dst, "a");
    EXPECT_EQ(_CopyString(dst, "ab", 4), -1);  // the terminator among the n bytes
    EXPECT_STREQ(dst, "ab");
    // A control character among the requested bytes fails the copy just as an early terminator
    // does.
    EXPECT_EQ(_CopyString(dst, "a\tb", 3), -1);
    const char cut[] = {'a', '\xE3', '\x81', '\0', 'z', 'z', '\0'};
    EXPECT_EQ(_CopyString(dst, cut, 6), -1);  // never reads past the zero inside a sequence
}

TEST(FsPath, FileNameAndExtension)
{
    // A name starts after the last slash, backslash or colon. An extension starts at the last dot
    // after the last slash or backslash; a colon does not end it, which is why "a.b:c" yields
    // ".b:c". A control character anywhere makes both results null instead of shortening the path.
    const struct {
        const char* path;
        const char* name;  // null: none
        // Includes its dot; null when there is none.
        const char* ext;
    } cases[] = {
        {"dir/sub/file.bin", "file.bin", ".bin"},
        {"c:name", "name", nullptr},
        {"a\\b.c\\d", "d", nullptr},
        {"a.b/c", "c", nullptr},
        {"a.b:c", "c", ".b:c"},
        {"noext", "noext", nullptr},
        {"x.tar.gz", "x.tar.gz", ".gz"},
        {"dir/", nullptr, nullptr},
        {"dir:", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"a/b\tc.d", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const char* name = _GetFileName(c.path);
        const char* ext = _GetFileExt(c.path);
        if (c.name == nullptr) {
            EXPECT_EQ(name, nullptr);
        } else {
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, c.name);
        }
        if (c.ext == nullptr) {
            EXPECT_EQ(ext, nullptr);
        } else {
            ASSERT_NE(ext, nullptr);
            EXPECT_STREQ(ext, c.ext);
        }
    }
    EXPECT_EQ(_GetFileName(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(_GetFileExt(nullptr), nullptr);
}

// The drive keeps its colon and the directory its last separator, while the extension is cut at
// the last dot, so joining the four parts gives the input back. Each size counts the terminator.
TEST(FsPath, SplitPathWritesEachPartUntilOneDoesNotFit)
{
    char drive[8], dir[32], name[32], ext[8];
    EXPECT_EQ(_SplitPath("c:dir/sub\\name.ext.bak", drive, 8, dir, 32, name, 32, ext, 8), OVRA_FS_OK);
    EXPECT_STREQ(drive, "c:");
    EXPECT_STREQ(dir, "dir/sub\\");
    EXPECT_STREQ(name, "name.ext");
    EXPECT_STREQ(ext, ".bak");

    // Markers that show which outputs a failing call has left alone.
    std::strcpy(drive, "?");
    std::strcpy(dir, "?");
    std::strcpy(name, "?");
    // "dir/sub\" is 8 characters and needs 9 bytes, so the call fails at the directory, after the
    // drive has been written and before the name is reached.
    EXPECT_EQ(_SplitPath("c:dir/sub\\name.ext.bak", drive, 8, dir, 8, name, 32, ext, 8), OVRA_FS_E_TOO_LONG);
    EXPECT_STREQ(drive, "c:");
    EXPECT_STREQ(dir, "?");
    EXPECT_STREQ(name, "?");

    // Parts that the path lacks are written as empty strings, replacing what the buffers held from
    // the calls above.
    EXPECT_EQ(_SplitPath("plain", drive, 8, dir, 8, name, 8, ext, 8), OVRA_FS_OK);
    EXPECT_STREQ(drive, "");
    EXPECT_STREQ(dir, "");
    EXPECT_STREQ(name, "plain");
    EXPECT_STREQ(ext, "");
    // Null or empty outputs are skipped; a directory's dot is not an extension.
    EXPECT_EQ(_SplitPath("a.d/b", nullptr, 0, nullptr, 0, name, 8, ext, 0), OVRA_FS_OK);
    EXPECT_STREQ(name, "b");
    // "a:" takes 3 bytes with its terminator, one more than the buffer has.
    EXPECT_EQ(_SplitPath("a:b", drive, 2, nullptr, 0, nullptr, 0, nullptr, 0), OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(_SplitPath(nullptr, drive, 8, dir, 8, name, 8, ext, 8), OVRA_FS_E_PARAM);
}

TEST(FsPath, TransFullPathJoinsAndResolvesDots)
{
    // The relative part is joined behind a separator, even after an empty base, and then resolved
    // piece by piece. An empty piece, as in "a//b" or "/a", is a path error. Each ".." cuts the
    // result back to its last separator: "/vol" becomes empty, while "x" has no separator to cut
    // at and fails, as does a second ".." after "/vol".
    const struct {
        const char* base;
        const char* relative;
        // Counts the terminator: "/vol/ab" is 7 characters and fits in 8, "/vol/abc" does not.
        int size;
        OVRA_FS_ERRNO result;
        // Null where the call fails; the text left in the buffer is then not compared.
        const char* out;
    } cases[] = {
        {"/vol/content", "a/../b/", 64, OVRA_FS_OK, "/vol/content/b/"},
        {"", "a/b", 64, OVRA_FS_OK, "/a/b"},
        {"x", "y", 64, OVRA_FS_OK, "x/y"},
        {"/vol", "..", 64, OVRA_FS_OK, ""},
        {"/vol", "../..", 64, OVRA_FS_E_PATH, nullptr},
        {"/vol", "a//b", 64, OVRA_FS_E_PATH, nullptr},
        {"/vol", "/a", 64, OVRA_FS_E_PATH, nullptr},
        {"/vol", "abc", 8, OVRA_FS_E_TOO_LONG, nullptr},
        {"/vol", "ab", 8, OVRA_FS_OK, "/vol/ab"},
        {"/vol", "ab/", 8, OVRA_FS_E_TOO_LONG, nullptr},
        {"/vol", "", 64, OVRA_FS_OK, "/vol"},
        {"/vol", "./.", 64, OVRA_FS_OK, "/vol"},
        {"/vol", "./", 64, OVRA_FS_OK, "/vol/"},
        {"a\\b", "c\\d", 64, OVRA_FS_OK, "a/b/c/d"},
        {"/v", "a\tb", 64, OVRA_FS_E_PATH, nullptr},
        {"/v\n", "a", 64, OVRA_FS_E_PATH, nullptr},
        {"/vol/content", "", 12, OVRA_FS_E_TOO_LONG, nullptr},
        {"/vol/content", "", 13, OVRA_FS_OK, "/vol/content"},
        {"x", "..", 64, OVRA_FS_E_PATH, nullptr},
        {"", "\xE3\x2F\x2F/z", 64, OVRA_FS_OK, "/\xE3//" "/z"},
        // The edges of the printable bytes, within runs of them.
        {"/v", " a~", 64, OVRA_FS_OK, "/v/ a~"},
        {"/v", "ab\x7F" "c", 64, OVRA_FS_E_PATH, nullptr},
        {"/v\x7F", "a", 64, OVRA_FS_E_PATH, nullptr},
        {"/v", "a\xA5" "b", 64, OVRA_FS_OK, "/v/a\xA5" "b"},
        {"/vol/cont", "abcdefg", 16, OVRA_FS_E_TOO_LONG, nullptr},
        {"/vol/cont", "abcdef", 17, OVRA_FS_OK, "/vol/cont/abcdef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.relative);
        char out[64];
        // The filler holds no zero, so a terminator found below can only come from the call. The
        // search covers c.size bytes, since one written beyond the given size would not count.
        std::memset(out, '#', sizeof(out));
        EXPECT_EQ(_TransFullPath(c.base, c.relative, out, c.size, '/'), c.result);
        if (c.out != nullptr) {
            EXPECT_STREQ(out, c.out);
        }
        EXPECT_NE(std::memchr(out, '\0', static_cast<size_t>(c.size)), nullptr);  // always terminated
    }
    char out[16];
    // The chosen separator is applied to the base as well as to the joined part.
    EXPECT_EQ(_TransFullPath("/a/b", "c", out, 16, '\\'), OVRA_FS_OK);
    EXPECT_STREQ(out, "\\a\\b\\c");
    EXPECT_EQ(_TransFullPath("/a/b", "..", out, 16, '\\'), OVRA_FS_OK);
    EXPECT_STREQ(out, "\\a");
}

// Only separators are changed here; dots are not looked at. Whatever stops the copy early, be it
// lack of room or a control character, is reported as too long, where _TransFullPath gives a path
// error for the control character.
TEST(FsPath, CorrectPathCopiesWithOneSeparator)
{
    char out[8];
    EXPECT_EQ(_CorrectPath("a\\b", out, 4, '/'), OVRA_FS_OK);
    EXPECT_STREQ(out, "a/b");
    EXPECT_EQ(_CorrectPath("a\\b", out, 3, '/'), OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(_CorrectPath("", out, 1, '/'), OVRA_FS_OK);
    EXPECT_STREQ(out, "");
    // Even an empty path needs one byte for its terminator.
    EXPECT_EQ(_CorrectPath("", out, 0, '/'), OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(_CorrectPath("a\tb", out, 8, '/'), OVRA_FS_E_TOO_LONG);
    EXPECT_EQ(_CorrectPath("a/b", out, 8, '\\'), OVRA_FS_OK);
    EXPECT_STREQ(out, "a\\b");
    // A sequence that does not fit is not split.
    EXPECT_EQ(_CorrectPath("a\xE3\x81\x82", out, 4, '/'), OVRA_FS_E_TOO_LONG);
    EXPECT_STREQ(out, "a");
    // A run of plain bytes stops at the room left, at a control byte and at a byte above them.
    EXPECT_EQ(_CorrectPath("abcdefgh", out, 8, '/'), OVRA_FS_E_TOO_LONG);
    EXPECT_STREQ(out, "abcdefg");
    EXPECT_EQ(_CorrectPath("ab\x7F" "c", out, 8, '/'), OVRA_FS_E_TOO_LONG);
    EXPECT_STREQ(out, "ab");
    // 0xA5 counts as a character of one byte, so the backslash after it is still seen as a
    // separator and converted.
    EXPECT_EQ(_CorrectPath(" ~\xA5\\", out, 8, '/'), OVRA_FS_OK);
    EXPECT_STREQ(out, " ~\xA5/");
}

TEST(FsPath, FileNameFilter)
{
    // Plain letters match without regard to case. An empty name or an empty filter matches
    // nothing, not even each other. A control character ends the name, so "a\tc" is matched as
    // "a": it fits "a" but gives the star in "a*" nothing to take.
    const struct {
        const char* name;
        const char* filter;
        bool match;
    } cases[] = {
        {"DATA.BIN", "*.bin", true},
        {".bin", "*.bin", false},
        {"abc", "abc*", false},
        {"abcd", "abc*", true},
        {"x", "?", true},
        {"xy", "?", false},
        {"", "*", false},
        {"abc", "", false},
        {"", "", false},
        {"abc", "ABC", true},
        {"abc", "abd", false},
        {"ab", "abc", false},
        {"a.b.c", "*.*", true},
        {"ab", "*b*", false},      // each star wants at least one character
        {"abc", "*b*", true},
        {"aXbXc", "a*b*c", true},
        {"abc", "a*b*c", false},
        {"a\xE3\x81\x82" "b", "a?b", false},  // "?" is one byte, not a whole character
        {"a\xE3\x81\x82" "b", "a???b", true},
        {"a\xE3\x81\x82" "b", "a*b", true},  // "*" takes whole characters
        {"\xE3\x81\x82", "\xE3\x81\x82", true},
        {"\xC3\xA9", "\xC3\x89", false},  // multi-byte characters keep their case
        {"abc", "a\tc", false},
        {"a\tc", "a?c", false},
        {"a\tc", "a*", false},   // the name ends at the tab
        {"a\tc", "a", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.filter);
        EXPECT_EQ(_CheckFileNameFilter(c.name, c.filter), c.match);
    }
    EXPECT_FALSE(_CheckFileNameFilter(nullptr, "*"));
    EXPECT_FALSE(_CheckFileNameFilter("a", nullptr));
    // Every way of placing the stars is tried, also where a lead byte swallows plain bytes.
    EXPECT_TRUE(_CheckFileNameFilter("aA\x81\xE3" "ab", "?*?*?"));
    // Many stars against a long name stay quick, within the remembered table and beyond it.
    for (size_t len : {200u, 600u}) {
        const std::string name(len, 'a');
        // No b exists in the name, so every placement of the stars fails in the end. Trying them
        // all without remembering failed positions would take time that explodes with the number
        // of stars.
        EXPECT_FALSE(_CheckFileNameFilter(name.c_str(), "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"));
        EXPECT_TRUE(_CheckFileNameFilter((name + "b").c_str(), "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    }
    std::string manyStars;
    for (int i = 0; i < 40; ++i) {
        manyStars += "*a";
    }
    // Repeats the hopeless search with 40 stars, to vary the filter's length as well as the
    // name's.
    EXPECT_FALSE(_CheckFileNameFilter(std::string(300, 'a').c_str(), (manyStars + "b").c_str()));
    // Each "*a" needs at least two characters, 80 in all, so 300 leave the stars room to stretch
    // up to the last a.
    EXPECT_TRUE(_CheckFileNameFilter(std::string(300, 'a').c_str(), manyStars.c_str()));
}

TEST(FsPath, PlatformStatusesMapToResultCodes)
{
    // Several statuses may share one code, as NOT_READY and MEDIA do, so the mapping cannot be
    // reversed. Numbers without a name give the unknown code, among them the gaps between the
    // named ones and positive values, which are not taken for success.
    const struct {
        int status;
        OVRA_FS_ERRNO code;
    } cases[] = {
        {FS_STATUS_OK, OVRA_FS_OK},
        {FS_STATUS_CANCELLED, OVRA_FS_E_CANCELED},
        {FS_STATUS_END, OVRA_FS_E_END},
        {FS_STATUS_TOO_MANY_OPEN, OVRA_FS_E_NO_FILE_SLOT},
        {FS_STATUS_ALREADY_OPEN, OVRA_FS_E_ALREADY_OPEN},
        {FS_STATUS_EXISTS, OVRA_FS_E_EXISTS},
        {FS_STATUS_NOT_FOUND, OVRA_FS_E_NOT_FOUND},
        {FS_STATUS_NOT_FILE, OVRA_FS_E_NOT_FILE},
        {FS_STATUS_NOT_DIR, OVRA_FS_E_PATH},
        {FS_STATUS_ACCESS, OVRA_FS_E_ACCESS},
        {FS_STATUS_PERMISSION, OVRA_FS_E_PERMISSION},
        {FS_STATUS_TOO_BIG, OVRA_FS_E_TOO_LONG},
        {FS_STATUS_FULL, OVRA_FS_E_STORAGE_FULL},
        {FS_STATUS_UNSUPPORTED, OVRA_FS_E_UNSUPPORTED},
        {FS_STATUS_NOT_READY, OVRA_FS_E_NO_MEDIA},
        {FS_STATUS_MEDIA, OVRA_FS_E_NO_MEDIA},
        {FS_STATUS_NOT_WRITABLE, OVRA_FS_E_NOT_WRITABLE},
        {-13, OVRA_FS_E_UNKNOWN},
        {-16, OVRA_FS_E_UNKNOWN},
        {-18, OVRA_FS_E_UNKNOWN},
        {-20, OVRA_FS_E_UNKNOWN},
        {-1024, OVRA_FS_E_UNKNOWN},
        {5, OVRA_FS_E_UNKNOWN},
        {1, OVRA_FS_E_UNKNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_CafeFsErrToOvraFsErr(c.status), c.code) << c.status;
    }
    // The statuses themselves are the platform's numbers.
    EXPECT_EQ(FS_STATUS_NOT_WRITABLE, -19);
    // The table above uses the names on its left side and would still pass if a constant changed
    // its value; these literals would not.
    EXPECT_EQ(FS_STATUS_MEDIA, -17);
    EXPECT_EQ(FS_STATUS_NOT_READY, -15);
    EXPECT_EQ(FS_STATUS_UNSUPPORTED, -14);
}

}  // namespace
