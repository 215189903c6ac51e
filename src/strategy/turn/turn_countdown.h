// The forces' step of the month: truce, mission, alliance, expire and diplomacy-permission countdowns,
// quarterly fame from technology 21 and the monthly effect of the wounded-soldier plan.
#pragma once

// For every existing force: counts its diplomatic and mission counters down, ends what ran out and
// tells the player what concerns him; then recomputes the cut-off cities and checks the running
// secret plans for invalidation.
void TurnUpdateForceData();
