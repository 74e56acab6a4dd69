// hairball-tool tables: the value tables as CSV on standard output.
//   tables     one row per cat level (0-300) and goods level (0-100) of indices 0 to 14

#include <cstdio>
#include <iostream>

#include "commands.h"
#include "model/ValueTablesCsv.h"

namespace {

int runTables(const tool::Args& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "hairball-tool tables: takes no arguments, got \"%s\"\n", args.front().c_str());
        return 2;
    }
    writeValueTablesCsv(std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}

const tool::CommandRegistration registration({"tables", "tables  (value tables as CSV on stdout)", runTables});

}  // namespace
