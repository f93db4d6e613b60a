// The yardstick for durmo's start-up: a Qt Quick window with one Text. Prints the same line
// as durmo with DURMO_FYRSTE_BILETE set: "fyrste-bilete <wall clock in microseconds>" when the
// first frame has been drawn, then keeps running until it is stopped.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <ctime>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine motor;
    std::atomic_bool meldt = false;
    QObject::connect(&motor, &QQmlApplicationEngine::objectCreated, [&meldt](QObject *objekt) {
        auto *vindauge = qobject_cast<QQuickWindow *>(objekt);
        if (!vindauge)
            return;
        QObject::connect(
            vindauge, &QQuickWindow::frameSwapped, vindauge,
            [&meldt] {
                if (meldt.exchange(true))
                    return;
                timespec no{};
                clock_gettime(CLOCK_REALTIME, &no);
                std::printf("fyrste-bilete %lld\n",
                            (long long)no.tv_sec * 1000000 + no.tv_nsec / 1000);
                std::fflush(stdout);
            },
            Qt::DirectConnection);
    });
    motor.loadData("import QtQuick\n"
                   "Window { width: 1280; height: 800; visible: true\n"
                   "    Text { anchors.centerIn: parent; text: \"Durmo\" } }\n");
    return app.exec();
}
