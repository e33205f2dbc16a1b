// A small file fetched over the job's own connections, as the lists of sums
// are: nginx over http and https with its redirects, and scripted replies
// for what nginx does not send.
#include "tailfetch/job/small_fetch.h"
#include "tailfetch/tests/test_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QTemporaryDir>

namespace tailfetch {
namespace {

using testing::Nginx;
using testing::ScriptedServer;
using testing::waitUntil;

struct Fetched {
    int ends = 0; // how many times `finished` came
    bool ok = false;
    QByteArray body;
};

Fetched fetch(const QString& url, const SmallFetch::Options& options = {})
{
    SmallFetch small(options);
    Fetched result;
    QObject::connect(&small, &SmallFetch::finished, [&](bool ok, const QByteArray& body) {
        ++result.ends;
        result.ok = ok;
        result.body = body;
    });
    small.get(QUrl(url));
    waitUntil([&] { return result.ends > 0; });
    // Anything late (a second report) arrives by now.
    QCoreApplication::processEvents();
    return result;
}

TEST(SmallFetchTest, GetsWholeBodiesOverHttpAndHttpsFollowingRedirectsUpwardOnly)
{
    QTemporaryDir certificates;
    testing::TestAuthority authority;
    const QString made = testing::makeTestAuthority(certificates.path(), &authority);
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    Nginx nginx;
    nginx.enableTls(authority.certificate, authority.key);
    const QString why = nginx.start();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    const QByteArray sums = QByteArray(64, 'a') + "  movie.bin\n";
    nginx.addFile(QStringLiteral("SHA256SUMS"), sums);
    SmallFetch::Options trusted;
    trusted.extraAuthorities = QSslCertificate::fromPath(authority.authority);

    Fetched got = fetch(nginx.url(QStringLiteral("SHA256SUMS")));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, sums);
    got = fetch(nginx.tlsUrl(QStringLiteral("SHA256SUMS")), trusted);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, sums);
    // An authority not trusted: nothing.
    EXPECT_FALSE(fetch(nginx.tlsUrl(QStringLiteral("SHA256SUMS"))).ok);

    // Redirects: to the same server, and from http up to https.
    got = fetch(nginx.url(QStringLiteral("moved/SHA256SUMS")));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, sums);
    got = fetch(nginx.url(QStringLiteral("tohttps/SHA256SUMS")), trusted);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, sums);
    // Never down from https to plain http, and not round for ever.
    EXPECT_FALSE(fetch(nginx.tlsUrl(QStringLiteral("tohttp/SHA256SUMS")), trusted).ok);
    SmallFetch::Options few;
    few.maxRedirects = 3;
    EXPECT_FALSE(fetch(nginx.url(QStringLiteral("loop")), few).ok);

    // A missing file, and one larger than a list of sums can be.
    const Fetched missing = fetch(nginx.url(QStringLiteral("gone")));
    EXPECT_EQ(missing.ends, 1);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.body.isEmpty());
    nginx.addFile(QStringLiteral("big"), QByteArray(2 << 20, 'x'));
    EXPECT_FALSE(fetch(nginx.url(QStringLiteral("big"))).ok);
    SmallFetch::Options roomy;
    roomy.limit = 3 << 20;
    EXPECT_EQ(fetch(nginx.url(QStringLiteral("big")), roomy).body.size(), 2 << 20);
}

TEST(SmallFetchTest, ReadsChunkedAndCloseFramedBodiesAndRefusesBrokenOnes)
{
    ScriptedServer server({
        {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "3\r\nabc\r\n",
          "2;x=y\r\nde\r\n0\r\n\r\n"}},
        {{"HTTP/1.1 200 OK\r\n\r\n", "framed by ", "the close"}},
        {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", "short"}},
        {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", "zz"}},
        {{"not http at all\r\n\r\n"}},
    });
    EXPECT_EQ(fetch(server.url(QStringLiteral("a"))).body, "abcde");
    EXPECT_EQ(fetch(server.url(QStringLiteral("b"))).body, "framed by the close");
    for (const char* name : {"c", "d", "e"}) {
        SCOPED_TRACE(name);
        const Fetched broken = fetch(server.url(QString::fromLatin1(name)));
        EXPECT_EQ(broken.ends, 1);
        EXPECT_FALSE(broken.ok);
    }
    ASSERT_EQ(server.requests.size(), 5);
    EXPECT_TRUE(server.requests[0].startsWith("GET /a HTTP/1.1\r\n"));
    EXPECT_TRUE(server.requests[0].contains("Connection: close\r\n"));

    // A login in an https URL would be sent; in a plain http one only when
    // allowed, since anyone between could read it.
    ScriptedServer logins({{{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"}},
                           {{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"}}});
    const QString withLogin = QStringLiteral("http://ann:secret@127.0.0.1:%1/s").arg(logins.port());
    EXPECT_TRUE(fetch(withLogin).ok);
    SmallFetch::Options allowed;
    allowed.plainLoginAllowed = true;
    EXPECT_TRUE(fetch(withLogin, allowed).ok);
    ASSERT_EQ(logins.requests.size(), 2);
    EXPECT_FALSE(logins.requests[0].contains("Authorization"));
    EXPECT_TRUE(logins.requests[1].contains("Authorization: Basic YW5uOnNlY3JldA==\r\n"));
}

TEST(SmallFetchTest, ANameThatIsNoWebAddressEndsOnceFromTheEventLoop)
{
    SmallFetch small({});
    int ends = 0;
    QObject::connect(&small, &SmallFetch::finished, [&](bool ok, const QByteArray&) {
        EXPECT_FALSE(ok);
        ++ends;
    });
    small.get(QUrl(QStringLiteral("ftp://example.org/SHA256SUMS")));
    EXPECT_EQ(ends, 0);
    waitUntil([&] { return ends > 0; });
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace tailfetch
