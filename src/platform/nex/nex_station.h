// Stand-in for the NEX peer session's stations as the adapter reads them: the station objects of the
// session (each with its handle and connection id, which denote the same station and are the same
// number on every console), the local station, the station manager that exists while a session
// does, the iteration over its stations, and the operation a station callback is given. The null
// backend's control functions make and end the session and add and remove stations in-process.
#pragma once

#include <cstdint>

namespace nn::nex {

class DuplicatedObject {
public:
    uint32_t GetHandle() const { return m_uiHandle; }

protected:
    explicit DuplicatedObject(uint32_t handle) : m_uiHandle(handle) {}

private:
    uint32_t m_uiHandle;
};

class Station : public DuplicatedObject {
public:
    explicit Station(uint32_t id) : DuplicatedObject(id) {}
    uint32_t GetConnectionID() const { return GetHandle(); }
    // The round-trip time to the station in milliseconds (the null backend's stations are given it).
    uint32_t GetRTT() const { return m_uiRtt; }
    void SetRTT(uint32_t rtt) { m_uiRtt = rtt; }
    // This console's station; null while no session exists.
    static Station* GetLocalInstance();

private:
    uint32_t m_uiRtt = 0;
};

class StationOperation {
public:
    // The types the adapter reads: a station has connected, a station has gone.
    static constexpr uint32_t kStationConnected = 17;
    static constexpr uint32_t kStationGone = 18;

    StationOperation(uint32_t type, Station* station) : m_uiType(type), m_pStation(station) {}
    uint32_t GetType() const { return m_uiType; }
    Station* GetStation() const { return m_pStation; }

private:
    uint32_t m_uiType;
    Station* m_pStation;
};

class StationManager {
public:
    // Null while no session exists.
    static StationManager* GetInstance();
    // The stations of the session, the local one among them.
    uint32_t GetStationCount() const;
    // Null past the count.
    Station* GetStation(uint32_t index) const;
};

}  // namespace nn::nex

namespace plat::nex {

// Makes the session with its local station (any previous one ended first).
void NexNullStationsBegin(uint32_t localId);
// Adds a station to the session; null when none exists or it is full.
nn::nex::Station* pNexNullStationAdd(uint32_t id);
// Removes the station of that id (never the local one).
void NexNullStationRemove(uint32_t id);
// Ends the session: no manager, no local station.
void NexNullStationsEnd();

}  // namespace plat::nex
