# Velmora: two commands, `make run` and `make test`. Both install the Debian
# packages the build needs (when missing) before configuring.
BUILD      ?= build
BUILD_TYPE ?= Debug
CMAKE_ARGS ?=
JOBS       ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@sh tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/velmora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD)-bench -j $(JOBS)
	cd $(BUILD)-bench && QT_QPA_PLATFORM=offscreen ./bench/bench_velmora

clean:
	rm -rf $(BUILD) $(BUILD)-bench
