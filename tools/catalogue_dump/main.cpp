// The catalogue dump's command line: "quor_catalogue_dump KIND" prints the kind's column rows,
// "quor_catalogue_dump --tabs KIND" its tab sets, as tab-separated UTF-8 lines.
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue_dump/catalogue_dump.h"

int main(int argc, char** argv)
{
    const bool tabs = argc == 3 && std::strcmp(argv[1], "--tabs") == 0;
    if (argc != 2 && !tabs) {
        std::fprintf(stderr, "usage: quor_catalogue_dump [--tabs] KIND (KIND: %s)\n",
                     catalogue_dump::strKindNames().c_str());
        return 2;
    }
    const char* kind = argv[argc - 1];
    std::string out;
    if (!(tabs ? catalogue_dump::bDumpTabs(kind, out) : catalogue_dump::bDumpColumns(kind, out))) {
        std::fprintf(stderr, "quor_catalogue_dump: no kind %s (kinds: %s)\n", kind,
                     catalogue_dump::strKindNames().c_str());
        return 2;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
