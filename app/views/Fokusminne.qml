// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick

// Where the keys were before a screen, a dialog or a chooser opened, so that they go back
// there when it has gone: to the very item, or, when that has gone too (a deleted card, a
// reset day), to the item now standing at its place in the Tab order of the same area, or the
// last one before it. The item gets a visible focus ring.
QtObject {
    // The items Tab reaches inside `omraade`, in Tab order.
    function tabrekkje(omraade) {
        const rekkje = []
        if (!omraade || !omraade.visible)
            return rekkje
        let item = omraade.nextItemInFocusChain(true)
        for (let steg = 0; item && steg < 1000 && !rekkje.includes(item); ++steg) {
            if (innanfor(item, omraade))
                rekkje.push(item)
            item = item.nextItemInFocusChain(true)
        }
        return rekkje
    }

    function innanfor(item, omraade) {
        for (let p = item; p; p = p.parent) {
            if (p === omraade)
                return true
        }
        return false
    }

    // What has the keys in the window of `omraade` now, and its place in the area's Tab order.
    function merk(omraade) {
        const item = omraade && omraade.Window.window ? omraade.Window.window.activeFocusItem : null
        const plass = item && innanfor(item, omraade) ? tabrekkje(omraade).indexOf(item) : -1
        return { "item": item, "omraade": omraade, "plass": plass }
    }

    // Whether `item` is still in the window, shown and able to take the keys.
    function kanTaFokus(item) {
        // A gone item reads as not enabled.
        if (!item || item.enabled !== true || !item.Window.window)
            return false
        for (let p = item; p; p = p.parent) {
            if (!p.visible)
                return false
        }
        return true
    }

    // Gives the keys back as `merk` found them; false when there was nowhere to give them.
    function gjeTilbake(minne) {
        if (!minne)
            return false
        if (kanTaFokus(minne.item)) {
            minne.item.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        if (minne.plass < 0)
            return false
        const rekkje = tabrekkje(minne.omraade)
        if (rekkje.length === 0)
            return false
        rekkje[Math.min(minne.plass, rekkje.length - 1)].forceActiveFocus(Qt.TabFocusReason)
        return true
    }
}
