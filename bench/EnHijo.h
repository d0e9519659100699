// Cada caso de medida corre en un proceso hijo: así su pico de memoria residente es solo suyo. El hijo
// manda su resultado por una tubería, tal cual en memoria (mismo programa a los dos lados).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

// El resultado del hijo más su pico de memoria residente.
template <class T> struct MedidaEnHijo : T { long picoKiB = 0; };

template <class F> auto EnHijo(F&& f) {
    using T = std::decay_t<decltype(f())>;
    static_assert(std::is_trivially_copyable_v<T>);
    int tubo[2];
    if (pipe(tubo) != 0) std::abort();
    std::fflush(stdout);
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        const T valor = f();
        const auto* bytes = reinterpret_cast<const char*>(&valor);
        for (std::size_t hecho = 0; hecho < sizeof valor;) {
            const ssize_t escrito = write(tubo[1], bytes + hecho, sizeof valor - hecho);
            if (escrito <= 0) _exit(1);
            hecho += static_cast<std::size_t>(escrito);
        }
        _exit(0);
    }
    close(tubo[1]);
    MedidaEnHijo<T> m;
    auto* bytes = reinterpret_cast<char*>(static_cast<T*>(&m));
    std::size_t leido = 0;
    for (ssize_t r; leido < sizeof(T) && (r = read(tubo[0], bytes + leido, sizeof(T) - leido)) > 0;)
        leido += static_cast<std::size_t>(r);
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    wait4(hijo, &estado, 0, &uso);
    if (leido != sizeof(T)) static_cast<T&>(m) = T{};
    m.picoKiB = uso.ru_maxrss;
    return m;
}
