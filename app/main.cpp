#include "model/Lager.h"
#include "shell/Kommandolinje.h"
#include "sync/Omsetjing.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("durmo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DURMO_VERSION));
    Omsetjing::bruk(Lager::standard().tekst(Omsetjing::språkNøkkel));
    return Kommandolinje().køyr(QCoreApplication::arguments().mid(1));
}
