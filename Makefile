# Dos órdenes para quien llega: `make run` y `make test`.
BUILD ?= build
TIPO ?= Release
JOBS ?= 2
# Dónde instala "make install"; DESTDIR, si se da, va delante (para empaquetar).
PREFIX ?= /usr/local

.PHONY: run test compilar dependencias bench limpiar install paquete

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

install: compilar
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Paquete Debian: $(BUILD)/sortivex_<versión>_<arquitectura>.deb, con sus dependencias calculadas.
paquete: compilar
	rm -f $(BUILD)/sortivex_*.deb
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/sortivex_*.deb

limpiar:
	rm -rf $(BUILD)
