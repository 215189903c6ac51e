// The prisoners' step of the month: prisoners held for four months or more try to escape, guards at
// shrines may stop them, and the ones who get away are released and refuse the force that held them.
#pragma once

// Runs the month's escape attempts and tells the player of those in his cities and of his own
// officers held elsewhere.
void TurnHoryoDassou();
