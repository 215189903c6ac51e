// Path helpers of the engine file system: multi-byte-aware scanning, joining and normalising paths,
// splitting them, file-name filters, and the mapping of the platform's statuses to result codes.
//
// Strings are byte strings whose bytes with the top bit set begin multi-byte sequences with
// UTF-8 lead-byte lengths; sequences are stepped over whole. A string ends at its first control
// character outside a sequence (a byte below 32, the terminating zero included, or 127); a sequence
// whose lead byte promises more bytes than remain before the terminating zero ends the string there.
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"

namespace ovra::fs {

// Length of the sequence a byte begins: 1 below 0x80 and for 10xxxxxx, else its leading one bits
// (2 for 110xxxxx ... 7 for 0xFE, 8 for 0xFF).
int _GetMblen(unsigned char lead);

// A path separator: "/" or "\".
inline bool bIsSeparator(char c) { return c == '/' || c == '\\'; }

// Bytes before the string's end; 0 for null.
int _GetStrLength(const char* s);

// First / last single byte c before the string's end, skipping sequences; null if none or for null.
const char* _StrFind(const char* s, char c);
char* _StrFind(char* s, char c);
const char* _StrFindReverse(const char* s, char c);
char* _StrFindReverse(char* s, char c);

// Replaces every single byte from by to, in place, up to the string's end.
void _StrReplace(char* s, char from, char to);

// Copies n bytes of src and a terminating zero: 0. n of 0 or less: dst empty, 0. A control character
// among the n bytes, or a sequence longer than what remains of n, stops the copy: -1 (dst holds the
// bytes copied so far, terminated).
int _CopyString(char* dst, const char* src, int n);

// The last component (after the last "/", "\" or ":"), or the whole path without one; null for
// null, a stray control character or an empty last component.
const char* _GetFileName(const char* path);
char* _GetFileName(char* path);

// The last "." after the last "/" or "\"; null when none or for a stray control character.
const char* _GetFileExt(const char* path);

// Splits into drive (up to and including the first ":"), directory (up to and including the last
// separator), name and extension (from the last "."). Each output is written when its pointer is not
// null and its size above 0; one too small gives OVRA_FS_E_TOO_LONG, earlier parts already written.
OVRA_FS_ERRNO _SplitPath(const char* path, char* drive, int driveSize, char* dir, int dirSize, char* name,
                         int nameSize, char* ext, int extSize);

// Joins base and relative into out, resolving "." and "..", every separator written as separator.
// Empty segments, control characters and ".." above the first component give OVRA_FS_E_PATH;
// a result that does not fit gives OVRA_FS_E_TOO_LONG.
OVRA_FS_ERRNO _TransFullPath(const char* base, const char* relative, char* out, int outSize, char separator);

// Copies src into out with every "/" and "\" written as separator; OVRA_FS_E_TOO_LONG when it does
// not fit, when outSize is below 1 or for a stray control character.
OVRA_FS_ERRNO _CorrectPath(const char* src, char* out, int outSize, char separator);

// Matches a name against a filter with "?" (one byte) and "*" (one or more characters); ASCII letters
// compare without regard to case. False for null or empty filters and for control characters.
bool _CheckFileNameFilter(const char* name, const char* filter);

// The result code of a platform file-system status.
OVRA_FS_ERRNO _CafeFsErrToOvraFsErr(int status);

}  // namespace ovra::fs
