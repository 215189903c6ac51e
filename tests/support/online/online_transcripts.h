// The online transcript's lines of a visit of the lobby that the service lets in: sign-in, the open
// service, the lobby, and the way back to offline with the handlers made and ended on the way.
#pragma once

namespace online_support {

constexpr char kLobbyVisitTranscript[] =
    "online state -1 -> 0\n"
    "online handler main created\n"
    "online state 0 -> 1\n"
    "online handler ranking created\n"
    "online state 1 -> 2\n"
    "online state 2 -> 3\n"
    "online state 3 -> 22\n"
    "online handler ranking destroyed\n"
    "online state 22 -> 23\n"
    "online state 23 -> 24\n"
    "online handler main destroyed\n"
    "online state 24 -> -1\n";

}  // namespace online_support
