// quor_net_probe's gathering commands.
#include "tools/net_probe/probe_matching.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>

#include "online/nex/nex_gathering.h"
#include "online/nex/nex_member.h"
#include "online/nex/nex_send.h"
#include "online/nex/nuro_nex.h"

namespace probe {

namespace {

// The probe's game mode.
constexpr uint32_t kGameMode = 1;

// The events seen so far by kind, and the last value of each.
std::map<uint32_t, uint32_t> g_Counts;
// Each event overwrites the value of its kind, so when two arrive in one frame only the later
// value can be read.
std::map<uint32_t, int32_t> g_Values;
// The events of each kind that an await has taken.
std::map<uint32_t, uint32_t> g_Awaited;
// The gathering messages the poll handed over that no recv took yet: the sender's slot and bytes.
std::deque<std::pair<int32_t, std::string>> g_Received;
// The gathering handle of the adapter's sends (not read).
uint32_t g_uiGathering = 0;

// Waits for the event of kind that answers the request just queued; its value, or the refusal.
int32_t nAwait(int32_t queued, NuroNexEvent kind, const SServiceHooks& hooks)
{
    // A nonzero code means the request was refused: it is returned without running a frame.
    if (queued != 0) {
        return queued;
    }
    // The wait is for a change from this count, so earlier events of the same kind do not end it:
    // with 2 counted here, it is the third that does. The count comes from NoteMatchingEvent,
    // which the adapter's callback calls. g_Awaited is left alone, so a later await command for
    // this kind still finds the event.
    const uint32_t before = g_Counts[kind];
    FramesUntil(hooks.pfnFrame, [kind, before] { return g_Counts[kind] != before; });
    return g_Values[kind];
}

// Takes the next word as a number from 0 to max, both included; callers that cannot use 0 test for
// it themselves. Base 0 accepts decimal, 0x hexadecimal and leading-0 octal. A number too long for
// strtoull comes back as its largest value, which is above max and so refused. *out is written
// only on success.
bool bNumber(std::istringstream& words, uint32_t max, uint32_t* out)
{
    std::string text;
    if (!(words >> text) || text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || value > max) {
        return false;
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

// Makes bytes printable on one line: stops at the first zero byte or at size, turns bytes outside
// 0x20 to 0x7E into dots, and gives "-" for an empty text so that the field is never blank.
std::string strName(const uint8_t* bytes, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) {
        text += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.';
    }
    return text.empty() ? "-" : text;
}

// Runs after a search whose event had the value 0, since it uses the adapter's context without a
// null test. The index printed first is the one that selects the row in the query calls and in
// resultTable, from which the locked flag is read directly. A negative count prints no rows.
void PrintSearch(const SServiceHooks& hooks)
{
    NuroNexMatchingSearchInfo info{0};
    const int32_t count = nuroNexMatchingGetSearchGatheringNum(&info);
    for (int32_t i = 0; i >= 0 && i < count; ++i) {
        char16_t name[11] = {};
        nuroNexMatchingGetSearchOwnerName(&info, i, name);
        const Nuro::NexGatheringState& g = Nuro::Nex::getContext()->gathering;
        hooks.pfnPrint("gathering " + std::to_string(i) + " slots " + std::to_string(nuroNexMatchingGetSearchSlotNum(&info, i)) +
                       " members " + std::to_string(nuroNexMatchingGetSearchMemberNum(&info, i)) + " locked " +
                       std::to_string(g.resultTable[i].uiGet<Nuro::kBufferLocked>()) + " owner " +
                       strName(reinterpret_cast<const uint8_t*>(name), sizeof(name) - 2));
    }
}

// Without an adapter context this prints the same "members 0" as an empty table, so the command
// can be run before nex-startup.
void PrintMembers(const SServiceHooks& hooks)
{
    Nuro::Nex::Context* context = Nuro::Nex::getContext();
    if (context == nullptr) {
        hooks.pfnPrint("members 0");
        return;
    }
    const int32_t owner = Nuro::Nex::getOwnerSlot();
    // Held until the function returns, so one lock covers the length and the walk over the
    // records.
    const Nuro::CNexMemberLock lock;
    const Nuro::NexMemberTable& table = context->members;
    hooks.pfnPrint("members " + std::to_string(table.length));
    // Inactive slots are printed too, which keeps every line's number equal to its index in the
    // table.
    for (uint32_t slot = 0; slot < table.length; ++slot) {
        const Nuro::NexMember& record = table.records[slot];
        hooks.pfnPrint("slot " + std::to_string(slot) + (static_cast<int32_t>(slot) == owner ? " owner" : " member") +
                       (record.isValid() ? " active" : " inactive") + " pid " + std::to_string(record.uiPrincipalId()) +
                       " rtt " + std::to_string(record.uiRtt()));
    }
}

// Builds match-auto's request. The game mode stands both in the request and in its single search
// criterion, and is the one match-create and match-search use; change it through kGameMode so that
// they stay in step.
NuroNexMatchingOpenGatheringParam OpenParam(uint32_t maxMembers)
{
    NuroNexMatchingOpenGatheringParam param;
    param.gameMode = kGameMode;
    param.maxMembers = maxMembers;
    param.matchmakeSystem = 0;
    param.extraFlag = 0;
    param.useGatheringList = 0;
    param.timeout = 20000;
    nn::nex::MatchmakeSessionSearchCriteria criteria;
    criteria.SetGameMode(kGameMode);
    criteria.SetMatchmakeSystemType(1);
    param.criteria.push_back(criteria);
    return param;
}

}  // namespace

void NoteMatchingEvent(NuroNexEvent event, int32_t value, const void* data)
{
    if (event == NURO_NEX_EVENT_MESSAGE && data != nullptr) {
        const auto* message = static_cast<const NuroNexMatchingMessage*>(data);
        // The bytes are copied with their explicit size, so zero bytes inside a message survive
        // and the entry does not depend on the event's data after the callback returns.
        g_Received.emplace_back(message->slot, std::string(static_cast<const char*>(message->data), message->size));
    }
    // Messages are counted like other events, so await can wait for their kind as well as recv;
    // neither uses up what the other looks at.
    ++g_Counts[event];
    g_Values[event] = value;
}

// Runs one gathering command. SERVICE_BAD reports a missing or wrong argument and ends the script;
// a request that fails is still SERVICE_DONE, with its code passed to pfnResult. Words left over
// after a command are refused by the caller.
EServiceCommand eRunMatchingCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    uint32_t number = 0;
    if (command == "match-create" || command == "match-auto") {
        if (!bNumber(words, Nuro::NexMemberTable::kSlotCapacity, &number) || number == 0) {
            return SERVICE_BAD;
        }
        if (command == "match-create") {
            // "migrate" after the slot count: the gathering outlives its owner.
            std::string option;
            // With no further word the read fails and option stays empty, which means no
            // migration: "match-create 4" passes 0 and "match-create 4 migrate" passes 1.
            words >> option;
            if (!option.empty() && option != "migrate") {
                return SERVICE_BAD;
            }
            const uint32_t migrate = option.empty() ? 0 : 1;
            const NuroNexMatchingCreateGatheringParam param{kGameMode, migrate, number, 0, 0, {-1, -1, -1, -1, -1, -1}, 20000};
            hooks.pfnResult("match-create", nAwait(nuroNexMatchingCreateGathering(&param), NURO_NEX_EVENT_GATHERING_CREATE, hooks));
        } else {
            const NuroNexMatchingOpenGatheringParam param = OpenParam(number);
            hooks.pfnResult("match-auto", nAwait(nuroNexMatchingOpenGathering(&param), NURO_NEX_EVENT_GATHERING_OPEN, hooks));
        }
    } else if (command == "match-search") {
        const NuroNexMatchingSearchGatheringParam param{16, kGameMode, 0, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
        NuroNexMatchingSearchInfo info{0};
        const int32_t code = nAwait(nuroNexMatchingBeginSearchGathering(&param, &info), NURO_NEX_EVENT_GATHERING_SEARCH, hooks);
        hooks.pfnResult("match-search", code);
        if (code == 0) {
            PrintSearch(hooks);
        }
    } else if (command == "match-join") {
        if (!bNumber(words, 0xFFFF, &number)) {
            return SERVICE_BAD;
        }
        const NuroNexMatchingJoinGatheringParam param{number, 0, 20000, 0};
        hooks.pfnResult("match-join", nAwait(nuroNexMatchingJoinGathering(&param), NURO_NEX_EVENT_GATHERING_JOIN, hooks));
    } else if (command == "match-leave") {
        hooks.pfnResult("match-leave", nAwait(nuroNexMatchingLeaveGathering(), NURO_NEX_EVENT_GATHERING_LEAVE, hooks));
    } else if (command == "match-delete") {
        hooks.pfnResult("match-delete", nAwait(nuroNexMatchingDeleteGathering(), NURO_NEX_EVENT_GATHERING_DELETE, hooks));
    } else if (command == "match-lock") {
        if (!bNumber(words, 1, &number)) {
            return SERVICE_BAD;
        }
        (void)_nuroNexMatchingSetLock(static_cast<int32_t>(number));
        // The 0 makes nAwait go straight to waiting. The kind follows the argument: 1 waits for
        // the lock event, 0 for the unlock event.
        hooks.pfnResult("match-lock", nAwait(0, number != 0 ? NURO_NEX_EVENT_LOCK : NURO_NEX_EVENT_UNLOCK, hooks));
    } else if (command == "match-kick") {
        if (!bNumber(words, Nuro::NexMemberTable::kSlotCapacity, &number)) {
            return SERVICE_BAD;
        }
        hooks.pfnResult("match-kick", nAwait(nuroNexMatchingRejectMember(nullptr, static_cast<int32_t>(number)),
                                             NURO_NEX_EVENT_MEMBER_REJECT, hooks));
    } else if (command == "await") {
        if (!bNumber(words, 0xFFFF, &number)) {
            return SERVICE_BAD;
        }
        FramesUntil(hooks.pfnFrame, [number] { return g_Counts[number] > g_Awaited[number]; });
        // Catches up with the whole count, so one await takes all events of the kind seen so far:
        // with 3 counted and 1 taken it returns and marks 3, and the next await needs a fourth.
        g_Awaited[number] = g_Counts[number];
    } else if (command == "send-all" || command == "send-to") {
        if (command == "send-to" && !bNumber(words, Nuro::NexMemberTable::kSlotCapacity, &number)) {
            return SERVICE_BAD;
        }
        std::string text;
        // The message is the rest of the line with its inner spaces, so "send-to 2 good luck"
        // sends "good luck". This also empties the stream, which leaves no extra word for the
        // caller to refuse.
        std::getline(words >> std::ws, text);
        if (text.empty()) {
            return SERVICE_BAD;
        }
        // For send-all number is still 0 here, and the last argument of the send, 1 instead of 2,
        // tells the two commands apart.
        const NuroNexMatchingMessageDestination destination{number, 0};
        const int32_t sent = nuroNexMatchingSendMessage(reinterpret_cast<NuroNexMatchingGathering*>(&g_uiGathering),
                                                        text.data(), static_cast<uint32_t>(text.size()), &destination,
                                                        command == "send-all" ? 1 : 2);
        // Success is the full byte count, turned into 0 for the report; for a text of 5 bytes, a
        // return of 3 is reported as 0x00000003 and fails the script.
        hooks.pfnResult(command.c_str(), sent == static_cast<int32_t>(text.size()) ? 0 : sent);
    } else if (command == "recv") {
        FramesUntil(hooks.pfnFrame, [] { return !g_Received.empty(); });
        // A copy, not a reference: pop_front destroys the entry before it is printed. Messages are
        // taken oldest first.
        const auto [slot, bytes] = g_Received.front();
        g_Received.pop_front();
        // The size is that of the whole message, while the quoted text ends at the first zero
        // byte, so it can be shorter than the size says.
        hooks.pfnPrint("recv module 32 from slot " + std::to_string(slot) + " " + std::to_string(bytes.size()) +
                       " bytes \"" + strName(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) + "\"");
    } else if (command == "members") {
        PrintMembers(hooks);
    } else {
        // No argument has been read by now, so the caller can hand the same stream to the next
        // group of commands.
        return SERVICE_NOT_MINE;
    }
    return SERVICE_DONE;
}

}  // namespace probe
