/*
 * Maps a message number to the fixed text shown to the player. Several texts are fragments that
 * start or end with a blank, a colon or a parenthesis so that they can be joined with a count or a
 * companion text. An unknown number falls back to a generic error. The last two functions give the
 * notices used when neither a PDF viewer nor a browser responds.
 */
#include "Mensaje.h"

QString Mensaje(std::int16_t numero) {
    switch (numero) {
    case 1:
        return QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");
    case 2:
        return QStringLiteral("ERROR: No hay apuestas generadas");
    // Messages 3 and 4 are a prefix and a suffix, each padded with a blank, to go around a count
    // of bets.
    case 3:
        return QStringLiteral("SOLO SE PUEDEN IMPORTAR ");
    case 4:
        return QStringLiteral(" APUESTAS");
    case 5:
        // Lines inside one message are separated with CRLF, here and in message 6.
        return QStringLiteral("AVISO: Se han detectado valores distintos de (01,02,...,54) al importar "
                              "algunas apuestas, ") +
               QStringLiteral("\r\n") + QStringLiteral("dichos caracteres han sido sustituidos por el 01.");
    case 6:
        return QStringLiteral("AVISO: Se han importado 0 apuestas.") + QStringLiteral("\r\n") +
               QStringLiteral(
                   "El fichero ha de estar en formato: 010203040506 o 0102030405*06 o 01,02,03,04,05+06 o "
                   "01 02 03 04 05 06");
    case 7:
        return QStringLiteral("ERROR AL GUARDAR EL FICHERO CON LA REDUCCION");
    case 8:
        return QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS");
    // Five numbers is the size of one bet, as in messages 13 and 62.
    case 9:
        return QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS");
    case 10:
        // Messages 10, 39 and 58 ask the same unsaved-work question before continuing, exiting or
        // reinitialising.
        return QStringLiteral(
            "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
    case 11:
        return QStringLiteral("AVISO: DEBE SELECCIONAR SOLO 1 NUMERO CLAVE");
    case 12:
        return QStringLiteral(
            "ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones");
    case 13:
        return QStringLiteral("AVISO: tiene que marcar 5 números");
    case 14:
        return QStringLiteral("AVISO: tiene que marcar 1 número clave");
    case 15:
        return QStringLiteral("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0");
    case 16:
        return QStringLiteral("HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
    case 17:
        return QStringLiteral("AVISO: SOLO SE PUEDE SELECCIONAR 1 NUMERO CLAVE");
    // Ends with an open parenthesis; message 19 supplies the closing " apuestas)" after the count.
    case 18:
        return QStringLiteral("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE "
                              "APUESTAS DEL SISTEMA TOTAL (tiene ");
    case 19:
        return QStringLiteral(" apuestas)");
    // The smallest sum of five numbers is 1+2+3+4+5 = 15 and the largest is 50+51+52+53+54 = 260,
    // the bounds in messages 20 and 21.
    case 20:
        return QStringLiteral("ERROR: La suma mínima debe ser mayor que 15");
    case 21:
        return QStringLiteral("ERROR: La suma máxima debe ser menor que 260");
    case 22:
        return QStringLiteral("ERROR: La suma mínima no puede ser mayor que la suma máxima");
    case 23:
        return QStringLiteral("ERROR: No se permiten valores nulos");
    // Group error heading; messages 25 and 26 begin with " : " so they can follow it.
    case 24:
        return QStringLiteral("ERROR en GRUPO");
    case 25:
        return QStringLiteral(" : Debe rellenar al menos un acierto");
    case 26:
        return QStringLiteral(" : No ha marcado ningún número y hay aciertos seleccionados");
    case 27:
        return QStringLiteral("INTRODUZCA UN NOMBRE DE FICHERO");
    case 28:
        return QStringLiteral("ERROR AL GUARDAR EL FICHERO");
    case 29:
        return QStringLiteral("EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?");
    case 30:
        return QStringLiteral("ERROR AL ABRIR EL FICHERO");
    case 31:
        return QStringLiteral("ERRORES detectados al abrir la BASE:");
    case 32:
        return QStringLiteral("ERROR: Hay 0 apuestas importadas");
    case 33:
        return QStringLiteral(
            "ERROR: Cantidad de números seleccionados del sistema DESTINO distinto del sistema ORIGEN");
    case 34:
        return QStringLiteral(
            "ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO distinto del sistema ORIGEN");
    case 35:
        return QStringLiteral(
            "ERROR: Algún número DESTINO no tiene asignado número ORIGEN (Rellene los Combos)");
    case 36:
        return QStringLiteral("ERROR: Ese número del sistema ORIGEN ya esta seleccionado");
    case 37:
        return QStringLiteral("ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada");
    case 38:
        return QStringLiteral("NO EXISTE NINGUN FICHERO CON ESE NOMBRE");
    case 39:
        return QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");
    case 40:
        return QStringLiteral("ERROR: FICHERO DE AYUDA (ayudaSORTIVEX.pdf) NO ENCONTRADO O ERRONEO");
    // The threshold lies just under the 3,162,510 bets of the whole game.
    case 41:
        return QStringLiteral("Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?");
    // Ends with a blank; ComprobarBoleto appends the slip count.
    case 42:
        return QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y ");
    case 43:
        return QStringLiteral("No puede haber más condiciones que subgrupos activados");
    case 44:
        return QStringLiteral("Si activa un subgrupo, debe de haber al menos una condición marcada");
    case 45:
        return QStringLiteral("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR");
    // ComprobarIntervalo appends the slip count here, while it returns 47 without any number;
    // ComprobarSiguiente returns 49 the same way.
    case 46:
        return QStringLiteral("ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y ");
    case 47:
        return QStringLiteral("ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS");
    case 48:
        return QStringLiteral("¿ IMPRIMIR TODOS LOS BOLETOS ?");
    case 49:
        return QStringLiteral("ERROR: NO HAY SIGUIENTE BOLETO");
    case 50:
        return QStringLiteral("ERROR: algún valor de distancia mínima esta en blanco");
    case 51:
        return QStringLiteral("ERROR: algún valor de distancia máxima esta en blanco");
    case 52:
        return QStringLiteral("ERROR: La distancia máxima debe ser mayor que la mínima");
    case 53:
        return QStringLiteral("ERROR: el valor de la suma de terminaciones mínima esta en blanco");
    case 54:
        return QStringLiteral("ERROR: el valor de la suma de terminaciones máxima esta en blanco");
    case 55:
        return QStringLiteral("ERROR: la suma de terminaciones máxima debe ser mayor que la mínima");
    case 56:
        return QStringLiteral("ERROR: Si activa un intervalo, es obligatorio poner valores > 0 en todos los "
                              "demás intervalos de distancias");
    case 57:
        return QStringLiteral("ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe "
                              "estar en orden ascendente");
    case 58:
        return QStringLiteral(
            "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?");
    // Message 59 ends with a colon for what follows it, and 60 is a second sentence to go after
    // it.
    case 59:
        return QStringLiteral("AVISO : La Base fue importada desde el fichero en ASCII:");
    case 60:
        return QStringLiteral("Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su "
                              "Combinación parta de dicho fichero.");
    case 61:
        return QStringLiteral("ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES");
    case 62:
        return QStringLiteral("AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 1 NUMERO CLAVE PARA ESCRUTAR");
    case 63:
        return QStringLiteral("ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA");
    // Every number without its own case, including 0 and negatives, gets this text.
    default:
        return QStringLiteral("ERROR 1");
    }
}

// Ends with a colon, to be followed by the manual's location.
QString AvisoAyudaSinVisor() {
    return QStringLiteral(
        "AVISO: El manual (ayudaSORTIVEX.pdf) está instalado, pero no hay ninguna aplicación "
        "para abrir ficheros PDF. Puede abrirlo a mano desde aquí:");
}

// Same form for the web address when no browser opens it.
QString AvisoWebSinNavegador() {
    return QStringLiteral("AVISO: No hay ningún navegador para abrir la web del programa. Su dirección es:");
}
