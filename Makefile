# The two everyday commands. Each one installs what the machine lacks first.
.PHONY: deps run test build clean

deps:
	./scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/bin/corvellanth /s

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

clean:
	rm -rf build

# Every reader of outside input under libFuzzer for FUZZ_SECONDS (default 60) each, with clang
# in build/fuzz; `make fuzz FUZZ_TARGETS="settings_reader_fuzz"` runs only those, FUZZ_JOBS=8
# runs eight fuzzing processes per target. Not part of
# `make test`, which replays every input that ever failed from the readers' crashers/ folders.
.PHONY: fuzz fuzz-help
fuzz: deps
	./tests/fuzz/run-fuzz.sh $(FUZZ_TARGETS)

fuzz-help: deps
	./tests/fuzz/run-fuzz.sh help_rtf_fuzz
