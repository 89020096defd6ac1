#!/bin/sh
# Names the Debian package to install for each missing build or test
# prerequisite; with --fuzz also those of the libFuzzer targets (clang and
# its fuzzer runtime). With --missing it prints just the package names (for CI).
missing=""
fuzz=false
names=false
for option in "$@"; do
  case "$option" in
    --fuzz) fuzz=true ;;
    --missing) names=true ;;
  esac
done
need() { command -v "$1" >/dev/null 2>&1 || missing="$missing $2"; }
need cmake cmake
need ninja ninja-build
need g++ g++
need tmux tmux
need python3 python3
need pdftotext poppler-utils
[ -f /usr/include/ncursesw/curses.h ] || missing="$missing libncurses-dev"
[ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
[ -f /usr/include/hpdf.h ] || missing="$missing libhpdf-dev"
if $fuzz; then
  need clang clang
  ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1 || missing="$missing libclang-rt-14-dev"
fi
if $names; then
  echo $missing
  exit 0
fi
if [ -n "$missing" ]; then
  echo "Missing prerequisites. Install them with:" >&2
  echo "  apt-get install$missing" >&2
  exit 1
fi
