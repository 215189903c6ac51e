// The process entry of the game.
#include "shell/quor_main.h"

int main(int argc, char** argv) { return nQuorMain(argc, argv); }
