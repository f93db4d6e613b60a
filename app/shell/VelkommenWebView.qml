// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtWebEngine
import Durmo

// The welcome page's web view. It lives outside the compiled QML module and is loaded only
// when the welcome page is shown, so the web engine is not in the process before that.
WebEngineView {
    id: webView

    required property Velkommen kontroller

    objectName: "webView"
    backgroundColor: Stil.grupperaBakgrunn
    focus: true
    // A private profile: the local page needs no cookies, cache or storage on disk.
    profile: WebEngineProfile {}
    settings.showScrollBars: false
    onNavigationRequested: (request) => {
        if (kontroller.navigasjonStartar(request.url))
            request.reject()
    }
    onContextMenuRequested: (request) => request.accepted = true

    // The user script is in place before the page starts loading.
    Component.onCompleted: {
        // Qt 6.4's web engine ships incomplete QML type information.
        userScripts.collection = [{ // qmllint disable type
            "name": "viewport",
            "sourceCode": kontroller.brukarskript,
            "injectionPoint": WebEngineScript.DocumentReady,
            "worldId": WebEngineScript.MainWorld,
            "runsOnSubFrames": false
        }]
        url = kontroller.adresse
    }
}
