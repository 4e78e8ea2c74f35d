/*
 * Builds the signed-in user from a profile JSON object, writes it back as JSON with a fixed key
 * order and derives display initials. Missing or non-text profile fields become absent values,
 * which are written as null. Display names fall back from name to nickname to e-mail.
 */
#include "data/models/AppUser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <stdexcept>

namespace parlonix {

namespace {

// Only string values count; numbers, null or a missing key give none.
std::optional<QString> text(const QJsonObject &json, const char *key) {
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isString()) return v.toString();
    return std::nullopt;
}

QByteArray jsonText(const std::optional<QString> &value) {
    if (!value) return "null";
    // Wrapping the value in a one-element array lets Qt do the escaping; for the text a"b the
    // compact array is ["a\"b"], and stripping the brackets leaves "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2); // the element without the brackets
}

// The first character of a word as a reader sees it: a whole code point, never half of one.
QString firstCharacter(const QString &word) {
    if (word.size() >= 2 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate()) return word.left(2);
    return word.left(1);
}

} // namespace

AppUser AppUser::fromAuth0(const QJsonObject &profile) {
    const auto sub = text(profile, "sub");
    if (!sub) throw std::invalid_argument(qtTrId("profileWithoutSubject").toStdString());
    AppUser user;
    user.sub = *sub;
    user.email = text(profile, "email");
    user.name = text(profile, "name");
    if (!user.name) user.name = text(profile, "nickname");
    if (!user.name) user.name = user.email;
    user.picture = text(profile, "picture");
    return user;
}

QByteArray AppUser::toJson() const {
    return "{\"sub\":" + jsonText(sub) + ",\"email\":" + jsonText(email) + ",\"name\":" + jsonText(name) +
           ",\"picture\":" + jsonText(picture) + "}";
}

QString AppUser::initials() const {
    // A present but blank name is still used, so it gives "P" instead of falling back to the
    // e-mail.
    const QString base = (name ? *name : email.value_or(QString())).trimmed();
    if (base.isEmpty()) return QStringLiteral("P");
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = base.split(space, Qt::SkipEmptyParts);
    // For "ada  lovelace king" the words are ada, lovelace and king, giving "AL"; a single word
    // "ada" gives "A".
    if (words.size() == 1) return firstCharacter(words[0]).toUpper();
    return (firstCharacter(words[0]) + firstCharacter(words[1])).toUpper();
}

} // namespace parlonix
