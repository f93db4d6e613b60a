// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// Hands a presentation animator to the presentations that use it: the same one for
// presenting and for dismissing. When the animator is a SlideTransition it learns here which
// view the presentation covers.
QtObject {
    required property QtObject transition

    // The animator for presenting `vist` from `presentar`; `kjelde` is the screen the
    // presentation starts from, whose view is covered.
    function animationControllerForPresented(vist, presentar, kjelde) {
        if (transition instanceof SlideTransition)
            transition.gammalView = kjelde
        return transition
    }

    function animationControllerForDismissed(vist) {
        return transition
    }
}
