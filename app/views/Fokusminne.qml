// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick

// Where the keys were before a screen, a dialog or a chooser opened, so that they go back
// there when it has gone: to the very item, or, when that has gone too (a deleted card, a
// reset day), to the item now standing at its place in the Tab order of the nearest area
// around it that still has any (the other cards of the day, else the day's title and add
// button), or the last one before it. The item gets a visible focus ring.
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

    // What has the keys in the window of `omraade` now, and its place in the Tab order of each
    // item it lies in, up to `omraade`.
    function merk(omraade) {
        const item = omraade && omraade.Window.window ? omraade.Window.window.activeFocusItem : null
        const plassar = []
        if (item && innanfor(item, omraade)) {
            for (let p = item.parent; p; p = p.parent) {
                plassar.push({ "omraade": p, "plass": tabrekkje(p).indexOf(item) })
                if (p === omraade)
                    break
            }
        }
        return { "item": item, "plassar": plassar }
    }

    // Whether `item` is still in the window and shown.
    function synleg(item) {
        // A gone item reads as not visible.
        if (!item || item.visible !== true || !item.Window.window)
            return false
        for (let p = item; p; p = p.parent) {
            if (!p.visible)
                return false
        }
        return true
    }

    // Gives the keys back as `merk` found them, else to the item now at their place in the
    // nearest area that is still there and has items Tab reaches; false when there was nowhere
    // to give them.
    function gjeTilbake(minne) {
        if (!minne)
            return false
        if (synleg(minne.item) && minne.item.enabled) {
            minne.item.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        for (const { omraade, plass } of minne.plassar) {
            if (plass < 0 || !synleg(omraade))
                continue
            const rekkje = tabrekkje(omraade)
            if (rekkje.length > 0) {
                rekkje[Math.min(plass, rekkje.length - 1)].forceActiveFocus(Qt.TabFocusReason)
                return true
            }
        }
        return false
    }
}
