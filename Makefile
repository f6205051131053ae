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

# The help viewer's rich-text reader under libFuzzer, for a bounded time (FUZZ_SECONDS).
# Needs clang; not part of `make test`.
.PHONY: fuzz-help
fuzz-help: deps
	./tests/help/fuzz/run-fuzz.sh
