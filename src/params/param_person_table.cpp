// The officer columns' table, generated at build time from tables/person.txt: the 240 rows and the
// end row, what each row's stem, comparators and state are, the comparators of the shared orders, the
// nineteen tab sets and the thirty-six related tabs; and the column of each officer parameter.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_person.h"

#include "param_person_table.inc"

namespace {

// The columns of the officer parameters 0 to 7: the four abilities, loyalty, and three without one.
constexpr int32_t kParamTypeColumn[] = {15, 16, 17, 18, 56, -1, -1, -1};

}  // namespace

int32_t SParamPerson::eGetParamType(EParamPerson kind)
{
    const auto n = static_cast<uint32_t>(kind);
    return n < std::size(kParamTypeColumn) ? kParamTypeColumn[n] : -1;
}
