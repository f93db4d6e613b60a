import QtQuick
import QtQuick.Templates as T
import Durmo

// Modal presentation over the whole window. A presented Item is shown
// - "fullskjerm": over everything, sliding up (or cross-dissolving);
// - "skjemaark": as a form sheet, a centred card over a dimmed window in the regular
//   width class and like "fullskjerm" in the compact one;
// - "varsel": as a small centred alert;
// - "slide": over everything, moved in by `transisjonering`'s animator while the screen
//   under it moves out (the root's SlideTransition; one such presentation at a time).
// `lukk` takes the Item away again and runs `ferdig` when it has gone.
//
// Each presentation is a modal dialog: nothing under it takes the pointer, Tab goes round
// inside it, and the keys go back to where they were when it closes. Esc goes to the
// presented Item, which decides what it means; the dialog itself never closes on its own.
// The dialog's name is the Item's `tittel` when it has one.
Item {
    id: lag

    property var rammer: []
    // The animators of the style "slide"; set by the root.
    property Transisjonering transisjonering
    readonly property int tal: rammer.length

    function presenter(item, stil, kryssoverblanding, animert) {
        const ramme = ramma.createObject(lag, { "innhald": item, "stil": stil,
                                                "kryssoverblanding": kryssoverblanding })
        rammer = rammer.concat([ramme])
        ramme.vis(animert)
        return ramme
    }

    function lukk(item, animert, ferdig) {
        for (let i = rammer.length - 1; i >= 0; --i) {
            if (rammer[i].innhald === item) {
                rammer[i].skjul(animert, ferdig)
                return
            }
        }
        if (ferdig)
            ferdig()
    }

    function varsel(tittel, melding, knappar) {
        const boks = varselKomponent.createObject(null, { "tittel": tittel, "melding": melding,
                                                          "knappar": knappar })
        boks.lukkMeg.connect(() => lag.lukk(boks, true, () => boks.destroy()))
        presenter(boks, "varsel", true, true)
        return boks
    }

    anchors.fill: parent

    Component {
        id: varselKomponent
        Varsel {}
    }

    Component {
        id: ramma
        T.Dialog {
            id: ramme
            property Item innhald
            property string stil: "fullskjerm"
            property bool kryssoverblanding: false
            readonly property bool ark: stil === "varsel" || (stil === "skjemaark" && Plattform.regular)
            // 0 while hidden, 1 when in place; the transitions move it.
            property real framme: 0
            property var ferdig
            // What had the keys before, to give them back on closing.
            property Item forreFokus
            readonly property bool glir: stil === "slide" && lag.transisjonering !== null
            // Whether it came in through the slide animator, which then also takes it away.
            property bool glidd: false
            readonly property real arkBreidde: stil === "varsel" ? 300 : Math.min(560, lag.width - 40)
            readonly property real arkHogd: stil === "varsel" ? innhald.implicitHeight
                                            : Math.min(innhald.implicitHeight > 0 ? innhald.implicitHeight : 640,
                                                       lag.height - 40)

            parent: lag
            modal: true
            dim: ark
            focus: true
            closePolicy: T.Popup.NoAutoClose
            title: innhald && innhald.tittel !== undefined ? innhald.tittel : ""
            padding: 0

            width: ark ? arkBreidde : lag.width
            height: ark ? arkHogd : lag.height
            x: (lag.width - width) / 2
            y: (lag.height - height) / 2 + (kryssoverblanding ? 0 : (1 - framme) * lag.height)
            opacity: kryssoverblanding ? framme : 1
            scale: stil === "varsel" ? 0.9 + 0.1 * framme : 1

            function vis(animert) {
                forreFokus = lag.Window.activeFocusItem
                innhald.parent = contentItem
                innhald.anchors.fill = contentItem
                innhald.visible = true
                innhald.focus = true
                if (!animert || glir) {
                    enter = null
                    framme = 1
                }
                open()
                if (animert && glir)
                    glidInn()
            }

            function skjul(animert, ferdig) {
                ramme.ferdig = ferdig
                if (!animert || glidd)
                    exit = null
                if (animert && glidd)
                    glidUt()
                else
                    close()
            }

            // The slide animator moves the frame (its popup item, background and all) and
            // the screen under it: the frame below, or the window's content.
            function glidInn() {
                const under = lag.rammer.length > 1 ? lag.rammer[lag.rammer.length - 2].contentItem.parent
                                                    : lag.parent
                const animator = lag.transisjonering.animationControllerForPresented(innhald, under, under)
                glidd = true
                animator.animateTransition({ "containerView": contentItem.parent, "toView": innhald })
            }

            function glidUt() {
                const animator = lag.transisjonering.animationControllerForDismissed(innhald)
                animator.animateTransition({ "containerView": contentItem.parent,
                                             "completeTransition": () => ramme.close() })
            }

            enter: Transition {
                NumberAnimation { property: "framme"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
            }
            exit: Transition {
                NumberAnimation { property: "framme"; to: 0; duration: 200; easing.type: Easing.InCubic }
            }

            onClosed: {
                const f = ferdig
                ferdig = null
                innhald.visible = false
                innhald.parent = null
                lag.rammer = lag.rammer.filter((r) => r !== ramme)
                ramme.destroy()
                if (forreFokus)
                    forreFokus.forceActiveFocus()
                if (f)
                    f()
            }

            background: Rectangle {
                radius: ramme.ark ? 14 : 0
                color: Stil.grupperaBakgrunn
            }

            // The dialog shows its dimming at once and hides it when it starts to close; the
            // fade follows the sheet's own timing both ways.
            T.Overlay.modal: Rectangle {
                color: Qt.rgba(0, 0, 0, 0.4)
                Behavior on opacity {
                    id: dimming
                    NumberAnimation {
                        duration: dimming.targetValue > 0 ? (ramme.enter ? 250 : 0) : (ramme.exit ? 200 : 0)
                        easing.type: dimming.targetValue > 0 ? Easing.OutCubic : Easing.InCubic
                    }
                }
            }
        }
    }
}
