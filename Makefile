# Dos órdenes para quien llega: `make run` y `make test`.
BUILD ?= build
TIPO ?= Release
JOBS ?= 2
# Dónde instala "make install"; DESTDIR, si se da, va delante (para empaquetar).
PREFIX ?= /usr/local
# Compilaciones aparte para los sanitizadores y para los arneses de libFuzzer.
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
FUZZ_SEGUNDOS ?= 60
# Segundos que "make biblioteca" busca mejores diseños (vacío = hasta que se le pare).
BIBLIOTECA_SEGUNDOS ?= 600

.PHONY: run test compilar dependencias bench limpiar install paquete asan fuzz biblioteca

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

# Mejora src/motor/disenos/biblioteca.txt durante BIBLIOTECA_SEGUNDOS: diseños de partes, construcciones
# desde ellas y la búsqueda del programa; solo cambia un diseño por otro más pequeño y comprobado, así que
# se puede parar y volver a lanzar. BIBLIOTECA_ACIERTOS=4|3|2 deja una garantía, BIBLIOTECA_DESDE=N y
# BIBLIOTECA_HASTA=N los diseños desde o hasta N números, BIBLIOTECA_HILOS=H busca con H hilos (uno si no
# se dice), BIBLIOTECA_PARTES=1 solo busca partes y construye, y BIBLIOTECA_IMPORTAR="ficheros" solo
# importa de esos ficheros las líneas de diseños que cubran y mejoren las que hay.
biblioteca: dependencias $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target generar-biblioteca
	./$(BUILD)/src/biblioteca/generar-biblioteca src/motor/disenos/biblioteca.txt \
	  $(if $(BIBLIOTECA_IMPORTAR),--importar $(BIBLIOTECA_IMPORTAR)) \
	  $(if $(BIBLIOTECA_PARTES),--partes) \
	  $(if $(BIBLIOTECA_SEGUNDOS),--segundos $(BIBLIOTECA_SEGUNDOS)) \
	  $(if $(BIBLIOTECA_ACIERTOS),--aciertos $(BIBLIOTECA_ACIERTOS)) \
	  $(if $(BIBLIOTECA_DESDE),--desde $(BIBLIOTECA_DESDE)) \
	  $(if $(BIBLIOTECA_HASTA),--hasta $(BIBLIOTECA_HASTA)) \
	  $(if $(BIBLIOTECA_HILOS),--hilos $(BIBLIOTECA_HILOS))

# Paquete Debian: $(BUILD)/sortivex_<versión>_<arquitectura>.deb, con sus dependencias calculadas.
paquete: compilar
	rm -f $(BUILD)/sortivex_*.deb
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/sortivex_*.deb

# Todas las pruebas con AddressSanitizer y UndefinedBehaviorSanitizer; cualquier aviso para la prueba.
asan: dependencias
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORTIVEX_SANITIZAR=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Cada arnés de tests/fuzz durante FUZZ_SEGUNDOS; falla con un fallo, una entrada de más de 2 s o más de 1 GiB.
fuzz:
	@./scripts/instalar-dependencias.sh --fuzz
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
	  -DSORTIVEX_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target arneses_fuzz
	./tests/fuzz/ejecutar.sh $(BUILD_FUZZ) $(FUZZ_SEGUNDOS)

limpiar:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
