// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/Appikon.h"
#include "model/Appid.h"
#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Logg.h"
#include "model/Programfiler.h"
#include "shell/FyrsteBilete.h"
#include "shell/Kommandolinje.h"
#include "shell/Tenester.h"
#include "shell/skrivebord/Bakgrunnsteneste.h"
#include "shell/skrivebord/Vindaugsteneste.h"
#include "sync/Omsetjing.h"
#include "views/Portaldialogar.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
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

// The window and the service hold a connection per watch and file watchers on the stores; a
// process out of descriptors cannot read its own store. The soft limit (often 1024) is raised
// to the hard one the system allows.
void hevFilgrense() {
    rlimit grense{};
    if (getrlimit(RLIMIT_NOFILE, &grense) == 0 && grense.rlim_cur < grense.rlim_max) {
        grense.rlim_cur = grense.rlim_max;
        setrlimit(RLIMIT_NOFILE, &grense);
    }
}

int kommandolinje(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("durmo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DURMO_VERSION));
    Tenester tenester;
    Omsetjing::bruk(tenester.innstillingar().språk());
    return Kommandolinje(tenester).køyr(QCoreApplication::arguments().mid(1));
}

// The welcome page's web engine needs OpenGL contexts shared across the application, chosen
// before the application object exists. That is done only when the page will be shown in this
// run: once it has been passed, nothing of the web engine is loaded. Run as root, the engine
// will not start inside its sandbox, so the sandbox is switched off for the local page then.
// Chromium hands a page's content to a screen reader only when told to from the start (a
// reader may come later than the window), so the small page is always made readable.
void førebuVelkommen() {
    Lager standard(Lager::standardSti());
    if (Innstillingar(standard).harSettOppsett())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QByteArray lesbar = QByteArrayLiteral("--force-renderer-accessibility");
    QByteArray flagg = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flagg.split(' ').contains(lesbar))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flagg.isEmpty() ? lesbar : flagg + ' ' + lesbar);
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// `durmo` or `durmo vis [DAG]`: the window, on weekday DAG when it is given. With `vis`, an
// open window is asked to show the day instead, and no second window opens.
int vindauge(int argc, char *argv[], bool vis) {
    førebuVelkommen();
    Portaldialogar::vel();
    QGuiApplication app(argc, argv);
    merkFase("qt-program");
    QGuiApplication::setApplicationName(QStringLiteral("durmo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Durmo"));
    QGuiApplication::setApplicationVersion(QStringLiteral(DURMO_VERSION));
    QGuiApplication::setDesktopFileName(Appid::id());
    Tenester tenester;
    merkFase("tenester");
    const QString dag = vis && argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const std::optional<Dag> startdag = dagFraTekst(dag);
    if (vis && (argc > 3 || (argc == 3 && !startdag))) {
        Omsetjing::bruk(tenester.innstillingar().språk());
        std::fprintf(stderr, "%s\n", qUtf8Printable(Kommandolinje::visBruk()));
        return 2;
    }
    QDBusConnection buss = QDBusConnection::sessionBus();
    if (vis && Vindaugsteneste::sendTilOpeVindauge(buss, dag))
        return 0;
    if (startdag)
        tenester.setStartside(int(*startdag));
    tenester.følgLagerfilene();
    tenester.registrerForQml();
    merkFase("lagervaktarar");
    // The saved language from the first frame on; the root applies it again when it loads.
    Omsetjing::bruk(tenester.innstillingar().språk());
    QQmlApplicationEngine motor;
    // The program's own module is compiled in, its qmldir among its resources; Arkvend and
    // Brakvel are found beside the program.
    motor.addImportPath(QStringLiteral("qrc:/"));
    motor.addImportPath(Programfiler::qmlMappe());
    QObject::connect(
        &motor, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    if (qEnvironmentVariableIsSet("DURMO_FYRSTE_BILETE"))
        meldFyrsteBilete(motor);
    motor.load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
    merkFase("qml");
    // The window's icon is drawn at every size the desktop may ask for, and the icon theme is
    // checked: neither is needed for the first frame, so both wait until it has been drawn.
    if (auto *vindauge = qobject_cast<QQuickWindow *>(motor.rootObjects().value(0))) {
        QObject::connect(
            vindauge, &QQuickWindow::frameSwapped, &app,
            [&tenester] {
                QGuiApplication::setWindowIcon(
                    Appikon::ikon(Appikon::indeks(tenester.innstillingar())));
                Appikon::rettOppTema(tenester.innstillingar());
                merkFase("ikon");
            },
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
    }

    Vindaugsteneste vindaugsteneste(tenester);
    vindaugsteneste.registrer(buss);
    merkFase("dbus");
    Bakgrunnsteneste::startFråVindauget(buss);
    merkFase("bakgrunnsteneste");
    tenester.varslingssenter().spørOmLøyve([](bool løyve) {
        if (!løyve)
            Logg::linje(QStringLiteral("Dan jevla brukaren altso."));
    });
    merkFase("loyve");
    return app.exec();
}

} // namespace

int main(int argc, char *argv[]) {
    fyllLukkaStraumar();
    hevFilgrense();
    // With a command it is a command-line tool and needs no display.
    const bool vis = argc > 1 && qstrcmp(argv[1], "vis") == 0;
    return argc > 1 && !vis ? kommandolinje(argc, argv) : vindauge(argc, argv, vis);
}
