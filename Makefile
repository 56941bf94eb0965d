# The README's two commands. Both install what is missing first.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test test-asan test-clang test-tsan fuzz build deps clean install format-check deb test-deb

deps:
	bash scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	bash scripts/run-main

# Builds the distribution disks and runs the installer from the first one.
install: build
	cd build/dist/DISK1 && ./kvx-install

test: build
	ctest --preset default -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The same suite built with clang instead of GCC.
test-clang: deps
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

# The tests of the threaded paths (the block workers, the member writer, the
# DES file transform and the engines and kvd commands that use them) built
# with ThreadSanitizer.
test-tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# Builds the libFuzzer harnesses with clang and runs each for FUZZ_SECONDS.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The Debian package build/kryvox_<version>_<arch>.deb, built in build-deb.
deb: deps
	dpkg-checkbuilddeps
	rm -f debian/debhelper-build-stamp
	DEB_BUILD_OPTIONS="parallel=$(JOBS) terse $(DEB_BUILD_OPTIONS)" debian/rules binary

# The package as a user meets it: built, checked by lintian and the
# validators, installed into a fresh Debian root, started there and purged.
test-deb: deps
	bash scripts/test-deb

# Every C++ source file as .clang-format says (scripts/check-format --fix mends it).
format-check: deps
	bash scripts/check-format

clean:
	rm -rf build build-asan build-clang build-tsan build-fuzz build-deb
