// The match message the two matched players exchange once each over the reliable socket before a
// battle (96 bytes: a type word and the sender's match-player record), its writer and its reader.
// The reader takes a message only when it is whole, comes from the opponent's slot while the
// messages are shared, is the first of the match and holds values the battle can use; anything
// else is dropped and told to the online layer's listener as a protocol error.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

enum E_ONLINE_SENDDATA_TYPE : uint32_t {
    E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO = 0,
};

// The sender's match-player record (92 bytes, big-endian), taken from its card-mode block.
struct SOnlineMatchPlayerInfo : TRawRecord<92> {
    static constexpr uint32_t kDeckCards = 6;
    static constexpr uint32_t kNameBytes = 17;  // at most 16 bytes of text and the terminator
    static constexpr uint32_t kNameText = 16;

    static constexpr SRawField kWinStreak = RawU32(0);
    static constexpr SRawField kBestWinStreak = RawU32(4);
    static constexpr SRawArray kDeckExperience = RawArray(RawU32(8), kDeckCards);  // 0: no card
    static constexpr SRawArray kDeckCard = RawArray(RawI16(32), kDeckCards);       // -1: no card
    static constexpr SRawField kBrave = RawI32(44);
    static constexpr SRawField kRank = RawU32(48);
    static constexpr SRawField kBattles = RawU32(52);
    static constexpr SRawField kWins = RawU32(56);
    static constexpr SRawField kLosses = RawU32(60);
    static constexpr SRawArray kParts = RawArray(RawU16(64), 3);
    static constexpr SRawField kChatLimit = RawU8(70);
    static constexpr SRawBytes kName = RawBytes(72, kNameBytes);

    // The name, at most 16 bytes, into out (of kNameBytes), always terminated.
    void GetName(char out[kNameBytes]) const;
    // Clears the 17 name bytes and copies text cut to 16 bytes on a character boundary.
    void SetName(const char* text);
};
static_assert(sizeof(SOnlineMatchPlayerInfo) == 92);

// One message: the type word, then the payload (the match-player record for type 0, zero otherwise).
struct SOnlineSendData : TRawRecord<96> {
    static constexpr SRawField kType = RawU32(0);
    static constexpr uint32_t kPayloadOffset = 4;
    static constexpr uint32_t kPayloadBytes = SOnlineMatchPlayerInfo::kBytes;
};
static_assert(sizeof(SOnlineSendData) == 96);

namespace OnlineProtocol {

// Zeroes the message, stores the type and, for type 0, copies the 92-byte payload (null: zeros).
void MakeSendData(SOnlineSendData* out, E_ONLINE_SENDDATA_TYPE type, const void* payload);

// What the reader knows of the match when a message arrives.
struct SParseContext {
    bool bSharing;         // the state machine shares the match messages (state 17)
    bool bReceived;        // the opponent's message of this match has been taken already
    int32_t nLocalSlot;    // this player's session slot; -1 without a session
    int32_t nCardKinds;    // the card kinds of the loaded catalogue
};

// Whether the record's values can be used: every card kind -1 or below cardKinds, every part below
// the part count, brave within 0..29,999. The name is mended in place (terminated within 17 bytes,
// else cut at 16 on a character boundary; the bytes after it zeroed). A refusal is described in why.
bool bCheckMatchPlayerInfo(SOnlineMatchPlayerInfo* info, int32_t cardKinds, char* why, uint32_t whyBytes);

// Whether one arrival of size bytes from slot is a match message to take under context: exactly 96
// bytes, type 0, while sharing, the first of the match, from the other of the two slots, with usable
// values. On success out holds the (mended) record; on refusal why describes it.
bool bAcceptMatchMessage(const void* data, uint32_t size, int32_t slot, const SParseContext& context,
                         SOnlineMatchPlayerInfo* out, char* why, uint32_t whyBytes);

// A taken record as the transcript shows it ("name=<n> brave=<b> deck=<k0>,...,<k5>"): every name
// byte outside printable ASCII, and the backslash, written as \xNN.
void DescribeMatchMessage(const SOnlineMatchPlayerInfo& info, char* out, uint32_t bytes);

// One arrival from slot, judged against the state machine, the session and the card catalogue: an
// accepted message goes to the state machine as the opponent's record and is told to the listener
// (true); anything else is dropped with a protocol-error event (false).
bool ParsePacket(const void* data, unsigned size, int slot);

}  // namespace OnlineProtocol
