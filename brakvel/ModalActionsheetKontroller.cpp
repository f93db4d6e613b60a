// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "ModalActionsheetKontroller.h"

#include "ModalActionsheet.h"

#include <utility>

// Drives an action sheet from its first showing to its closing as a small state machine. Rows are
// collected first; loading the view copies them into a list model, whose signals for chosen rows
// come back here. The view has to report when the sheet is about to appear, has appeared and has
// gone. Taps, drags and the actions of chosen rows count only while the state is Vist, and work
// that must wait for the sheet to go is kept in m_completions until vartLukka runs it.
ModalActionsheetKontroller::ModalActionsheetKontroller(QObject *parent)
    : QObject(parent) {}

ModalActionsheetKontroller::ModalActionsheetKontroller(const QList<ActionsheetAction> &actions,
                                                       QObject *parent)
    : QObject(parent)
    , m_actions(actions) {}

void ModalActionsheetKontroller::setActions(const QList<ActionsheetAction> &actions) {
    m_actions = actions;
    emit actionsChanged();
}

void ModalActionsheetKontroller::addAction(const QString &tittel, const QUrl &bilde,
                                           QObject *target, const QString &selector,
                                           bool oydeleggjande) {
    ActionsheetAction rad;
    rad.tekst = tittel;
    rad.bilde = bilde;
    rad.erOydeleggjande = oydeleggjande;
    rad.action =
        Action{.target = target ? target : this,
               .selector = selector.isEmpty() ? QByteArray("ingenting") : selector.toUtf8()};
    m_actions.append(rad);
    emit actionsChanged();
}

void ModalActionsheetKontroller::addMeny(const QString &tittel, const QUrl &bilde,
                                         const QList<Menycelle> &celler, const QString &valdTekst) {
    ActionsheetAction rad;
    rad.tekst = tittel;
    rad.bilde = bilde;
    rad.erMeny = true;
    rad.menytekst = valdTekst;
    rad.menyceller = celler;
    m_actions.append(rad);
    emit actionsChanged();
}

void ModalActionsheetKontroller::addMeny(const QString &tittel, const QUrl &bilde,
                                         const QVariantList &celler, const QString &valdTekst) {
    QList<Menycelle> menyceller;
    for (const QVariant &verdi : celler) {
        // An entry that isn't a map becomes an empty map, and a missing key gives an empty name,
        // false or null, so the entry still takes its place and the indexes stay in step with the
        // QML list.
        const QVariantMap celle = verdi.toMap();
        menyceller.append({celle.value(QStringLiteral("namn")).toString(),
                           celle.value(QStringLiteral("vald")).toBool(),
                           celle.value(QStringLiteral("ikon")).toUrl(),
                           Action{celle.value(QStringLiteral("target")).value<QObject *>(),
                                  celle.value(QStringLiteral("selector")).toString().toUtf8()}});
    }
    addMeny(tittel, bilde, menyceller, valdTekst);
}

int ModalActionsheetKontroller::cellehogd() const {
    return m_cellehøgd.value_or(ModalActionsheet::standardCellehøgd);
}

void ModalActionsheetKontroller::setCellehogd(int cellehogd) {
    // An unset height equals no number, so setting 50 on an unset one is still stored and
    // announced.
    if (m_cellehøgd == cellehogd)
        return;
    m_cellehøgd = cellehogd;
    emit cellehogdChanged();
}

void ModalActionsheetKontroller::resetCellehogd() {
    if (!m_cellehøgd)
        return;
    m_cellehøgd.reset();
    emit cellehogdChanged();
}

void ModalActionsheetKontroller::setTittel(const QString &tittel) {
    if (tittel == m_tittel)
        return;
    m_tittel = tittel;
    emit tittelChanged();
}

void ModalActionsheetKontroller::viewDidLoad() {
    if (m_modalActions)
        return;
    // The list takes the rows and row height as they are now; later changes to either don't reach
    // it, since it is made once.
    m_modalActions = new ModalActionsheet(m_actions, cellehogd(), this);
    connect(m_modalActions, &ModalActionsheet::celleVartVald, this,
            &ModalActionsheetKontroller::actionSheetCelleVartVald);
    connect(m_modalActions, &ModalActionsheet::menyVartVald, this,
            &ModalActionsheetKontroller::actionSheetMenyVartVald);
    emit modalActionsChanged();
}

void ModalActionsheetKontroller::viewWillAppear() {
    viewDidLoad();
    // A sheet that has gone starts again from Ny, without which viewDidAppear would not bring it
    // to Vist.
    if (m_tilstand == Lukka)
        setTilstand(Ny);
    m_modalActions->settMarkert(0);
    const qreal hogd = m_modalActions->rowCount() * m_modalActions->cellehogd() + ekstraHogd;
    if (hogd != m_hogd) {
        m_hogd = hogd;
        emit hogdChanged();
    }
}

void ModalActionsheetKontroller::viewDidAppear() {
    if (m_tilstand != Ny)
        return;
    setTilstand(Vist);
    if (m_modalHeight != m_hogd) {
        m_modalHeight = m_hogd;
        emit modalHeightChanged();
    }
}

void ModalActionsheetKontroller::close(std::function<void()> completion) {
    if (m_tilstand == Lukka) {
        if (completion)
            completion();
        return;
    }
    if (completion)
        m_completions.append(std::move(completion));
    // A sheet already sliding out keeps its state, so a close during a drag's slide doesn't turn
    // DraLukkar into Lukkar.
    if (m_tilstand == Ny || m_tilstand == Vist)
        setTilstand(Lukkar);
}

void ModalActionsheetKontroller::close() {
    close(nullptr);
}

void ModalActionsheetKontroller::vartLukka() {
    if (m_tilstand == Lukka)
        return;
    // The state changes before the completions run, so one that calls close again has its own
    // completion run at once instead of queued.
    setTilstand(Lukka);
    setDrar(false);
    setListeForskyving(0);
    if (m_modalActions)
        m_modalActions->lukkMeny();
    // Emptying m_completions first means a completion can't alter the list being gone through, and
    // none is left to run again at the next close.
    const QList<std::function<void()>> completions = std::exchange(m_completions, {});
    for (const auto &completion : completions)
        completion();
    emit lukka();
}

void ModalActionsheetKontroller::touchesEnded(qreal y, qreal skjermhogd) {
    // On a screen 800 high the limit is 670: a tap at 669 closes, one at 670 doesn't.
    if (m_tilstand == Vist && y < skjermhogd - tappeGrenseNede)
        close();
}

void ModalActionsheetKontroller::sveipeanim(qreal translasjonY, Fase fase) {
    if (m_tilstand != Vist)
        return;
    if (fase == Sleppt) {
        setDrar(false);
        setListeForskyving(0);
        return;
    }
    setDrar(true);
    // A drag of 100 moves the list 20. From 150 the state leaves Vist, so later drag reports, the
    // release included, are ignored and vartLukka resets drar and the offset.
    if (translasjonY >= draGrense)
        setTilstand(DraLukkar);
    else
        setListeForskyving(translasjonY * draDel);
}

void ModalActionsheetKontroller::avbryt() {
    if (m_modalActions && m_modalActions->meny())
        m_modalActions->lukkMeny();
    else
        close();
}

void ModalActionsheetKontroller::actionSheetCelleVartVald(int rad) {
    if (m_tilstand != Vist || rad < 0 || rad >= m_modalActions->rowCount())
        return;
    // The action waits in m_completions until the sheet has gone. The state leaves Vist straight
    // away, so a second choice during the slide is ignored.
    close([this, rad] { kjoyrRad(rad); });
}

// Runs the row's action. An operation that takes an argument gets the action's sender, or
// without one the row itself.
void ModalActionsheetKontroller::kjoyrRad(int rad) {
    const ActionsheetAction &celle = m_modalActions->celler().at(rad);
    if (!celle.action)
        return;
    // Working on a copy keeps the sender filled in here out of the stored row.
    Action action = *celle.action;
    if (!action.sender && action.harOperasjon(1))
        action.sender = QVariant::fromValue(celle);
    action.kjøyr();
}

void ModalActionsheetKontroller::actionSheetMenyVartVald(int menyVartVald, int iMeny) {
    if (m_tilstand != Vist || menyVartVald < 0 || menyVartVald >= m_modalActions->rowCount())
        return;
    const QList<Menycelle> &celler = m_modalActions->celler().at(menyVartVald).menyceller;
    if (iMeny < 0 || iMeny >= celler.size())
        return;
    Action action = celler.at(iMeny).action;
    // The entry's action runs without a sender, even if one was set in it.
    action.sender.reset();
    action.kjøyr();
}

void ModalActionsheetKontroller::setTilstand(Tilstand tilstand) {
    if (tilstand == m_tilstand)
        return;
    m_tilstand = tilstand;
    emit tilstandChanged();
}

void ModalActionsheetKontroller::setListeForskyving(qreal forskyving) {
    if (forskyving == m_listeForskyving)
        return;
    m_listeForskyving = forskyving;
    emit listeForskyvingChanged();
}

void ModalActionsheetKontroller::setDrar(bool drar) {
    if (drar == m_drar)
        return;
    m_drar = drar;
    emit drarChanged();
}
