// A piece of one resource of the bundles read on its own: size bytes at a byte offset, for the readers
// that want one record of a table file and not the file whole.
#pragma once

#include <cstdint>

// Reads the size bytes at offset of resource id into out; false when the resource does not open, ends
// before offset + size or cannot be read that far (out may then hold part of the piece).
bool bReadResourcePiece(uint32_t id, uint64_t offset, uint8_t* out, uint32_t size);
