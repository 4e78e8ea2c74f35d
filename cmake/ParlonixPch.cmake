# Precompiled headers. On two cores most of a build is spent parsing the same Qt and QCoro headers
# again for every source file; one precompiled set per kind of target parses them once. ccache
# caches the precompiled header and the objects built with it (its sloppiness must include
# pch_defines and time_macros; dev.sh sets that).
option(PARLONIX_PCH "Precompile the common Qt and QCoro headers" ON)

set(PARLONIX_PCH_HEADERS
    <algorithm> <functional> <memory> <optional> <utility> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QJsonValue> <QList> <QObject> <QPointer> <QRegularExpression> <QString>
    <QStringList> <QTimer> <QUrl> <QUrlQuery> <QVariant> <QVariantMap>
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
    <QAbstractListModel> <QQmlEngine> <QtQml/qqmlregistration.h>
    <QCoroTask> <QCoroSignal> <QCoroNetworkReply>)

# parlonix_pch(target [EXTRA <header>...]): the common set, plus headers of that kind of target.
function(parlonix_pch target)
    if(NOT PARLONIX_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "EXTRA" ${ARGN})
    target_precompile_headers(${target} PRIVATE ${PARLONIX_PCH_HEADERS} ${ARG_EXTRA})
endfunction()

# parlonix_reuse_pch(target from): compile `target` with the headers `from` precompiled (both
# must be built with the same flags: same kind of target, same libraries).
function(parlonix_reuse_pch target from)
    if(PARLONIX_PCH)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
