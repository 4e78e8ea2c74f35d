#pragma once

#include "features/editor/share/ShareLinks.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AppRoot;

// The transcript editor's family (`AppRoot.editor`): for now the "Public link" dialog.
class EditorGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application root.")
    Q_PROPERTY(parlonix::ShareLinks *shareLinks READ shareLinks CONSTANT)
public:
    explicit EditorGroup(AppRoot &root) : m_root(root) {}

    ShareLinks *shareLinks();

private:
    AppRoot &m_root;
};

} // namespace parlonix
