import QtQuick

// Modal presentation over the whole window. A presented Item is shown
// - "fullskjerm": over everything, sliding up (or cross-dissolving);
// - "skjemaark": as a form sheet, a centred card over a dimmed window in the regular
//   width class and like "fullskjerm" in the compact one;
// - "varsel": as a small centred alert.
// `lukk` takes the Item away again and runs `ferdig` when it has gone.
Item {
    id: lag

    readonly property int tal: lag.children.length

    function presenter(item, stil, kryssoverblanding, animert) {
        const ramme = ramma.createObject(lag, { "innhald": item, "stil": stil,
                                                "kryssoverblanding": kryssoverblanding })
        ramme.vis(animert)
        return ramme
    }

    function lukk(item, animert, ferdig) {
        for (let i = lag.children.length - 1; i >= 0; --i) {
            const ramme = lag.children[i]
            if (ramme.innhald === item) {
                ramme.skjul(animert, ferdig)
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
        Item {
            id: ramme
            property Item innhald
            property string stil: "fullskjerm"
            property bool kryssoverblanding: false
            readonly property bool ark: stil === "varsel" || (stil === "skjemaark" && Plattform.regular)
            property real framme: 0

            anchors.fill: parent

            function vis(animert) {
                innhald.parent = flate
                innhald.anchors.fill = flate
                innhald.visible = true
                if (animert) {
                    inn.start()
                } else {
                    framme = 1
                }
            }

            function skjul(animert, ferdig) {
                ut.ferdig = ferdig
                if (animert) {
                    ut.start()
                } else {
                    framme = 0
                    ut.avslutt()
                }
            }

            NumberAnimation { id: inn; target: ramme; property: "framme"; to: 1; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation {
                id: ut
                property var ferdig
                target: ramme; property: "framme"; to: 0; duration: 200; easing.type: Easing.InCubic
                function avslutt() {
                    const f = ferdig
                    ferdig = null
                    ramme.innhald.visible = false
                    ramme.innhald.parent = null
                    ramme.destroy()
                    if (f)
                        f()
                }
                onFinished: avslutt()
            }

            // Everything under a modal screen is out of reach while it shows.
            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: ramme.ark ? 0.4 * ramme.framme : 0
                MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: (hjul) => hjul.accepted = true }
            }

            Rectangle {
                id: flate
                readonly property real arkBreidde: ramme.stil === "varsel" ? 300 : Math.min(560, ramme.width - 40)
                readonly property real arkHogd: ramme.stil === "varsel" ? ramme.innhald.implicitHeight
                                                : Math.min(ramme.innhald.implicitHeight > 0 ? ramme.innhald.implicitHeight : 640,
                                                           ramme.height - 40)
                width: ramme.ark ? arkBreidde : ramme.width
                height: ramme.ark ? arkHogd : ramme.height
                x: (ramme.width - width) / 2
                y: (ramme.height - height) / 2
                   + (ramme.kryssoverblanding ? 0 : (1 - ramme.framme) * ramme.height)
                opacity: ramme.kryssoverblanding ? ramme.framme : 1
                scale: ramme.stil === "varsel" ? 0.9 + 0.1 * ramme.framme : 1
                radius: ramme.ark ? 14 : 0
                color: Stil.grupperaBakgrunn
                clip: true
            }
        }
    }
}
