#!/usr/bin/env bash
# The quiet build and test runs of the Makefile: one progress line on a
# terminal, in full only what went wrong, the whole output in a log.
#   tools/quiet.sh build BUILD LOG "CMAKE OPTIONS" [TARGET...]
#     configures BUILD with the options and builds the targets (all when
#     none are named); LOG is started afresh.
#     CONFIGURE, when set, is the command that wraps the configure (emcmake).
#   tools/quiet.sh test BUILD LOG JOBS
#     runs the test suite of BUILD, then the command line BROWSER_TESTS when
#     it is set, adds their output to LOG, and ends with the log's name and
#     each test runner's summary.
set -uo pipefail
shopt -s extglob

columns=$(tput cols 2>/dev/null || echo 80)
if ((columns < 20)); then columns=20; fi

# The progress line: rewritten in place on a terminal; elsewhere only the
# name of each phase is written, once.
phase() { [ -t 1 ] || echo "$1 ..."; }
progress() {
  [ -t 1 ] || return 0
  local text=$1
  if ((${#text} >= columns)); then text="${text:0:columns-4}..."; fi
  printf '\r\033[K%s' "$text"
}
end_progress() { if [ -t 1 ]; then printf '\r\033[K'; fi; }

# Ninja's output: each step's status line as progress; a failed step, with
# its command and the compiler's messages, and Ninja's own messages in full.
show_build_problems() {
  local line failing=0 step='^\[([0-9]+/[0-9]+)\] (.*)$'
  while IFS= read -r line; do
    if [[ $line =~ $step ]]; then
      failing=0
      progress "[${BASH_REMATCH[1]}] ${BASH_REMATCH[2]}"
    elif [[ $line == FAILED:* ]]; then
      failing=1
      end_progress
      echo "$line"
    elif [[ $line == ninja:* && $line != "ninja: no work to do." ]]; then
      end_progress
      echo "$line"
    elif ((failing)); then
      echo "$line"
    fi
  done
}

quiet_build() {
  local build=$1 log=$2 options=$3
  shift 3
  mkdir -p -- "$build"
  : >"$log"
  phase "Building in $build"
  progress "Configuring $build"
  # shellcheck disable=SC2086 # the options are a list of words
  # shellcheck disable=SC2086 # CONFIGURE is a command word or nothing
  if ! ${CONFIGURE:-} cmake -S . -B "$build" -G Ninja $options >>"$log" 2>&1; then
    end_progress
    cat -- "$log"
    echo "Configuring $build failed (the whole output is in $log)"
    return 1
  fi
  local targets=() target
  for target in "$@"; do targets+=(--target "$target"); done
  cmake --build "$build" "${targets[@]}" 2>&1 | tee -a -- "$log" | show_build_problems
  local status=${PIPESTATUS[0]}
  end_progress
  local warnings
  warnings=$(grep -c 'warning:' -- "$log")
  if ((status != 0)); then
    echo "The build failed (the whole output is in $log)"
  elif ((warnings > 0)); then
    echo "The build gave $warnings compiler warnings (they are in $log)"
  fi
  return "$status"
}

# CTest's output: each finished test as progress; a test that did not pass,
# with everything it wrote, in full (without CTest's padding).
show_test_failures() {
  local line showing=0 name result
  local finished='^ *([0-9]+/[0-9]+) +Test +#[0-9]+: (.+) \.+ *(.*)$'
  local started='^ +Start +[0-9]+: ' summary='^[0-9]+% tests passed'
  while IFS= read -r line; do
    if [[ $line =~ $finished ]]; then
      name=${BASH_REMATCH[2]}
      result=${BASH_REMATCH[3]}
      progress "Testing [${BASH_REMATCH[1]}] $name"
      if [[ $result == *Passed* || $result == *Skipped* || $result == *Disabled* ]]; then
        showing=0
      else
        showing=1
        end_progress
        result=${result#\*\*\*}
        echo "FAILED: $name (${result//+( )/ })"
      fi
    elif [[ $line =~ $started || $line =~ $summary ]]; then
      showing=0
    elif ((showing)); then
      echo "$line"
    fi
  done
}

summaries=()

# CTest: the suite of GoogleTest tests, the end-to-end ones in tmux included.
run_ctest() {
  local build=$1 log=$2 jobs=$3
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" 2>&1 |
    tee -a -- "$log" | show_test_failures
  local status=${PIPESTATUS[0]}
  end_progress
  # CTest's list of the tests that did not pass, then its summary line.
  local failed
  failed=$(sed -n '/^The following tests FAILED:$/,/^Errors while running CTest/{s/^\t/  /p}' -- "$log")
  if [ -n "$failed" ]; then printf 'Not passed:\n%s\n' "$failed"; fi
  summaries+=("$(grep -E '^[0-9]+% tests passed|^No tests were found' -- "$log" | tail -n 1)")
  return "$status"
}

# Node's test runner, for the browser edition: each finished test as
# progress; when one fails, the runner's own account of the failures.
show_browser_test_failures() {
  local line failures=0 finished='^ *[✔✖] (.+) \([0-9.]+m?s\)$'
  while IFS= read -r line; do
    if [[ $line == "✖ failing tests:" ]]; then
      failures=1
      end_progress
    fi
    if ((failures)); then
      echo "$line"
    elif [[ $line =~ $finished ]]; then
      progress "Browser tests: ${BASH_REMATCH[1]}"
    fi
  done
}

run_browser_tests() {
  local log=$1 output
  output=$(mktemp)
  bash -c "$BROWSER_TESTS" 2>&1 | tee -a -- "$log" "$output" | show_browser_test_failures
  local status=${PIPESTATUS[0]}
  end_progress
  # The runner's own summary: its counts of tests, passes and failures.
  summaries+=("$(grep -E '^ℹ (tests|pass|fail) ' -- "$output" | paste -sd ' ')")
  rm -f -- "$output"
  return "$status"
}

quiet_test() {
  local build=$1 log=$2 jobs=$3 status=0
  phase "Testing"
  run_ctest "$build" "$log" "$jobs" || status=1
  if [ -n "${BROWSER_TESTS:-}" ]; then
    phase "Browser tests"
    run_browser_tests "$log" || status=1
  fi
  echo "The whole log: $log"
  printf '%s\n' "${summaries[@]}"
  return "$status"
}

command=$1
shift
case "$command" in
  build | test) "quiet_$command" "$@" ;;
  *) echo "usage: tools/quiet.sh build|test ..." >&2; exit 2 ;;
esac
