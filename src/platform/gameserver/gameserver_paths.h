// Where the game-server stand-in keeps its data and where a console finds the server: the data
// folder holds the port file (the listening port, written once the server listens), the certificate
// consoles verify the server against, and the server's key.
#pragma once

#include <cstdint>
#include <string>

namespace plat::gameserver {

// The folder both ends use when none is given: $XDG_STATE_HOME/quor/game_server, else
// $HOME/.local/state/quor/game_server; empty when neither variable is set.
std::string strDefaultDataDir();
std::string strPortFilePath(const std::string& dataDir);
std::string strCertificatePath(const std::string& dataDir);
std::string strKeyPath(const std::string& dataDir);
// Makes the folder and its parents (readable by the owner alone when made here).
bool bMakeDataDir(const std::string& dataDir, std::string* error);
// Writes the port file whole (through a temporary file).
bool bWritePortFile(const std::string& dataDir, uint16_t port, std::string* error);
// Reads a port file: a decimal port 1 to 65535 and a line end, nothing else. False for a file that is
// missing, longer than a few bytes or holds anything else.
bool bReadPortFile(const std::string& dataDir, uint16_t* port);
// The same for a port file at any path (the loopback stations' files).
bool bWritePortFileAt(const std::string& path, uint16_t port, std::string* error);
bool bReadPortFileAt(const std::string& path, uint16_t* port);
// Reads "HOST:PORT" (a host without ':' or a bracketed IPv6 address); false for anything else.
bool bParseHostPort(const std::string& text, std::string* host, uint16_t* port);

}  // namespace plat::gameserver
