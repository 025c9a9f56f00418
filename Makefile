# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what is missing, build, start Quillmark from the build folder
# make test  - install what is missing, build with sanitizers, run the whole suite
# make bench - build optimised and print the timings against plain SQLite
# make reliability - the long power-cut run (over 1000 cuts), the server crashes, the bad files, and a fuzzing run
# make package - build a Debian package (build-package/*.deb)
# make windows - cross-build the Windows installer and portable zip (build-windows/)
# make windows-check - make windows, then install it under Wine as a user would and check it
# make test-windows - cross-build the suite for Windows and run it under Wine
# make format - format the sources with clang-format

BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 120

PACKAGE_BUILD_DIR ?= build-package

.PHONY: run test bench reliability deps build build-test format clean package windows windows-check test-windows

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUILLMARK_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/quillmark

build-test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_SANITIZE=ON -DQUILLMARK_WERROR=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUILLMARK_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	$(BUILD_DIR)/bench/quillmark-bench

reliability: build-test
	@scripts/install-deps fuzz
	cd $(TEST_BUILD_DIR) && QUILLMARK_POWERCUT_ROUNDS=200 QUILLMARK_POWERCUT_POINTS=72 \
		QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 tests/PowerCutTest
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -R 'BadFilesTest|ServerCrashTest'
	CXX=clang++ cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus && cp tests/fuzz/corpus/* build-fuzz/corpus/
	QT_QPA_PLATFORM=offscreen build-fuzz/quillmark-fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=5 build-fuzz/corpus
	mkdir -p build-fuzz/statements && cp tests/import/samples/* build-fuzz/statements/
	build-fuzz/quillmark-fuzz-statements -max_total_time=$(FUZZ_SECONDS) -timeout=5 build-fuzz/statements

package: deps
	cmake -S . -B $(PACKAGE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_BUILD_DIR) -j $(JOBS)
	cd $(PACKAGE_BUILD_DIR) && cpack -G DEB
	@ls $(PACKAGE_BUILD_DIR)/*.deb

windows:
	@scripts/windows-build

windows-check: windows
	tests/install/windows-install-check

test-windows:
	@scripts/windows-test

format:
	cmake -S . -B $(BUILD_DIR) -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(BUILD_DIR) --target format

clean:
	@scripts/safe-clean $(BUILD_DIR) $(TEST_BUILD_DIR) $(PACKAGE_BUILD_DIR) build-fuzz build-windows
