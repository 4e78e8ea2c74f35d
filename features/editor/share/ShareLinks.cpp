#include "features/editor/share/ShareLinks.h"

#include "data/auth/AuthController.h"
#include "shared/DialogService.h"

#include <QVariantMap>

namespace parlonix {

ShareLinks::ShareLinks(ShareLinkDeps deps, AuthController &auth, QObject *parent)
    : QObject(parent), m_deps(deps), m_auth(auth) {}

QCoro::Task<void> ShareLinks::openShareModal(QString recordId) {
    const std::optional<QString> sub = m_auth.authSub();
    if (!sub) co_return;
    QPointer<ShareLinks> self(this);
    auto *controller = new ShareLinkController(m_deps, std::move(recordId), *sub, this);
    // The controller goes with this object; when that went first (the application closing with
    // the dialog open), there is nothing left to delete.
    QPointer<ShareLinkController> keep(controller);
    m_current = controller;
    [[maybe_unused]] auto loading = controller->load();
    QVariantMap properties{{QStringLiteral("controller"), QVariant::fromValue(controller)}};
    co_await m_deps.dialogs.showModal(qtTrId("publicLink"), QUrl(QString::fromLatin1(kBodyUrl)), kDialogWidth,
                                      {}, std::move(properties));
    // Whatever is still under way for this dialog finds it gone and stores nothing.
    if (self && m_current == controller) m_current = nullptr;
    if (keep) keep->deleteLater();
}

void ShareLinks::open(const QString &recordId) { [[maybe_unused]] auto task = openShareModal(recordId); }

} // namespace parlonix
