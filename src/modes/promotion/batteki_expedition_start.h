// The promoted officer's expedition start: after his three trainings he says farewell on the event
// background, the player picks one of six provinces as destination, the start turn is stamped and the
// officer moves to a city of that province.
#pragma once

#include <cstdint>

class CForce;
class CPerson;

// True when an expedition may start: the force is the player's, a promoted officer exists, no
// expedition is under way and his three training slots are filled.
bool bBattekiExpeditionStart(const CForce* force);
// The event background and the farewell of the officer and the ruler.
void BattekiExpeditionStartMessage(const CForce* force);
// The destination dialog: the chosen province, -1 when none.
int32_t eBattekiExpeditionStartSelectDestination(const CForce* force);
// Stamps the start turn (even without a destination) and moves the officer to a city of the province.
void BattekiExpeditionStartPostProcess(int32_t province);

struct SBattekiExpeditionStartStartCmdParam {
    int32_t eProvince = -1;
};
