// Vista de solo lectura de un fichero de texto de cualquier tamaño: lee del disco solo las líneas que se
// ven. Un índice disperso (el principio de una línea de cada Paso) se construye a trozos con el bucle de
// mensajes libre, así que la primera página sale enseguida y la memoria no crece con el fichero más que
// ese índice.
#pragma once

#include <QAbstractScrollArea>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <vector>

class VistaPaginada : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Líneas entre dos marcas del índice, y bytes que se indexan en cada vuelta del bucle de mensajes.
    static constexpr std::int64_t Paso = 256;
    static constexpr std::int64_t BytesPorVuelta = 8 * 1024 * 1024;
    // Lo que se guarda de una línea para enseñarla (una línea enorme no llena la memoria).
    static constexpr int LargoMaximo = 4096;

    explicit VistaPaginada(QWidget* padre = nullptr);

    // Abre el fichero y enseña su principio; el resto del índice sigue a trozos. false si no se lee.
    bool abrir(const QString& ruta);
    // Construye lo que falte del índice sin esperar al bucle de mensajes.
    void indexarTodo();

    std::int64_t lineas() const { return lineas_; }
    bool indiceCompleto() const { return indexado_ >= tamano_; }
    std::int64_t bytes() const { return tamano_; }
    // 'cuantas' líneas desde la 'desde' (desde 0), sin finales de línea.
    QStringList leerLineas(std::int64_t desde, std::int64_t cuantas);
    // Primera línea a la vista y las que caben.
    std::int64_t primeraVisible() const;
    int lineasPorPagina() const;

  Q_SIGNALS:
    void indiceAcabado();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void indexarTrozo();
    void nuevaLinea(std::int64_t inicio);
    void ajustarBarras();

    QFile fichero_;
    std::int64_t tamano_ = 0;
    // Índice: dónde empiezan (marcas_) las líneas marcasLinea_; una cada Paso líneas como poco.
    std::vector<std::int64_t> marcas_;
    std::vector<std::int64_t> marcasLinea_;
    std::int64_t lineas_ = 0;
    std::int64_t indexado_ = 0;
    std::int64_t inicioLinea_ = 0;
    std::int64_t largoMaximo_ = 0;
    bool trasRetorno_ = false;
    bool inicioPendiente_ = true;
    QTimer indexador_;
    // La página pintada por última vez, para no leer el disco en cada repintado.
    std::int64_t primeraEnCache_ = -1;
    QStringList cache_;
};
