// What the online layer tells a listener as it happens: its state changes, each application error it
// keeps, each handler it makes or ends, each socket that becomes established, the card mode's
// requests and writes, and an online battle's set-up and end. The shell installs one listener (the
// run's online transcript); the layer never waits on it. Main thread only.
#pragma once

#include <cstdint>

namespace online_layer_events {

enum EEvent : int32_t {
    // a: the old state, b: the new one.
    EVENT_STATE = 0,
    // a: the application error now kept.
    EVENT_APP_ERROR = 1,
    // name: the handler ("main", "ranking", "session", "p2p").
    EVENT_HANDLER_CREATED = 2,
    EVENT_HANDLER_DESTROYED = 3,
    // name: the socket ("reliable", "unreliable").
    EVENT_SOCKET_ESTABLISHED = 4,
    // a: the sender's slot, name: why its arrival was dropped.
    EVENT_PROTOCOL_ERROR = 5,
    // a: the sender's slot, name: the opponent's match message taken ("name=... brave=... deck=...").
    EVENT_MATCH_MESSAGE = 6,
    // name: a line of the card mode (a request and its result, a write of the block, a booked match).
    EVENT_CARD = 7,
    // a: the scene id of the online mode, b: 1 when it opens, 0 when it closes.
    EVENT_SCENE = 8,
    // a: the mode result the scene manager leaves the shell, b: the start type of its run.
    EVENT_MODE_RESULT = 9,
    // name: a line of the online mode's screens (what a presentation showed).
    EVENT_SCENE_TEXT = 10,
    // a: the own side, name: the online battle's set-up ("side=... seed=... stage=... checksum=...").
    EVENT_SET_UP = 11,
    // name: the online battle's end line as the battle log writes it ("end winner ...").
    EVENT_BATTLE_END = 12,
};

using PFN_LISTENER = void (*)(void* context, EEvent event, int32_t a, int32_t b, const char* name);

// Installs the listener (null: none).
void SetListener(PFN_LISTENER listener, void* context);
// Hands the event to the listener, if one is installed.
void Notify(EEvent event, int32_t a, int32_t b, const char* name);

// A text from another console (a player's name) as the transcript shows it, so that it can neither
// break nor forge a line: every byte outside printable ASCII, and the backslash, written as \xNN.
// out (of bytes) is always terminated; a byte whose form does not fit ends the text there.
void EscapeText(const char* text, char* out, uint32_t bytes);

}  // namespace online_layer_events
