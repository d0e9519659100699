// "Actualizar sorteos": de dónde se trae el fichero de resultados, con qué topes, y qué se hace con lo que
// llega (o con por qué no llegó). Sin red: quien descarga (ventana o línea de órdenes) entrega los bytes.
#pragma once

#include "Historico.h"

#include <QByteArray>
#include <QString>

// Los topes de la comprobación de versión, con el tamaño de un fichero de resultados: todos los sorteos de
// un siglo caben de sobra en 1 MB.
struct LimitesDescarga {
    int milisegundos = 15000;
    qint64 bytes = 1 << 20;
    int redirecciones = 5;
};
constexpr LimitesDescarga LimitesSorteos{};

// Lo que dejó una descarga.
struct DescargaSorteos {
    enum class Estado { Hecha, SinConexion, NoEncontrada, Demasiado, TiempoAgotado, DireccionNoValida };
    Estado estado = Estado::SinConexion;
    QByteArray datos;
    QString detalle; // el error de la red o el código HTTP, para el mensaje
};

// La dirección del fichero de resultados: la variable de entorno SORTIVEX_URL_SORTEOS; si no, la primera
// línea de "config_sorteos.txt" en la carpeta de datos; si no, la que se fijó al compilar; si no, la web del
// programa seguida de "/sorteos/el-gordo.csv".
QString DireccionSorteos();
QString RutaAjusteSorteos();

struct ResultadoActualizacion {
    bool correcto = false;
    QString texto; // lo que se le dice al jugador, bien o mal
    ResultadoMezcla mezcla;
};
// Mezcla en el histórico de 'ruta' (bajo bloqueo) lo que llegó de 'direccion'. Sin fichero de resultados
// (sin conexión, no encontrado, demasiado grande, tiempo agotado o algo que no son sorteos) no cambia nada y
// dice por qué.
ResultadoActualizacion ActualizarHistorico(const QString& ruta, const QString& direccion,
                                           const DescargaSorteos& descarga);
