#include "menu/Appikon.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/FyrsteBilete.h"
#include "shell/Kommandolinje.h"
#include "shell/Tenester.h"
#include "sync/Omsetjing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// A closed standard stream would be taken by the next file the process opens (Qt's own event
// descriptors among them), and answers or log lines would go there. Each closed one is held
// open on /dev/null for reading only, so that writing to it fails as writing to a closed
// stream does.
void fyllLukkaStraumar() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", O_RDONLY); // takes the lowest free number, which is `fd`
    }
}

int kommandolinje(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("durmo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DURMO_VERSION));
    Tenester tenester;
    Omsetjing::bruk(tenester.standard().tekst(Omsetjing::språkNøkkel));
    return Kommandolinje(tenester).køyr(QCoreApplication::arguments().mid(1));
}

// The welcome page's web engine needs OpenGL contexts shared across the application, chosen
// before the application object exists. That is done only when the page will be shown in this
// run: once it has been passed, nothing of the web engine is loaded. Run as root, the engine
// will not start inside its sandbox, so the sandbox is switched off for the local page then.
void førebuVelkommen() {
    if (Lager(Lager::standardSti()).boolVerdi(Timeplanlager::harSettOppsett))
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

int vindauge(int argc, char *argv[]) {
    førebuVelkommen();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("durmo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Durmo"));
    QGuiApplication::setApplicationVersion(QStringLiteral(DURMO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("durmo"));
    Tenester tenester;
    QGuiApplication::setWindowIcon(Appikon::ikon(Appikon::indeks(tenester.standard())));
    tenester.følgLagerfilene();
    tenester.registrerForQml();
    QQmlApplicationEngine motor;
    motor.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    QObject::connect(
        &motor, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    if (qEnvironmentVariableIsSet("DURMO_FYRSTE_BILETE"))
        meldFyrsteBilete(motor);
    motor.load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
    return app.exec();
}

} // namespace

int main(int argc, char *argv[]) {
    fyllLukkaStraumar();
    // With a command it is a command-line tool and needs no display.
    return argc > 1 ? kommandolinje(argc, argv) : vindauge(argc, argv);
}
