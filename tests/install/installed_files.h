#pragma once
// What an installation holds, relative to its prefix.
#include <set>
#include <string>

namespace kesp::test {

inline const std::set<std::string> kInstalledFiles = {
    "bin/kesp",
    "bin/kesptext",
    "bin/kespmenu",
    "bin/kespdemo",
    "bin/kespdmo1",
    "bin/kespdmo2",
    "share/kesp/TOLBCNTL.FIL",
    "share/man/man1/kesp.1",
    "share/man/man1/kesptext.1",
    "share/man/man1/kespmenu.1",
    "share/man/man1/kespdemo.1",
    "share/man/man1/kespdmo1.1",
    "share/man/man1/kespdmo2.1",
    "share/doc/kesp/README.md",
};

}  // namespace kesp::test
