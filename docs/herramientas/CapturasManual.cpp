// Capturas del manual: el propio programa, sin pantalla (QT_QPA_PLATFORM=offscreen), prepara una sesión,
// hace un cálculo pequeño de verdad, abre cada ventana principal y la guarda como PNG en la carpeta dada.
// Así las imágenes del manual salen siempre de las ventanas tal como son en esta versión.
//
// Uso: capturas-manual CARPETA_DE_SALIDA
#include "Recursos.h"
#include "SinPantalla.h"
#include "evaluacion/frmAnalisis.h"
#include "evaluacion/frmEscrutar.h"
#include "evaluacion/frmGarantiasTOTAL.h"
#include "evaluacion/frmGeneradorApuestas.h"
#include "extras/FuenteVersion.h"
#include "extras/frmAcercaDe.h"
#include "extras/frmComprobarVersion.h"
#include "filtros/frmAciertos.h"
#include "filtros/frmFiltroALTOSBAJOS.h"
#include "filtros/frmFiltroDECENAS.h"
#include "filtros/frmFiltroDISTANCIAS.h"
#include "filtros/frmFiltroGRUPOS.h"
#include "filtros/frmFiltroGRURELACIONADOS.h"
#include "filtros/frmFiltroPARESIMPARES.h"
#include "filtros/frmFiltroPOSICIONES.h"
#include "filtros/frmFiltroSEGUIDOS.h"
#include "filtros/frmFiltroSUMAS.h"
#include "filtros/frmFiltroTERMINACIONES.h"
#include "frmPrincipal.h"
#include "impresion/frmGraficoAyudaReverso.h"
#include "impresion/frmImprimir.h"
#include "nucleo/Carpetas.h"
#include "nucleo/Interaccion.h"
#include "nucleo/Progreso.h"
#include "nucleo/Version.h"
#include "proceso/frmVentanaProceso.h"
#include "sesion/Calculo.h"
#include "sesion/Sesion.h"
#include "sistemas/frmSistemasPropios.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <initializer_list>

namespace {

// El jugador de las capturas: no pregunta nada, cancela los diálogos de guardar y abre los ficheros que
// se le dan en orden. Cualquier mensaje es un fallo del guion y hace fallar la compilación.
class InteraccionGuion : public Interaccion {
  public:
    // Queue of paths handed out front first by abrirFichero. main fills it just before the window
    // that loads a file, so each path reaches that one request.
    QStringList ficherosQueAbrir;
    // Every error, warning and question text ends up here. main fails with exit code 1 if the list
    // is not empty once all captures are done.
    QStringList mensajes;

    void error(const QString& texto) override { mensajes << texto; }
    void aviso(const QString& texto) override { mensajes << texto; }
    // The question is recorded, so it still counts as a failure, and is answered "no" so the
    // window takes its negative branch instead of blocking.
    bool pregunta(const QString& texto) override {
        mensajes << texto;
        return false;
    }
    // Pops the next queued path; with the queue empty it returns an empty string, so the window
    // receives no file.
    QString abrirFichero(const QString&, const QString&, int*) override {
        return ficherosQueAbrir.isEmpty() ? QString() : ficherosQueAbrir.takeFirst();
    }
    QString guardarFichero(const QString&, const QString&, int*) override { return {}; }
    // Reports success without doing anything, so no outside viewer starts during the run.
    bool abrirDocumento(const QString&) override { return true; }
};

// La web de las capturas contesta en el acto con un documento de versiones que anuncia la versión de
// este programa: la captura no sale a internet.
class FuenteVersionAlDia : public FuenteVersion {
  public:
    // The URL is ignored and the callback runs before pedir returns, so a click on the check
    // button has its answer by the time the window is grabbed.
    void pedir(const QUrl&, AlAcabar alAcabar) override {
        RespuestaVersion respuesta;
        // The version attribute is filled from VersionPrograma(). The accented letters in the news
        // text are written as numeric XML character references so the byte literal stays plain
        // ASCII.
        respuesta.datos = QByteArray("<V><G><PROGRAMA nombre=\"SORTIVEX\" version=\"") +
                          VersionPrograma().toUtf8() +
                          "\"/><NOVEDADES texto=\"Mejoras en la reducci&#243;n y en la impresi&#243;n de "
                          "boletos.\"/></G></V>";
        alAcabar(respuesta);
    }
};

// Set once from the command-line argument in main, before any call to Guardar.
QString carpetaSalida;
// Raised by Guardar when a PNG cannot be written. The run goes on so every failing file gets
// reported, and main then returns 1.
bool fallo = false;

// Processing pending events after show lets layout and painting settle before the grab.
// QPixmap::save picks the format from the file suffix. Hiding the window afterwards keeps it out
// of the next capture.
void Guardar(QWidget& ventana, const char* nombre) {
    ventana.show();
    QCoreApplication::processEvents();
    const QString ruta = QDir(carpetaSalida).filePath(QString::fromLatin1(nombre));
    if (!ventana.grab().save(ruta)) {
        QTextStream(stderr) << "No se pudo guardar " << ruta << "\n";
        fallo = true;
    }
    ventana.hide();
}

// Clears the whole set and then puts 1 at each listed count. For example, {1, 2, 3, 4} leaves
// entries 1 to 4 at 1 and every other entry at 0. Each value is used as an index without checking.
void Marcar(ConjuntoAciertos& conjunto, std::initializer_list<int> cuentas) {
    conjunto = {};
    for (const int c : cuentas)
        conjunto[static_cast<std::size_t>(c)] = 1;
}

// Same pattern for number sets: {1, 2, 3} marks entries 1, 2 and 3 and clears the rest. The values
// are not range-checked.
void MarcarNumeros(ConjuntoNumeros& numeros, std::initializer_list<int> lista) {
    numeros = {};
    for (const int n : lista)
        numeros[static_cast<std::size_t>(n)] = 1;
}

// La base del ejemplo del manual: catorce números, dos claves "Al directo", tres filtros y "3 (n-2)".
void PrepararBase(Sesion& sesion) {
    // Adds marks without clearing first, so it relies on a session that has just been created.
    for (const int n : {3, 7, 12, 15, 19, 23, 28, 31, 34, 38, 41, 46, 50, 53})
        sesion.numeroMarcado[static_cast<std::size_t>(n)] = true;
    // Marks keys 2 and 7.
    sesion.claveMarcada[2] = true;
    sesion.claveMarcada[7] = true;
    AjustesFiltros& a = sesion.ajustesFiltros;
    // Each setting is paired with its filtroEncendido flag, and only these three filters are
    // switched on.
    Marcar(a.ParesActivos, {1, 2, 3, 4});
    sesion.filtroEncendido[FiltroParesImpares] = true;
    Marcar(a.NumerosSeguidos, {1, 2});
    sesion.filtroEncendido[FiltroSeguidos] = true;
    // Interval 0 of the sums filter, from 80 to 200.
    a.SumaMinima[0] = 80;
    a.SumaMaxima[0] = 200;
    sesion.filtroEncendido[FiltroSumas] = true;
    sesion.opciones.tipo = 2; // "3 (n-2)"
    sesion.opciones.ciclos = false;
    sesion.opciones.tipoClave = TipoClave::AlDirecto;
}

// Ajustes de los ejemplos del capítulo de filtros, para que cada diálogo enseñe el suyo.
void PrepararFiltrosEjemplo(Sesion& sesion) {
    // Replaces the fourteen-number base with 1 to 30. This runs after the calculation windows have
    // been captured, so those captures are unaffected.
    sesion.numeroMarcado = {};
    for (int n = 1; n <= 30; ++n)
        sesion.numeroMarcado[static_cast<std::size_t>(n)] = true;
    AjustesFiltros& a = sesion.ajustesFiltros;
    Marcar(a.Bajos, {2, 3});
    Marcar(a.Decenas[0], {0, 1});
    a.FigurasDecenas[4] = a.FigurasDecenas[5] = a.FigurasDecenas[6] = 1; // "3-1-1", "2-2-1" y "2-1-1-1"
    a.DistanciaMinima[4] = 10;
    a.DistanciaMaxima[4] = 40;
    // Distance intervals 0 to 3 get 1 to 20; interval 4 was set to 10 to 40 just above.
    for (int i = 0; i < 4; ++i) {
        a.DistanciaMinima[static_cast<std::size_t>(i)] = 1;
        a.DistanciaMaxima[static_cast<std::size_t>(i)] = 20;
    }
    MarcarNumeros(a.NumerosGrupo[0], {1, 2, 3, 4, 5, 6});
    Marcar(a.AciertosGrupo[0], {1, 2});
    Marcar(a.ParesActivos, {2, 3});
    Marcar(a.NumerosSeguidos, {1, 2});
    a.SumaMinima[0] = 60;
    a.SumaMaxima[0] = 110;
    Marcar(a.TerminadosEn[0], {0, 1});
    a.SumaTerminacionesMinimo = 10;
    a.SumaTerminacionesMaximo = 30;
    MarcarNumeros(a.NumerosSubgrupo[0], {1, 2, 3, 4, 5, 6, 7, 8, 9});
    MarcarNumeros(a.NumerosSubgrupo[1], {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    // Condition 0 needs 2 hits in its first subgroup (numbers 1 to 9) and 1 in its second (numbers
    // 10 to 19).
    Marcar(a.AciertosCondicion[0][0], {2});
    Marcar(a.AciertosCondicion[0][1], {1});
    MarcarNumeros(a.NumerosBola[0], {1, 2, 3, 4, 5});
    MarcarNumeros(a.NumerosBola[4], {25, 26, 27, 28, 29, 30});
}

// Unos sorteos ya celebrados (inventados, siempre los mismos) para que el panel de filtros enseñe su
// columna "Histórico" con cifras.
void EscribirHistorico() {
    // main calls this before building frmPrincipal.
    QFile fichero(Carpetas::fichero(QStringLiteral("SORTIVEX_SORTEOS.txt")));
    // If the file cannot be opened nothing is written, and the captures go on without a history.
    if (!fichero.open(QIODevice::WriteOnly)) return;
    // Each line holds a date, five two-digit numbers and a one-digit key.
    const char* const sorteos[] = {
        "06/12/2026 04 17 23 38 51 3", "29/11/2026 02 11 19 34 46 8", "22/11/2026 09 15 27 40 53 1",
        "15/11/2026 05 12 28 31 44 6", "08/11/2026 13 21 22 39 48 0", "01/11/2026 07 18 30 36 52 9",
        "25/10/2026 01 03 16 29 41 5", "18/10/2026 10 24 33 45 50 2", "11/10/2026 08 14 26 37 49 7",
        "04/10/2026 06 20 25 42 54 4", "27/09/2026 19 23 31 35 47 3", "20/09/2026 02 09 32 43 51 8"};
    for (const char* sorteo : sorteos)
        fichero.write(QByteArray(sorteo) + "\r\n");
}

// Un sistema propio pequeño para la ventana de sistemas propios: los 6 números 1..6, clave 0.
QString EscribirSistemaPropio(const QString& carpeta) {
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("sistema-propio.txt"));
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly)) return {};
    // The six lines are all the 5-number subsets of 1 to 6, since C(6,5) = 6, each with key 00.
    const char* const lineas[] = {"01 02 03 04 05 00", "01 02 03 04 06 00", "01 02 03 05 06 00",
                                  "01 02 04 05 06 00", "01 03 04 05 06 00", "02 03 04 05 06 00"};
    for (const char* linea : lineas)
        fichero.write(QByteArray(linea) + "\r\n");
    return ruta;
}

} // namespace

// Calculation windows are captured first with the example base, then the filter dialogs with their
// own settings. Exit codes are 2 for wrong usage, 1 for any failure and 0 for success.
int main(int argc, char* argv[]) {
    PrepararSinPantalla();
    // Los informes y config_imp.txt de las ventanas van a una carpeta que se borra al acabar.
    QTemporaryDir temporal;
    // Set before the QApplication and every window exist. The folder is removed when temporal goes
    // out of scope at the end of main.
    qputenv("SORTIVEX_CARPETA", temporal.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Checked after the QApplication is built because QApplication removes the Qt options it
    // recognises from argc and argv.
    if (argc != 2) {
        QTextStream(stderr) << "Uso: capturas-manual CARPETA_DE_SALIDA\n";
        return 2;
    }
    carpetaSalida = QString::fromLocal8Bit(argv[1]);
    // A failure here is not checked; it shows up later as a "No se pudo guardar" message from
    // Guardar.
    QDir().mkpath(carpetaSalida);
    // Spanish locale, so numbers shown by the windows use Spanish separators.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    CargarRecursos();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/iconos/calcular.svg")));

    Sesion sesion;
    InteraccionGuion interaccion;

    // Ventana principal tras el cálculo del ejemplo.
    EscribirHistorico();
    // The window is built before the base is prepared and the calculation runs;
    // RefrescarDesdeSesion then brings the result into it.
    frmPrincipal principal(sesion, interaccion);
    PrepararBase(sesion);
    ProgresoNulo nulo;
    // ProgresoNulo is passed as the progress sink. If the calculation does not finish as Hecho the
    // program exits before any PNG is written.
    if (Calcular(sesion, nulo).estado != ResultadoCalculo::Estado::Hecho) {
        QTextStream(stderr) << "El cálculo del ejemplo no se hizo\n";
        return 1;
    }
    principal.RefrescarDesdeSesion();
    Guardar(principal, "principal.png");

    // Ventana de proceso con los datos del cálculo del ejemplo.
    {
        // The cycle (3) and the percentage (62) are fixed display values; no calculation runs
        // behind this window.
        frmVentanaProceso proceso(&principal);
        proceso.ponerTipo(TextoTipoReduccion(sesion.opciones.tipo));
        proceso.ponerApuestas(sesion.apuestasReducidas, 1);
        proceso.ponerCicloActual(3);
        proceso.ponerPorcentaje(62);
        Guardar(proceso, "proceso.png");
    }

    {
        // The window is shown before the button is clicked, so it is already laid out when the
        // guarantees are calculated.
        frmGarantiasTOTAL garantias(sesion, interaccion, &principal);
        garantias.show();
        garantias.cmdCalcularGarantias->click();
        Guardar(garantias, "garantias.png");
    }
    {
        // The five numbers are all among the fourteen marked in PrepararBase, and the last value,
        // 2, is one of the two marked keys.
        sesion.CombinacionGanadora = {7, 15, 23, 38, 46, 2};
        frmEscrutar escrutar(sesion, interaccion, &principal);
        escrutar.ApuestasATRATAR = sesion.totalReducidas();
        Guardar(escrutar, "escrutador.png");
    }
    {
        frmAnalisis analisis(sesion, interaccion, &principal);
        analisis.publicApuestasAnalizar = static_cast<std::int32_t>(sesion.totalReducidas());
        Guardar(analisis, "analisis.png");
    }
    {
        frmImprimir imprimir(sesion, interaccion, &principal);
        imprimir.publicFormOrigen = 0;
        imprimir.publicApuestasImprimir = static_cast<std::int32_t>(sesion.totalReducidas());
        Guardar(imprimir, "imprimir.png");
        frmGraficoAyudaReverso ayuda(&principal);
        Guardar(ayuda, "ayuda-margenes.png");
    }
    {
        frmGeneradorApuestas generador(sesion, interaccion, &principal);
        generador.semilla = 1;
        // Nine numbers and key 5 are pressed as a user would, and 20 bets are requested before
        // Generar.
        for (const int n : {4, 9, 16, 22, 27, 33, 39, 44, 51})
            generador.PulsarNumero(n);
        generador.PulsarClave(5);
        generador.txtApuestas->setText(QStringLiteral("20"));
        generador.show();
        generador.Generar();
        Guardar(generador, "generador.png");
    }
    {
        // The path is queued before CargarSistema, so the open-file request that it can make
        // receives this system.
        const QString sistema = EscribirSistemaPropio(temporal.path());
        interaccion.ficherosQueAbrir << sistema;
        frmSistemasPropios sistemas(sesion, interaccion, &principal);
        sistemas.show();
        sistemas.CargarSistema();
        for (const int n : {8, 17, 26, 35, 44, 53})
            sistemas.PulsarNumeroDestino(n);
        sistemas.PulsarClaveDestino(4);
        Guardar(sistemas, "sistemas-propios.png");
    }

    {
        // The window takes ownership of the source through the unique_ptr; its answer arrives
        // inside the click.
        frmComprobarVersion version(DireccionWebPrograma(), std::make_unique<FuenteVersionAlDia>(),
                                    &principal);
        version.show();
        version.cmdComprobar->click();
        Guardar(version, "version.png");
        // Las estrellas entran por la izquierda: se deja correr la animación un momento.
        frmAcercaDe acercaDe(DireccionWebPrograma(), interaccion, &principal);
        acercaDe.show();
        QElapsedTimer reloj;
        reloj.start();
        // For 1.5 s the loop handles events in slices of at most 20 ms and sleeps 10 ms between
        // them, so the animation's timers can fire before the grab.
        while (reloj.elapsed() < 1500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        Guardar(acercaDe, "acerca-de.png");
    }

    // Los diálogos de filtro con los ajustes de los ejemplos del manual.
    PrepararFiltrosEjemplo(sesion);
    {
        frmAciertos aciertos(&principal);
        // The dialog gets a copy of ParesActivos, which PrepararFiltrosEjemplo set to {2, 3}.
        aciertos.AciertosSeleccionados = sesion.ajustesFiltros.ParesActivos;
        Guardar(aciertos, "aciertos.png");
    }
    // Each dialog lives until main returns; Guardar hides it after its capture, so only one is
    // visible at a time.
    frmFiltroALTOSBAJOS altosBajos(sesion, interaccion, &principal);
    Guardar(altosBajos, "filtro-bajos-altos.png");
    frmFiltroDECENAS decenas(sesion, interaccion, &principal);
    Guardar(decenas, "filtro-decenas.png");
    frmFiltroDISTANCIAS distancias(sesion, interaccion, &principal);
    Guardar(distancias, "filtro-distancias.png");
    frmFiltroGRUPOS grupos(sesion, interaccion, &principal);
    Guardar(grupos, "filtro-grupos.png");
    frmFiltroPARESIMPARES pares(sesion, interaccion, &principal);
    Guardar(pares, "filtro-pares-impares.png");
    frmFiltroSEGUIDOS seguidos(sesion, interaccion, &principal);
    Guardar(seguidos, "filtro-seguidos.png");
    frmFiltroSUMAS sumas(sesion, interaccion, &principal);
    Guardar(sumas, "filtro-sumas.png");
    frmFiltroTERMINACIONES terminaciones(sesion, interaccion, &principal);
    Guardar(terminaciones, "filtro-terminaciones.png");
    frmFiltroGRURELACIONADOS relacionados(sesion, interaccion, &principal);
    Guardar(relacionados, "filtro-grupos-relacionados.png");
    frmFiltroPOSICIONES posiciones(sesion, interaccion, &principal);
    Guardar(posiciones, "filtro-posiciones.png");

    // Checked after all the captures, so every unexpected message is listed together.
    if (!interaccion.mensajes.isEmpty()) {
        QTextStream(stderr) << "Mensajes inesperados al hacer las capturas:\n"
                            << interaccion.mensajes.join(QLatin1Char('\n')) << "\n";
        return 1;
    }
    return fallo ? 1 : 0;
}
