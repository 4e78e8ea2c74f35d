#pragma once

#include "platform/StandardFolders.h"

#include <utility>

namespace parlonix {

// Standard folders under one scratch folder, for tests and offscreen rendering.
class FixedFolders final : public StandardFolders {
public:
    explicit FixedFolders(QString root) : m_root(std::move(root)) {}
    QString documents() const override { return m_root + QStringLiteral("/Documents"); }
    QString applicationSupport() const override { return m_root + QStringLiteral("/Support"); }
    QString temporary() const override { return m_root + QStringLiteral("/tmp"); }

private:
    QString m_root;
};

} // namespace parlonix
