// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Untisadresse.h"

#include <QTest>

#include <optional>

// Lets an optional address be stored in the test table; an empty one is the expected result for
// text that must be refused.
Q_DECLARE_METATYPE(std::optional<Untisadresse>)

// A WebUntis address pasted from the browser: the school's server and login name, or nothing.
class TstUntisadresse : public QObject {
    Q_OBJECT

private slots:
    void tolk_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<std::optional<Untisadresse>>("adresse");
        const std::optional<Untisadresse> ingen;
        const Untisadresse nessa{"https://nessa.webuntis.com", "ole-vig"};
        QTest::newRow("vanleg") << "https://nessa.webuntis.com/WebUntis/?school=ole-vig"
                                << std::optional(nessa);
        // What follows # is the URL's fragment, so it must not become part of the school name.
        QTest::newRow("med #/basic/")
            << "https://nessa.webuntis.com/WebUntis/?school=ole-vig#/basic/timetable"
            << std::optional(nessa);
        // Spaces around the text are dropped, and the slash before the question mark may be
        // missing.
        QTest::newRow("utan skråstrek, mellomrom rundt")
            << "  https://nessa.webuntis.com/WebUntis?school=ole-vig#/basic/login "
            << std::optional(nessa);
        // The school is found by its parameter name, not by its place in the query.
        QTest::newRow("fleire parameter")
            << "https://nessa.webuntis.com/WebUntis/?lang=nn&school=ole-vig"
            << std::optional(nessa);
        // The scheme and the port are kept as part of the server.
        QTest::newRow("port og http")
            << "http://127.0.0.1:8080/WebUntis/?school=test"
            << std::optional(Untisadresse{"http://127.0.0.1:8080", "test"});
        // %C3%85 is "Å" in UTF-8, and the plus stands for a space, which QUrlQuery does not
        // convert by itself.
        QTest::newRow("pluss og prosent")
            << "https://ikarus.webuntis.com/WebUntis/?school=%C3%85l+vgs"
            << std::optional(Untisadresse{"https://ikarus.webuntis.com", "Ål vgs"});
        QTest::newRow("utan skule") << "https://nessa.webuntis.com/WebUntis/" << ingen;
        QTest::newRow("tom skule") << "https://nessa.webuntis.com/WebUntis/?school=" << ingen;
        // The right server and a school are not enough; the path has to be the WebUntis one.
        QTest::newRow("anna sti") << "https://nessa.webuntis.com/login?school=ole-vig" << ingen;
        // A user name before the host gets the address refused, not just removed.
        QTest::newRow("brukarinfo")
            << "https://x@nessa.webuntis.com/WebUntis/?school=ole-vig" << ingen;
        QTest::newRow("ftp") << "ftp://nessa.webuntis.com/WebUntis/?school=ole-vig" << ingen;
        QTest::newRow("namn") << "Ole Vig vidaregåande" << ingen;
    }
    void tolk() {
        QFETCH(QString, tekst);
        QFETCH(std::optional<Untisadresse>, adresse);
        // Compares server and school together, or that both sides are empty.
        QCOMPARE(Untisadresse::tolk(tekst), adresse);
    }
};

QTEST_GUILESS_MAIN(TstUntisadresse)
#include "tst_untisadresse.moc"
