// "Ascii" de la ventana principal con la base "Desde fichero": lee un fichero de apuestas y lo deja
// como SistemaImportado, sin repetidas y en orden, con las marcas y los contadores de la sesión.
#pragma once

#include <QString>
#include <cstdint>

class Interaccion;
class Progreso;
class Sesion;

struct ResultadoImportacion {
    enum class Estado {
        Cancelado,   // el jugador cerró el diálogo: nada cambió
        Importado,   // hay apuestas importadas
        SinApuestas, // el fichero no tenía ninguna apuesta (Mensaje(6))
        Rechazado,   // el jugador no quiso unificar las claves
        Error,       // el fichero no se importó (caja de Mensaje(1))
    };
    Estado estado = Estado::Cancelado;
    std::int64_t apuestas = 0;  // apuestas únicas importadas
    std::int64_t repetidas = 0; // apuestas repetidas eliminadas
};

// Texto de la pregunta de unificar claves para 'claves' claves distintas.
QString PreguntaUnificarClaves(int claves);
// Aviso de repetidas eliminadas.
QString AvisoRepetidas(std::int64_t repetidas);

// El diálogo "Abrir Fichero" del "Ascii" (filtro 1 preseleccionado); vacío si se cancela.
QString ElegirFicheroAscii(Sesion& sesion, Interaccion& interaccion);
// Abre el diálogo "Abrir Fichero" (filtro 1 preseleccionado) e importa el fichero elegido.
ResultadoImportacion ImportarFicheroAscii(Sesion& sesion, Interaccion& interaccion, Progreso& progreso);
// Importa 'ruta' sin diálogo (línea de órdenes). Mientras lee deja la cuenta en sesion.apuestasIniciales
// y cede con 'progreso'; todo lo que dice al jugador pasa por 'interaccion'.
ResultadoImportacion ImportarRutaAscii(Sesion& sesion, const QString& ruta, Interaccion& interaccion,
                                       Progreso& progreso);
