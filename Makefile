# The commands of the README: `make run`, `make test` and the others beside them.
BUILD ?= build
CONFIG ?= -DCMAKE_BUILD_TYPE=Release
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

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

# The browser edition: the site, built with emscripten into build-web/site/,
# and its tests in headless Chromium with the npm packages of tests/web.
# emscripten's optimiser finds acorn among Debian's node modules.
WEB_BUILD = build-web
WEB_SITE = $(WEB_BUILD)/site
WEB_TESTS = tests/web
WEB_PACKAGES = $(WEB_TESTS)/node_modules/.package-lock.json
WEB_ENV = NODE_PATH=$(or $(NODE_PATH),/usr/share/nodejs)
# make test runs the browser tests after the terminal's; the sanitized run leaves them out.
BROWSER_TESTS ?= yes

.PHONY: run test build prerequisites bench test-sanitized fuzz clean web run-web test-web bench-web

prerequisites:
	@sh tools/check-prerequisites.sh

build: prerequisites
	@cmake -S . -B $(BUILD) -G Ninja $(CONFIG) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p $(BUILD)/demo
	@[ -e $(BUILD)/demo/TOLBCNTL.FIL ] || cp data/TOLBCNTL.FIL $(BUILD)/demo/TOLBCNTL.FIL
	@cd $(BUILD)/demo && ../bin/kesptext

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(if $(BROWSER_TESTS),$(MAKE) --no-print-directory test-web)

web: prerequisites
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	   "-DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node);--no-experimental-fetch" >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

run-web: web
	@node tools/serve-site.mjs $(WEB_SITE)

$(WEB_PACKAGES): $(WEB_TESTS)/package.json $(WEB_TESTS)/package-lock.json
	@cd $(WEB_TESTS) && npm ci --no-audit --no-fund --loglevel=error

# The terminal edition that the printout is compared with is the one in $(BUILD).
test-web: web $(WEB_PACKAGES)
	@KESP_BIN=$(abspath $(BUILD))/bin node --test --test-reporter=spec --test-reporter-destination=stdout \
	   --test-reporter=junit --test-reporter-destination=$(WEB_BUILD)/browser-tests.xml $(WEB_TESTS)/*.test.mjs

test-sanitized:
	@rm -rf $(SANITIZER_REPORTS) && mkdir -p $(SANITIZER_REPORTS)
	@ASAN_OPTIONS=log_path=$(SANITIZER_REPORTS)/asan \
	 UBSAN_OPTIONS=print_stacktrace=1 \
	 $(MAKE) --no-print-directory test BUILD=$(SANITIZED_BUILD) BROWSER_TESTS= \
	   CONFIG="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESP_SANITIZE=ON"; status=$$?; \
	 if [ -n "$$(ls -A $(SANITIZER_REPORTS))" ]; then cat $(SANITIZER_REPORTS)/*; echo "sanitizer findings above"; exit 1; fi; \
	 exit $$status

fuzz: prerequisites
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESP_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for target in $(FUZZ_TARGETS); do \
	   mkdir -p $(FUZZ_DIR)/corpus/$$target && cp tests/fuzz/corpus/$$target/* $(FUZZ_DIR)/corpus/$$target/ && \
	   $(FUZZ_DIR)/bin/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=1 \
	     -artifact_prefix=$(FUZZ_DIR)/$$target- $(FUZZ_DIR)/corpus/$$target || exit 1; \
	 done

bench: build
	@python3 bench/run.py $(BUILD)
	@if [ -f $(WEB_SITE)/kesp.wasm ]; then $(MAKE) --no-print-directory bench-web; fi

bench-web: $(WEB_PACKAGES)
	@node bench/browser.mjs

clean:
	rm -rf $(BUILD) $(SANITIZED_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
