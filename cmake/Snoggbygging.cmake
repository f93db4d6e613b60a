# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A faster build. Most of the build's time goes to parsing the same Qt headers in every file, so
# each library gets a precompiled header of the Qt headers that many of the project's files
# include (listed by Qt module, so a target only gets the headers of the modules it links), and
# its files are compiled in batches of eight (a unity build).
#
# In a batch, the files of a library share one translation unit: two files of one library cannot
# both define the same name in an anonymous namespace or as a static function. Every file also
# sees these headers where it does not include them. -DDURMO_SNOGGBYGGING=OFF builds file by file
# without a precompiled header, which shows a file that leans on another's includes or names.
option(DURMO_SNOGGBYGGING "Precompiled Qt headers and batched compiles for the libraries" ON)

# A precompiled header the compiler cannot use (other flags or macros than it was made with) is
# reported instead of silently parsed again.
add_compile_options(-Winvalid-pch)

set(durmo_forkompilert_Core
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QByteArray>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QSet> <QtCore/QVariant> <QtCore/QPointer>
    <QtCore/QTimer> <QtCore/QDateTime> <QtCore/QUrl> <QtCore/QFile> <QtCore/QDir>
    <QtCore/QFileInfo> <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QJsonArray>
    <QtCore/QJsonValue> <QtCore/QCoreApplication> <QtCore/QRegularExpression> <QtCore/QLocale>
    <QtCore/QAbstractListModel>)
set(durmo_forkompilert_Gui <QtGui/QColor> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QPainter>)
# What the generated QML type registrations and compiled QML files include.
set(durmo_forkompilert_Qml
    <QtQml/qqml.h> <QtQml/qqmlprivate.h> <QtQml/QQmlEngine> <QtQml/QQmlComponent>
    <QtQml/QQmlContext> <QtQml/QJSValue>)
set(durmo_forkompilert_Quick <QtQuick/QQuickItem> <QtQuick/QQuickWindow>)
set(durmo_forkompilert_Network <QtNetwork/QNetworkAccessManager> <QtNetwork/QNetworkReply>)
set(durmo_forkompilert_DBus <QtDBus/QDBusConnection> <QtDBus/QDBusMessage>)

# durmo_forkompiler(<target> <Qt module>...) gives the target a precompiled header of the listed
# modules' common headers.
function(durmo_forkompiler maal)
    if(NOT DURMO_SNOGGBYGGING)
        return()
    endif()
    set(hovud)
    foreach(modul ${ARGN})
        list(APPEND hovud ${durmo_forkompilert_${modul}})
    endforeach()
    target_precompile_headers(${maal} PRIVATE ${hovud})
endfunction()

# durmo_snoggbygg(<target> <Qt module>...) gives a library the precompiled header and compiles
# its files in batches.
function(durmo_snoggbygg maal)
    durmo_forkompiler(${maal} ${ARGN})
    if(DURMO_SNOGGBYGGING)
        set_target_properties(${maal} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()

# durmo_gjenbruk_forkompilert(<target> <owner>) lets a target use another target's precompiled
# header; both must be built with the same flags and Qt modules.
function(durmo_gjenbruk_forkompilert maal eigar)
    if(DURMO_SNOGGBYGGING)
        target_precompile_headers(${maal} REUSE_FROM ${eigar})
    endif()
endfunction()
