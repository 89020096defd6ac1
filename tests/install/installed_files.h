/*
 * Both install tests compare a whole file listing with this set for equality, so a file added to
 * or dropped from the install rules fails them until the set follows. Links are entries too;
 * directories are not.
 */
#pragma once
// What an installation holds, relative to its prefix.
#include <set>
#include <string>

namespace kesp::test {

inline const std::set<std::string> kInstalledFiles = {
    "bin/kesp",
    "libexec/kesp/kesp",
    "libexec/kesp/kesptext",
    "libexec/kesp/kespmenu",
    "libexec/kesp/kespdemo",
    "libexec/kesp/kespdmo1",
    "libexec/kesp/kespdmo2",
    "share/kesp/TOLBCNTL.FIL",
    "share/kesp/tour-steps.txt",
    "share/man/man1/kesp.1.gz",
    "share/doc/kesp/README.html",
    "share/doc/kesp/README.md.gz",
    "share/doc/kesp/docs/estimate.png",
    "share/doc/kesp/docs/help.png",
    "share/doc/kesp/docs/phone.png",
    "share/doc/kesp/docs/report.png",
    "share/doc/kesp/docs/title.png",
    "share/doc/kesp/copyright",
    "share/doc/kesp/changelog.gz",
};

}  // namespace kesp::test
