// The NEX adapter: module 32 of the library, a class of static functions over one adapter context.
// The main thread starts, opens, closes and cleans it up and polls it once per frame; an operation
// that needs the server stores its parameters in the context, posts one request to the worker queue
// and sets the adapter busy; the worker thread answers with a result, which the poll turns into an
// adapter event for the module callback. Every function here runs on the main thread unless it says
// otherwise; called while the adapter is not started, each answers the not-started code (recorded as
// the last error) and touches nothing.
#pragma once

#include <atomic>
#include <cstdint>

#include "online/nex/nex_gathering.h"
#include "online/nex/nex_member.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_receive_list.h"
#include "online/nex/nuro_nex_event.h"
#include "online/nex/nuro_nex_ranking.h"
#include "online/nex/nuro_nex_storage.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_thread.h"

// Service flags of the start-up block.
constexpr uint32_t NURO_NEX_SERVICE_BASE = 0x01;
constexpr uint32_t NURO_NEX_SERVICE_MATCHMAKING = 0x02;
constexpr uint32_t NURO_NEX_SERVICE_RANKING = 0x04;
// The data store, and the secure sockets with it.
constexpr uint32_t NURO_NEX_SERVICE_STORAGE = 0x10;

struct NuroNexStartupParam {
    NuroNexEventCallback eventCallback;
    uint32_t serviceFlags;
    int32_t allocatorType;
};

struct NuroNexOpenParam {
    // Priority of the worker thread; greater than 0.
    int32_t threadPriority;
    // Non-zero: the ranking unique id is asked of the server at login; zero: uniqueId is used.
    uint32_t acquireUniqueId;
    uint64_t uniqueId;
};

int32_t nuroNexStartup(const NuroNexStartupParam* param);
// Releases what the start-up made and unregisters module 32; always 0 (the adapter is closed first).
int32_t nuroNexCleanup();
// Starts the worker and posts the login; the outcome arrives as NURO_NEX_EVENT_OPEN.
int32_t nuroNexOpen(const NuroNexOpenParam* param);
// Asks the worker to abandon the login under way.
int32_t nuroNexOpenCancel();
// Posts the logout (the outcome arrives as NURO_NEX_EVENT_CLOSE), or abandons a login under way.
int32_t nuroNexClose();
// Tries for at most milliseconds to hold the worker off the NEX library; true when it is held.
bool nuroNexSuspendThread(uint32_t milliseconds);
void nuroNexResumeThread();
// The allocator type of the adapter context; 0 while there is no context (any thread).
int32_t _nuroNexGetAllocatorType();

// Where a gathering message goes (nex_send.h).
struct NuroNexMatchingMessageDestination;

namespace Nuro {

class NexMesssageQueue;

class Nex {
public:
    enum State : uint32_t {
        NEX_STATE_IDLE = 0,
        NEX_STATE_OPEN = 1,
        NEX_STATE_OPEN_GATHERING = 2,
        NEX_STATE_CREATE_GATHERING = 3,
        NEX_STATE_SEARCH_GATHERING = 4,
        NEX_STATE_JOIN_GATHERING = 5,
        NEX_STATE_LEAVE_GATHERING = 8,
        NEX_STATE_DELETE_GATHERING = 9,
        NEX_STATE_BLACK_LIST = 11,
        NEX_STATE_THREAD_ERROR = 12,
    };
    enum AsyncState : uint32_t {
        NEX_ASYNC_IDLE = 0,
        NEX_ASYNC_BUSY = 1,
    };

    // Sizes of the per-open blocks.
    static constexpr uint32_t kStackBlockSize = 69632;
    static constexpr uint32_t kStackSize = 65536;
    static constexpr uint32_t kStackAlignment = 4096;
    static constexpr uint32_t kWorkBlockSize = 262144;
    static constexpr uint32_t kStorageClientSize = 4096;
    static constexpr uint32_t kNatTimeoutMs = 20000;
    static constexpr uint32_t kMemberReserve = 4;
    // The session-information block (the session layer stores 432 bytes in it).
    static constexpr int32_t kSessionInfoSize = 472;

    // The adapter context: one per process, from nuroNexStartup to nuroNexCleanup.
    struct Context {
        int32_t allocatorType;
        plat::SMutex contextMutex;
        plat::SMutex dispatchMutex;
        State state;
        AsyncState asyncState;
        bool threadCreated;
        bool opened;
        // Written by the worker too.
        std::atomic<bool> offline;
        std::atomic<bool> receiveEnabled;
        void* workBlock;
        int32_t threadPriority;
        plat::SThread thread;
        void* stackBlock;
        uint32_t stackSize;
        void* stackBase;
        NuroNexEventCallback eventCallback;
        // Called by the worker on each pass while logged in (set by the main thread).
        std::atomic<void (*)()> matchingPollFunction;
        uint32_t serviceFlags;
        uint32_t* blackListRequest;
        uint32_t blackListRequestCount;
        // Set from a block-list request's post until its result arrives: the worker reads the ids.
        bool blackListPending;
        uint32_t* blockList;
        uint32_t blockListCount;
        uint32_t natTimeout;
        // Room reserved for the member table.
        uint32_t memberCapacity;
        // The members of the current gathering and the ids around them (under contextMutex).
        NexMemberTable members;
        // Set from an open or a join of a gathering until it completes.
        std::atomic<uint8_t> gatheringOpening;
        std::atomic<uint8_t> gatheringJoining;
        // The own principal id, set by a successful login (worker).
        std::atomic<uint32_t> ownPrincipalId;
        // The account id text, zero bytes after it (the member record's name).
        char accountId[NexMember::kNameSize];
        uint64_t rankingUniqueId;
        bool acquireUniqueId;
        void* storageClient;
        // The ranking order parameter's defaults.
        struct {
            uint32_t orderCalculation;
            uint32_t timeScope;
            uint32_t filterGroupIndex;
            uint32_t filterGroupNumber;
            uint32_t offset;
            uint32_t length;
        } rankingOrder;
        // The rankings' held result and the copies of the request the worker serves.
        nn::nex::RankingRankData* rankingEntries;
        uint32_t rankingEntryNum;
        uint32_t rankingTotal;
        struct {
            uint32_t category;
            uint32_t mode;
            nn::nex::RankingOrderParam orderParam;
            uint32_t offset;
            uint32_t length;
        } rankingRangeParam;
        NuroNexRankingReadByUserParam rankingUserParam;
        // The storage request the worker serves and the held parameters of the path builders.
        NuroNexStoragePath storagePath;
        // 0: read the object; 1: read with storageGetParam; 2: read meta data with storageMetaParams.
        uint32_t storageReadMode;
        void* storageReadBuffer;
        uint32_t storageReadSize;
        void* storageWriteBuffer;
        uint32_t storageWriteSize;
        nn::nex::DataStorePreparePostParam storagePostParam;
        nn::nex::DataStorePrepareGetParam storageGetParam;
        nn::nex::qVector<nn::nex::DataStoreGetMetaParam> storageMetaParams;
        nn::nex::qVector<nn::nex::DataStoreMetaInfo>* storageMetaInfos;
        nn::nex::qVector<nn::nex::qResult>* storageMetaResults;
        nn::nex::DataStoreSearchParam storageSearchParam;
        nn::nex::DataStoreSearchResult* storageSearchResult;
        int32_t storageRateValue;
        NuroNexStorageRatingInfo* storageRatingInfos;
        uint32_t storageRatingInfoNum;
        // The owner-absence counter of the worker's presence check.
        uint32_t ownerAbsence;
        // Whether the dispatch mutexes and the error processing were made by startup2.
        bool mutexesMade;
        // The gathering requests' stored parameters, the application buffer and the search.
        NexGatheringState gathering;
        // The session information the worker sends to the members, and its size.
        uint8_t sessionInfo[kSessionInfoSize];
        int32_t sessionInfoSize;
        // Raised by _nuroNexSetSessionInfoFlag: the worker sends the session information and lowers it.
        std::atomic<bool> sessionInfoSendRequest;
    };

    static int32_t startup(const NuroNexStartupParam* param);
    static int32_t startup2();
    static int32_t open(const NuroNexOpenParam* param);
    static int32_t openCancel();
    static int32_t close();
    static void cleanup2();
    static int32_t cleanup();
    static void reset();
    static int32_t createThread();
    static int32_t deleteThread();
    static int threadMainFunc(int argc, void* argv);
    static bool suspendThread(uint32_t milliseconds);
    static void resumeThread();
    static void setState(State state);
    static State getState();
    static void setAsyncState(AsyncState state);
    static AsyncState getAsyncState();
    // 0 when idle, the not-ready code when busy.
    static int32_t isReady();
    // The module's poll function.
    static void poll();
    static void receivePoll();
    static void setNetCallback(void (*callback)(void*));
    // Null while the adapter is not started (any thread).
    static Context* getContext();
    // The worker queue (any thread).
    static NexMesssageQueue* getNexMessageQueue();
    // Reads the current account's id into the context: 0, or the no-account codes.
    static int32_t getAccountId();
    // The answer of a call while the adapter is not started: the not-started code, recorded.
    static int32_t notStarted();
    // Sets the adapter busy and posts {type, value}; on failure the busy state is taken back.
    static int32_t postBusy(NexMessageType type, uintptr_t value);

    // Rankings (the C functions of nuro_nex_ranking.h forward to these).
    static int32_t rankingWrite(const NuroNexRankingWriteParam* param);
    static int32_t rankingWriteCommonData(const NuroNexRankingCommonData* record);
    static int32_t rankingReadCommonData(NuroNexRankingCommonData* record);
    static int32_t rankingReadByOwn(const NuroNexRankingReadByOwnParam* param, NuroNexRanking* handle);
    static int32_t rankingReadByRange(const NuroNexRankingReadByRangeParam* param, NuroNexRanking* handle);
    static int32_t rankingReadByUser(const NuroNexRankingReadByUserParam* param, NuroNexRanking* handle);
    static int32_t rankingDelete(const NuroNexRankingDeleteParam* param);
    static int32_t rankingDeleteAll();
    static int32_t rankingDeleteCommonData();
    static int32_t rankingDiscard(NuroNexRanking* handle);
    static int32_t rankingGetScoreNum(const NuroNexRanking* handle);
    static int32_t rankingGetScoreInfo(const NuroNexRanking* handle, int32_t index, NuroNexRankingScoreInfo* info);
    static int32_t rankingGetRankingInfo(const NuroNexRanking* handle, NuroNexRankingInfo* info);
    static int32_t rankingGetGameData(const NuroNexRanking* handle, int32_t index, void* buffer, uint32_t size);
    // Releases the held entries (the reads, the discard, the reset and the cleanup).
    static void rankingDiscardEntries();

    // Data-store storage (the C functions of nuro_nex_storage.h forward to these).
    static int32_t storageRead(const NuroNexStoragePath* path, void* buffer, uint32_t size);
    static int32_t storageWrite(const NuroNexStoragePath* path, const void* data, uint32_t size);
    static int32_t storageDelete(const NuroNexStoragePath* path);
    static int32_t storageSearch(const NuroNexStorageGetListParam* param);
    static int32_t storageRate(const NuroNexStoragePath* path, int32_t value);
    static int32_t storageGetRate(const NuroNexStoragePath* path, NuroNexStorageRatingInfo* infos, uint32_t count);
    // What the poll does when a storage request's result arrives, before the event.
    static void storageComplete(NexMessageType kind);
    // Releases the write copy (the reset and the cleanup).
    static void storageRelease();

    // The receive list (nex_receive_list.cpp), under the context mutex (any thread). A store copies
    // size bytes from the station senderId; a message from another console is checked first and
    // dropped (counted, nothing stored) when it is malformed or its sender or slot mask is foreign.
    // Stored and dropped answer true; false only when memory ran out.
    static EReceiveStore storeReceive(uint32_t senderId, const uint8_t* data, uint32_t size);
    static bool storeReceiveData(uint32_t senderId, const uint8_t* data, uint32_t size);
    static bool isVctData(const uint8_t* data, uint32_t size);
    // Moves size bytes of voice data up and writes the prefix in front (room for 58 more bytes).
    static void insertNuroHeader(uint32_t senderId, uint8_t* buffer, uint32_t size);
    // Each getter removes and hands out the oldest message that matches (null when none); the
    // caller frees it with releaseBuffer. Flags match by being zero or non-zero.
    // module, tcpFlag 0, systemFlag = system.
    static uint8_t* getReceiveData(NuroModule module, bool system);
    static uint8_t* getReceiveSystemData(NuroModule module) { return getReceiveData(module, true); }
    // senderId = id, module, tcpFlag non-zero, systemFlag = system.
    static uint8_t* getReceiveDataWithId(NuroModule module, uint32_t id, bool system);
    // module, tcpFlag and systemFlag non-zero.
    static uint8_t* getReceiveTcpSystemData(NuroModule module);
    // The peeks find what getReceiveData and getReceiveDataWithId would hand out, leave it in the
    // list and copy at most capacity bytes of it (header included) into buffer; they answer its
    // whole size, 0 when nothing matches.
    static uint32_t peekReceiveData(NuroModule module, bool system, void* buffer, uint32_t capacity);
    static uint32_t peekReceiveDataWithId(NuroModule module, uint32_t id, bool system, void* buffer, uint32_t capacity);
    static void releaseBuffer(void* buffer);
    static void clearReceiveData(NuroModule module);
    static void clearAllReceiveData();
    static uint32_t receiveDataCount();
    static SReceiveDropCounts receiveDropCounts();

    // The send path (nex_send.cpp; the records are in nex_send.h). Each enqueueing operation builds
    // the message, queues it under the context mutex and posts one send request; it answers the
    // size (0 for the system messages), or the building or posting code with nothing left queued.
    struct SendData;
    struct SystemData;
    static int32_t broadcast(const void* data, int32_t size, int32_t flags, NuroModule module);
    static int32_t unicast(const void* data, int32_t size, uint32_t id, int32_t flags, NuroModule module);
    static int32_t multicast(const void* data, int32_t size, uint32_t mask, int32_t flags, NuroModule module);
    static int32_t _send(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module, bool system,
                         bool all, bool tcp);
    static int32_t _sendAll(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module, bool system);
    static int32_t _sendMulti(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module, bool tcp,
                              uint32_t mask);
    // tcpHeader: the first four words of the transport's handshake header.
    static int32_t _sendSystemMessage(uint32_t id, const void* data, int32_t size, bool reliable,
                                      const uint32_t* tcpHeader, bool all);
    static int32_t _sendTcpSystemMessage(uint32_t id, const void* data, int32_t size, bool reliable,
                                         const uint32_t* tcpHeader);
    // A gathering message of module 32: flags & 15 is 1 (to all), 2 (to one slot) or 3 (to slots).
    static int32_t sendMessage(NuroNexMatchingGathering* gathering, const void* data, uint32_t size,
                               const NuroNexMatchingMessageDestination* destination, int32_t flags);
    // Whether the record goes to the voice-chat hook (a module of 153 is rewritten to 40 first).
    static bool isChatData(SendData* record);
    // Takes the oldest queued record (false when none); the caller owns its buffer.
    static bool takeSendData(SendData* record);
    static uint32_t sendDataCount();
    // The receive list, then the send queue, emptied and every buffer freed.
    static void clearQueueData();

    // The member table (nex_member.cpp). Slots index the table; a negative slot is no slot.
    using Member = NexMember;
    static uint32_t connectionIdFromSlot(int32_t slot);
    static int32_t slotFromConnectionId(uint32_t id);
    static int32_t slotFromId(uint32_t id) { return slotFromConnectionId(id); }
    static uint32_t idFromSlot(int32_t slot) { return connectionIdFromSlot(slot); }
    static int32_t getLocalSlot();
    static int32_t getSessionLocalSlot() { return getLocalSlot(); }
    static int32_t getOwnerSlot();
    static int32_t getSessionOwnerSlot() { return getOwnerSlot(); }
    static uint32_t getMyConnectionId() { return connectionIdFromSlot(getLocalSlot()); }
    static uint16_t getMaxMember();
    static uint16_t getNumMember();
    static bool isNexValid() { return true; }
    // Copies the first size bytes (at most 40) of the slot's record.
    static int32_t getMemberName(int32_t slot, void* buffer, uint32_t size);
    static bool isMemberValid(int32_t slot);
    static bool sessionIsValid();
    static int32_t getSlotNum();
    static int32_t getMemberNum();
    static int32_t getMemberId(int32_t slot, uint32_t* id);
    static int32_t getMemberName(int32_t slot, char16_t* name);
    static bool memberIsValid(int32_t slot);
    static int32_t getMemberAddr(int32_t slot, void* address);
    static int32_t lookupMemberId(const void* address);
    static int32_t grantOwnership(int32_t slot);
    static Member makeSelfMemberData(uint32_t stationId);
    // Fills the first free slot below the maximum member count and the list's length, else
    // appends; false when the table is full (the record is dropped). A slot is free when its
    // member is inactive and no station of the session holds its connection id: the bare record
    // of a station that connected before the host's list arrived is kept.
    static bool addMember(const Member& record);
    // Whether a station of the NetZ session has that connection id (nex_member_stations.cpp).
    static bool stationInSession(uint32_t connectionId);
    static void disableMember(uint32_t connectionId);
    static void deleteMember(uint32_t connectionId);
    static void clearMemberList();
    static uint32_t numValidMember();
    static void updateMember();
    static bool memberIsValidAll();
    // Gatherings (nex_gathering.cpp): each request checks, stores its parameters, posts and sets
    // the adapter busy; 0, or the first failing check's code.
    static int32_t createGathering(const NuroNexMatchingCreateGatheringParam* param);
    static int32_t openGathering(const NuroNexMatchingOpenGatheringParam* param);
    static int32_t joinGathering(const NuroNexMatchingJoinGatheringParam* param);
    static int32_t leaveGathering();
    static int32_t deleteGathering();
    static int32_t rejectMember(NuroNexMatchingGathering* gathering, int32_t slot);
    static int32_t setLock(int32_t lock);
    static int32_t setLocalPlayerName(const char* name);
    // Application buffer bytes 0 and 1, and the account id text with its length.
    static void setApplicationData(int32_t memberCount, int32_t slotCount);
    // The gathering search (nex_gathering_search.cpp).
    static int32_t beginSearch(const NuroNexMatchingSearchGatheringParam* param, NuroNexMatchingSearchInfo* info);
    static int32_t endSearch();
    static int32_t getSearchNum();
    static int32_t getSearchOwnerName(int32_t index, char16_t* name);
    static int32_t getSearchSlotNum(int32_t index);
    static int32_t getSearchMemberNum(int32_t index);
    static int32_t getSearchUserData(int32_t index, char* buffer, int32_t size);
    // Frees the result table (a new search, the reset and the cleanup).
    static void searchRelease();

    // Merges the host's list of n records (n * 40 bytes at records). A list that is longer than
    // the maximum member count or holds a malformed record is refused whole: false, nothing changed.
    static bool mergeMemberList(const void* records, uint32_t n);

    // The gathering owner's principal id; setting it asks the worker to follow the change
    // (nex_host_update.cpp; the worker's notification handler sets it).
    static uint32_t getOwnerPid();
    static void setOwnerPid(uint32_t pid);

    // The session-information and beacon blocks (nex_interface.cpp).
    static int32_t setSessionInfo(const void* data, int32_t size);
    static int32_t getSessionInfo(void* out, int32_t capacity);
    static void setSessionInfoFlag();
    static void setBeaconData(const void* data, int32_t size);
};

}  // namespace Nuro
