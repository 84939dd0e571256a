# The two set-up commands of the README: `make run` and `make test`.
# Builds and tests use every core; `make test JOBS=2` asks for fewer.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test package bench asan clean web-deps web web-serve web-test

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/barrage $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Debian package, in $(BUILD)/: sudo apt install ./$(BUILD)/barrage_*.deb
package: build
	cmake --build $(BUILD) --target package

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBARRAGE_BENCH=ON -DBARRAGE_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	for b in $(BUILD)-bench/bench/bench_*; do $$b; done

# The whole suite under AddressSanitizer and UBSan, built by clang in build-asan/, with a
# short run of each libFuzzer target (docs/reliability.md has the command for long runs).
asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-bench build-asan $(WEB_BUILD)

# The browser build (docs/web.md): the libraries from Debian's sources, built once into a
# cache outside the tree, then the game with emscripten into $(WEB_BUILD)/site/.
WEB_BUILD ?= build-web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
export NODE_PATH ?= /usr/share/nodejs

web-deps:
	./scripts/install-web-deps

web: web-deps
	libs=$$(./scripts/build-web-libs | tail -1) && \
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBARRAGE_WEB_LIBS="$$libs"
	cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on 127.0.0.1; WEB_HOST=0.0.0.0 opens it to a phone on the same network.
web-serve: web
	@echo "Barrage: http://$(WEB_HOST):$(WEB_PORT)/"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind $(WEB_HOST)

# The browser build's tests (tests/web/run.sh), after the native build they compare with.
web-test: web build
	tests/web/run.sh $(BUILD) $(WEB_BUILD)
