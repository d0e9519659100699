// Entorno común de las pruebas: idioma español, carpeta de datos temporal y una web fija, la misma sea cual
// sea la que se eligió al compilar. Sin sorteos incluidos: el histórico de cada prueba empieza vacío aunque
// el programa esté instalado en la máquina (la prueba que los quiera los señala).
#pragma once

#include <QLocale>
#include <QTemporaryDir>

class EntornoPruebas {
  public:
    EntornoPruebas() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        qputenv("SORTIVEX_CARPETA", carpeta.path().toLocal8Bit());
        qputenv("SORTIVEX_URL_WEB", "https://www.sortivex.example");
        qputenv("SORTIVEX_SORTEOS_INCLUIDOS",
                carpeta.filePath(QStringLiteral("sin-sorteos.csv")).toLocal8Bit());
    }
    QTemporaryDir carpeta;
};
