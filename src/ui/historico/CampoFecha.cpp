#include "CampoFecha.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr QDateTimeEdit::Section Partes[] = {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                             QDateTimeEdit::YearSection};
constexpr int CifrasParte[] = {2, 2, 4};

} // namespace

CampoFecha::CampoFecha(const QDate& fecha, QWidget* padre) : QDateEdit(fecha, padre) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

void CampoFecha::keyPressEvent(QKeyEvent* evento) {
    const QString texto = evento->text();
    const bool cifra = texto.size() == 1 && texto.front().isDigit();
    const bool separador = texto == QStringLiteral("/") || texto == QStringLiteral("-");
    // Con todo seleccionado, la primera cifra empieza una fecha nueva por el día.
    if (cifra && lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text()) {
        parte_ = 0;
        cifras_ = 0;
    }
    if (parte_ < 0 || (!cifra && !separador)) {
        parte_ = -1;
        QDateEdit::keyPressEvent(evento);
        return;
    }
    if (separador) {
        // "7/3/2024": la barra cierra la parte aunque lleve menos cifras; tras una parte llena, sobra.
        if (cifras_ > 0 && parte_ < 2) {
            ++parte_;
            cifras_ = 0;
        }
        evento->accept();
        return;
    }
    // Cada parte empieza seleccionada: la primera cifra la sustituye y las demás se le añaden.
    if (cifras_ == 0) setSelectedSection(Partes[parte_]);
    QDateEdit::keyPressEvent(evento);
    if (++cifras_ == CifrasParte[parte_]) {
        cifras_ = 0;
        if (++parte_ > 2) parte_ = -1;
    }
}

void CampoFecha::focusOutEvent(QFocusEvent* evento) {
    parte_ = -1;
    QDateEdit::focusOutEvent(evento);
}
