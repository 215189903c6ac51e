// quor_net_probe's session commands.
#include "tools/net_probe/probe_session.h"

#include "tools/net_probe/probe_p2p.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "online/net/nuro_session.h"
#include "online/net/nuro_session_adapter_port.h"
#include "online/nex/nex_session_port.h"

namespace probe {

namespace {

// Drives one session through the session library: starts it up, creates, opens, searches, joins,
// sends, leaves and cleans up, printing a result line for the commands it runs. eRunSessionCommand
// makes a request, and nAwait runs frames until ProbeSessionCallback has counted the event that
// answers it. The held session and the latest search live in globals, so that a later command can
// go on from an earlier one: session-join needs the result of session-search, and the peer-to-peer
// commands reach the session through pProbeSessionHandle. session-startup has to come first, since
// it installs the callback the waits depend on.
constexpr int32_t kTimeoutMs = 20000;

// Points at the hooks of the latest command. Session events can also come in frames run between
// commands, so the hooks object must outlive the command that passed it; before the first command
// this is null and nothing is printed.
const SServiceHooks* g_pHooks = nullptr;
// Events seen so far, counted per event number, so a wait for one kind is not ended by another.
std::map<int32_t, uint32_t> g_Counts;
// Latest result per event number, overwritten when the same event comes again.
std::map<int32_t, int32_t> g_Results;
// The one session held; create, open and join write to it.
NuroSessionHandle g_Handle = 0;
// Set by the latest search and read by session-join, so it has to stay until the next search or
// the cleanup.
NuroSessionSearchInfo* g_pSearch = nullptr;
uint32_t g_uiNextQuery = 1;

std::string strCode(int32_t code)
{
    if (code == 0) {
        return "0";
    }
    // Negative codes are shown as their 32-bit pattern: -1 prints as 0xffffffff. That takes 10
    // characters and the closing zero, which fits.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08x", static_cast<uint32_t>(code));
    return text;
}

int ProbeSessionCallback(int event, int result, const void* data)
{
    // Counted and stored even without hooks, so that waiting does not depend on printing.
    ++g_Counts[event];
    g_Results[event] = result;
    if (g_pHooks != nullptr) {
        g_pHooks->pfnPrint("event session " + std::to_string(event) + " " + strCode(result));
        if (event == NURO_SESSION_EVENT_MESSAGE && data != nullptr) {
            const auto* message = static_cast<const NuroSessionMessage*>(data);
            // The length is passed explicitly because the message is a run of bytes with a size,
            // with no closing zero relied on.
            g_pHooks->pfnPrint("session message " + std::to_string(message->slot) + " " +
                               std::string(static_cast<const char*>(message->data), message->size));
        }
    }
    return 0;
}

// Waits for the session event that answers the request just made; its result, or the refusal.
int32_t nAwait(int32_t made, int32_t event, const SServiceHooks& hooks)
{
    // No event follows a refused request, so its code is returned at once.
    if (made != 0) {
        return made;
    }
    // Taken after the request was made, so the answer must come from a later frame. The lookup
    // also creates the entry with 0 for an event not seen before.
    const uint32_t before = g_Counts[event];
    FramesUntil(hooks.pfnFrame, [event, before] { return g_Counts[event] != before; });
    return g_Results[event];
}

// Accepts C notation, so "0x10" is 16. Values above 0x7FFFFFFF are refused, which keeps the later
// casts to int32_t from turning negative and also catches overflow, where strtoull returns its
// largest value.
bool bNumber(const std::string& text, uint32_t* out)
{
    if (text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || value > 0x7FFFFFFFu) {
        return false;
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

// "ID OP V" written together: the attribute's integer and the condition's operator.
struct STerm {
    uint32_t id;
    // One of the operator numbers in the table of bTerm.
    uint32_t op;
    uint32_t value;
};
bool bTerm(const std::string& word, STerm* term)
{
    // The two-character operators must stand before the one-character ones, because the first one
    // found decides. "3<=7" splits at "<=" into id 3, operator 4, value 7; were "=" tried first,
    // the id would be "3<" and the term refused.
    static const std::pair<const char*, uint32_t> kOps[] = {{"!=", 2}, {"<=", 4}, {">=", 6}, {"=", 1}, {"<", 3}, {">", 5}};
    for (const auto& [text, op] : kOps) {
        const size_t at = word.find(text);
        // An operator at position 0 has no id before it, so "=5" is refused.
        if (at != std::string::npos && at > 0) {
            term->op = op;
            return bNumber(word.substr(0, at), &term->id) && bNumber(word.substr(at + std::string(text).size()), &term->value);
        }
    }
    return false;
}

// Reads to the end of the line and keeps both lists in step: "3>=10" adds the term {3, 6, 10} and
// an integer attribute with id 3 and value 10. No words at all is valid and leaves both lists
// empty. Create and open use just the attributes, so there the operator has no effect; search
// needs both lists.
bool bTerms(std::istringstream& words, std::vector<STerm>* terms, std::vector<NuroSessionAttribute>* attributes)
{
    std::string word;
    while (words >> word) {
        STerm term{};
        if (!bTerm(word, &term)) {
            return false;
        }
        terms->push_back(term);
        attributes->push_back({term.id, NURO_SESSION_ATTRIBUTE_INTEGER, term.value, 0});
    }
    return true;
}

// Gives "3=10,4=2" for two integer attributes, with values shown as signed and other types as "?".
// No attributes gives "-", so the field on the output line is never blank.
std::string strAttributes(const NuroSessionInfo& info)
{
    std::string text;
    for (int32_t i = 0; info.attributes != nullptr && i < info.attributeCount; ++i) {
        const NuroSessionAttribute& a = info.attributes[i];
        text += (text.empty() ? "" : ",") + std::to_string(a.id) + "=" +
                (a.type == NURO_SESSION_ATTRIBUTE_INTEGER ? std::to_string(static_cast<int32_t>(a.value)) : "?");
    }
    return text.empty() ? "-" : text;
}

// The name ends at the first zero or at size, so a name filling the whole field needs no closing
// zero.
std::string strOwner(const uint8_t* bytes, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) {
        text += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.';
    }
    return text.empty() ? "-" : text;
}

void PrintSearch(const SServiceHooks& hooks)
{
    const int32_t count = nuroSessionGetSearchSessionNum(g_pSearch);
    for (int32_t i = 0; i < count; ++i) {
        // Four bytes come before the 22 bytes of the name that are printed, and one zero is left
        // at the end: 27 bytes in all.
        uint8_t owner[4 + 22 + 1] = {};
        nuroSessionGetSearchOwnerInfo(g_pSearch, i, owner);
        NuroSessionInfo info{};
        nuroSessionGetSearchSessionInfo(g_pSearch, i, &info);
        // The index printed first is the number session-join expects.
        hooks.pfnPrint("session " + std::to_string(i) + " slots " + std::to_string(nuroSessionGetSearchSlotNum(g_pSearch, i)) +
                       " members " + std::to_string(nuroSessionGetSearchMemberNum(g_pSearch, i)) + " owner " +
                       strOwner(owner + 4, 22) + " attrs " + strAttributes(info));
    }
}

}  // namespace

// The address stays the same for the whole run, while the handle behind it changes with create,
// open and join.
NuroSessionHandle* pProbeSessionHandle() { return &g_Handle; }

// Each branch prints its own result and falls through to SERVICE_DONE at the end, even when the
// request failed; wrong words return SERVICE_BAD before a request is made.
EServiceCommand eRunSessionCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    g_pHooks = &hooks;
    std::string text;
    uint32_t number = 0;
    if (command == "session-startup") {
        // A port that is already set is kept, so a repeated startup does not replace it.
        if (pNuroSessionAdapterPort() == nullptr) {
            NuroSessionSetAdapterPort(Nuro::pNexSessionAdapterPort());
        }
        const NuroSessionStartupParam param{&ProbeSessionCallback, 0};
        hooks.pfnResult("session-startup", nuroSessionInetStartup(&param));
    } else if (command == "session-create" || command == "session-open") {
        std::vector<STerm> terms;
        std::vector<NuroSessionAttribute> attributes;
        // The slot count comes first and must be 1 to 32; what remains on the line is read as
        // attributes.
        if (!(words >> text) || !bNumber(text, &number) || number == 0 || number > 32 || !bTerms(words, &terms, &attributes)) {
            return SERVICE_BAD;
        }
        // Points into the attributes vector, which must not grow or go away until the wait below
        // is over.
        const NuroSessionInfo info{attributes.data(), static_cast<int32_t>(attributes.size()), nullptr, 0};
        if (command == "session-create") {
            NuroSessionCreateParam param{};
            param.slotNum = static_cast<int32_t>(number);
            param.timeout = kTimeoutMs;
            param.info = &info;
            hooks.pfnResult("session-create", nAwait(nuroSessionCreate(&param, &g_Handle), NURO_SESSION_EVENT_CREATE, hooks));
        } else {
            NuroSessionOpenParam param{};
            param.slotNum = static_cast<int32_t>(number);
            param.timeout = kTimeoutMs;
            // One list serves as both the advertised and the wanted attributes.
            param.advertised = &info;
            param.wanted = &info;
            hooks.pfnResult("session-open", nAwait(nuroSessionOpen(&param, &g_Handle), NURO_SESSION_EVENT_OPEN, hooks));
        }
    } else if (command == "session-search") {
        std::vector<STerm> terms;
        std::vector<NuroSessionAttribute> attributes;
        if (!bTerms(words, &terms, &attributes)) {
            return SERVICE_BAD;
        }
        std::vector<NuroSessionSearchCondition> conditions;
        for (const STerm& term : terms) {
            conditions.push_back({term.id, term.op});
        }
        const NuroSessionSearchConditions query{conditions.data(), static_cast<int32_t>(conditions.size())};
        // A new id for each search, so a query is not registered twice under the same one; a
        // refused registration uses its id up too.
        const uint32_t queryId = g_uiNextQuery++;
        if (const int32_t registered = nuroSessionRegisterSearchQuery(queryId, &query, nullptr); registered != 0) {
            hooks.pfnResult("session-search", registered);
            return SERVICE_DONE;
        }
        // The query holds the ids and operators, this reference the values they are compared with:
        // "3>=10" is split into condition {3, 6} and attribute 3 = 10.
        const NuroSessionInfo reference{attributes.data(), static_cast<int32_t>(attributes.size()), nullptr, 0};
        NuroSessionSearchParam param{};
        param.queryId = queryId;
        param.reference = &reference;
        // At most 16 sessions come back, so the indexes for session-join run from 0 to 15.
        param.maxResults = 16;
        const int32_t code = nAwait(nuroSessionBeginSearch(&param, &g_pSearch), NURO_SESSION_EVENT_SEARCH, hooks);
        hooks.pfnResult("session-search", code);
        if (code == 0) {
            PrintSearch(hooks);
        }
    } else if (command == "session-join") {
        if (!(words >> text) || !bNumber(text, &number)) {
            return SERVICE_BAD;
        }
        NuroSessionTicket ticket{};
        // The number is an index into the latest search. When no ticket can be had, that code is
        // reported and no join is tried.
        int32_t code = nuroSessionGetSearchSessionTicket(g_pSearch, static_cast<int32_t>(number), &ticket);
        if (code == 0) {
            const NuroSessionJoinParam param{&ticket, 0, kTimeoutMs, 0};
            code = nAwait(nuroSessionJoin(&param, &g_Handle), NURO_SESSION_EVENT_JOIN, hooks);
        }
        hooks.pfnResult("session-join", code);
    } else if (command == "session-info") {
        NuroSessionInfo info{};
        const bool valid = nuroSessionIsValid(&g_Handle);
        // Without a valid session info stays zeroed and the attributes print as "-".
        if (valid) {
            nuroSessionGetSessionInfo(&g_Handle, &info);
        }
        hooks.pfnPrint("session-info valid " + std::to_string(valid ? 1 : 0) + " slots " +
                       std::to_string(nuroSessionGetSlotNum(&g_Handle)) + " members " +
                       std::to_string(nuroSessionGetMemberNum(&g_Handle)) + " local " +
                       std::to_string(nuroSessionGetLocalSlot(&g_Handle)) + " owner " +
                       std::to_string(nuroSessionGetOwnerSlot(&g_Handle)) + " attrs " + strAttributes(info));
    } else if (command == "session-send") {
        std::string message;
        // The message is a single word, since it is read up to the next white space.
        if (!(words >> text) || !bNumber(text, &number) || !(words >> message)) {
            return SERVICE_BAD;
        }
        NuroSessionMessageDestination destination{static_cast<int32_t>(number), nullptr, 0};
        const int32_t sent = nuroSessionSendMessage(&g_Handle, message.data(), static_cast<uint32_t>(message.size()),
                                                    &destination, NURO_SESSION_SEND_UNICAST);
        // The send returns the number of bytes taken, while the hook counts non-zero as failure.
        // So 5 for a 5-byte message becomes 0, and a different value is passed on as it is. There
        // is no wait: the receiver sees the message as an event of its own.
        hooks.pfnResult("session-send", sent == static_cast<int32_t>(message.size()) ? 0 : sent);
    } else if (command == "session-leave") {
        hooks.pfnResult("session-leave", nAwait(nuroSessionLeave(&g_Handle), NURO_SESSION_EVENT_LEAVE, hooks));
    } else if (command == "session-cleanup") {
        // Dropped before the library is shut down, so the old search result is not used
        // afterwards.
        g_pSearch = nullptr;
        hooks.pfnResult("session-cleanup", nuroSessionInetCleanup());
    } else {
        return SERVICE_NOT_MINE;
    }
    return SERVICE_DONE;
}

}  // namespace probe
