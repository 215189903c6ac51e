// The title's identity on the game server: the game-server id and the access key a console presents
// at login and the server expects. Both are settings on both ends (QUOR_ONLINE_GAME_SERVER_ID,
// QUOR_ONLINE_ACCESS_KEY); these are their values when unset. The access key is a secret: it goes
// into no log, journal or transcript.
#pragma once

#include <cstdint>

namespace plat::gameserver {

constexpr uint32_t kDefaultGameServerId = 0x0010C8A0u;
// Eight lowercase hexadecimal characters.
constexpr char kDefaultAccessKey[] = "5e1f0a37";
constexpr uint32_t kAccessKeyLength = 8;

// Whether text is an access key: exactly eight lowercase hexadecimal characters.
inline bool isAccessKey(const char* text)
{
    uint32_t length = 0;
    for (; text != nullptr && text[length] != '\0'; ++length) {
        const char c = text[length];
        if (length >= kAccessKeyLength || !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return length == kAccessKeyLength;
}

}  // namespace plat::gameserver
