# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build prerequisites bench clean

prerequisites:
	@sh tools/check-prerequisites.sh

build: prerequisites
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p $(BUILD)/demo
	@[ -e $(BUILD)/demo/TOLBCNTL.FIL ] || cp data/TOLBCNTL.FIL $(BUILD)/demo/TOLBCNTL.FIL
	@cd $(BUILD)/demo && ../bin/kesptext

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@python3 bench/run.py $(BUILD)

clean:
	rm -rf $(BUILD)
