// The made officers in exchange form (reached from no start-up menu): import of exchange entries into
// free made-officer slots and the export count.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CFile;
class CView;

namespace ovra {
class IMemoryAllocator;
}

namespace PERSON_EDIT_UTIL {

// The stream forms of an exchange entry: this title's, the base edition's and the previous title's.
enum EExchangeForm : int32_t {
    EXCHANGE_FORM_CURRENT = 0,
    EXCHANGE_FORM_ORIGINAL = 1,
    EXCHANGE_FORM_VELQ = 2,
};

// Exchange entry n into the first free made-officer slot and its officer (whose blood line becomes his
// own number when the entry has none). False, nothing written, without a free slot or officer, or when
// the entry is missing or empty.
bool bLoadExchangePersonData(EExchangePerson n);
// One entry read from the file in the form into a free exchange entry and taken into a made-officer
// slot; the exchange entry is emptied again. A short or missing stream imports nothing: false.
bool bImportExchangePerson(CFile& file, EExchangeForm form);
// The valid exchange entries as a multiple list (at most the free made-officer slots), each chosen one
// taken in, then the narration of the count.
void ExchangePersonInput(ovra::IMemoryAllocator* heap, CView* parent);
void ExchangePersonInputVelq(ovra::IMemoryAllocator* heap, CView* parent);
// The chosen made officers counted for export after the question about links an export cannot carry
// (no shows the list again); their links are cleared for the count and restored, nothing is written.
// The count exported (0 when cancelled).
int32_t ExchangePersonOutput(ovra::IMemoryAllocator* heap, CView* parent);

}  // namespace PERSON_EDIT_UTIL
