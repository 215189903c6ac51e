#!/usr/bin/env python3
# Writes new_block.bin: a new player's card-mode block, byte by byte from the format's table of a
# new record, with configuration entry 317 (card limit) = 100 and entry 89 (level-limit bonus of a
# new card) = 2, the values the test sets.
import struct

CARD_LIMIT = 100
LEVEL_BONUS = 2

b = bytearray(34552)
struct.pack_into('>H', b, 18, CARD_LIMIT)       # card limit
struct.pack_into('>H', b, 20, 300)              # play points
struct.pack_into('>H', b, 22, 300)              # play-point maximum
struct.pack_into('>HHH', b, 56, 3, 12, 164)     # customisation parts
for slot in range(1024):                        # empty user cards
    at = 184 + slot * 24
    b[at:at + 8] = b'\xff' * 8                  # id all ones
    struct.pack_into('>h', b, at + 10, -1)      # kind -1
    b[at + 12] = LEVEL_BONUS
b[24760:24856] = b'\xff' * 96                   # main and event decks: no card
for slot in range(20):                          # empty history: both sides' record cards fresh
    for side in range(2):
        at = 24856 + slot * 408 + side * 172 + 128
        struct.pack_into('>HHH', b, at + 18, 3, 12, 164)
b[34294] = 255                                  # reserved byte of a new block
b[34433] = 255                                  # campaign version: none yet
open('new_block.bin', 'wb').write(b)
