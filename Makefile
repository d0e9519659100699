# Dos órdenes para quien llega: `make run` y `make test`.
BUILD ?= build
TIPO ?= Release
JOBS ?= 2

.PHONY: run test compilar dependencias bench limpiar

dependencias:
	@./scripts/instalar-dependencias.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TIPO)

compilar: dependencias $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: compilar
	./$(BUILD)/src/app/sortivex

test: compilar
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: compilar
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; ./$$b || exit 1; done

limpiar:
	rm -rf $(BUILD)
