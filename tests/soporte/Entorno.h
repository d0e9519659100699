// Entorno común de las pruebas: idioma español, carpeta de datos temporal y una web fija, la misma sea cual
// sea la que se eligió al compilar.
#pragma once

#include <QLocale>
#include <QTemporaryDir>

class EntornoPruebas {
  public:
    EntornoPruebas() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        qputenv("SORTIVEX_CARPETA", carpeta.path().toLocal8Bit());
        qputenv("SORTIVEX_URL_WEB", "https://www.sortivex.example");
    }
    QTemporaryDir carpeta;
};
