// The stations of the null backend's peer session: a fixed set of station objects, the first the
// local one, guarded by one lock (the worker reads them while a test adds and removes them).
#include "platform/nex/nex_station.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Keeps one process-wide station list behind a lock, which the Station and StationManager
// accessors read. Begin fills it with the local station at index 0, add and remove change the
// rest, and end empties it. While the session is active the list holds at least that first entry,
// which the local-station getter relies on. The cap counts the local station, so 63 others fit.
constexpr uint32_t kMaxStations = 64;

struct SSession {
    std::mutex lock;
    bool active = false;
    // Held by pointer so that a Station keeps its address when the vector grows or closes a gap.
    // Callers get raw pointers, which last until that station is removed or the session begins
    // anew or ends.
    std::vector<std::unique_ptr<nn::nex::Station>> stations;
};

SSession& rSession()
{
    static SSession s_Session;
    return s_Session;
}

nn::nex::StationManager s_Manager;

}  // namespace

namespace nn::nex {

Station* Station::GetLocalInstance()
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    return session.active ? session.stations.front().get() : nullptr;
}

StationManager* StationManager::GetInstance()
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    return session.active ? &s_Manager : nullptr;
}

uint32_t StationManager::GetStationCount() const
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    return static_cast<uint32_t>(session.stations.size());
}

// Count and lookup take the lock separately, so a removal between them can leave an index past the
// end; a caller walking the stations has to expect null.
Station* StationManager::GetStation(uint32_t index) const
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    return index < session.stations.size() ? session.stations[index].get() : nullptr;
}

}  // namespace nn::nex

namespace plat::nex {

void NexNullStationsBegin(uint32_t localId)
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    session.stations.clear();
    session.stations.push_back(std::make_unique<nn::nex::Station>(localId));
    session.active = true;
}

nn::nex::Station* pNexNullStationAdd(uint32_t id)
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    if (!session.active || session.stations.size() >= kMaxStations) {
        return nullptr;
    }
    session.stations.push_back(std::make_unique<nn::nex::Station>(id));
    return session.stations.back().get();
}

void NexNullStationRemove(uint32_t id)
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    // Starts at 1 to keep the local station even when its id matches. One match goes per call, and
    // later stations move down one index.
    for (size_t i = 1; i < session.stations.size(); ++i) {
        if (session.stations[i]->GetConnectionID() == id) {
            session.stations.erase(session.stations.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void NexNullStationsEnd()
{
    SSession& session = rSession();
    std::lock_guard<std::mutex> guard(session.lock);
    session.active = false;
    session.stations.clear();
}

}  // namespace plat::nex
