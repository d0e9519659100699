// Tabla de apuestas: filas de 5 o 6 bytes en un único vector plano, filas numeradas desde 1.
#pragma once

#include <cstdint>
#include <vector>

class TablaApuestas {
  public:
    TablaApuestas() = default;
    explicit TablaApuestas(int columnas, std::int64_t filas = 0)
        : columnas_(columnas), datos_(static_cast<std::size_t>(filas) * columnas) {}

    int columnas() const { return columnas_; }
    std::int64_t filas() const {
        return columnas_ ? static_cast<std::int64_t>(datos_.size()) / columnas_ : 0;
    }
    bool vacia() const { return datos_.empty(); }

    // Cambia el número de filas conservando las que quepan; las nuevas quedan a cero.
    void redimensionar(std::int64_t filas) { datos_.resize(static_cast<std::size_t>(filas) * columnas_); }
    void reservar(std::int64_t filas) { datos_.reserve(static_cast<std::size_t>(filas) * columnas_); }
    void vaciar() {
        datos_.clear();
        datos_.shrink_to_fit();
    }

    std::uint8_t* fila(std::int64_t r) { return datos_.data() + static_cast<std::size_t>(r - 1) * columnas_; }
    const std::uint8_t* fila(std::int64_t r) const {
        return datos_.data() + static_cast<std::size_t>(r - 1) * columnas_;
    }
    // Celda de la fila r y la columna c, ambas desde 1.
    std::uint8_t& celda(std::int64_t r, int c) { return fila(r)[c - 1]; }
    std::uint8_t celda(std::int64_t r, int c) const { return fila(r)[c - 1]; }

    void anadirFila(const std::uint8_t* valores) {
        datos_.insert(datos_.end(), valores, valores + columnas_);
    }

    std::vector<std::uint8_t>& datos() { return datos_; }
    const std::vector<std::uint8_t>& datos() const { return datos_; }

    bool operator==(const TablaApuestas&) const = default;

  private:
    int columnas_ = 5;
    std::vector<std::uint8_t> datos_;
};
