# The everyday commands. Each installs the Debian packages that it lacks, and builds into build/.
.PHONY: play test build configure serve sanitize soak bench tidy install package format check-format audio sheets screens clean

SOURCES = $(shell find src server tools tests bench -name '*.h' -o -name '*.cpp')
JOBS = $(shell nproc)

play: configure
	cmake --build build --target velmora
	build/velmora

test: build
	ctest --test-dir build -j$(JOBS) --output-on-failure

build: configure
	cmake --build build

configure:
	@tools/install_packages.sh build
	cmake --preset release

serve: configure
	cmake --build build --target velmora-server
	tools/serve.sh

sanitize:
	@tools/install_packages.sh build
	cmake --preset sanitize
	cmake --build build/sanitize
	ctest --test-dir build/sanitize -j$(JOBS) --output-on-failure

# The long form of the soak tests that `make test` and `make sanitize` run: a million frames, thousands of
# damaged files and answers, 200 kills, under the sanitizers.
soak:
	@tools/install_packages.sh build
	cmake --preset sanitize
	cmake --build build/sanitize --target soak_tests
	VELMORA_SOAK=long ctest --test-dir build/sanitize -R '^(Seeds/RandomPlay|Parts/Damaged[A-Za-z]+|KilledWhileSaving[A-Za-z]*|OwnDisk)\.' \
		-j$(JOBS) --output-on-failure

# Runs on a virtual display; the figures are listed beside their targets at the end.
bench: configure
	cmake --build build --target velmora-bench velmora
	tools/bench.sh build

# The checks of .clang-tidy over the game, the server, the tools and the benchmarks.
tidy: configure
	@tools/install_packages.sh lint
	run-clang-tidy-16 -p build -quiet -j$(JOBS) -extra-arg=-Wno-unknown-warning-option '$(CURDIR)/(src|server|tools|bench)/'

PREFIX ?= /usr/local
install: build
	cmake --install build --prefix $(PREFIX)

# build/velmora_VERSION_ARCH.deb
package: build
	cd build && cpack

format:
	@tools/install_packages.sh lint
	@clang-format -i $(SOURCES)

check-format:
	@tools/install_packages.sh lint
	@clang-format --dry-run --Werror $(SOURCES)

audio:
	@tools/install_packages.sh audio
	/usr/bin/python3 tools/audio/render.py

sheets: configure
	cmake --build build --target velmora-sheets
	build/velmora-sheets --out docs

# Every page, panel and lesson in build/screens/, the promo material served, and a contact sheet of each group.
screens: configure
	@tools/install_packages.sh screens
	cmake --build build --target velmora-screens
	tools/screens/shoot_all.sh build

clean:
	rm -rf build
