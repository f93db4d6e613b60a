// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads the whole interface offscreen over a stored week, waits until the launch cover has
// lifted, and fails on any QML warning. With DURMO_SKJERMBILETE set to a folder it also saves
// screenshots of a compact and a regular window there.
#include "Qmlvarselvakt.h"
#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vindaugstest.h"
#include "arkvend/SideController.h"
#include "brakvel/ModalActionsheetKontroller.h"
#include "day/FagKort.h"
#include "day/TimeplanController.h"
#include "edit/DagvalPopover.h"
#include "edit/DetaljController.h"
#include "edit/paaminning/Fa_Pa_minningController.h"
#include "edit/paaminning/Paaminningslager.h"
#include "menu/KlokkeKontroller.h"
#include "menu/MenyController.h"
#include "menu/Timeplanfil.h"
#include "menu/untis/UntisKoplingKontroller.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"
#include "shell/Tenester.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>
#include <functional>
#include <optional>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// The day page of weekday `dag` somewhere under `item`.
QQuickItem *finnDagside(QQuickItem *item, const QString &dag) {
    return finn(item, [&](QQuickItem *i) {
        return i->property("erDagsside").toBool() &&
               i->property("restaurasjonsId").toString() == dag;
    });
}

// The window's screenshot as durmo-<namn>.png (see lagreBilete).
void bilete(QQuickWindow *vindauge, const QString &namn) {
    lagreBilete(vindauge, QStringLiteral("durmo-") + namn);
}

// The lesson card under `item` that shows `fagnavn`.
QQuickItem *finnKort(QQuickItem *item, const QString &fagnavn) {
    return finn(item, [&](QQuickItem *i) {
        const QVariant kort = i->property("kort");
        return kort.canConvert<FagKort>() && kort.value<FagKort>().fagnavn() == fagnavn;
    });
}

// The lesson editor shown under `item`.
QQuickItem *finnDetalj(QQuickItem *item) {
    return finn(item, [](QQuickItem *i) {
        return i->isVisible() && i->property("kontroller").value<DetaljController *>();
    });
}

// The visible item under `item` with this object name.
QQuickItem *finnNamn(QQuickItem *item, const QString &namn) {
    return finn(item, [&](QQuickItem *i) { return i->isVisible() && i->objectName() == namn; });
}

// The reminder screen shown under `item`.
QQuickItem *finnPaaminning(QQuickItem *item) {
    return finn(item, [](QQuickItem *i) {
        return i->isVisible() && i->property("kontroller").value<Fa_Pa_minningController *>();
    });
}

QList<FagCelleData> dag(std::initializer_list<std::array<const char *, 5>> fag) {
    QList<FagCelleData> liste;
    for (const auto &f : fag)
        liste.append(FagCelleData::ny(f[0], f[1], f[2], f[3], f[4]));
    return liste;
}

} // namespace

class TstGrensesnitt : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Tenester> m_tenester;
    std::optional<Qmlvarselvakt> m_vakt;

    static AppKontroller *rot(QQmlApplicationEngine &motor) {
        return motor.rootObjects().isEmpty()
                   ? nullptr
                   : motor.rootObjects().first()->findChild<AppKontroller *>();
    }

    void lagreVeke() {
        Lager gruppe(Lager::gruppeSti());
        QList<FagCelleData> måndag = dag({{"08:15", "09:00", "KN", "A101", "Matematikk"},
                                          {"09:15", "10:00", "OH", "B12", "Norsk"},
                                          {"09:15", "10:00", "LS", "B14", "Tysk"},
                                          {"10:15", "11:45", "PE", "Gymsal", "Kroppsøving"},
                                          {"12:30", "13:15", "KN", "A101", "Naturfag"},
                                          {"13:30", "14:15", "MA", "C3", "Engelsk"},
                                          {"14:30", "15:15", "OH", "B12", "Samfunnsfag"},
                                          {"15:30", "16:15", "TR", "Lab 2", "Kjemi"}});
        // German is cancelled; the Norwegian lesson beside it is held. Social studies is a free
        // period.
        måndag[2].status = FagCelleData::avlyst;
        måndag[6].status = FagCelleData::fri;
        for (const char *d : {"man", "tys", "ons", "tor", "fre"})
            QVERIFY(Timeplanlager::skrivDag(
                gruppe, d,
                QLatin1String(d) == QLatin1String("ons") ? QList<FagCelleData>() : måndag));
        // One hidden lesson, shown because hidden lessons are to be shown: it carries the badge.
        QVERIFY(gruppe.set(Timeplanlager::skjulteFag, QStringList{*måndag.last().id}));
        Lager standard(Lager::standardSti());
        QVERIFY(standard.set(Innstillingar::skalViseSkjulteFagNøkkel, true));
        QVERIFY(standard.set(Innstillingar::harSettOppsettNøkkel, true));
        QVERIFY(standard.set(QStringLiteral("currentLanguageKey"), QStringLiteral("nn")));
        // The watch channel takes a free port.
        QVERIFY(standard.set(Innstillingar::klokkePortNøkkel, 0));
    }

private slots:
    void initTestCase() {
        lagreVeke();
        m_tenester = std::make_unique<Tenester>();
        m_tenester->registrerForQml();
        m_vakt.emplace();
    }

    // Compact and regular windows, light and dark.
    static void vindauge_data() {
        QTest::addColumn<QSize>("storleik");
        QTest::addColumn<bool>("mork");
        QTest::newRow("kompakt") << QSize(430, 900) << false;
        QTest::newRow("regular") << QSize(1280, 800) << false;
        QTest::newRow("kompakt-mork") << QSize(430, 900) << true;
        QTest::newRow("regular-mork") << QSize(1280, 800) << true;
    }
    void heileGrensesnittetLastarUtanAatvaringar_data() { vindauge_data(); }
    void heileGrensesnittetLastarUtanAatvaringar() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        brukPalett(mork);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, storleik);
        QVERIFY(vindauge);
        QTest::qWait(400);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        bilete(vindauge, tag);

        // A cancelled lesson says so to a screen reader as well as on the card.
        QQuickItem *tysk = finnKort(vindauge->contentItem(), QStringLiteral("Tysk"));
        QVERIFY(tysk);
        QAccessibleInterface *lesar = QAccessible::queryAccessibleInterface(tysk);
        QVERIFY(lesar);
        // After 10:00 on a weekday (this test runs on the real clock) it also says it is over.
        const QString namn = lesar->text(QAccessible::Name);
        QVERIFY2(namn == QStringLiteral("09:15 - 10:00, Tysk, avlyst, lærar LS, rom B14") ||
                     namn ==
                         QStringLiteral("09:15 - 10:00, Tysk, avlyst, lærar LS, rom B14, ferdig"),
                 qPrintable(namn));

        // The editor of the first lesson with a six-character room, then its menu.
        QQuickItem *kort = finnKort(vindauge->contentItem(), QStringLiteral("Matematikk"));
        QVERIFY(kort);
        QVERIFY(QMetaObject::invokeMethod(kort, "opna"));
        QQuickItem *detalj = nullptr;
        QTRY_VERIFY((detalj = finnDetalj(vindauge->contentItem())));
        QTest::qWait(400);
        bilete(vindauge, tag + QStringLiteral("-redigering"));
        QVERIFY(QMetaObject::invokeMethod(detalj, "synMeny"));
        QTest::qWait(500);
        bilete(vindauge, tag + QStringLiteral("-meny"));
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTest::qWait(300);
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // Wednesday's large title opens the weekday chooser with Wednesday marked, and choosing
    // another day moves the pager there.
    void tittelenOpnarDagvalet_data() { vindauge_data(); }
    void tittelenOpnarDagvalet() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        brukPalett(mork);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, storleik);
        QVERIFY(vindauge);
        QQuickItem *onsdag = finnDagside(vindauge->contentItem(), QStringLiteral("ons"));
        QVERIFY(onsdag);
        QVERIFY(QMetaObject::invokeMethod(onsdag, "tittelTrykt"));
        auto *val = vindauge->findChild<DagvalPopover *>();
        QVERIFY(val);
        QCOMPARE(val->valtCelle(), 2);
        QTRY_VERIFY(val->harAnimert());
        QTest::qWait(400);
        bilete(vindauge, QStringLiteral("dagval-") + QString::fromUtf8(QTest::currentDataTag()));
        auto *pager = vindauge->findChild<SideController *>();
        QVERIFY(pager);
        const int dag = pager->side() == 4 ? 0 : 4;
        val->vel(dag, 0, 4);
        QTRY_COMPARE(pager->side(), dag);
        QTRY_VERIFY(!vindauge->findChild<DagvalPopover *>());
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // The menu button opens the menu; its language and icon choosers, the watch screen and the
    // sync folder's choices open over it; "lukk" closes it. Without a link the menu offers
    // linking, with one the class.
    void menyen_data() {
        QTest::addColumn<QSize>("storleik");
        QTest::addColumn<bool>("mork");
        QTest::addColumn<bool>("kopla");
        QTest::newRow("kompakt") << QSize(430, 900) << false << false;
        QTest::newRow("regular-mork") << QSize(1280, 800) << true << false;
        QTest::newRow("kompakt-mork-kopla") << QSize(430, 900) << true << true;
        QTest::newRow("regular-kopla") << QSize(1280, 800) << false << true;
    }
    void menyen() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        QFETCH(bool, kopla);
        brukPalett(mork);
        m_vakt->hent();
        // The launch refresh of a linked class asks a port where nothing answers.
        m_tenester->untis().overstyrAdresse(QStringLiteral("http://127.0.0.1:1"));
        if (kopla)
            QVERIFY(
                m_tenester->innstillingar().setUntiskonto(WebUntisKonto{"s", 31, "skule", "2STA"}));
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, storleik);
        QVERIFY(vindauge);
        QQuickItem *knapp = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->property("icon").toString() == QStringLiteral("round_menu_black_48pt");
        });
        QVERIFY(knapp);
        QVERIFY(QMetaObject::invokeMethod(knapp, "trykt"));
        QQuickItem *menyvising = nullptr;
        QTRY_VERIFY((menyvising = menyI(vindauge)));
        auto *meny = menyvising->property("kontroller").value<MenyController *>();
        QTest::qWait(400);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        bilete(vindauge, QStringLiteral("meny-") + tag);
        QCOMPARE(meny->celler().size(), kopla ? 9 : 10);

        for (const char *val : {"velNyttSprak", "velNyttAppikon"}) {
            QVERIFY(QMetaObject::invokeMethod(meny, val));
            QTRY_VERIFY(menyvising->findChild<DagvalPopover *>());
            QTest::qWait(500);
            bilete(vindauge, QStringLiteral("meny-%1-").arg(QLatin1String(val)) + tag);
            QTest::keyClick(vindauge, Qt::Key_Escape);
            QTRY_VERIFY(!menyvising->findChild<DagvalPopover *>());
        }

        // The linking screen opens over the menu, and Esc takes it away again.
        if (!kopla) {
            auto kopling = [&] {
                return finn(vindauge->contentItem(), [](QQuickItem *i) {
                    return i->property("kontroller").value<UntisKoplingKontroller *>();
                });
            };
            meny->kopleWebUntis();
            QTRY_VERIFY(kopling());
            QTest::qWait(400);
            bilete(vindauge, QStringLiteral("meny-kopling-") + tag);
            QTest::keyClick(vindauge, Qt::Key_Escape);
            QTRY_VERIFY(!kopling());
        }

        // The watch screen opens; with no session bus here, no background service answers it,
        // so it shows the note that it waits for one. Esc takes it away.
        auto klokke = [&] {
            return finn(vindauge->contentItem(), [](QQuickItem *i) {
                return i->isVisible() && i->property("kontroller").value<KlokkeKontroller *>();
            });
        };
        meny->kopleKlokke();
        QTRY_VERIFY(klokke());
        QTRY_VERIFY(finnNamn(klokke(), QStringLiteral("lyttarIkkje")));
        QTest::qWait(400);
        bilete(vindauge, QStringLiteral("meny-klokke-") + tag);
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!klokke());

        // With a sync folder chosen, its entry offers the choices as an action sheet.
        QVERIFY(m_tenester->innstillingar().velSkyMappe(m_miljø.sti(QString())));
        QCOMPARE(meny->synkroniseringMeny()->knappTittel(), QStringLiteral("Endre"));
        QSignalSpy skyval(meny, &MenyController::visSkyval);
        meny->velSynkronisering();
        QCOMPARE(skyval.count(), 1);
        auto *ark = skyval.at(0).at(0).value<ModalActionsheetKontroller *>();
        QTRY_COMPARE(ark->tilstand(), ModalActionsheetKontroller::Vist);
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("meny-synkronisering-") + tag);
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_COMPARE(ark->tilstand(), ModalActionsheetKontroller::Lukka);
        QVERIFY(m_tenester->innstillingar().fjernSkyMappe());

        QQuickItem *lukk = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->objectName() == QStringLiteral("lukk") && i->isVisible();
        });
        QVERIFY(lukk);
        QVERIFY(QMetaObject::invokeMethod(lukk, "clicked"));
        QTRY_VERIFY(!menyI(vindauge));
        if (kopla)
            QVERIFY(m_tenester->innstillingar().fjernUntiskonto());
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // With a linked class whose server takes the request and never answers, the window opens
    // on the stored week, with the progress mark over it while the fetch waits; once the fetch
    // has failed (the server goes), the status line says so until the pupil closes it.
    void hentestatusPaaSida_data() {
        QTest::addColumn<QSize>("storleik");
        QTest::addColumn<bool>("mork");
        QTest::newRow("kompakt") << QSize(430, 900) << false;
        QTest::newRow("regular-mork") << QSize(1280, 800) << true;
    }
    void hentestatusPaaSida() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        brukPalett(mork);
        m_vakt->hent();
        auto tenar = std::make_unique<UntisTestTenar>();
        QVERIFY2(tenar->erKlar(), qPrintable(tenar->feil()));
        tenar->setSvarmåte(UntisTestTenar::Endepunkt::Timeplan, UntisTestTenar::Svarmåte::Heng);
        m_tenester->untis().overstyrAdresse(tenar->basisadresse().toString());
        QVERIFY(m_tenester->innstillingar().setUntiskonto(WebUntisKonto{"s", 31, "skule", "2STA"}));
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, storleik);
        QVERIFY(vindauge);
        QVERIFY(finnKort(vindauge->contentItem(), QStringLiteral("Matematikk")));
        QQuickItem *merke = finnNamn(vindauge->contentItem(), QStringLiteral("hentemerke"));
        QVERIFY(merke);
        QAccessibleInterface *lesar = QAccessible::queryAccessibleInterface(merke);
        QVERIFY(lesar);
        QCOMPARE(lesar->role(), QAccessible::ProgressBar);
        QCOMPARE(lesar->text(QAccessible::Name), QStringLiteral("Hentar veka frå WebUntis"));
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("hentar-") + tag);

        tenar.reset();
        QQuickItem *feil = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((feil = finnNamn(vindauge->contentItem(), "hentefeil")), 20000);
        QVERIFY(!finnNamn(vindauge->contentItem(), QStringLiteral("hentemerke")));
        const QString melding =
            finnNamn(feil, QStringLiteral("hentefeilTekst"))->property("text").toString();
        QVERIFY2(melding.startsWith(QStringLiteral("Kunne ikkje hente veka frå WebUntis: ")) &&
                     melding.endsWith(QStringLiteral(". Viser den lagra veka.")),
                 qPrintable(melding));
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("hentefeil-") + tag);

        QQuickItem *lukk = finnNamn(feil, QStringLiteral("hentefeilLukk"));
        QVERIFY(lukk);
        QTest::mouseClick(
            vindauge, Qt::LeftButton, {},
            lukk->mapToScene(QPointF(lukk->width() / 2, lukk->height() / 2)).toPoint());
        QTRY_VERIFY(!finnNamn(vindauge->contentItem(), QStringLiteral("hentefeil")));
        QVERIFY(m_tenester->innstillingar().fjernUntiskonto());
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    void spraakvalVerkarMedEin() {
        brukPalett(false);
        QQmlApplicationEngine motor;
        motor.addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        motor.load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
        QVERIFY(!motor.rootObjects().isEmpty());
        AppKontroller *rota = rot(motor);
        QVERIFY(rota);
        QCOMPARE(rota->timeplanar().first()->tittel(), QStringLiteral("Måndag"));
        rota->spraak()->saveLanguageByIndex(0);
        QCOMPARE(rota->timeplanar().first()->tittel(), QStringLiteral("Monday"));
        // The week is laid out behind the cover after the first frame.
        QQuickItem *tom = nullptr;
        QTRY_VERIFY(
            (tom = motor.rootObjects().first()->findChild<QQuickItem *>(QStringLiteral("tomDag"))));
        QTRY_COMPARE(tom->property("text").toString(), QStringLiteral("No lessons this day."));
        rota->spraak()->saveLanguageByIndex(2);
        QTRY_COMPARE(tom->property("text").toString(), QStringLiteral("Ingen timar denne dagen."));
    }

    void addKnappenOpnarSkjemaet() {
        brukPalett(false);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(1280, 800));
        QVERIFY(vindauge);
        TimeplanController *tysdag = rot(motor)->timeplanar().at(1);
        auto *presentasjonar = vindauge->findChild<QQuickItem *>(QStringLiteral("presentasjonar"));
        QVERIFY(presentasjonar);
        tysdag->trykktePaAdd();
        QTRY_COMPARE(presentasjonar->property("tal").toInt(), 1);
        QTest::qWait(400);
        bilete(vindauge, QStringLiteral("nytt-fag"));

        // Typed with the keyboard alone: the start field has the keys, Return goes to the next
        // field and adds the lesson from the last. It lands on the page that opened the form,
        // and in the store.
        const qsizetype før = tysdag->celler().size();
        for (const char *felt : {"0700", "0745", "Kor", "KN", "B1"}) {
            skriv(vindauge, felt);
            QTest::keyClick(vindauge, Qt::Key_Return);
        }
        QCOMPARE(tysdag->celler().size(), før + 1);
        const FagCelleData kor = tysdag->celler().first();
        QCOMPARE(
            (QStringList{kor.timestart, kor.timeslutt, kor.fagnavn, kor.lerarkode, kor.romnummer}),
            (QStringList{"07:00", "07:45", "Kor", "KN", "B1"}));
        QCOMPARE(Timeplanlager::lesDag(Lager(Lager::gruppeSti()), "tys")->size(), før + 1);
        QTRY_COMPARE(presentasjonar->property("tal").toInt(), 0);
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // The desktop's shortcuts: Ctrl+? shows the shortcut screen, which Esc closes; Ctrl+PageDown
    // changes the day, and Ctrl+N opens the new-lesson form on the day shown, whose lesson
    // lands there.
    void snoggtastane_data() { vindauge_data(); }
    void snoggtastane() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        brukPalett(mork);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, storleik);
        QVERIFY(vindauge);
        vindauge->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(vindauge));
        auto *presentasjonar = vindauge->findChild<QQuickItem *>(QStringLiteral("presentasjonar"));
        QVERIFY(presentasjonar);

        QTest::keyClick(vindauge, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(presentasjonar->property("tal").toInt(), 1);
        QQuickItem *skjerm = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->property("rader").isValid() && i->property("tittel").isValid();
        });
        QVERIFY(skjerm);
        QCOMPARE(skjerm->property("tittel").toString(), QStringLiteral("Snøggtastar"));
        QTest::qWait(400);
        bilete(vindauge,
               QStringLiteral("snoggtastar-") + QString::fromUtf8(QTest::currentDataTag()));
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_COMPARE(presentasjonar->property("tal").toInt(), 0);

        // In the regular window the keys go to the next day's title instead: the form then
        // opens on that day.
        auto *pager = vindauge->findChild<SideController *>();
        QVERIFY(pager);
        const bool regular = storleik.width() >= 800;
        const int før = regular ? rot(motor)->startside() : pager->side();
        const int dag = før == 4 ? 3 : før + 1;
        QTest::keyClick(vindauge, før == 4 ? Qt::Key_PageUp : Qt::Key_PageDown,
                        Qt::ControlModifier);
        if (regular)
            QTRY_COMPARE(vindauge->activeFocusItem()->property("text").toString(),
                         rot(motor)->timeplanar().at(dag)->tittel());
        else
            QTRY_COMPARE(pager->side(), dag);
        TimeplanController *side = rot(motor)->timeplanar().at(dag);
        const qsizetype tal = side->celler().size();
        QTest::keyClick(vindauge, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(presentasjonar->property("tal").toInt(), 1);
        QTest::qWait(400);
        for (const char *felt : {"0700", "0745", "Kor", "KN", "B1"}) {
            skriv(vindauge, felt);
            QTest::keyClick(vindauge, Qt::Key_Return);
        }
        QTRY_COMPARE(side->celler().size(), tal + 1);
        QTRY_COMPARE(presentasjonar->property("tal").toInt(), 0);
        QCOMPARE(m_vakt->hent(), QStringList());
        // The tests after this one read the week as it was.
        lagreVeke();
    }

    // With the keyboard alone: Tab to a card, Enter opens its editor with the first field's
    // keys, a changed subject is saved when Tab leaves the field, Esc goes back to the page,
    // which shows the change.
    void kortetOpnarRedigeringa() {
        brukPalett(false);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(430, 900));
        QVERIFY(vindauge);
        TimeplanController *måndag = rot(motor)->timeplanar().at(0);
        QQuickItem *fokus = tabTilKort(vindauge, måndag);
        QVERIFY(fokus);
        const QString første = fokus->property("kort").value<FagKort>().fagnavn();
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY(vindauge->activeFocusItem() &&
                    vindauge->activeFocusItem()->property("text").toString() == første);
        QTest::qWait(400);
        bilete(vindauge, QStringLiteral("redigering"));

        QTest::keyClick(vindauge, Qt::Key_A, Qt::ControlModifier);
        skriv(vindauge, "Fysikk");
        QTest::keyClick(vindauge, Qt::Key_Tab);
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_VERIFY(namnPaa(måndag).contains(QStringLiteral("Fysikk")));
        QVERIFY(!namnPaa(måndag).contains(første));
        const auto lagra = Timeplanlager::lesDag(Lager(Lager::gruppeSti()), "man");
        QVERIFY(lagra && lagra->size() == måndag->celler().size() + måndag->haldneAttende().size());
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // The Menu key on a card shows its context menu with the editor's rows; Return on the
    // preview opens that editor.
    void kortmenyenOpnarRedigeringa() {
        brukPalett(false);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(1280, 800));
        QVERIFY(vindauge);
        TimeplanController *tysdag = rot(motor)->timeplanar().at(1);
        QQuickItem *kort = tabTilKort(vindauge, tysdag);
        QVERIFY(kort);
        const QString fagnavn = kort->property("kort").value<FagKort>().fagnavn();
        QTest::keyClick(vindauge, Qt::Key_Menu);
        QTRY_VERIFY(vindauge->activeFocusItem() &&
                    vindauge->activeFocusItem()->property("radius").toReal() == 14);
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("kortmeny"));
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY(vindauge->activeFocusItem() &&
                    vindauge->activeFocusItem()->property("text").toString() == fagnavn);
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // The editor's reminder button opens the reminder screen; the date card shows when the
    // reminder is switched on, the sound chooser over it; going back hands the reminder over.
    void paaminningsskjermen_data() { vindauge_data(); }
    void paaminningsskjermen() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        brukPalett(mork);
        m_vakt->hent();
        Paaminningslager lager;
        QFile::remove(lager.sti());
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, storleik);
        QVERIFY(vindauge);
        // A lesson no other test renames, on the page in view.
        QQuickItem *kort = finnKort(vindauge->contentItem(), QStringLiteral("Naturfag"));
        QVERIFY(kort);
        QVERIFY(QMetaObject::invokeMethod(kort, "opna"));
        QQuickItem *knapp = nullptr;
        QTRY_VERIFY((knapp = finnNamn(vindauge->contentItem(), "faPaminnlseKnapp")));
        QTest::qWait(400);
        QVERIFY(QMetaObject::invokeMethod(knapp, "clicked"));
        QQuickItem *side = nullptr;
        QTRY_VERIFY((side = finnPaaminning(vindauge->contentItem())));
        auto *kontroller = side->property("kontroller").value<Fa_Pa_minningController *>();
        QCOMPARE(kontroller->fagnavn(), QStringLiteral("Naturfag"));
        QCOMPARE(kontroller->dag(), QStringLiteral("man"));
        QTest::qWait(400);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        bilete(vindauge, QStringLiteral("paaminning-") + tag);
        QVERIFY(!finnNamn(side, "pickerMembran"));

        kontroller->faaPaaminningSwitchEndra(true);
        kontroller->definerTidspunktSwitchEndra(true);
        QQuickItem *membran = nullptr;
        QTRY_VERIFY((membran = finnNamn(side, "pickerMembran")));
        QTRY_COMPARE(membran->opacity(), 1.0);
        bilete(vindauge, QStringLiteral("paaminning-paa-") + tag);

        kontroller->velNyLyd();
        DagvalPopover *val = nullptr;
        QTRY_VERIFY((val = side->findChild<DagvalPopover *>()));
        QCOMPARE(val->dagar(), kontroller->lydar());
        QCOMPARE(val->valtCelle(), 0);
        QTRY_VERIFY(val->harAnimert());
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("paaminning-lydval-") + tag);
        val->vel(4, 0, 6);
        QTRY_VERIFY(!side->findChild<DagvalPopover *>());
        QCOMPARE(finnNamn(side, "VarslingslydLabel")->property("text").toString(),
                 QStringLiteral("Robot"));

        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!finnPaaminning(vindauge->contentItem()));
        QCOMPARE(lager.les().size(), 1);
        QCOMPARE(lager.les().first().forespurnad.sound, QStringLiteral("Robot"));
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // With the keyboard alone: from the editor's reminder button to the switch, a day later,
    // the time switched off, the sound chooser, and back; the reminder is for that whole day
    // with the chosen sound.
    void paaminningMedTastaturet() {
        brukPalett(false);
        m_vakt->hent();
        Paaminningslager lager;
        QFile::remove(lager.sti());
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(430, 900));
        QVERIFY(vindauge);
        TimeplanController *måndag = rot(motor)->timeplanar().at(0);
        QVERIFY(tabTilKort(vindauge, måndag));
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY(finnDetalj(vindauge->contentItem()));
        QTest::qWait(400);
        QVERIFY(tabTil(vindauge, "faPaminnlseKnapp"));
        QTest::keyClick(vindauge, Qt::Key_Space);
        QQuickItem *side = nullptr;
        QTRY_VERIFY((side = finnPaaminning(vindauge->contentItem())));
        auto *kontroller = side->property("kontroller").value<Fa_Pa_minningController *>();
        QTRY_COMPARE(vindauge->activeFocusItem()->objectName(),
                     QStringLiteral("faPaaminningSwitch"));
        QTest::keyClick(vindauge, Qt::Key_Space);
        QVERIFY(kontroller->faPaaminningSwitch());
        const QDate dato = kontroller->datePicker().date();
        QVERIFY(tabTil(vindauge, "dagIMaanaden"));
        QTest::keyClick(vindauge, Qt::Key_Up);
        QVERIFY(tabTil(vindauge, "definerTidspunktSwitch"));
        QTest::keyClick(vindauge, Qt::Key_Return);
        QVERIFY(!kontroller->definerTidspunktSwitch());
        QVERIFY(tabTil(vindauge, "VelNyLydKnapp"));
        QTest::keyClick(vindauge, Qt::Key_Return);
        DagvalPopover *val = nullptr;
        QTRY_VERIFY((val = side->findChild<DagvalPopover *>()));
        QTRY_VERIFY(val->harAnimert());
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(vindauge, Qt::Key_Down);
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY(!side->findChild<DagvalPopover *>());
        QCOMPARE(kontroller->lyd(), QStringLiteral("Yes"));
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("paaminning-tastatur"));

        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!finnPaaminning(vindauge->contentItem()));
        QCOMPARE(lager.les().size(), 1);
        const Varslingsforespurnad f = lager.les().first().forespurnad;
        QCOMPARE(f.sound, QStringLiteral("Yes"));
        const QDate dagen = dato.day() < dato.daysInMonth() ? dato.addDays(1) : dato;
        QCOMPARE(f.trigger.day, dagen.day());
        QVERIFY(!f.trigger.hour && !f.trigger.minute);
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // With the keyboard alone: Tab to the watch screen's network switch; Return opens the
    // channel to the local network and Enter closes it again, in the store as on the screen.
    void klokkebrytarenMedTastaturet() {
        brukPalett(false);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(1280, 800));
        QVERIFY(vindauge);
        MenyController *meny = opneMeny(vindauge);
        QVERIFY(meny);
        meny->kopleKlokke();
        QQuickItem *side = nullptr;
        QTRY_VERIFY((side = finn(vindauge->contentItem(), [](QQuickItem *i) {
                         return i->isVisible() &&
                                i->property("kontroller").value<KlokkeKontroller *>();
                     })));
        auto *klokke = side->property("kontroller").value<KlokkeKontroller *>();
        QVERIFY(!klokke->lokaltNett());
        QVERIFY(tabTil(vindauge, "lokaltNett"));
        QQuickItem *brytar = vindauge->activeFocusItem();
        for (const auto &[tast, open] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Enter, false}}) {
            QTest::keyClick(vindauge, tast);
            QCOMPARE(klokke->lokaltNett(), open);
            QCOMPARE(m_tenester->innstillingar().klokkeLokaltNett(), open);
            QCOMPARE(brytar->property("checked").toBool(), open);
        }
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->isVisible() && i->property("kontroller").value<KlokkeKontroller *>();
        }));
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // The menu's shortcuts open it over the week as its button does (the button is made after
    // the first frame, the shortcuts are not), and Esc closes it again.
    void menyenMedSnoggtast_data() {
        QTest::addColumn<int>("tast");
        QTest::addColumn<int>("val");
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << int(Qt::ControlModifier);
    }
    void menyenMedSnoggtast() {
        QFETCH(int, tast);
        QFETCH(int, val);
        brukPalett(false);
        m_vakt->hent();
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(1280, 800));
        QVERIFY(vindauge);
        QVERIFY(!menyI(vindauge));
        QTest::keyClick(vindauge, Qt::Key(tast), Qt::KeyboardModifiers(val));
        QTRY_VERIFY(menyI(vindauge));
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!menyI(vindauge));
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // The reset alert has "avbryt" as its default: Return on the menu's reset button and
    // Return again close the alert and keep the week; "Ja" is a Tab away.
    void resetVarseletAvbrytMedEnter() {
        brukPalett(false);
        m_vakt->hent();
        const QByteArray veka = Timeplanfil::eksporter(m_tenester->gruppe());
        QQmlApplicationEngine motor;
        QQuickWindow *vindauge = opne(motor, QSize(430, 900));
        QVERIFY(vindauge);
        QVERIFY(opneMeny(vindauge));
        QVERIFY(tabTil(vindauge, "menyKnapp-resetTimeplan"));
        QTest::keyClick(vindauge, Qt::Key_Return);
        QQuickItem *avbryt = nullptr;
        QTRY_VERIFY((avbryt = finnNamn(vindauge->contentItem(), QStringLiteral("avbrytKnapp"))));
        QCOMPARE(finnNamn(avbryt->parentItem()->parentItem(), QStringLiteral("tittel"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Er du sikker?"));
        QTRY_COMPARE(vindauge->activeFocusItem()->objectName(), QStringLiteral("avbrytKnapp"));
        QTest::keyClick(vindauge, Qt::Key_Tab);
        QCOMPARE(vindauge->activeFocusItem()->objectName(), QStringLiteral("knapp"));
        QTest::keyClick(vindauge, Qt::Key_Backtab);
        QTest::qWait(300);
        bilete(vindauge, QStringLiteral("reset-varsel"));

        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY(!finnNamn(vindauge->contentItem(), QStringLiteral("avbrytKnapp")));
        QCOMPARE(Timeplanfil::eksporter(m_tenester->gruppe()), veka);
        QVERIFY(menyI(vindauge));
        QCOMPARE(m_vakt->hent(), QStringList());
    }

private:
    // Opens the menu with its button and gives its controller once it is shown.
    static MenyController *opneMeny(QQuickWindow *vindauge) {
        QQuickItem *knapp = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->property("icon").toString() == QStringLiteral("round_menu_black_48pt");
        });
        if (!knapp || !QMetaObject::invokeMethod(knapp, "trykt"))
            return nullptr;
        QQuickItem *meny = nullptr;
        if (!QTest::qWaitFor([&] { return (meny = menyI(vindauge)); }))
            return nullptr;
        return meny->property("kontroller").value<MenyController *>();
    }

    // Tabs until the item named `namn` has the keys.
    static bool tabTil(QQuickWindow *vindauge, const char *namn) {
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(vindauge, Qt::Key_Tab);
            if (vindauge->activeFocusItem() &&
                vindauge->activeFocusItem()->objectName() == QLatin1String(namn))
                return true;
        }
        return false;
    }

    // Loads the window at `storleik` and waits until its launch cover has lifted; no window
    // when it does not.
    static QQuickWindow *opne(QQmlApplicationEngine &motor, QSize storleik) {
        motor.addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        motor.load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
        if (motor.rootObjects().size() != 1)
            return nullptr;
        auto *vindauge = qobject_cast<QQuickWindow *>(motor.rootObjects().first());
        if (!vindauge)
            return nullptr;
        vindauge->resize(storleik);
        const bool klar =
            QTest::qWaitFor([&] { return rot(motor) && !rot(motor)->coverSynleg(); }, 15000);
        return klar ? vindauge : nullptr;
    }

    // Tabs until a card of `dag` has the keys, and gives that card.
    static QQuickItem *tabTilKort(QQuickWindow *vindauge, TimeplanController *dag) {
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(vindauge, Qt::Key_Tab);
            QQuickItem *fokus = vindauge->activeFocusItem();
            if (fokus && fokus->property("kort").isValid() &&
                fokus->property("modell").value<QObject *>() == dag->rader())
                return fokus;
        }
        return nullptr;
    }

    // The menu shown in the window, if one is.
    static QQuickItem *menyI(QQuickWindow *vindauge) {
        return finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->isVisible() && i->property("kontroller").value<MenyController *>();
        });
    }

    static QStringList namnPaa(const TimeplanController *dag) {
        QStringList ut;
        for (const FagCelleData &f : dag->celler())
            ut.append(f.fagnavn);
        return ut;
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstGrensesnitt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_grensesnitt.moc"
