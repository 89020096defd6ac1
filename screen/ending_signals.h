#pragma once
// The signals whose default action ends the process, as the package sorts
// them: the ones that end a run (its terminal restored, status 128 + n), and
// the crashes a fault of the program itself or an abort raises. Everything
// that holds such signals back while it finishes something asks here.
namespace kesp {

// HUP, INT, QUIT, TERM, USR1, USR2, ALRM, VTALRM, PROF, XCPU, IO, PWR,
// STKFLT and the real-time signals.
bool EndsTheRun(int signal);

// SEGV, BUS, FPE, ILL, ABRT, TRAP, SYS.
bool IsACrash(int signal);

}  // namespace kesp
