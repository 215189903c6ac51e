// The realm of the list-run tests: force 1 (sovereign 10) holds cities 3 and 1 with officers 10, 13 and
// 15 (10 and 15 in city 3); force 2 (sovereign 20) holds city 7.
#pragma once

#include "params/catalogue_fixture.h"

namespace list_run_realm {

class CListRunRealm : public catalogue_test::CCatalogueTest {
public:
    // Screen tests hold the realm beside their own fixture.
    void TestBody() override {}
    void* pForce(int32_t f) { return pcForce(f); }

protected:
    void BuildRealm()
    {
        AddRealm(1, 1, 3, 10);
        AddCity(1, 1);
        AddRealm(2, 3, 7, 20);
        Named(10, "A", "", "ya").Serve(1, 3);
        Named(13, "D", "", "ta").Serve(1, 1);
        Named(15, "F", "", "a").Serve(1, 3);
        Rebuild();
    }
};

}  // namespace list_run_realm
