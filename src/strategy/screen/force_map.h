// The force map of the strategy main screen: the one force map of a month's force turns, its open
// state, and the icon level each city shows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// Least form until the force map is drawn: a city's icon level comes from a script that tests set
// (force_map_script), 0 without one; the window keeps its open flag and records its calls
// ("CForceMap::Open", "CForceMap::Close", "CForceMap::Destroy").
class CForceMap {
public:
    // The force turns make the force map: it is the current one (pGetForceMap) until it is deleted.
    // A second one made while one is current is not current.
    CForceMap();
    ~CForceMap();
    CForceMap(const CForceMap&) = delete;
    CForceMap& operator=(const CForceMap&) = delete;

    void Open();
    // Closes the window (CWindow::Close in the drawn form).
    void Close();
    // Releases what the window made; it is closed afterwards.
    void Destroy();
    bool isOpen() const { return m_bOpen; }

    // The icon level city shows on the force map: the city's next scripted level (the last one again
    // once its script is used up); 0 for a city without a script or outside 0..39.
    static int32_t nGetCityIconLevel(ECity city);

private:
    bool m_bOpen = false;
};

// The current force map, or null when none exists.
CForceMap* pGetForceMap();
// Refreshes the force map from the city owners, forces and officer locations (-1: all forces).
// Least form: records the call ("UpdateForceMap": force).
void UpdateForceMap(EForce force);

// ---- the icon levels' script, for tests ----

namespace force_map_script {

// Appends a level to city's script (at most 16 per city; further ones are dropped).
void PushCityIconLevel(ECity city, int32_t level);
// Forgets every city's script.
void Clear();

}  // namespace force_map_script
