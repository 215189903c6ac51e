// The path helpers of the music files: separators, a trailing slash, backslashes and the data path.
#include "sound/sound_paths.h"

#include <cstring>

namespace {

// True for the first byte of a two-byte Shift-JIS character. The second byte may equal a backslash
// (0x5C), so the helpers walk from the start of the string and skip such pairs.
bool isKanjiByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The last character's start, stepping over a two-byte Shift-JIS character whole; null for "".
const char* pLastChar(const char* path)
{
    const char* last = nullptr;
    for (const char* p = path; *p != '\0';) {
        last = p;
        // The test of p[1] keeps a lone first byte at the end from carrying the walk past the
        // terminator.
        p += isKanjiByte(static_cast<unsigned char>(*p)) && p[1] != '\0' ? 2 : 1;
    }
    return last;
}

}  // namespace

bool is_path_dep(const char* path)
{
    return path != nullptr && isSeparator(path[0]) && !isKanjiByte(static_cast<unsigned char>(path[0]));
}

bool is_last_slash(const char* path)
{
    const char* last = path != nullptr ? pLastChar(path) : nullptr;
    return last != nullptr && !isKanjiByte(static_cast<unsigned char>(*last)) && isSeparator(*last);
}

bool is_last_path(const char* path) { return is_last_slash(path); }

// The buffer needs room for one more byte. An empty path has no last character and becomes "/".
void AddSlash(char* path)
{
    if (path != nullptr && !is_last_slash(path)) {
        std::strcat(path, "/");
    }
}

void Slash2yen(char* path)
{
    for (char* p = path; p != nullptr && *p != '\0';) {
        if (isKanjiByte(static_cast<unsigned char>(*p)) && p[1] != '\0') {
            p += 2;
            continue;
        }
        if (*p == '/') {
            *p = '\\';
        }
        ++p;
    }
}

void GetDataPath(char* path)
{
    if (path == nullptr) {
        return;
    }
    char buffer[256] = {};
    if (is_path_dep(path)) {
        std::strcat(buffer, "/");
    }
    // The count leaves a byte for the terminator strncat adds. A cut may split a two-byte
    // character, which Slash2yen tolerates.
    std::strncat(buffer, path, sizeof(buffer) - 1 - std::strlen(buffer));
    std::strcpy(path, buffer);
    Slash2yen(path);
}

void GetExecutePath(char*) {}
