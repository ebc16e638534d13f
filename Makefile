# The README's two commands: `make test` and `make run`.
BUILD := build
JOBS := $(shell nproc)
WINE_RUN := tests/harness/wine-run --template $(BUILD)/x86_64/wine-template
DEMO_PREFIX := $(BUILD)/x86_64/demo-prefix

.PHONY: test run deps configure build run-uninstaller run-wizard

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD)/x86_64 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
	cmake -S . -B $(BUILD)/i686 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake

build: configure
	cmake --build $(BUILD)/x86_64 -j $(JOBS)
	cmake --build $(BUILD)/i686 -j $(JOBS)

test: build
	cd $(BUILD)/x86_64 && ctest -j $(JOBS) --output-on-failure

run: build
	scripts/run-demo $(BUILD)/x86_64

# The uninstaller's and the setup wizard's demos build only what they start.
run-uninstaller: configure
	cmake --build $(BUILD)/x86_64 -j $(JOBS) --target ZarvoUninstall dostrel zwuninstaller_examples
	scripts/run-uninstaller-demo $(BUILD)/x86_64

run-wizard: configure
	cmake --build $(BUILD)/x86_64 -j $(JOBS) --target Lintora PELK TarnuApi TARNUCFG TARNUEUI cardpres \
	  oemapi_libraries silentsetup cmzrv wzcsvc
	scripts/run-wizard-demo $(BUILD)/x86_64
