// The path helpers of the music files.
#pragma once

// True when the path starts with a separator (a backslash or slash that is not part of a Shift-JIS
// character).
bool is_path_dep(const char* path);
// True when the last character, stepped back over Shift-JIS characters whole, is a separator.
bool is_last_slash(const char* path);
bool is_last_path(const char* path);
// Appends "/" unless the path already ends with a separator.
void AddSlash(char* path);
// Every separator becomes a backslash (the second byte of a Shift-JIS character is kept).
void Slash2yen(char* path);
// Completes a music path in place: a leading separator kept as one, every separator a backslash;
// at most 255 bytes are kept.
void GetDataPath(char* path);
void GetExecutePath(char* path);
