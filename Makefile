# The README's commands: `make test` builds and tests everything; `make run` builds
# only what its demo starts.
BUILD := build
JOBS := $(shell nproc)
# The toolchain is chosen once, when the tree is first configured; CMake warns that a
# tree configured already does not use it.
CONFIGURE = cmake -S . -B $(BUILD)/$(1) -G Ninja -DCMAKE_BUILD_TYPE=Release \
  $$(test -f $(BUILD)/$(1)/CMakeCache.txt || echo -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-$(1).cmake)
# A demo builds its own target of the 64-bit tree (see zw_add_demo) and nothing else.
BUILD_DEMO = cmake --build $(BUILD)/x86_64 -j $(JOBS) --target $(1)

.PHONY: test run run-uninstaller run-wizard deps configure-x86_64 configure-i686 build

deps:
	scripts/install-deps

configure-x86_64 configure-i686: configure-%: deps
	$(call CONFIGURE,$*)

build: configure-x86_64 configure-i686
	cmake --build $(BUILD)/x86_64 -j $(JOBS)
	cmake --build $(BUILD)/i686 -j $(JOBS)

test: build
	cd $(BUILD)/x86_64 && ctest -j $(JOBS) --output-on-failure

run: configure-x86_64
	$(call BUILD_DEMO,demo_card_utility)
	scripts/run-demo $(BUILD)/x86_64

run-uninstaller: configure-x86_64
	$(call BUILD_DEMO,demo_uninstaller)
	scripts/run-uninstaller-demo $(BUILD)/x86_64

run-wizard: configure-x86_64
	$(call BUILD_DEMO,demo_setup_wizard)
	scripts/run-wizard-demo $(BUILD)/x86_64
