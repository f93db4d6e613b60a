// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The first-run screen: forms the address of the local welcome page with its four images,
// and acts on the markers the page navigates to when the user moves on. Either marker stores
// "Harsettoppsett" before anything else, so the page shows only until it has been passed once.
// "@untis" opens the WebUntis linking screen over the page; once a class is linked, the week
// is fetched under the loading overlay and the page closes. The view (VelkommenSide.qml)
// shows the page in a web view, presents what it is asked to and closes when told to.
class Innstillingar;
class LoadingKontroller;
class UntisKlient;
class UntisKoplingKontroller;
class WebUntisOppdatering;

Q_MOC_INCLUDE("menu/untis/UntisKoplingKontroller.h")
Q_MOC_INCLUDE("views/LoadingKontroller.h")

class Velkommen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(QUrl adresse READ adresse CONSTANT)
    Q_PROPERTY(QString brukarskript READ brukarskript CONSTANT)
public:
    // What a navigation address asks for: "@next" goes on to the timetable, "@untis" links
    // a WebUntis class first.
    enum class Merke { ingen, neste, untis };

    Velkommen(Innstillingar &innstillingar, const UntisKlient &untis,
              WebUntisOppdatering &oppdatering, QObject *parent = nullptr);

    // The folder beside the program that holds the page and its images.
    static QString ressursMappe();
    // Standard Base64, padded, of the path's UTF-8 bytes.
    static QByteArray kodaSti(const QString &sti);
    // The page in `mappe` with the absolute paths of its four images as query values. Invalid,
    // with a diagnostic line naming the file, when the page or an image is missing.
    static QUrl lagAdresse(const QString &mappe);
    // "@next" is looked for first, so an address holding both goes on to the timetable.
    static Merke merke(const QString &adresse);

    QUrl adresse() const { return m_adresse; }
    // Run at document end in the main frame: fixes the page's viewport to the view's width.
    QString brukarskript() const;

    // Before the web view is made: the web engine of Qt 6.4 does not follow the application's
    // palette, so a dark window asks it for the dark colour scheme. The engine reads this when
    // it starts, which is when the first web view is made.
    Q_INVOKABLE void brukFargeskjema(bool mork);
    // A navigation to `url` is starting. True when it carried a marker, which has then been
    // acted on: the view cancels that navigation.
    Q_INVOKABLE bool navigasjonStartar(const QUrl &url);
    // Passes the welcome page: stores "Harsettoppsett", then asks the view to close.
    Q_INVOKABLE void gaaVidare();
    // Stores "Harsettoppsett", then asks the view to show the linking screen. Closing that
    // screen without a link leaves the page as it was.
    Q_INVOKABLE void kopleUntis();
    // The view has closed.
    Q_INVOKABLE void lukka();

signals:
    // Close the welcome page without animation, then call lukka().
    void lukk();
    // Present the linking screen of `kopling` over the page.
    void visKopling(UntisKoplingKontroller *kopling);
    // Present the loading overlay over the page.
    void visLasting(LoadingKontroller *lasting);
    // The page has gone; the root runs its appearance step again.
    void erLukka();

private:
    bool lagreOppsett();
    void kopla();

    Innstillingar &m_innstillingar;
    const UntisKlient &m_untis;
    WebUntisOppdatering &m_oppdatering;
    QUrl m_adresse;
    bool m_vidare = false;
};
