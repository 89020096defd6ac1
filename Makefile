# The commands of the README: `make run`, `make test` and the others beside
# them. Each first installs the Debian packages it needs (tools/prerequisites)
# and builds quietly: a progress line, the errors, the whole output in a log.
BUILD ?= build
CONFIG ?= -DCMAKE_BUILD_TYPE=Release
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

PREREQUISITES = sh tools/prerequisites.sh
QUIET = bash tools/quiet.sh
# A build folder made for the programs alone leaves the tests out, so that
# building the programs needs neither GoogleTest nor tmux; a folder that
# `make test` has made keeps them.
PROGRAMS_CONFIG = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DKESP_TESTS=OFF) $(CONFIG)
TESTS_CONFIG = -DKESP_TESTS=ON $(CONFIG)

# The suite again under AddressSanitizer and UndefinedBehaviourSanitizer.
# AddressSanitizer writes its reports to files, so that a finding in a program
# run inside tmux, whose exit status no test sees, still fails the run; the
# undefined-behaviour checks stop the program at the first finding.
SANITIZED_BUILD = build-sanitized
SANITIZER_REPORTS = $(abspath $(SANITIZED_BUILD))/sanitizer-reports

# The libFuzzer targets, each run for FUZZ_SECONDS on a copy of its seed corpus.
FUZZ_BUILD = build-fuzz
FUZZ_DIR = $(abspath $(FUZZ_BUILD))
FUZZ_TARGETS = fuzz_control_record fuzz_control_file fuzz_key_decoder
FUZZ_SECONDS ?= 60

.PHONY: run test install package bench test-sanitized fuzz clean

# The five programs alone, then the tutorial in build/demo/, which gets the
# shipped control file when it has none.
run:
	@$(PREREQUISITES) "make run" $(BUILD)/prerequisites.log run
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(PROGRAMS_CONFIG)" programs
	@mkdir -p $(BUILD)/demo
	@[ -s $(BUILD)/demo/TOLBCNTL.FIL ] || cp data/TOLBCNTL.FIL $(BUILD)/demo/TOLBCNTL.FIL
	@cd $(BUILD)/demo && ../bin/kesptext

test:
	@$(PREREQUISITES) "make test" $(BUILD)/prerequisites.log run test package
	@$(QUIET) build $(BUILD) $(BUILD)/test.log "$(TESTS_CONFIG)"
	@$(QUIET) test $(BUILD) $(BUILD)/test.log $(JOBS)

install:
	@$(PREREQUISITES) "make install" $(BUILD)/prerequisites.log run
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(PROGRAMS_CONFIG)"
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

package:
	@$(PREREQUISITES) "make package" $(BUILD)/prerequisites.log run package
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(PROGRAMS_CONFIG)" all package
	@ls $(BUILD)/*.deb

test-sanitized:
	@rm -rf $(SANITIZER_REPORTS) && mkdir -p $(SANITIZER_REPORTS)
	@ASAN_OPTIONS=log_path=$(SANITIZER_REPORTS)/asan \
	 UBSAN_OPTIONS=print_stacktrace=1 \
	 $(MAKE) --no-print-directory test BUILD=$(SANITIZED_BUILD) \
	   CONFIG="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESP_SANITIZE=ON"; status=$$?; \
	 if [ -n "$$(ls -A $(SANITIZER_REPORTS))" ]; then cat $(SANITIZER_REPORTS)/*; echo "sanitizer findings above"; exit 1; fi; \
	 exit $$status

fuzz:
	@$(PREREQUISITES) "make fuzz" $(FUZZ_BUILD)/prerequisites.log run test fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESP_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for target in $(FUZZ_TARGETS); do \
	   mkdir -p $(FUZZ_DIR)/corpus/$$target && cp tests/fuzz/corpus/$$target/* $(FUZZ_DIR)/corpus/$$target/ && \
	   $(FUZZ_DIR)/bin/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=1 \
	     -artifact_prefix=$(FUZZ_DIR)/$$target- $(FUZZ_DIR)/corpus/$$target || exit 1; \
	 done

# The speed benchmarks drive the programs and the end-to-end tour of the test build.
bench:
	@$(PREREQUISITES) "make bench" $(BUILD)/prerequisites.log run test bench
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(TESTS_CONFIG)"
	@python3 bench/run.py $(BUILD)
	@[ ! -x $(BUILD)/bin/bench_pdf_printouts ] || $(BUILD)/bin/bench_pdf_printouts

clean:
	rm -rf $(BUILD) $(SANITIZED_BUILD) $(FUZZ_BUILD)
