#include "Innstillingar.h"

#include "Lager.h"

#include <QMutex>

namespace {
QMutex lås;
QString overstyrtUntisAdresse;
} // namespace

QString Innstillingar::les(const QString &nøkkel, const QString &standard) {
    const QString lagra = Lager::standard().tekst(nøkkel).value_or(QString());
    return lagra.isEmpty() ? standard : lagra;
}

QString Innstillingar::konsollAdresse() {
    return les(konsollAdresseNøkkel, standardKonsollAdresse);
}

QString Innstillingar::untisAdresse() {
    {
        QMutexLocker låst(&lås);
        if (!overstyrtUntisAdresse.isEmpty())
            return overstyrtUntisAdresse;
    }
    return les(untisAdresseNøkkel, standardUntisAdresse);
}

void Innstillingar::overstyrUntisAdresse(const QString &adresse) {
    QMutexLocker låst(&lås);
    overstyrtUntisAdresse = adresse;
}
