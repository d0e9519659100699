// Visor de texto propio: muestra un informe o unas apuestas cuando el escritorio no tiene quien abra
// un fichero de texto. Solo lectura, letra de paso fijo, copiar y "Guardar como ...". Un fichero grande
// (millones de apuestas) no se carga entero: se ve por páginas leídas del disco.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class VistaPaginada;

class frmVisorTexto : public QDialog {
    Q_OBJECT
  public:
    explicit frmVisorTexto(QWidget* padre = nullptr);

    // Hasta este tamaño el texto se carga en el editor (con selección); por encima, por páginas.
    static constexpr qint64 BytesEnMemoria = 2 * 1024 * 1024;

    // Carga el fichero; false (y nada cargado) si no se puede leer.
    bool cargar(const QString& ruta);
    QString texto() const;
    QString ruta() const { return ruta_; }
    QPlainTextEdit* editor() const { return editor_; }
    VistaPaginada* vista() const { return vista_; }
    bool paginado() const { return paginado_; }

    // Copia la selección, o todo el texto si no hay selección, al portapapeles.
    void copiar();
    // Guarda el texto mostrado en 'destino' (con QSaveFile); devuelve vacío o la descripción del fallo.
    QString guardarEn(const QString& destino) const;

  private:
    void guardarComo();

    QPlainTextEdit* editor_;
    VistaPaginada* vista_;
    QPushButton* copiar_ = nullptr;
    QString ruta_;
    QByteArray datos_;
    bool paginado_ = false;
};

// Abre un fichero de texto con el programa por defecto del escritorio; si nadie responde, lo muestra
// en frmVisorTexto (sin esperar). Devuelve false solo si tampoco el visor puede leerlo.
bool AbrirFicheroTexto(const QString& ruta, QWidget* padre = nullptr);
