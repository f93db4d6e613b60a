// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome page on a first start of the whole interface, in a real web engine: the page shows
// with its four images and the viewport script; "Kom i gang" stores "Harsettoppsett", closes
// the page and lets the root's warm-up lift the launch cover. Without the page's files a plain
// screen offers the same way on, and the web engine is not loaded. Fails on any Qt warning.
// With DURMO_SKJERMBILETE set to a folder it also saves the page at a compact and a regular
// size.
#include "Qmlvarselvakt.h"
#include "TestMiljo.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"
#include "shell/Tenester.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <optional>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// Qt WebEngine 6.4 itself warns about three of its value types when its QML module loads, and
// that the offscreen platform has no OpenGL for it.
bool fraaWebEngine(const QString &melding) {
    return melding.contains(
               QLatin1String("is neither a QObject, nor default- and copy-constructible")) ||
           melding.trimmed() == QLatin1String("No suitable graphics backend found");
}

QQuickItem *finn(QQuickItem *item, const QString &namn) {
    if (item->objectName() == namn)
        return item;
    for (QQuickItem *barn : item->childItems()) {
        if (QQuickItem *funne = finn(barn, namn))
            return funne;
    }
    return nullptr;
}

bool webEngineLasta() {
    QFile kart(QStringLiteral("/proc/self/maps"));
    return kart.open(QIODevice::ReadOnly) && kart.readAll().contains("libQt6WebEngine");
}

// The page's folder beside the program is out of the way while this lives.
class GøymdSidemappe {
public:
    GøymdSidemappe() {
        QDir(m_gøymd).removeRecursively();
        m_ok = QDir().rename(m_mappe, m_gøymd);
    }
    ~GøymdSidemappe() {
        if (m_ok)
            QDir().rename(m_gøymd, m_mappe);
    }
    bool ok() const { return m_ok; }

private:
    const QString m_mappe = QCoreApplication::applicationDirPath() + QStringLiteral("/velkommen");
    const QString m_gøymd = m_mappe + QStringLiteral("-gøymd");
    bool m_ok = false;
};

// Runs `skript` in the page; its value comes back as the page's title.
QString spør(QQuickItem *webView, const QString &skript) {
    QMetaObject::invokeMethod(
        webView, "runJavaScript",
        Q_ARG(QString, QStringLiteral("document.title = String(%1)").arg(skript)));
    return webView->property("title").toString();
}

// Before the page exists the script has nothing to read and answers "lastar".
const QString sidestatus = QStringLiteral(
    "(() => { try { return [document.readyState,"
    " document.querySelector('meta[name=viewport]').content,"
    " ['iconUrl', 'geo', 'chem', 'ss'].filter((id) => {"
    "   const b = document.getElementById(id); return b.complete && b.naturalWidth > 0; }).length"
    "].join(' | '); } catch (feil) { return 'lastar'; } })()");

} // namespace

class TstVelkommenNettside : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<QQmlApplicationEngine> m_motor;
    std::unique_ptr<Tenester> m_tenester;
    std::optional<Qmlvarselvakt> m_vakt;

    AppKontroller *rot() const {
        return m_motor->rootObjects().isEmpty()
                   ? nullptr
                   : m_motor->rootObjects().first()->findChild<AppKontroller *>();
    }

    // The whole interface in a compact window.
    QQuickWindow *last() {
        m_motor->load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
        if (m_motor->rootObjects().size() != 1)
            return nullptr;
        auto *vindauge = qobject_cast<QQuickWindow *>(m_motor->rootObjects().first());
        if (vindauge)
            vindauge->resize(430, 900);
        return vindauge;
    }

    void lagreBilete(QQuickWindow *vindauge, QQuickItem *webView, QSize storleik,
                     const QString &namn) {
        vindauge->resize(storleik);
        QTRY_COMPARE(webView->size(), QSizeF(storleik));
        QTest::qWait(1500);
        const QString mappe = qEnvironmentVariable("DURMO_SKJERMBILETE");
        vindauge->grabWindow().save(mappe + QStringLiteral("/velkommen-%1.png").arg(namn));
    }

private slots:
    void initTestCase() {
        QVERIFY(Lager(Lager::standardSti()).set(QStringLiteral("currentLanguageKey"), "nn"));
        m_tenester = std::make_unique<Tenester>();
        m_tenester->registrerForQml();
        m_vakt.emplace(fraaWebEngine);
    }

    void init() {
        m_vakt->hent();
        QVERIFY(m_tenester->standard().fjern(Innstillingar::harSettOppsettNøkkel));
        m_motor = std::make_unique<QQmlApplicationEngine>();
        m_motor->addImportPath(QStringLiteral(DURMO_QML_MAPPE));
    }
    void cleanup() { m_motor.reset(); }

    // Runs first, before anything has loaded the web engine. The page takes the keys while it
    // shows and gives them back when it closes.
    void utanSidefilaVisestEiEnkelSide() {
        GøymdSidemappe gøymd;
        QVERIFY(gøymd.ok());
        QQuickWindow *vindauge = last();
        QVERIFY(vindauge);
        // The week is laid out behind the cover after the first frame and takes the keys then,
        // before the page opens over it.
        QQuickItem *fokusFør = nullptr;
        QTRY_VERIFY((fokusFør = finn(vindauge->contentItem(), QStringLiteral("vekedagar"))));

        QQuickItem *knapp = nullptr;
        QTRY_VERIFY((knapp = finn(vindauge->contentItem(), QStringLiteral("komIGang"))));
        QTRY_VERIFY(knapp->isVisible() && knapp->hasActiveFocus());
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY(m_tenester->innstillingar().harSettOppsett());
        QTRY_VERIFY(!finn(vindauge->contentItem(), QStringLiteral("komIGang")));
        QCOMPARE(vindauge->activeFocusItem(), fokusFør);
        QTRY_VERIFY_WITH_TIMEOUT(rot() && !rot()->coverSynleg(), 15000);
        QVERIFY(!webEngineLasta());
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    void komIGangLukkarSidaOgLoftarCoveret() {
        QQuickWindow *vindauge = last();
        QVERIFY(vindauge);

        QQuickItem *webView = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (webView = finn(vindauge->contentItem(), QStringLiteral("webView"))), 10000);
        QTRY_VERIFY(webView->hasActiveFocus());
        QTRY_COMPARE_WITH_TIMEOUT(
            spør(webView, sidestatus),
            QStringLiteral("complete | width=device-width, initial-scale=1.0, maximum-scale=1.0, "
                           "user-scalable=no | 4"),
            30000);
        QVERIFY(rot()->coverSynleg());

        if (qEnvironmentVariableIsSet("DURMO_SKJERMBILETE")) {
            lagreBilete(vindauge, webView, QSize(430, 900), QStringLiteral("kompakt"));
            lagreBilete(vindauge, webView, QSize(1280, 800), QStringLiteral("regular"));
        }

        QMetaObject::invokeMethod(
            webView, "runJavaScript",
            Q_ARG(QString, QStringLiteral("document.getElementById('komIGang').click()")));
        QTRY_VERIFY_WITH_TIMEOUT(m_tenester->innstillingar().harSettOppsett(), 10000);
        QTRY_VERIFY(!finn(vindauge->contentItem(), QStringLiteral("webView")));
        QTRY_VERIFY_WITH_TIMEOUT(rot() && !rot()->coverSynleg(), 15000);
        QCOMPARE(m_vakt->hent(), QStringList());
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program sets before its application object when the welcome page will show.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    TstVelkommenNettside test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velkommen_nettside.moc"
