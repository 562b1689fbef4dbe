# The whole set-up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts Lintara
#   make test   installs what is missing, builds and runs every test
# Also: make bench (benchmarks), make fuzz (a longer fuzzing run),
#   make package (a Debian package in build/).

BUILD        := build
FUZZ_BUILD   := build-fuzz
ASAN_BUILD   := build-asan
BUILD_TYPE   ?= RelWithDebInfo
JOBS         ?= 2
MAKEFLAGS    += --no-print-directory
FUZZ_SECONDS ?= 300
# make test fuzzes for this long before running the test suite.
TEST_FUZZ_SECONDS ?= 60

.PHONY: all deps format-check shellcheck layer-check build run test bench fuzz fuzz-build fuzz-run install package sanitize-build clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLINTARA_BENCH=ON -DLINTARA_WERROR=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "make run: 找不到可以開視窗的圖形畫面 (DISPLAY 與 WAYLAND_DISPLAY 都沒有設定)。"; \
		echo "請在桌面環境裡執行，或在沒有螢幕的機器上用虛擬畫面試用:"; \
		echo "    xvfb-run -a $(BUILD)/lintara"; \
		exit 1; \
	fi
	@$(BUILD)/lintara

test: format-check shellcheck layer-check build fuzz-build sanitize-build
	@echo "== fuzzing the cleaning core for $(TEST_FUZZ_SECONDS) s =="
	@$(MAKE) --no-print-directory fuzz-run FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
	@echo "== the core, lintara-clean and the widget tests under AddressSanitizer and UBSan =="
	@ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --test-dir $(ASAN_BUILD) -R '^((cleaning|commands|cli|ui)_tests\.|cli_pipe_tests$$)' --output-on-failure
	@echo "== all tests =="
	@ctest --test-dir $(BUILD) --output-on-failure

# A separate build with the sanitizers, of what the tests above exercise.
sanitize-build: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLINTARA_SANITIZE=ON -DLINTARA_WERROR=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target cleaning_tests commands_tests cli_tests ui_tests lintara-clean

fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DLINTARA_FUZZ=ON -DBUILD_TESTING=OFF \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@$(MAKE) --no-print-directory fuzz-run

# The two fuzz targets share the time: the classic passes, then smart joining.
fuzz-run:
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus-smart
	@$(FUZZ_BUILD)/tests/fuzz/fuzz_cleaning -max_total_time=$$(( $(FUZZ_SECONDS) / 2 )) -max_len=4096 \
		-print_final_stats=1 $(FUZZ_BUILD)/corpus tests/fuzz/corpus 2>$(FUZZ_BUILD)/fuzz.log \
		|| { tail -40 $(FUZZ_BUILD)/fuzz.log; exit 1; }
	@grep -E "^stat::number_of_executed_units|^Done" $(FUZZ_BUILD)/fuzz.log || true
	@$(FUZZ_BUILD)/tests/fuzz/fuzz_smart_join -max_total_time=$$(( $(FUZZ_SECONDS) - $(FUZZ_SECONDS) / 2 )) \
		-max_len=512 -print_final_stats=1 $(FUZZ_BUILD)/corpus-smart tests/fuzz/corpus-smart \
		2>$(FUZZ_BUILD)/fuzz-smart.log || { tail -40 $(FUZZ_BUILD)/fuzz-smart.log; exit 1; }
	@grep -E "^stat::number_of_executed_units|^Done" $(FUZZ_BUILD)/fuzz-smart.log || true

# Every C++ source follows .clang-format; make test stops at the first that
# does not, with the difference shown.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Every shell script (a file whose first line names sh or bash) passes
# shellcheck; .shellcheckrc lets it follow what they source.
shellcheck: deps
	@git ls-files -z | xargs -0 awk 'FNR == 1 { if (/^#!\/bin\/(ba)?sh|^# shellcheck shell=/) print FILENAME; nextfile }' \
		| xargs shellcheck

# Includes run one way, down the layers: ui/ and cli/ over commands/ over
# cleaning/. make test stops at an include that reaches up.
layer-check:
	@! git grep -n -E '#include "(commands|ui|cli)/' -- cleaning/ || { echo "cleaning/ includes a layer above it"; exit 1; }
	@! git grep -n -E '#include "(ui|cli)/' -- commands/ || { echo "commands/ includes a layer above it"; exit 1; }

PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# build/lintara_<version>_<architecture>.deb, with what install lays out.
package: build
	@cd $(BUILD) && cpack

bench: build
	@bench/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
