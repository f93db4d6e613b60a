// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

// The slide transition: its length, where the two views go in a presentation and come back
// in the dismissal, the alternation of `presenterer`, a run without a covered view, and a
// presentation of the modal layer that uses it.
Item {
    id: vindauge
    width: 800
    height: 600

    Item {
        id: under
        width: 400
        height: 300
    }
    Item {
        id: container
        x: 400
        width: 400
        height: 300
    }

    // A window's content with the modal layer in it, as the root screen has it.
    Item {
        id: rot
        anchors.fill: parent
        Presentasjonar {
            id: presentasjonar
            transisjonering: Transisjonering { transition: SlideTransition {} }
        }
    }

    Component {
        id: animatorKomponent
        SlideTransition {}
    }
    Component {
        id: transisjoneringKomponent
        Transisjonering {}
    }
    Component {
        id: skjermKomponent
        Rectangle {
            property string tittel: "Skjerm"
            color: "white"
        }
    }

    TestCase {
        name: "SlideTransition"
        when: windowShown

        // The left edge of `item` in the window, and its width there.
        function plass(item) {
            const venstre = item.mapToItem(vindauge, 0, 0)
            const hogre = item.mapToItem(vindauge, item.width, 0)
            return { "x": venstre.x, "breidde": hogre.x - venstre.x }
        }

        function kjoyr(animator, kontekst) {
            let ferdig = 0
            kontekst.completeTransition = () => { ++ferdig }
            animator.animateTransition(kontekst)
            return () => ferdig
        }

        function test_varigheit() {
            const animator = createTemporaryObject(animatorKomponent, vindauge)
            const t = createTemporaryObject(transisjoneringKomponent, vindauge, { "transition": animator })
            compare(t.animationControllerForPresented(container, vindauge, under).transitionDuration(), 0.3)
            animator.presenterer = false
            compare(t.animationControllerForDismissed(container).transitionDuration(), 0.3)
        }

        // A presentation brings the container in from the left and sends the covered view to
        // the right at 95 %; the dismissal brings it back. Afterwards the animator is as new
        // and neither view keeps a transform.
        function test_presentasjonOgAvvising() {
            const animator = createTemporaryObject(animatorKomponent, vindauge)
            const t = createTemporaryObject(transisjoneringKomponent, vindauge, { "transition": animator })
            const ut = t.animationControllerForPresented(container, vindauge, under)
            compare(ut, animator)
            compare(animator.gammalView, under)

            let ferdig = kjoyr(ut, { "containerView": container })
            const start = plass(container)
            fuzzyCompare(start.x, 400 - 1.05 * 400 + 0.025 * 400, 1)
            fuzzyCompare(start.breidde, 0.95 * 400, 1)
            verify(animator.presenterer)
            tryCompare(animator, "koyrer", false)
            compare(ferdig(), 1)
            verify(!animator.presenterer)
            compare(container.transform.length, 0)
            compare(plass(container).x, 400)
            const ute = plass(under)
            fuzzyCompare(ute.x, 1.05 * 400 + 0.025 * 400, 1)
            fuzzyCompare(ute.breidde, 0.95 * 400, 1)

            ferdig = kjoyr(t.animationControllerForDismissed(container), { "containerView": container })
            fuzzyCompare(plass(under).x, 1.05 * 400 + 0.025 * 400, 1)
            wait(150)
            verify(plass(container).x < 400)
            verify(plass(under).x > 0)
            tryCompare(animator, "koyrer", false)
            compare(ferdig(), 1)
            verify(animator.presenterer)
            compare(under.transform.length, 0)
            compare(container.transform.length, 0)
            compare(plass(under).x, 0)
            compare(plass(container).x, 400)
        }

        // Without a covered view the container moves alone, and the turns go on.
        function test_utanGammalView() {
            const animator = createTemporaryObject(animatorKomponent, vindauge)
            let ferdig = kjoyr(animator, { "containerView": container })
            tryCompare(animator, "koyrer", false)
            compare(ferdig(), 1)
            verify(!animator.presenterer)
            ferdig = kjoyr(animator, { "containerView": container })
            tryCompare(animator, "koyrer", false)
            compare(ferdig(), 1)
            verify(animator.presenterer)
            compare(container.transform.length, 0)
        }

        // In a presentation the screen being shown joins the container when it has no parent.
        function test_toViewKjemIContainer() {
            const animator = createTemporaryObject(animatorKomponent, vindauge)
            const skjerm = createTemporaryObject(skjermKomponent, null)
            kjoyr(animator, { "containerView": container, "toView": skjerm })
            compare(skjerm.parent, container)
            compare(skjerm.width, container.width)
            tryCompare(animator, "koyrer", false)
        }

        // A screen presented with the style "slide" comes in through the layer's animator,
        // which moves the window's content out; closing brings it back.
        function test_presentasjonarMedSlide() {
            const animator = presentasjonar.transisjonering.transition
            const skjerm = createTemporaryObject(skjermKomponent, null)
            presentasjonar.presenter(skjerm, "slide", false, true)
            compare(animator.gammalView, rot)
            verify(plass(skjerm).x < 0)
            tryCompare(animator, "koyrer", false)
            compare(plass(skjerm).x, 0)
            fuzzyCompare(plass(rot).x, 1.05 * 800 + 0.025 * 800, 1)
            let lukka = false
            presentasjonar.lukk(skjerm, true, () => { lukka = true })
            verify(presentasjonar.tal === 1)
            tryCompare(animator, "koyrer", false)
            tryCompare(presentasjonar, "tal", 0)
            verify(lukka)
            verify(animator.presenterer)
            compare(rot.transform.length, 0)
            compare(plass(rot).x, 0)
        }
    }
}
