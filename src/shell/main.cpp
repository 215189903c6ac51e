// The process entry of the game.
#include "platform/kernel/os_time.h"
#include "shell/quor_main.h"

int main(int argc, char** argv)
{
    // On the stepped clock the frames' times follow the frames alone, not the music reader's or a
    // loader's polls.
    plat::SteppedClockKeepToOwner();
    return nQuorMain(argc, argv);
}
