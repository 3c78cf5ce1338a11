# Entry points: `make run` builds, installs and starts the laboratory; `make test` builds and runs
# every test. Both first install the Debian packages the build needs.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# The start directory holds the installed laboratory only; the build tree stays beside it.
STARTDIR   ?= $(CURDIR)/$(BUILD)/lab
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 20
WERROR     ?= OFF

PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev pkg-config python3 python3-fonttools \
            libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev libpixman-1-dev libpng-dev \
            fonts-liberation fonts-dejavu-core fonts-dejavu-extra libsdl2-dev libx11-dev xvfb xdotool \
            libavformat-dev libavcodec-dev libswscale-dev libavutil-dev clang-format

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all setup configure build install run test test-sanitize fuzz bench format format-check clean

all: build

setup:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: setup
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLAB_START_DIR=$(STARTDIR) -DLAB_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(STARTDIR) > /dev/null

run: install
	cd $(STARTDIR) && ./labdesk

test: install
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DLAB_SANITIZE=ON -DLAB_BENCHMARKS=OFF -DLAB_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/lsan.supp \
	    ctest --output-on-failure -j $(JOBS)

fuzz: setup
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_FUZZ=ON -DLAB_BENCHMARKS=OFF -DLAB_TESTS=OFF \
	    -DLAB_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	bash tools/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Every tracked C++ source in the repository's .clang-format style.
format: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
