import QtQuick
import QtQuick.Window
import Durmo

Window {
    id: vindauge
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: "Durmo"
    color: Stil.grupperaBakgrunn

    onWidthChanged: Plattform.breidde = width
    Component.onCompleted: Plattform.breidde = width

    AppVindauge {
        anchors.fill: parent
    }
}
