// Entorno común de las pruebas: idioma español y carpeta de datos temporal.
#pragma once

#include <QLocale>
#include <QTemporaryDir>

class EntornoPruebas {
  public:
    EntornoPruebas() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        qputenv("SORTIVEX_CARPETA", carpeta.path().toLocal8Bit());
    }
    QTemporaryDir carpeta;
};
