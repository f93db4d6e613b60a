// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutFangar.h"
#include "TestMiljo.h"
#include "menu/Appikon.h"
#include "menu/Temaikon.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

// Tests the choice of application icon through the places it shows up: the stored setting, the
// window icon and the copies in the user's icon theme. Each test makes a store of its own in a new
// folder, but the theme folder and the window icon are shared by the whole program, so init
// empties the theme before every test. A choice goes through vel or valdeIkon, which store it and
// then write the theme, while rettOppTema brings the theme back in line with the store. The
// results are compared as files and pixels on disk, not just as return values.
QByteArray innhaldAv(const QString &sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

// Stops at the first pixel that is not fully transparent. A null image has no rows and gives
// false, so an image that failed to load is caught as well.
bool harSynlegePikslar(const QImage &bilete) {
    for (int y = 0; y < bilete.height(); ++y) {
        for (int x = 0; x < bilete.width(); ++x) {
            if (qAlpha(bilete.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Every file under `mappe`, as paths relative to it.
QStringList filerUnder(const QString &mappe) {
    QStringList filer;
    // Hidden and system entries are included so that temporary files, broken links and FIFOs are
    // seen too. The result is sorted because the iterator promises no order.
    QDirIterator it(mappe, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        filer.append(QDir(mappe).relativeFilePath(it.next()));
    filer.sort();
    return filer;
}

// The paths are those the theme would use, whether or not the files exist. The first is the SVG,
// which several tests rely on.
QStringList temafiler() {
    return Temaikon(Appikon::temanamn).filer(Appikon::storleikar);
}

// Images of different formats never compare as equal, so the window icon is brought to the format
// the drawings are compared in.
QImage vindaugsikon(int storleik) {
    return QGuiApplication::windowIcon().pixmap(storleik).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TstAppikon : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // The theme outlives a single test, so anything left by the previous row is removed before the
    // next begins. An empty result from fjern means no error.
    void init() { QVERIFY(Temaikon(Appikon::temanamn).fjern() == std::nullopt); }

    void valdIndeks_data() {
        QTest::addColumn<QVariant>("lagra");
        QTest::addColumn<int>("indeks");
        QTest::newRow("ingenting lagra") << QVariant() << 0;
        QTest::newRow("Peacock") << QVariant("Peacock") << 4;
        QTest::newRow("Retro") << QVariant("Retro") << 8;
        QTest::newRow("ukjent namn") << QVariant("Sepia") << 0;
        // Names are matched exactly, so a difference in case falls back to index 0, just like an
        // unknown name.
        QTest::newRow("små bokstavar") << QVariant("retro") << 0;
        // "Gum" is a real name with index 6, but wrapped in a list it is not text and is ignored.
        QTest::newRow("ikkje ein tekst") << QVariant(QVariantList{"Gum"}) << 0;
    }
    void valdIndeks() {
        QFETCH(QVariant, lagra);
        QFETCH(int, indeks);
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        // An invalid value stands for a key that was never written, so nothing is stored for that
        // row.
        if (lagra.isValid())
            QVERIFY(standard.set(Innstillingar::altIkonNavnNøkkel, lagra));
        Innstillingar innstillingar(standard);
        const Appikon appikon(innstillingar);
        QCOMPARE(appikon.valdIndeks(), indeks);
        QCOMPARE(appikon.valdEtikett(), appikon.etikettar().at(indeks));
    }

    // The menu's entry follows the store, whoever wrote it.
    void valdFylgjerLageret() {
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        Innstillingar innstillingar(standard);
        const Appikon appikon(innstillingar);
        QSignalSpy endra(&appikon, &Appikon::valdEndra);
        // Another key in the same store changes, and that must not be announced as a new icon.
        QVERIFY(standard.set("SkalViseSkjulteFag", true));
        QCOMPARE(endra.count(), 0);
        // Written straight to the store and not through appikon, which must still notice it and
        // signal once.
        QVERIFY(standard.set(Innstillingar::altIkonNavnNøkkel, "Gum"));
        QCOMPARE(endra.count(), 1);
        QCOMPARE(appikon.valdIndeks(), 6);
    }

    void valdeIkon_data() {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QVariant>("lagra");
        QTest::newRow("Retro") << 8 << QVariant("Retro");
        QTest::newRow("Glass") << 1 << QVariant("Glass");
        // The default is stored as no value at all, so the key is expected to be gone afterwards.
        QTest::newRow("Standard") << 0 << QVariant();
    }
    void valdeIkon() {
        QFETCH(int, indeks);
        QFETCH(QVariant, lagra);
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        Innstillingar innstillingar(standard);
        Appikon appikon(innstillingar);
        // Starts from a different icon so that every row is a real change, the default included.
        // It comes before the spy and the capture, so neither of them sees it.
        QVERIFY(appikon.vel(3) == std::nullopt);
        QSignalSpy endra(&appikon, &Appikon::valdEndra);

        StdoutFangar stdout_;
        QVERIFY(appikon.valdeIkon(indeks));
        // The output ends with a line break, which leaves an empty last element: one printed line
        // gives a list of two.
        QCOMPARE(stdout_.linjer(""), (QStringList{"Endra ikon", ""}));
        QCOMPARE(endra.count(), 1);
        // A second Lager on the same file reads the value back, so the check does not lean on the
        // object that wrote it.
        QCOMPARE(Lager(standard.filsti()).verdi(Innstillingar::altIkonNavnNøkkel), lagra);
        QCOMPARE(appikon.valdIndeks(), indeks);
        QCOMPARE(vindaugsikon(16), Appikon::teikning(indeks, 16));
        QCOMPARE(vindaugsikon(256), Appikon::teikning(indeks, 256));

        // The user's theme holds the chosen design under the program's name; "Standard" leaves
        // nothing there, so the icon installed for every user shows.
        for (const QString &sti : temafiler())
            QCOMPARE(QFile::exists(sti), indeks != 0);
        if (indeks != 0) {
            // The SVG is copied byte for byte, while the PNG below is compared by its pixels.
            QCOMPARE(innhaldAv(temafiler().first()), innhaldAv(Appikon::sti(indeks)));
            QImage png(Temaikon::temamappe() + "/16x16/apps/no.durmo.Durmo.png");
            QCOMPARE(png.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     Appikon::teikning(indeks, 16));
        }
    }

    // Only the theme folder under the temporary XDG data folder is written, and a link found
    // there is replaced, never written through.
    void skriv_berreITemamappa() {
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        Innstillingar innstillingar(standard);
        Appikon appikon(innstillingar);
        const QString utanfor = m_miljø.sti("utanfor.svg");
        {
            // The inner scope closes the file, so its content is on disk before the link is made
            // to it.
            QFile fil(utanfor);
            QVERIFY(fil.open(QIODevice::WriteOnly));
            fil.write("<svg/>");
        }
        const QString svg = temafiler().first();
        QVERIFY(QDir().mkpath(QFileInfo(svg).absolutePath()));
        QVERIFY(QFile::link(utanfor, svg));
        // Taken after the link is made, so what is listed as new later comes from the change of
        // icon alone.
        const QStringList føre = filerUnder(m_miljø.sti(""));

        QVERIFY(appikon.valdeIkon(5));

        QCOMPARE(innhaldAv(utanfor), QByteArray("<svg/>"));
        // The link was in the earlier list and is therefore not among the new files, so it needs a
        // check of its own.
        QVERIFY(!QFileInfo(svg).isSymLink());
        QStringList nye = filerUnder(m_miljø.sti(""));
        for (const QString &fil : føre)
            nye.removeOne(fil);
        const QString tema = QDir(m_miljø.sti("")).relativeFilePath(Temaikon::temamappe());
        QCOMPARE(tema, QStringLiteral("data/icons/hicolor"));
        QVERIFY(!nye.isEmpty());
        // The slash after the folder name keeps a neighbouring folder with a longer name from
        // passing.
        for (const QString &fil : std::as_const(nye))
            QVERIFY2(fil.startsWith(tema + "/") || fil.startsWith("config/"), qPrintable(fil));

        // Going back to the default removes the theme files, but the file the link once pointed to
        // must survive. Empty folders may remain, since filerUnder lists files only.
        QVERIFY(appikon.valdeIkon(0));
        QVERIFY(QFile::exists(utanfor));
        QCOMPARE(filerUnder(Temaikon::temamappe()), QStringList());
    }

    // The theme could not be written: the choice stays stored and shown in the window, and
    // the error is written instead of "Endra ikon".
    void temaFeilar_valetStend() {
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        Innstillingar innstillingar(standard);
        Appikon appikon(innstillingar);
        QVERIFY(QDir(Temaikon::temamappe() + "/scalable").removeRecursively());
        QVERIFY(QDir().mkpath(Temaikon::temamappe()));
        // A plain file takes the name of a folder the theme needs, so nothing can be created below
        // it and the write fails.
        QFile hinder(Temaikon::temamappe() + "/scalable");
        QVERIFY(hinder.open(QIODevice::WriteOnly));
        hinder.close();

        StdoutFangar stdout_;
        const std::optional<QString> feil = appikon.vel(8);
        QVERIFY(feil);
        // The returned error is the one line printed, in place of the usual message.
        QCOMPARE(stdout_.linjer(""), (QStringList{*feil, ""}));
        QCOMPARE(appikon.valdIndeks(), 8);
        QCOMPARE(vindaugsikon(32), Appikon::teikning(8, 32));
        // The theme folder is shared, so later tests could not write their icons if this file
        // stayed.
        QVERIFY(hinder.remove());
    }

    // A choice that cannot be stored, or that is no icon, changes nothing.
    void feilVal_endrarIngenting_data() {
        QTest::addColumn<bool>("lagerOpe");
        QTest::addColumn<int>("indeks");
        QTest::newRow("lageret kan ikkje skrivast") << false << 8;
        // There are nine designs, 0 to 8, so -1 and 9 are the nearest values outside.
        QTest::newRow("for lågt") << true << -1;
        QTest::newRow("for høgt") << true << 9;
    }
    void feilVal_endrarIngenting() {
        QFETCH(bool, lagerOpe);
        QFETCH(int, indeks);
        const QString mappe = m_miljø.nyMappe();
        if (!lagerOpe) {
            QFile fil(mappe + "/fil");
            QVERIFY(fil.open(QIODevice::WriteOnly));
        }
        // In the closed case the store's path runs through a plain file, so its folder cannot be
        // made and nothing can be saved.
        Lager standard(mappe + (lagerOpe ? "/s.ini" : "/fil/s.ini"));
        Innstillingar innstillingar(standard);
        Appikon appikon(innstillingar);
        // The window icon belongs to the whole program and may be set from an earlier test;
        // cleared here, it shows whether this call touched it.
        QGuiApplication::setWindowIcon(QIcon());

        StdoutFangar stdout_;
        QVERIFY(!appikon.valdeIkon(indeks));
        const QStringList linjer = stdout_.linjer("");
        // Two elements mean one printed line, which must be an error.
        QCOMPARE(linjer.size(), 2);
        QVERIFY(linjer.first() != "Endra ikon");
        QVERIFY(QGuiApplication::windowIcon().isNull());
        QCOMPARE(appikon.valdIndeks(), 0);
        for (const QString &sti : temafiler())
            QVERIFY(!QFile::exists(sti));
    }

    // What a kill or a full disk may leave of a change of icon is mended at the next start,
    // and a whole copy of the stored choice is left as it is.
    void rettOppTema_data() {
        // The name picks which half-done state the test builds before the repair runs, and
        // skrivast tells whether the repair should write anything.
        QTest::addColumn<QString>("tilstand");
        QTest::addColumn<int>("lagra");
        QTest::addColumn<bool>("skrivast");
        QTest::newRow("valet lagra, temaet frå før") << "gammalt" << 8 << true;
        QTest::newRow("skrivinga avbroten") << "avbrote" << 8 << true;
        QTest::newRow("fjerninga avbroten") << "halvfjerna" << 0 << true;
        QTest::newRow("ein fifo i staden for ikonet") << "fifo" << 8 << true;
        QTest::newRow("heilt") << "heilt" << 8 << false;
        QTest::newRow("standard utan kopi") << "ingen" << 0 << false;
    }
    void rettOppTema() {
        QFETCH(QString, tilstand);
        QFETCH(int, lagra);
        QFETCH(bool, skrivast);
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        Innstillingar innstillingar(standard);
        Appikon appikon(innstillingar);
        const Temaikon tema(Appikon::temanamn);
        const QString png64 = Temaikon::temamappe() + "/64x64/apps/no.durmo.Durmo.png";
        if (tilstand == "gammalt") {
            QVERIFY(appikon.vel(1) == std::nullopt);
            // This stores the new name without touching the theme, as if the program had died
            // between the two steps. The store says 8 while the theme still shows 1.
            QVERIFY(innstillingar.setAltIkonNavn(Appikon::namn.at(lagra)));
        } else if (tilstand == "avbrote") {
            QVERIFY(appikon.vel(1) == std::nullopt);
            // An image that cannot be written stops the change halfway.
            QVERIFY(QFile::remove(png64));
            // A folder with the file's name blocks the 64-pixel image. It is removed again below,
            // so the repair can succeed.
            QVERIFY(QDir().mkpath(png64));
            QVERIFY(appikon.vel(lagra) != std::nullopt);
            QVERIFY(QDir(png64).removeRecursively());
            // The theme is a mixture, so it must count as a whole copy of neither the new icon nor
            // the old.
            QVERIFY(!tema.viser(innhaldAv(Appikon::sti(lagra))));
            QVERIFY(!tema.viser(innhaldAv(Appikon::sti(1))));
        } else if (tilstand == "halvfjerna") {
            QVERIFY(appikon.vel(1) == std::nullopt);
            QVERIFY(innstillingar.setAltIkonNavn(QString()));
            // With the SVG gone the PNG files remain, so the theme is not empty although the
            // default is stored.
            QVERIFY(QFile::remove(temafiler().first()));
        } else if (tilstand == "fifo") {
            QVERIFY(appikon.vel(lagra) == std::nullopt);
            QVERIFY(QFile::remove(temafiler().first()));
            // Opening a FIFO for reading waits until someone writes to it, so a repair that simply
            // read the icon would hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(temafiler().first()).constData(), 0600), 0);
        } else if (tilstand == "heilt") {
            QVERIFY(appikon.vel(lagra) == std::nullopt);
        }
        QHash<QString, QDateTime> endra;
        for (const QString &sti : temafiler())
            endra.insert(sti, QFileInfo(sti).lastModified());
        // Gives the clock time to move, so a file written again would get a later timestamp than
        // the one noted above.
        QTest::qWait(20);

        StdoutFangar stdout_;
        QCOMPARE(Appikon::rettOppTema(innstillingar), std::nullopt);
        // A repair prints one line, which gives two elements. When nothing needed doing the output
        // is empty and gives one.
        QCOMPARE(stdout_.linjer("").size(), skrivast ? 2 : 1);
        // With the default stored, the right state is no copy at all, so there are no images to
        // compare.
        if (lagra == 0) {
            QVERIFY(tema.tom());
            return;
        }
        QVERIFY(tema.viser(innhaldAv(Appikon::sti(lagra))));
        for (int storleik : Appikon::storleikar) {
            const QString sti = Temaikon::temamappe() +
                                QStringLiteral("/%1x%1/apps/no.durmo.Durmo.png").arg(storleik);
            QCOMPARE(QImage(sti).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     Appikon::teikning(lagra, storleik));
            // A whole copy must not be rewritten, not even with the same content, and the
            // unchanged timestamps show that.
            if (!skrivast)
                QCOMPARE(QFileInfo(sti).lastModified(), endra.value(sti));
        }
    }

    // Each design, as the chooser and the window get it, is drawn at every size: not empty,
    // not see-through, and unlike the others.
    void bileteLastar() {
        Lager standard(m_miljø.nyMappe() + "/s.ini");
        Innstillingar innstillingar(standard);
        const Appikon appikon(innstillingar);
        const QStringList url = appikon.bilete();
        QCOMPARE(url.size(), 9);
        QCOMPARE(appikon.etikettar().size(), 9);
        // The call returns how many labels it removed, so zero means that no two are alike.
        QCOMPARE(appikon.etikettar().removeDuplicates(), 0);
        QList<QImage> sett;
        for (int i = 0; i < url.size(); ++i) {
            QVERIFY(url.at(i).startsWith("qrc:/"));
            // The image reader wants a resource path and not a URL: dropping three characters
            // turns "qrc:/" into ":/".
            QImageReader lesar(url.at(i).mid(3));
            // Every design is read at the same size, so that the comparison with the others is
            // about what is drawn.
            lesar.setScaledSize(QSize(64, 64));
            const QImage fraUrl = lesar.read();
            QVERIFY2(harSynlegePikslar(fraUrl), qPrintable(url.at(i)));
            // The images seen so far are compared pixel by pixel, so two names that led to the
            // same drawing would fail here.
            QVERIFY2(!sett.contains(fraUrl), qPrintable(url.at(i)));
            sett.append(fraUrl);
            for (int storleik : Appikon::storleikar) {
                const QImage bilete = Appikon::teikning(i, storleik);
                QCOMPARE(bilete.size(), QSize(storleik, storleik));
                QVERIFY2(harSynlegePikslar(bilete), qPrintable(Appikon::namn.at(i)));
            }
        }
    }
};

QTEST_MAIN(TstAppikon)
#include "tst_appikon.moc"
