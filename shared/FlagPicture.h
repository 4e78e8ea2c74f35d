#pragma once

#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace parlonix {

// Draws the picture of a country's flag for a flag text made of two regional-indicator letters
// (such as 🇬🇧), clipped to rounded corners. `available` is false when the text is not such a
// flag or no picture exists for the country; LangFlag then draws the text instead.
class FlagPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString flag READ flag WRITE setFlag NOTIFY flagChanged)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY flagChanged)
    Q_PROPERTY(bool available READ isAvailable NOTIFY flagChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // Folder of the pictures, one "<country code>.svg" (lower case) each.
    Q_PROPERTY(QString resourceRoot READ resourceRoot WRITE setResourceRoot NOTIFY flagChanged)
public:
    static constexpr auto kDefaultRoot = ":/flags/4x3";

    explicit FlagPicture(QQuickItem *parent = nullptr);

    // The two letters (upper case) that a flag text's first two regional indicators stand for, or
    // an empty text when it does not start with two of them.
    static QString countryCodeOf(const QString &flag);

    QString flag() const { return m_flag; }
    void setFlag(const QString &flag);
    QString countryCode() const { return m_code; }
    bool isAvailable() const { return m_renderer != nullptr; }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QString resourceRoot() const { return m_root; }
    void setResourceRoot(const QString &root);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void flagChanged();
    void radiusChanged();

private:
    void reload();

    QString m_flag;
    QString m_code;
    QString m_root = QString::fromLatin1(kDefaultRoot);
    qreal m_radius = 2;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace parlonix
