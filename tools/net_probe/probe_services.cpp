// quor_net_probe's ranking and data-store commands.
#include "tools/net_probe/probe_services.h"

#include <openssl/evp.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex_ranking.h"
#include "online/nex/nuro_nex_storage.h"

namespace probe {

namespace {

// Runs one ranking or data-store command at a time: parses its words, queues a request, waits for
// the answer and prints what came back. eRunServiceCommand picks the branch and hands reads of
// rankings to eRankRead and the store commands to eStore. NoteEvent is the other half: called for
// adapter events while frames run, it fills the three globals below, and nAwait watches the
// counter to see that an answer came. The wait takes whichever event comes next as its answer, so
// two requests must not be in flight together. A failed request is reported through pfnResult and
// the command still returns SERVICE_DONE; SERVICE_BAD is kept for wrong words.
uint32_t g_uiEvents = 0;
// Value of the latest event, whatever its kind; it belongs to a request just until the next event
// overwrites it.
int32_t g_nLastValue = 0;
// Object id from the latest write or delete event that carried data; this is how store-write
// learns the id of the object it made.
uint64_t g_ullLastDataId = 0;

// Waits for the event of the request just queued; its value, or the queue's refusal.
int32_t nAwait(int32_t queued, const SServiceHooks& hooks)
{
    // A refused request brings no event, so waiting for one here would never end.
    if (queued != 0) {
        return queued;
    }
    // The snapshot is taken after the request was queued, so the event has to come out of a later
    // frame and not from inside the queuing call. Comparing for a difference, not for greater,
    // keeps the wait right when the counter wraps to 0.
    const uint32_t before = g_uiEvents;
    FramesUntil(hooks.pfnFrame, [before] { return g_uiEvents != before; });
    return g_nLastValue;
}

std::string strSha256(const uint8_t* data, size_t size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The digest goes on the output line next to the size, so the bytes written and the bytes read
    // back can be compared without printing them; "?" stands in when the hash cannot be made.
    if (EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) != 1) {
        return "?";
    }
    std::string hex;
    // Two hex digits and the closing zero. A SHA-256 digest of 32 bytes becomes 64 characters.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof(pair), "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// Text of bytes up to the first zero, printable characters only.
std::string strText(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (const uint8_t c : bytes) {
        if (c == 0) {
            break;
        }
        text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.';
    }
    return text;
}

// Takes the next word as an unsigned number in C notation: "16" and "0x10" both give 16, and "010"
// gives 8. The whole word must be used up, so "12x" is refused, though out already holds 12 by
// then; callers must not use out after false.
bool bNumber(std::istringstream& words, uint64_t* out)
{
    std::string text;
    // A leading minus is refused here because strtoull would accept "-1" and wrap it to the
    // largest 64-bit value.
    if (!(words >> text) || text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    *out = std::strtoull(text.c_str(), &end, 0);
    return *end == '\0';
}

// Prints the entries the adapter holds after a read that succeeded, then the total. It asks
// through a fresh handle of its own instead of taking the one eRankRead passed to the request.
void PrintHeld(const SServiceHooks& hooks)
{
    NuroNexRanking handle{0};
    const int32_t held = nuroNexRankingGetScoreNum(&handle);
    // A negative count, such as an error code, leaves the loop without a pass.
    for (int32_t i = 0; i >= 0 && i < held; ++i) {
        NuroNexRankingScoreInfo info{nullptr};
        // The call's result is tested first: info starts with a null rankData, which must not be
        // followed when the call failed. Entries whose order is 0 are left out of the output.
        if (nuroNexRankingGetScoreInfo(&handle, i, &info) != 0 || info.rankData->order == 0) {
            continue;
        }
        const nn::nex::RankingRankData& entry = *info.rankData;
        std::string line = "rank " + std::to_string(entry.order) + " pid " + std::to_string(entry.principalId) +
                           " score " + std::to_string(entry.score);
        if (!entry.commonData.empty()) {
            line += " data " + strText(entry.commonData);
        }
        hooks.pfnPrint(line);
    }
    NuroNexRankingInfo info{0, 0};
    if (nuroNexRankingGetRankingInfo(&handle, &info) == 0) {
        hooks.pfnPrint("rank total " + std::to_string(info.total));
    }
}

// The kind decides how many numbers follow, and they are read strictly left to right. For "range 0
// 10 5", a is the offset 0, b the length 10 and category 5; for "user" a is the principal id. A
// missing or malformed number makes its branch fail, and since no later branch matches the same
// kind, the command ends as SERVICE_BAD before a request is made.
EServiceCommand eRankRead(std::istringstream& words, const SServiceHooks& hooks)
{
    std::string kind;
    uint64_t a = 0;
    uint64_t b = 0;
    uint64_t category = 0;
    NuroNexRanking handle{0};
    int32_t code = 0;
    if (!(words >> kind)) {
        return SERVICE_BAD;
    }
    if (kind == "own" && bNumber(words, &category)) {
        const NuroNexRankingReadByOwnParam param{static_cast<uint32_t>(category)};
        code = nAwait(nuroNexRankingReadByOwn(&param, &handle), hooks);
    } else if (kind == "range" && bNumber(words, &a) && bNumber(words, &b) && bNumber(words, &category)) {
        const NuroNexRankingReadByRangeParam param{static_cast<uint32_t>(category), 0, nn::nex::RankingOrderParam{},
                                                   static_cast<uint32_t>(a), static_cast<uint32_t>(b)};
        code = nAwait(nuroNexRankingReadByRange(&param, &handle), hooks);
    } else if (kind == "user" && bNumber(words, &a) && bNumber(words, &category)) {
        const NuroNexRankingReadByUserParam param{static_cast<uint32_t>(category), static_cast<uint32_t>(a), 0, 1, 0};
        code = nAwait(nuroNexRankingReadByUser(&param, &handle), hooks);
    } else {
        return SERVICE_BAD;
    }
    hooks.pfnResult("rank-read", code);
    if (code == 0) {
        PrintHeld(hooks);
    }
    return SERVICE_DONE;
}

// The size of object id from its meta data; -1 when it cannot be read.
int64_t llObjectSize(uint64_t id, const SServiceHooks& hooks, int32_t* code)
{
    // One object is asked about, so one parameter goes in. infos and results are filled by the
    // time the event has come, so they have to stay alive and in place across the wait below.
    nn::nex::qVector<nn::nex::DataStoreGetMetaParam> params(1);
    params[0].dataId = id;
    nn::nex::qVector<nn::nex::DataStoreMetaInfo> infos;
    nn::nex::qVector<nn::nex::qResult> results;
    NuroNexStoragePath path{};
    *code = nuroNexStorageBuildServerPath(&path, params, &infos, &results);
    if (*code != 0) {
        return -1;
    }
    // A path built from meta parameters delivers into infos and results; the one-byte buffer just
    // satisfies the read call and its content is ignored.
    uint8_t unused = 0;
    *code = nAwait(nuroNexStorageRead(&path, &unused, 1), hooks);
    if (*code != 0 || results.size() != 1 || infos.size() != 1) {
        return -1;
    }
    // The request as a whole can succeed while the object's own result is a failure. The code is
    // then replaced by a non-zero one, so store-read reports a failure instead of the request's 0.
    if (results[0].IsFailure()) {
        *code = static_cast<int32_t>(0x80206406u);
        return -1;
    }
    return infos[0].size;
}

// Handles the five store names that eRunServiceCommand lets through. Four are tested by name and
// return; what is left at the end is store-rate, so a new store command needs its own branch
// before that tail.
EServiceCommand eStore(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    uint64_t id = 0;
    NuroNexStoragePath path{};
    if (command == "store-write") {
        std::string file;
        if (!(words >> file)) {
            return SERVICE_BAD;
        }
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives no bytes, so it is caught by the same check as an
        // empty one.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            bytes.clear();
        }
        // Checked before anything is sent; the result line then carries a code set here, not one
        // from the adapter.
        if (bytes.empty() || bytes.size() > plat::gameserver::kStoreObjectMax) {
            hooks.pfnPrint("store-write: " + file + " is missing, empty or longer than an object");
            hooks.pfnResult("store-write", static_cast<int32_t>(0x80200002u));
            return SERVICE_DONE;
        }
        nuroNexStorageBuildServerPath(&path, uint64_t{0});
        const int32_t code = nAwait(nuroNexStorageWrite(&path, bytes.data(), static_cast<uint32_t>(bytes.size())), hooks);
        hooks.pfnResult("store-write", code);
        if (code == 0) {
            // NoteEvent stored the id before it raised the counter, so it is in place once nAwait
            // has returned 0.
            hooks.pfnPrint("store id " + std::to_string(g_ullLastDataId) + " size " + std::to_string(bytes.size()) +
                           " sha256 " + strSha256(bytes.data(), bytes.size()));
        }
        return SERVICE_DONE;
    }
    if (command == "store-read") {
        if (!bNumber(words, &id)) {
            return SERVICE_BAD;
        }
        int32_t code = 0;
        const int64_t size = llObjectSize(id, hooks, &code);
        // At least one byte is allocated, so the read gets a real buffer even for an object of
        // size 0; the resize after the read cuts the vector back to the true size, so that the
        // hash covers the object's bytes alone.
        std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 1);
        if (size >= 0) {
            nuroNexStorageBuildServerPath(&path, id);
            code = nAwait(nuroNexStorageRead(&path, bytes.data(), static_cast<uint32_t>(bytes.size())), hooks);
        }
        hooks.pfnResult("store-read", code);
        if (code == 0) {
            bytes.resize(static_cast<size_t>(size));
            hooks.pfnPrint("store read " + std::to_string(id) + " size " + std::to_string(size) + " sha256 " +
                           strSha256(bytes.data(), bytes.size()));
        }
        return SERVICE_DONE;
    }
    if (command == "store-delete") {
        if (!bNumber(words, &id)) {
            return SERVICE_BAD;
        }
        nuroNexStorageBuildServerPath(&path, id);
        hooks.pfnResult("store-delete", nAwait(nuroNexStorageDelete(&path), hooks));
        return SERVICE_DONE;
    }
    if (command == "store-search") {
        nn::nex::DataStoreSearchParam search;
        search.resultRangeSize = 100;
        nn::nex::DataStoreSearchResult result;
        // The list points at search and result, so both must outlive the wait; the objects found
        // are read from result afterwards.
        const NuroNexStorageGetListParam list{&search, &result};
        const int32_t code = nAwait(nuroNexStorageGetList(&list), hooks);
        hooks.pfnResult("store-search", code);
        // After a failure the loop runs over an empty list, so the result line stands alone.
        for (const nn::nex::DataStoreMetaInfo& info : code == 0 ? result.result : nn::nex::qVector<nn::nex::DataStoreMetaInfo>{}) {
            hooks.pfnPrint("store object " + std::to_string(info.dataId) + " owner " + std::to_string(info.ownerId) +
                           " size " + std::to_string(info.size));
        }
        return SERVICE_DONE;
    }
    std::string text;
    if (!bNumber(words, &id) || !(words >> text)) {
        return SERVICE_BAD;
    }
    // The rating is read as text and not through bNumber because it may be negative, which bNumber
    // refuses: "-3" gives -3.
    const long rating = std::strtol(text.c_str(), nullptr, 10);
    nuroNexStorageBuildServerPath(&path, id, 0);
    int32_t code = nAwait(nuroNexStorageSetRating(&path, static_cast<int32_t>(rating)), hooks);
    NuroNexStorageRatingInfo info{0, 0, 0, 0};
    // The rating is read back just when setting it worked. The one code printed is therefore that
    // of the step that failed, or 0 when both went through.
    if (code == 0) {
        code = nAwait(nuroNexStorageGetRating(&path, &info, 1), hooks);
    }
    hooks.pfnResult("store-rate", code);
    if (code == 0) {
        hooks.pfnPrint("store rating " + std::to_string(id) + " slot 0 count " + std::to_string(info.count) + " total " +
                       std::to_string(info.totalValue));
    }
    return SERVICE_DONE;
}

}  // namespace

// With 200 microseconds of sleep after the poll, this makes at most 5000 polls a second.
void QuickFrame()
{
    nuroPoll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// Gives other files the same wait. It shares the counter with the commands here, so it must not
// overlap one of their requests.
int32_t nAwaitEvent(int32_t queued, const SServiceHooks& hooks) { return nAwait(queued, hooks); }

// The counter goes up last, once the value and id it announces are stored. The globals are plain
// variables without a lock, so this has to be called on the thread that runs the frames.
void NoteEvent(NuroNexEvent event, int32_t value, const void* data)
{
    // The cast fits just these two events, so data of other events is not touched. An event
    // without data leaves the previous id standing.
    if ((event == NURO_NEX_EVENT_STORAGE_WRITE || event == NURO_NEX_EVENT_STORAGE_DELETE) && data != nullptr) {
        g_ullLastDataId = static_cast<const NuroNexStorageResult*>(data)->dataId;
    }
    g_nLastValue = value;
    ++g_uiEvents;
}

EServiceCommand eRunServiceCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    if (command == "rank-write") {
        uint64_t category = 0;
        uint64_t score = 0;
        if (!bNumber(words, &category) || !bNumber(words, &score)) {
            return SERVICE_BAD;
        }
        std::string data;
        // DATA is optional: when the word is missing, the string stays empty and the common data
        // is not written.
        words >> data;
        nn::nex::RankingScoreData scoreData;
        scoreData.category = static_cast<uint32_t>(category);
        scoreData.score = static_cast<uint32_t>(score);
        const NuroNexRankingWriteParam param{&scoreData};
        int32_t code = nAwait(nuroNexRankingWrite(&param), hooks);
        // The score must be accepted before the common data goes out, and the second request's
        // code then replaces the first's 0, so a failure of either shows on the one result line.
        if (code == 0 && !data.empty()) {
            std::vector<uint8_t> bytes(data.begin(), data.end());
            // The size travels in a uint8_t, so it has to stay within 255: 300 characters are cut
            // to 255, while an uncut 256 would turn into 0.
            bytes.resize(bytes.size() < 255 ? bytes.size() : 255);
            const NuroNexRankingCommonData common{bytes.data(), static_cast<uint8_t>(bytes.size())};
            code = nAwait(nuroNexRankingWriteCommonData(&common), hooks);
        }
        hooks.pfnResult("rank-write", code);
        return SERVICE_DONE;
    }
    if (command == "rank-read") {
        return eRankRead(words, hooks);
    }
    if (command == "rank-common-write") {
        std::string data;
        if (!(words >> data)) {
            return SERVICE_BAD;
        }
        std::vector<uint8_t> bytes(data.begin(), data.end());
        // Same 255-byte limit as for the DATA of rank-write.
        bytes.resize(bytes.size() < 255 ? bytes.size() : 255);
        const NuroNexRankingCommonData common{bytes.data(), static_cast<uint8_t>(bytes.size())};
        hooks.pfnResult("rank-common-write", nAwait(nuroNexRankingWriteCommonData(&common), hooks));
        return SERVICE_DONE;
    }
    if (command == "rank-common-read") {
        // Filled with zeros so that strText stops right after a shorter text; a text that fills
        // the buffer ends with the vector instead.
        std::vector<uint8_t> bytes(255, 0);
        NuroNexRankingCommonData common{bytes.data(), 255};
        const int32_t code = nAwait(nuroNexRankingReadCommonData(&common), hooks);
        hooks.pfnResult("rank-common-read", code);
        if (code == 0) {
            hooks.pfnPrint("rank common " + strText(bytes));
        }
        return SERVICE_DONE;
    }
    if (command == "rank-delete") {
        std::string what;
        if (!(words >> what)) {
            return SERVICE_BAD;
        }
        int32_t queued = 0;
        if (what == "all") {
            queued = nuroNexRankingDeleteAll();
        } else if (what == "common") {
            queued = nuroNexRankingDeleteCommonData();
        } else {
            // The word was already taken from the stream to compare it with "all" and "common", so
            // it gets a stream of its own for bNumber.
            std::istringstream number(what);
            uint64_t category = 0;
            if (!bNumber(number, &category)) {
                return SERVICE_BAD;
            }
            const NuroNexRankingDeleteParam param{static_cast<uint32_t>(category)};
            queued = nuroNexRankingDelete(&param);
        }
        // Whichever delete was queued, its refusal or its event is handled by this one wait.
        hooks.pfnResult("rank-delete", nAwait(queued, hooks));
        return SERVICE_DONE;
    }
    if (command == "store-write" || command == "store-read" || command == "store-delete" || command == "store-search" ||
        command == "store-rate") {
        return eStore(command, words, hooks);
    }
    // Tells the caller that no word was consumed, so it can offer the command to another set.
    return SERVICE_NOT_MINE;
}

}  // namespace probe
