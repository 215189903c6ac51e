// The loopback backend's links between the stations of a peer session: the listener and its
// station file, the receiver thread, the links and the sealed frames they carry.
#include "platform/nex/nex_station_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/gameserver/gameserver_paths.h"
#include "platform/nex/nex_station_seal.h"

namespace plat::nex {

namespace {

// Runs the sealed TCP links between this station and its peers on one machine. Start opens the
// loopback listener, publishes its port in a file and launches the receiver thread; connect reads
// a peer's file, dials it and sends an empty sealed frame that names this station. The receiver
// polls a wake pipe, the listener and the links, and turns opened frames into events for the take
// call. In the shared state one lock covers the lists and the started flag, the other sealing and
// writing; where both are held, the send lock is taken first.
constexpr size_t kLinkReadChunk = 16 * 1024;
// A station file holds a port: at most five digits and a line end.

struct SStationLinkConn {
    explicit SStationLinkConn(int socket) : fd(socket) {}
    ~SStationLinkConn()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Not copyable, because the destructor closes the socket. Links are shared by pointer instead:
    // a send that holds one keeps the descriptor number from being reused while it writes, even if
    // the receiver has dropped the link.
    SStationLinkConn(const SStationLinkConn&) = delete;
    SStationLinkConn& operator=(const SStationLinkConn&) = delete;
    int fd;
    // 0 until the first frame from the peer opens (a link this station made knows it at once).
    uint32_t station = 0;
    bool outgoing = false;
    // Receiver thread only.
    CStationFrameCutter cutter;
};

struct SStationLinkState {
    // Guards links, events, started (never held across a socket call that may block).
    std::mutex lock;
    // Serialises sealing and writing.
    std::mutex sendLock;
    bool started = false;
    std::string path;
    int listener = -1;
    int wake[2] = {-1, -1};
    std::thread receiver;
    std::vector<std::shared_ptr<SStationLinkConn>> links;
    std::vector<SStationLinkEvent> events;
    CStationSeal seal;

    // A process that ends with its links still up (a console quitting inside a session) stops the
    // receiver first: a thread left running would end the process abnormally.
    ~SStationLinkState();
};

void WakeLinkReceiver(SStationLinkState& state);

// Closes every link and the listener, removes the station's file, wipes the key.
void StopLinks(SStationLinkState& state)
{
    {
        // Clearing the flag under the lock lets one caller go on; a second stop, or one before any
        // start, returns here.
        std::lock_guard<std::mutex> guard(state.lock);
        if (!state.started) {
            return;
        }
        state.started = false;
    }
    // The flag is cleared before the wake: the other way round, the receiver could drain the byte,
    // still see started and sleep in poll again, and the join would hang. No lock is held at the
    // join because the receiver needs state.lock to finish its pass.
    WakeLinkReceiver(state);
    state.receiver.join();
    // Waits out a write in progress, so that the key is not wiped in the middle of a seal.
    std::lock_guard<std::mutex> sending(state.sendLock);
    std::lock_guard<std::mutex> guard(state.lock);
    state.links.clear();
    state.events.clear();
    ::close(state.listener);
    ::close(state.wake[0]);
    ::close(state.wake[1]);
    state.listener = state.wake[0] = state.wake[1] = -1;
    std::remove(state.path.c_str());
    state.path.clear();
    state.seal.Stop();
}

SStationLinkState::~SStationLinkState() { StopLinks(*this); }

SStationLinkState& rStationLinks()
{
    static SStationLinkState s_State;
    return s_State;
}

void WakeLinkReceiver(SStationLinkState& state)
{
    const uint8_t byte = 1;
    (void)!::write(state.wake[1], &byte, 1);
}

bool bLinkWriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE,
        // which by default ends the process. A short write advances and loops.
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A station's port file, in the data folder's "stations" folder (made when missing).
bool bWriteStationFile(const std::string& dataDir, const std::string& path, uint16_t port)
{
    const std::string folder = dataDir + "/stations";
    // A folder that is already there is fine. mkdir makes one level, so dataDir itself must exist.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    std::string error;
    return plat::gameserver::bWritePortFileAt(path, port, &error);
}

// Receiver thread: a link's bytes cut into frames and opened; false when the link is to close.
bool bReadStationLinkBytes(SStationLinkState& state, SStationLinkConn& link)
{
    uint8_t buffer[kLinkReadChunk];
    const ssize_t got = ::recv(link.fd, buffer, sizeof(buffer), 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
        return true;
    }
    if (got <= 0) {
        return false;
    }
    link.cutter.Feed(buffer, static_cast<size_t>(got));
    std::vector<uint8_t> frame;
    // One read may bring several frames or part of one, so this cuts until the cutter wants more;
    // the unfinished part stays in the cutter for the next read.
    for (;;) {
        const CStationFrameCutter::EResult next = link.cutter.eNext(&frame);
        if (next == CStationFrameCutter::NEED_MORE) {
            return true;
        }
        if (next == CStationFrameCutter::TOO_LONG) {
            return false;
        }
        uint32_t sender = 0;
        std::vector<uint8_t> message;
        // With no membership check, any sender other than this station is taken if its frame
        // opens. The send lock is not needed: opening changes the receive counters and drop
        // counts, sealing the send counter, and both just read the key. A frame that does not open
        // is skipped and the link stays up, the cutter being past it already.
        if (state.seal.eOpen(frame.data(), frame.size(), nullptr, nullptr, &sender, &message) != EStationOpen::Opened) {
            continue;
        }
        std::lock_guard<std::mutex> guard(state.lock);
        // An accepted link takes its peer's id from its first opened frame. The write is under the
        // lock because connect and send compare this id.
        if (link.station == 0) {
            link.station = sender;
        }
        if (sender != link.station) {
            // Another station's frame on this link: not the peer's to send.
            continue;
        }
        state.events.push_back(SStationLinkEvent{SStationLinkEvent::MESSAGE, sender, std::move(message)});
    }
}

void StationLinkReceiverLoop(SStationLinkState* pState)
{
    SStationLinkState& state = *pState;
    for (;;) {
        std::vector<std::shared_ptr<SStationLinkConn>> links;
        {
            std::lock_guard<std::mutex> guard(state.lock);
            if (!state.started) {
                return;
            }
            // Copied so that poll and recv run unlocked; the shared pointers keep the descriptors
            // open through the pass.
            links = state.links;
        }
        std::vector<pollfd> fds;
        fds.push_back(pollfd{state.wake[0], POLLIN, 0});
        fds.push_back(pollfd{state.listener, POLLIN, 0});
        for (const auto& link : links) {
            fds.push_back(pollfd{link->fd, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            uint8_t drain[64];
            (void)!::read(state.wake[0], drain, sizeof(drain));
        }
        if ((fds[1].revents & POLLIN) != 0) {
            const int accepted = ::accept4(state.listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                const int one = 1;
                (void)::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
                std::lock_guard<std::mutex> guard(state.lock);
                state.links.push_back(std::make_shared<SStationLinkConn>(accepted));
            }
        }
        // links[i] sits at fds[i + 2], after the wake pipe and the listener: with two links, the
        // second is fds[3]. A link accepted in this pass is not in the copy and is polled from the
        // next one.
        for (size_t i = 0; i < links.size(); ++i) {
            // Hang-up and error lead to a read too, so that recv reports the end and the link is
            // removed; ignored, they would make poll return at once again and again.
            if ((fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || bReadStationLinkBytes(state, *links[i])) {
                continue;
            }
            std::lock_guard<std::mutex> guard(state.lock);
            for (size_t j = 0; j < state.links.size(); ++j) {
                // Matched by pointer, since erasures shift the live list: when links 0 and 1 both
                // close in one pass, the second is found at index 0.
                if (state.links[j] == links[i]) {
                    state.links.erase(state.links.begin() + static_cast<std::ptrdiff_t>(j));
                    break;
                }
            }
            // A link that closes before naming its peer leaves no event, as there is no id to
            // report.
            if (links[i]->station != 0) {
                state.events.push_back(SStationLinkEvent{SStationLinkEvent::GONE, links[i]->station, {}});
            }
        }
    }
}

}  // namespace

std::string strStationLinkPath(const std::string& dataDir, uint32_t stationId)
{
    return dataDir + "/stations/" + std::to_string(stationId);
}

bool bStationLinkStart(const std::string& dataDir, const std::vector<uint8_t>& key, uint32_t ownStationId)
{
    // The old receiver has to be joined first: assigning to a std::thread that is still joinable
    // terminates the process.
    StationLinkStop();
    SStationLinkState& state = rStationLinks();
    // Id 0 is refused because it marks a link with no known peer and, in a send, stands for every
    // linked station.
    if (ownStationId == 0 || !state.seal.bStart(key, ownStationId)) {
        state.seal.Stop();
        return false;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at 0, which asks the system for a free one; getsockname then writes the
    // chosen port into address for the station file.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const std::string path = strStationLinkPath(dataDir, ownStationId);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(state.wake, O_CLOEXEC) != 0) {
        if (listener >= 0) {
            ::close(listener);
        }
        state.seal.Stop();
        return false;
    }
    // Written after listen, so a peer that finds the file can connect at once and wait in the
    // backlog until the receiver runs.
    if (!bWriteStationFile(dataDir, path, ntohs(address.sin_port))) {
        ::close(listener);
        ::close(state.wake[0]);
        ::close(state.wake[1]);
        state.wake[0] = state.wake[1] = -1;
        state.seal.Stop();
        return false;
    }
    state.listener = listener;
    state.path = path;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // Set before the thread starts, as its loop returns when it finds the flag clear.
        state.started = true;
    }
    state.receiver = std::thread(&StationLinkReceiverLoop, &state);
    return true;
}

void StationLinkStop() { StopLinks(rStationLinks()); }

bool isStationLinkStarted()
{
    SStationLinkState& state = rStationLinks();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.started;
}

bool bStationLinkConnect(uint32_t stationId)
{
    SStationLinkState& state = rStationLinks();
    std::string folder;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (!state.started || stationId == 0) {
            return false;
        }
        for (const auto& link : state.links) {
            if (link->station == stationId) {
                return true;
            }
        }
        // The own path ends in the own id: D/stations/7 gives D/stations, where the peer's file
        // lies as well.
        folder = state.path.substr(0, state.path.rfind('/'));
    }
    uint16_t port = 0;
    if (!plat::gameserver::bReadPortFileAt(folder + "/" + std::to_string(stationId), &port)) {
        return false;
    }
    auto link = std::make_shared<SStationLinkConn>(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (link->fd < 0 || ::connect(link->fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        return false;
    }
    const int one = 1;
    (void)::setsockopt(link->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    link->station = stationId;
    link->outgoing = true;
    {
        // The first frame is empty: the listening station learns at once who linked to it.
        std::lock_guard<std::mutex> sending(state.sendLock);
        std::vector<uint8_t> hello;
        if (!state.seal.bSeal(nullptr, 0, &hello) || !bLinkWriteAll(link->fd, hello.data(), hello.size())) {
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // A stop may have come while connect or the first frame ran without this lock; the link is
        // then dropped, and its socket closes with it.
        if (!state.started) {
            return false;
        }
        state.links.push_back(std::move(link));
    }
    // The receiver sleeps on a list without this link and would not read it until something else
    // woke it.
    WakeLinkReceiver(state);
    return true;
}

bool bStationLinkSend(uint32_t stationId, const uint8_t* data, size_t size)
{
    SStationLinkState& state = rStationLinks();
    // Collected under the lock and written after it is released, so a slow write does not keep the
    // receiver from queueing events.
    std::vector<std::shared_ptr<SStationLinkConn>> targets;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (!state.started) {
            return false;
        }
        for (const auto& link : state.links) {
            if (link->station != 0 && (stationId == 0 || link->station == stationId)) {
                targets.push_back(link);
                if (stationId != 0) {
                    break;
                }
            }
        }
    }
    if (targets.empty()) {
        return false;
    }
    std::lock_guard<std::mutex> sending(state.sendLock);
    bool sent = true;
    for (const auto& link : targets) {
        std::vector<uint8_t> frame;
        // Each target gets its own frame with a new counter. A send to three stations may use 5, 6
        // and 7; the one that got 5 later accepts 8, since a counter has to rise but may skip. A
        // failure on one link makes the result false without stopping the others.
        if (!state.seal.bSeal(data, size, &frame) || !bLinkWriteAll(link->fd, frame.data(), frame.size())) {
            sent = false;
        }
    }
    return sent;
}

void StationLinkTake(std::vector<SStationLinkEvent>* out)
{
    SStationLinkState& state = rStationLinks();
    out->clear();
    std::lock_guard<std::mutex> guard(state.lock);
    // Swapping with the emptied vector hands over the whole queue in one short locked step.
    out->swap(state.events);
}

}  // namespace plat::nex
