/*
 * Installs Qt's Spanish (Spain) "qtbase" translation, loaded from Qt's translations directory, on
 * the running application.
 */
#include "TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool CargarTraduccionQt() {
    auto* app = QCoreApplication::instance();
    // Without an application there is nothing to own the translator.
    if (!app) return false;
    // Una sola vez aunque se llame más: la traducción vive con la aplicación.
    if (app->findChild<QTranslator*>(QStringLiteral("traduccionQt"), Qt::FindDirectChildrenOnly)) return true;
    auto* traduccion = new QTranslator(app);
    traduccion->setObjectName(QStringLiteral("traduccionQt"));
    if (!traduccion->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator is already named, so leaving it as a child would make the next call find
        // it and wrongly report success.
        delete traduccion;
        return false;
    }
    return QCoreApplication::installTranslator(traduccion);
}
