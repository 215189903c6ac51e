// The census written to a file, for a run a test cannot watch from inside (each program of a pair
// that plays online against the other): QUOR_CENSUS=PATH switches the census on at the entry, each
// frame notes the host's online-service objects that exist then (host stand-ins, which note nothing
// themselves), and the orderly end writes one line per name noted: "<name>\t<made>\t<updated>".
#pragma once

namespace census_file {

// Reads QUOR_CENSUS; switches the census on when it names a file.
void StartFromEnvironment();
// Once a frame: the host's objects noted, when the file was asked for.
void Look();
// Notes in the census each of the host's online-service objects that exists now, under the name of
// its class (the census records only while switched on).
void NoteHostObjects();
// Writes the file when one was asked for; false when it cannot be written.
bool bWrite();

}  // namespace census_file
