// The petitions brought to the player at the start of his turn.
#pragma once

class CForce;

// Least form until the petitions are built: records the call ("DoPetitionBeginning": the force's
// number, -1 for none).
void DoPetitionBeginning(const CForce* force);
