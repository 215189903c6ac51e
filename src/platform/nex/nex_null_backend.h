// The null backend of the NEX stand-in: everything answers in-process. Every call is recorded in
// the backend's journal (names and plain values only, never a key or a token), and each operation's
// outcome is scripted by the test (success unless scripted otherwise), one per call, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_notification.h"
#include "platform/nex/nex_result.h"

namespace plat::nex {

struct SNexCall {
    const char* pszOp;
    uint64_t uiArg0;
    uint64_t uiArg1;
};

// Calls kept in the journal; later ones are counted only.
constexpr uint32_t kNexJournalCapacity = 4096;

void NexJournalRecord(const char* op, uint64_t arg0 = 0, uint64_t arg1 = 0);
// Calls recorded since the last clear, kept or not.
uint32_t uiNexJournalCount();
bool bNexJournalGet(uint32_t index, SNexCall* out);
uint32_t uiNexJournalCountOf(const char* op);
void NexJournalClear();

// The next call of op ends with outcome (outcomes of one op are taken in the order scripted).
void NexNullScriptOutcome(const char* op, nn::nex::qResult outcome);
// The scripted outcome of op's call, or success.
nn::nex::qResult NexNullTakeOutcome(const char* op);
// The server time the null backend answers; unset, the platform clock's calendar time.
void NexNullSetServerTime(const gameserver::SServerTime& time);
gameserver::SServerTime NexNullServerTime();
// The next successful call of op answers body (a family reply's body after its status) instead of
// the in-process server's answer: a test's way to send what no sound server sends.
void NexNullScriptReply(const char* op, std::vector<uint8_t> body);
// Takes the reply scripted for op; false when none is.
bool bNexNullTakeReply(const char* op, std::vector<uint8_t>* body);
// The null backend's in-process game server for the service families: answers principalId's request
// of op (its body) with a status and, on success, the reply's body. Its rankings, data store
// and gatherings are kept in memory until the reset (a test plays another console by giving another
// principal id); the store's day is the scripted server time's (else 2026-01-01).
uint32_t uiNexNullServeFamily(uint32_t principalId, uint16_t op, const std::vector<uint8_t>& body,
                              std::vector<uint8_t>* reply);
// A notification of the in-process server for principalId's console (the owner changes of its
// gatherings are queued here too); its link hands it to its handler at its next dispatch.
void NexNullNotify(uint32_t principalId, const nn::nex::NotificationEvent& event);
// Takes the oldest notification for principalId; false when none waits.
bool bNexNullTakeNotice(uint32_t principalId, nn::nex::NotificationEvent* out);
// The in-process server's record of the gathering's session host (0: none named).
uint32_t uiNexNullSessionHost(uint32_t gatheringId);
// No journal, nothing scripted, the in-process server emptied.
void NexNullReset();

}  // namespace plat::nex
