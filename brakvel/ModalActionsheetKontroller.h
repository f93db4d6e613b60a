// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/ActionsheetAction.h"
#include "brakvel/BrakvelEksport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class ModalActionsheet;
Q_MOC_INCLUDE("brakvel/ModalActionsheet.h")

// A bottom sheet of actions over a dimmed window. An action row closes the sheet and runs its
// action once the sheet has gone; a menu row opens a sub-menu whose choice runs the entry's
// action at once and leaves the sheet open. A tap above the bottom 130 points, a downward
// drag of 150 points or Esc closes it without running anything.
// This class holds the rows and the closing rules; ModalActionsheetView.qml draws the sheet,
// tells it what the user does and what the view has done, and animates what it says.
class BRAKVEL_EXPORT ModalActionsheetKontroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tittel READ tittel WRITE setTittel NOTIFY tittelChanged)
    Q_PROPERTY(int cellehogd READ cellehogd WRITE setCellehogd RESET resetCellehogd NOTIFY
                   cellehogdChanged)
    Q_PROPERTY(int talRader READ talRader NOTIFY actionsChanged)
    Q_PROPERTY(ModalActionsheet *modalActions READ modalActions NOTIFY modalActionsChanged)
    Q_PROPERTY(qreal hogd READ hogd NOTIFY hogdChanged)
    Q_PROPERTY(qreal modalHeight READ modalHeight NOTIFY modalHeightChanged)
    Q_PROPERTY(Tilstand tilstand READ tilstand NOTIFY tilstandChanged)
    Q_PROPERTY(qreal listeForskyving READ listeForskyving NOTIFY listeForskyvingChanged)
    Q_PROPERTY(bool drar READ drar NOTIFY drarChanged)

public:
    // Ny: not shown yet. Vist: in place, taking taps and drags. Lukkar: sliding out after
    // close(). DraLukkar: sliding out after a long drag. Lukka: gone.
    enum Tilstand { Ny, Vist, Lukkar, DraLukkar, Lukka };
    Q_ENUM(Tilstand)
    enum Fase { Flyttar, Sleppt };
    Q_ENUM(Fase)

    // The sheet is the rows and this much more.
    static constexpr qreal ekstraHogd = 220;
    // A tap closes above this distance from the bottom of the screen.
    static constexpr qreal tappeGrenseNede = 130;
    // A downward drag this long closes the sheet.
    static constexpr qreal draGrense = 150;
    // A shorter drag moves the list by this part of it.
    static constexpr qreal draDel = 0.2;
    static constexpr qreal startHogd = 100;

    explicit ModalActionsheetKontroller(QObject *parent = nullptr);
    explicit ModalActionsheetKontroller(const QList<ActionsheetAction> &actions,
                                        QObject *parent = nullptr);

    // The rows, in the order added. Set them, and the row height, before the sheet is shown.
    const QList<ActionsheetAction> &actions() const { return m_actions; }
    void setActions(const QList<ActionsheetAction> &actions);
    // Appends an action row. Without a target the sheet itself is the target; without a
    // selector the operation is `ingenting`. A row that destroys something is `oydeleggjande`.
    Q_INVOKABLE void addAction(const QString &tittel, const QUrl &bilde = {},
                               QObject *target = nullptr, const QString &selector = {},
                               bool oydeleggjande = false);
    // Appends a menu row: its sub-menu's entries, and the name of the chosen one.
    void addMeny(const QString &tittel, const QUrl &bilde, const QList<Menycelle> &celler,
                 const QString &valdTekst);
    // The same for QML: each entry is an object with `namn`, `vald`, `ikon`, `target` and
    // `selector`.
    Q_INVOKABLE void addMeny(const QString &tittel, const QUrl &bilde, const QVariantList &celler,
                             const QString &valdTekst);

    // The row height as set; absent means 50.
    std::optional<int> cellehøgd() const { return m_cellehøgd; }
    int cellehogd() const;
    void setCellehogd(int cellehogd);
    void resetCellehogd();

    // The sheet's name for assistive technology; the view has a name of its own without one.
    QString tittel() const { return m_tittel; }
    void setTittel(const QString &tittel);

    int talRader() const { return int(m_actions.size()); }
    // The list shown in the sheet, made when its view loads.
    ModalActionsheet *modalActions() const { return m_modalActions; }
    // The sheet's fixed height from when it is about to appear: rows × row height + 220.
    qreal hogd() const { return m_hogd; }
    // The sheet's height recorded once it has appeared; 100 before.
    qreal modalHeight() const { return m_modalHeight; }
    Tilstand tilstand() const { return m_tilstand; }
    // How far a short drag has moved the list down.
    qreal listeForskyving() const { return m_listeForskyving; }
    // A finger or the mouse is dragging the sheet.
    bool drar() const { return m_drar; }

    // Slides the sheet out; once it has gone, runs `completion`. A call while the sheet is
    // already closing runs its completion when that close ends; one after it has gone runs
    // it at once.
    void close(std::function<void()> completion);
    Q_INVOKABLE void close();

    // The view's steps: loaded (makes the list), about to appear (fixes the height), has
    // appeared (in place), and has gone after a close. A sheet that has gone may be shown
    // again; its rows keep the choices made in their sub-menus.
    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void vartLukka();

    // A tap that no row took ended at `y` on a screen `skjermhogd` high.
    Q_INVOKABLE void touchesEnded(qreal y, qreal skjermhogd);
    // A drag of the sheet has moved `translasjonY` down from where it began.
    Q_INVOKABLE void sveipeanim(qreal translasjonY, Fase fase);
    // Esc: back from an open sub-menu, else closes the sheet without running anything.
    Q_INVOKABLE void avbryt();

    // The operation of rows added without one: it does nothing.
    Q_INVOKABLE void ingenting() {}

signals:
    void tittelChanged();
    void cellehogdChanged();
    void actionsChanged();
    void modalActionsChanged();
    void hogdChanged();
    void modalHeightChanged();
    void tilstandChanged();
    void listeForskyvingChanged();
    void drarChanged();
    // The sheet has gone, after any completion has run.
    void lukka();

private:
    void actionSheetCelleVartVald(int rad);
    void actionSheetMenyVartVald(int menyVartVald, int iMeny);
    void kjoyrRad(int rad);
    void setTilstand(Tilstand tilstand);
    void setListeForskyving(qreal forskyving);
    void setDrar(bool drar);

    QList<ActionsheetAction> m_actions;
    std::optional<int> m_cellehøgd;
    QString m_tittel;
    ModalActionsheet *m_modalActions = nullptr;
    qreal m_hogd = 0;
    qreal m_modalHeight = startHogd;
    Tilstand m_tilstand = Ny;
    qreal m_listeForskyving = 0;
    bool m_drar = false;
    QList<std::function<void()>> m_completions;
};
