// libFuzzer target for the update feed reader and the version rules. Whatever the bytes, reading
// must not crash, hang or leak; a feed that reads holds only items with a version and web
// downloads; versions compare as a total order (each the reverse of the other way round, equal
// to themselves), and the release offered is never older than the running one.
#include "host/AppcastFeed.h"
#include "host/DottedVersion.h"

#include <cstdio>
#include <cstdlib>

using namespace parlonix::host;

namespace {
[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void checkOrder(const DottedVersion &a, const DottedVersion &b) {
    const int ab = a.compare(b), ba = b.compare(a);
    if (ab != -ba) fail("comparison is not antisymmetric");
    if (a.compare(a) != 0) fail("a version differs from itself");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // The bytes as version texts too: the first line against the second.
    const QList<QByteArray> lines = input.left(256).split('\n');
    const auto v1 = DottedVersion::parse(QString::fromUtf8(lines.value(0)));
    const auto v2 = DottedVersion::parse(QString::fromUtf8(lines.value(1)));
    if (v1 && v2) checkOrder(*v1, *v2);

    const AppcastFeed feed = AppcastFeed::parse(input);
    if (!feed.ok()) {
        if (!feed.items().isEmpty()) fail("a failed feed has items");
        if (feed.error()->isEmpty()) fail("a failed feed has no reason");
        return 0;
    }
    for (const AppcastItem &item : feed.items()) {
        if (!DottedVersion::parse(item.version.text())) fail("an item's version does not read again");
        const QString scheme = item.downloadUrl.scheme();
        if (!item.downloadUrl.isEmpty() && scheme != QLatin1String("https") &&
            scheme != QLatin1String("http"))
            fail("a download that is not a web address");
        if (v1) checkOrder(item.version, *v1);
    }
    const DottedVersion running = v1 ? *v1 : *DottedVersion::parse(QStringLiteral("0.1.0"));
    if (const auto offered = feed.newerThan(running); offered && !(running < offered->version))
        fail("the offered release is not newer");
    return 0;
}
