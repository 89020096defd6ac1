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
FUZZ_TARGETS = fuzz_control_record fuzz_control_file fuzz_key_decoder fuzz_frame_writer
FUZZ_SECONDS ?= 60

# The browser edition: the site, built with emscripten into build-web/site/,
# and its tests in headless Chromium with the npm packages of tests/web.
# emscripten's optimiser finds acorn among Debian's node modules.
WEB_BUILD = build-web
WEB_SITE = $(WEB_BUILD)/site
WEB_TESTS = tests/web
WEB_PACKAGES = $(WEB_TESTS)/node_modules/.package-lock.json
WEB_ENV = NODE_PATH=$(or $(NODE_PATH),/usr/share/nodejs)
# The port make run-web serves the site on.
PORT ?= 8080
# make test runs the browser tests after the terminal's; the sanitized run leaves them out.
BROWSER_TESTS ?= yes
WEB_CONFIG = -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node);--no-experimental-fetch
# The browser tests: node's own runner, its report also as JUnit XML.
BROWSER_TEST_COMMAND = KESP_BIN=$(abspath $(BUILD))/bin node --test --test-reporter=spec --test-reporter-destination=stdout \
  --test-reporter=junit --test-reporter-destination=$(WEB_BUILD)/browser-tests.xml $(WEB_TESTS)/*.test.mjs

.PHONY: run test install uninstall package pictures golden-screens bench test-sanitized test-emulators fuzz clean web web-site test-web run-web bench-web

# The five programs alone, then the tutorial in build/demo/, which gets the
# shipped control file when it has none.
run:
	@$(PREREQUISITES) "make run" $(BUILD)/prerequisites.log run
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(PROGRAMS_CONFIG)" programs
	@mkdir -p $(BUILD)/demo
	@[ -s $(BUILD)/demo/TOLBCNTL.FIL ] || cp data/TOLBCNTL.FIL $(BUILD)/demo/TOLBCNTL.FIL
	@cd $(BUILD)/demo && ../bin/kesptext

test:
	@$(PREREQUISITES) "make test" $(BUILD)/prerequisites.log run test package $(if $(BROWSER_TESTS),web)
	@$(QUIET) build $(BUILD) $(BUILD)/test.log "$(TESTS_CONFIG)"
	@$(if $(BROWSER_TESTS),$(MAKE) --no-print-directory web-site $(WEB_PACKAGES))
	@BROWSER_TESTS="$(if $(BROWSER_TESTS),$(BROWSER_TEST_COMMAND))" $(QUIET) test $(BUILD) $(BUILD)/test.log $(JOBS)

install:
	@$(PREREQUISITES) "make install" $(BUILD)/prerequisites.log run
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(PROGRAMS_CONFIG)"
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

# What `make install` put into PREFIX, as it recorded it: its files, and
# the folders it made once they are empty.
uninstall:
	@cmake -DKESP_PREFIX="$(PREFIX)" -DKESP_BUILD="$(BUILD)" -P cmake/uninstall.cmake

package:
	@$(PREREQUISITES) "make package" $(BUILD)/prerequisites.log run package
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(PROGRAMS_CONFIG)" all package
	@ls $(BUILD)/*.deb

# The README's pictures, made from the package itself: the text of what it
# shows on the headless console (the cells of three screens, the lines of a
# printed report) into docs/, the pictures drawn from that text beside it,
# and the browser edition on a phone. A test holds docs/ against the package.
PICTURES = $(BUILD)/pictures
pictures:
	@$(PREREQUISITES) "make pictures" $(BUILD)/prerequisites.log run test web
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(TESTS_CONFIG)" readme_pictures
	@$(MAKE) --no-print-directory web-site $(WEB_PACKAGES)
	@rm -rf $(PICTURES)
	@$(BUILD)/bin/readme_pictures docs $(PICTURES)
	@node tools/readme_pictures.mjs $(PICTURES) docs $(WEB_SITE)

# The programs' golden screens (tests/<program>/screens/*.cells) written
# again from what the package shows now, for a screen changed on purpose;
# git then names the files that changed.
golden-screens:
	@$(PREREQUISITES) "make golden-screens" $(BUILD)/prerequisites.log run test
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(TESTS_CONFIG)"
	@cd $(BUILD) && KESP_GOLDEN_SCREENS=rewrite ctest -R '^GoldenScreens[.]' --output-on-failure
	@git status --short --untracked-files=all -- 'tests/*/screens/*.cells' 2>/dev/null || true

# The browser edition's site in build-web/site/, a folder any static web server can serve.
web:
	@$(PREREQUISITES) "make web" $(WEB_BUILD)/prerequisites.log web
	@$(MAKE) --no-print-directory web-site

web-site:
	@$(WEB_ENV) CONFIGURE=emcmake $(QUIET) build $(WEB_BUILD) $(WEB_BUILD)/build.log "$(WEB_CONFIG)"

# The browser tests alone, with node's whole report; the terminal edition
# that the printout is compared with is the one in $(BUILD).
test-web: web $(WEB_PACKAGES)
	@$(BROWSER_TEST_COMMAND)

# The site on http://localhost:$(PORT), the same address at every start.
run-web: web
	@node tools/serve-site.mjs $(WEB_SITE) $(PORT)

$(WEB_PACKAGES): $(WEB_TESTS)/package.json $(WEB_TESTS)/package-lock.json
	@node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' || \
	 { echo "The browser tests need Node.js 20 or later (playwright-core); this is Node.js $$(node --version)."; \
	   echo "Install a newer Node.js, or leave the browser tests out: make test BROWSER_TESTS="; exit 1; }
	@mkdir -p $(WEB_BUILD) && cd $(WEB_TESTS) && npm ci --no-audit --no-fund --loglevel=error >$(abspath $(WEB_BUILD))/npm.log

test-sanitized:
	@rm -rf $(SANITIZER_REPORTS) && mkdir -p $(SANITIZER_REPORTS)
	@ASAN_OPTIONS=log_path=$(SANITIZER_REPORTS)/asan \
	 UBSAN_OPTIONS=print_stacktrace=1 \
	 $(MAKE) --no-print-directory test BUILD=$(SANITIZED_BUILD) BROWSER_TESTS= \
	   CONFIG="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESP_SANITIZE=ON"; status=$$?; \
	 if [ -n "$$(ls -A $(SANITIZER_REPORTS))" ]; then cat $(SANITIZER_REPORTS)/*; echo "sanitizer findings above"; exit 1; fi; \
	 exit $$status

# The terminal edition in real terminal emulators under a virtual display of
# its own (tests/emulators/): what each answered and each check's result in
# build/emulators/terminals.md; a run whose checks all hold also writes that
# table to tests/emulators/ and into the README's Terminals section.
EMULATOR_PROGRAMS = kesp expected_screens key_report
test-emulators:
	@$(PREREQUISITES) "make test-emulators" $(BUILD)/prerequisites.log run test emulators
	@$(QUIET) build $(BUILD) $(BUILD)/build.log "$(TESTS_CONFIG)" $(EMULATOR_PROGRAMS)
	@python3 tests/emulators/run.py $(BUILD)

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
	@if [ -f $(WEB_SITE)/index.html ]; then $(MAKE) --no-print-directory bench-web; fi

# The browser edition's speed on its files under their own names (build-web/site-files/),
# then the site as nginx serves it, with Lighthouse's marks.
bench-web: $(WEB_PACKAGES)
	@KESP_SITE=$(abspath $(WEB_BUILD))/site-files node bench/browser.mjs
	@node bench/lighthouse.mjs

clean:
	rm -rf $(BUILD) $(SANITIZED_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
