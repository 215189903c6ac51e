// The match message: its writer, the checks an arrival passes before it becomes the opponent's record,
// and the reader the state machine hands each arrival to.
#include "online/core/online_protocol.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "online/core/online_session.h"
#include "online/core/online_state.h"

// The 17 bytes in the record may come from the other console with no terminator among them. They
// are therefore copied into a zeroed buffer one byte larger, so the string copy always meets an
// end, even when all 17 bytes are non-zero.
void SOnlineMatchPlayerInfo::GetName(char out[kNameBytes]) const
{
    char raw[kNameBytes + 1] = {};
    std::memcpy(raw, aby + kName.uiOffset, kNameBytes);
    out[0] = '\0';
    szStrNCpy(out, raw, kNameText);
}

void SOnlineMatchPlayerInfo::SetName(const char* text)
{
    // The text is built in a zeroed local and then written over the whole field, so nothing of a
    // longer earlier name stays behind a shorter one. A null text clears the name. The detour also
    // lets text point into this same record.
    char cut[kNameBytes] = {};
    if (text != nullptr) {
        szStrNCpy(cut, text, kNameText);
    }
    std::memcpy(aby + kName.uiOffset, cut, kNameBytes);
}

namespace OnlineProtocol {
namespace {

// The two session slots, 0 and 1; a slot outside them is refused.
constexpr uint32_t kMembers = 2;

// Returns false so that a check can refuse and explain in one return statement. The format must
// hold exactly one %d. A null why or a size of zero loses only the text, not the refusal.
bool bRefuse(char* why, uint32_t whyBytes, const char* format, int32_t value)
{
    if (why != nullptr && whyBytes != 0) {
        std::snprintf(why, whyBytes, format, static_cast<int>(value));
    }
    return false;
}

bool bRefuse(char* why, uint32_t whyBytes, const char* text)
{
    if (why != nullptr && whyBytes != 0) {
        // The text goes through "%s", so a percent sign in it is printed and not taken as a
        // format.
        std::snprintf(why, whyBytes, "%s", text);
    }
    return false;
}

}  // namespace

void MakeSendData(SOnlineSendData* out, E_ONLINE_SENDDATA_TYPE type, const void* payload)
{
    if (out == nullptr) {
        return;
    }
    *out = SOnlineSendData{};
    out->Set<SOnlineSendData::kType>(static_cast<int32_t>(type));
    // The payload pointer must have 92 readable bytes behind it. With the four bytes of the type
    // word they fill the 96-byte message exactly.
    if (type == E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO && payload != nullptr) {
        std::memcpy(out->aby + SOnlineSendData::kPayloadOffset, payload, SOnlineSendData::kPayloadBytes);
    }
}

bool bCheckMatchPlayerInfo(SOnlineMatchPlayerInfo* info, int32_t cardKinds, char* why, uint32_t whyBytes)
{
    using S = SOnlineMatchPlayerInfo;
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        const int32_t kind = info->nGetAt<S::kDeckCard>(i);
        // With 100 card kinds, -1 and 0 to 99 pass, while -2 and 100 are refused.
        if (kind != -1 && (kind < 0 || kind >= cardKinds)) {
            return bRefuse(why, whyBytes, "card kind %d", kind);
        }
    }
    for (uint32_t i = 0; i < 3; ++i) {
        const int32_t part = info->nGetAt<S::kParts>(i);
        if (part >= static_cast<int32_t>(_SNetCsSrvData::kPartsNum)) {
            return bRefuse(why, whyBytes, "part %d", part);
        }
    }
    const int32_t brave = info->nGet<S::kBrave>();
    if (brave < 0 || brave > net_util::GetMaxBrave()) {
        return bRefuse(why, whyBytes, "brave %d", brave);
    }
    // The name: terminated within its 17 bytes, else cut at 16 on a character boundary; the bytes
    // after the text and the three after the field are zero.
    char name[S::kNameBytes];
    // Reading the name out and writing it back is what mends it: GetName cuts it to a terminated
    // text and SetName rewrites all 17 bytes from that. This comes after the checks, so a refused
    // record keeps its name bytes as they arrived.
    info->GetName(name);
    info->SetName(name);
    std::memset(info->aby + S::kName.uiOffset + S::kNameBytes, 0, S::kBytes - (S::kName.uiOffset + S::kNameBytes));
    return true;
}

bool bAcceptMatchMessage(const void* data, uint32_t size, int32_t slot, const SParseContext& context,
                         SOnlineMatchPlayerInfo* out, char* why, uint32_t whyBytes)
{
    // The size is checked first because the copy below reads 96 bytes from data whatever size
    // says.
    if (data == nullptr || size != SOnlineSendData::kBytes) {
        return bRefuse(why, whyBytes, "an arrival of %d bytes", static_cast<int32_t>(size));
    }
    SOnlineSendData message;
    std::memcpy(message.aby, data, SOnlineSendData::kBytes);
    const int32_t type = message.nGet<SOnlineSendData::kType>();
    if (type != E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO) {
        return bRefuse(why, whyBytes, "message type %d", type);
    }
    if (!context.bSharing) {
        return bRefuse(why, whyBytes, "a match message outside the sharing state");
    }
    if (context.bReceived) {
        return bRefuse(why, whyBytes, "a second match message");
    }
    // With local slot 0 only slot 1 passes, and with local slot 1 only slot 0. A local slot of -1,
    // meaning no session, refuses each sender.
    if (slot < 0 || slot >= static_cast<int32_t>(kMembers) || context.nLocalSlot < 0 || slot == context.nLocalSlot) {
        return bRefuse(why, whyBytes, "a match message from slot %d, not the opponent's", slot);
    }
    // The record is checked and mended in a local and assigned to out at the end, so a refusal
    // leaves the caller's record untouched.
    SOnlineMatchPlayerInfo info;
    std::memcpy(info.aby, message.aby + SOnlineSendData::kPayloadOffset, SOnlineMatchPlayerInfo::kBytes);
    if (!bCheckMatchPlayerInfo(&info, context.nCardKinds, why, whyBytes)) {
        return false;
    }
    *out = info;
    return true;
}

void DescribeMatchMessage(const SOnlineMatchPlayerInfo& info, char* out, uint32_t bytes)
{
    char name[SOnlineMatchPlayerInfo::kNameBytes];
    info.GetName(name);
    // Each of the 16 bytes can grow to the four characters of \xNN, which makes 64 and the
    // terminator.
    char shown[SOnlineMatchPlayerInfo::kNameText * 4 + 1];
    online_layer_events::EscapeText(name, shown, sizeof(shown));
    int used = std::snprintf(out, bytes, "name=%s brave=%d deck=", shown,
                             static_cast<int>(info.nGet<SOnlineMatchPlayerInfo::kBrave>()));
    // snprintf returns the length it wanted to write, which can exceed the room left. The loop
    // therefore stops once used reaches bytes, before the remaining size could wrap below zero;
    // the text is then cut but still terminated.
    for (uint32_t i = 0; i < SOnlineMatchPlayerInfo::kDeckCards && used > 0 && static_cast<uint32_t>(used) < bytes; ++i) {
        used += std::snprintf(out + used, bytes - static_cast<uint32_t>(used), i == 0 ? "%d" : ",%d",
                              static_cast<int>(info.nGetAt<SOnlineMatchPlayerInfo::kDeckCard>(i)));
    }
}

bool ParsePacket(const void* data, unsigned size, int slot)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    COnlineState* state = manager->pGetState();
    const COnlineSession* session = manager->pGetSession();
    // A missing session becomes slot -1, which the slot check refuses. The manager, its state and
    // the catalogue are used without a null test, so they must exist before arrivals are handed
    // in.
    const SParseContext context{state->nGetState() == COnlineState::STATE_SHARE_INFO, state->isPeerInfoReceived(),
                                session != nullptr ? session->GetLocalSlot() : -1,
                                g_GameData.cGetNetCardElement()->nGetCount()};
    SOnlineMatchPlayerInfo info;
    char why[96] = {};
    if (!bAcceptMatchMessage(data, size, slot, context, &info, why, sizeof(why))) {
        online_layer_events::Notify(online_layer_events::EVENT_PROTOCOL_ERROR, slot, 0, why);
        return false;
    }
    // The state machine takes the record before the listener hears of it, so a listener that looks
    // at the state finds the message already delivered.
    state->OnReceiveMatchPlayerInfo(slot, info.aby);
    // The longest line fits: 87 characters up to "deck=" with a fully escaped name and a
    // five-digit brave, then at most 41 for six 16-bit numbers and five commas, 128 in all.
    char line[160];
    DescribeMatchMessage(info, line, sizeof(line));
    online_layer_events::Notify(online_layer_events::EVENT_MATCH_MESSAGE, slot, 0, line);
    return true;
}

}  // namespace OnlineProtocol
