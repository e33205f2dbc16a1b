// The completion job on its own, without a window: against scripted replies
// for what no real server does on request, and against real servers started
// on loopback (nginx with and without TLS, lighttpd, Python's http.server).
#include "common/testing/print_qstring.h"
#include "tailfetch/job/completion_job.h"
#include "tailfetch/tests/test_server.h"

#include "common/ui/text.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ostream>

namespace tailfetch {
namespace {

using testing::CuttingProxy;
using testing::Nginx;
using testing::ScriptedServer;
using testing::TunnelProxy;
using testing::waitUntil;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray saved_;
};

struct Outcome {
    bool ended = false;
    bool ok = false;
    QString status;
    QString message;
    QString refusal; // why start() refused
    QStringList steps;
    QStringList hosts;
};

class CompletionJobTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;

    void SetUp() override
    {
        tuning_.retryWaitsMs = {20, 40, 60};
        tuning_.silenceMs = 3000;
        // Scripted replies are short: one byte held is fetched again, and no
        // sum file is asked for, unless a test says otherwise.
        tuning_.checkWindow = 1;
        tuning_.lookForSumFiles = false;
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    // A new file each time: one written over keeps the extended attributes
    // an earlier run gave it.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile::remove(path(name));
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    // "Adquirir a partir de arquivo" on `source`, in place or into `destination`.
    JobRequest fromFile(const QString& url, const QString& source,
                        const QString& destination = {}) const
    {
        JobRequest request;
        request.url = url;
        request.source = path(source);
        request.startByte = QFileInfo(path(source)).size();
        request.inPlace = destination.isEmpty();
        request.destination = destination.isEmpty() ? QString() : path(destination);
        return request;
    }

    Outcome run(const JobRequest& request)
    {
        Outcome outcome;
        CompletionJob job(request, tuning_);
        QObject::connect(&job, &CompletionJob::statusChanged,
                         [&](const QString& s) { outcome.steps << s; });
        QObject::connect(&job, &CompletionJob::hostChanged,
                         [&](const QString& h) { outcome.hosts << h; });
        QObject::connect(&job, &CompletionJob::finished,
                         [&](bool ok, const QString& status, const QString& message) {
                             outcome.ended = true;
                             outcome.ok = ok;
                             outcome.status = status;
                             outcome.message = message;
                         });
        outcome.refusal = job.start();
        if (outcome.refusal.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return outcome.ended; }, 60000));
        }
        return outcome;
    }

    JobTuning tuning_;
};

// ---------------------------------------------------------------- scripted replies

const QByteArray kJobHead = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nETag: \"v1\"\r\n\r\n";

TEST_F(CompletionJobTest, AsksWithIfRangeAndDecodesAChunkedRange)
{
    ScriptedServer server({
        {{kJobHead}},
        {{"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 4-9/10\r\nTransfer-Encoding: "
          "chunked\r\n\r\n",
          "2\r\n45\r\n4;x=y\r\n6789\r\n", "0\r\n\r\n"}},
    });
    write("file.bin", "01234");
    const Outcome outcome = run(fromFile(server.url("dir/file.bin"), "file.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.status, "Download terminado e unido");
    EXPECT_EQ(read("file.bin"), "0123456789");
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[0].startsWith("HEAD /dir/file.bin HTTP/1.1\r\nHost: 127.0.0.1:"));
    EXPECT_TRUE(server.requests[1].contains("\r\nRange: bytes=4-9\r\nIf-Range: \"v1\"\r\n"));
}

TEST_F(CompletionJobTest, AServerRefusingHeadIsAskedForItsFirstByte)
{
    ScriptedServer server({
        {{"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n"}},
        {{"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-0/10\r\nContent-Length: "
          "1\r\n\r\n0"}},
        {{"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 4-9/10\r\nContent-Length: "
          "6\r\n\r\n456789"}},
    });
    write("file.bin", "01234");
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(read("file.bin"), "0123456789");
    ASSERT_EQ(server.requests.size(), 3);
    EXPECT_TRUE(server.requests[1].startsWith("GET /f HTTP/1.1\r\n"));
    EXPECT_TRUE(server.requests[1].contains("\r\nRange: bytes=0-0\r\n"));
}

TEST_F(CompletionJobTest, AFileReplacedOnTheServerIsNeverMixedIn)
{
    write("file.bin", "01234");
    // The overlap byte differs: nothing is written.
    {
        ScriptedServer server(
            {{{kJobHead}}, {{"HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\n\r\nX56789"}}});
        const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.status, "O arquivo no servidor mudou");
        EXPECT_TRUE(outcome.message.contains("Nenhum arquivo foi alterado"));
    }
    // A whole new version in answer to If-Range.
    {
        ScriptedServer server(
            {{{kJobHead}},
             {{"HTTP/1.1 200 OK\r\nETag: \"v2\"\r\nContent-Length: 10\r\n\r\nabcdefghij"}}});
        const Outcome outcome = run(fromFile(server.url("f"), "file.bin", "part.bin"));
        EXPECT_EQ(outcome.status, "O arquivo no servidor mudou");
    }
    EXPECT_EQ(read("file.bin"), "01234");
    EXPECT_EQ(files(), QStringList{"file.bin"});
    // The same version whole from a server that takes no ranges: the bytes
    // held are compared as they pass, and the rest is appended.
    {
        ScriptedServer server(
            {{{kJobHead}},
             {{"HTTP/1.1 200 OK\r\nETag: \"v1\"\r\nContent-Length: 10\r\n\r\n0123456789"}}});
        const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
        EXPECT_EQ(outcome.status, "Download terminado e unido");
    }
    EXPECT_EQ(read("file.bin"), "0123456789");
}

TEST_F(CompletionJobTest, ABrokenConnectionIsResumedFromTheNewEnd)
{
    ScriptedServer server({
        {{kJobHead}},
        {{"HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\nContent-Length: 6\r\n\r\n456"}},
        {{"HTTP/1.1 206 P\r\nContent-Range: bytes 6-9/10\r\nContent-Length: 4\r\n\r\n6789"}},
    });
    write("file.bin", "01234");
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(read("file.bin"), "0123456789");
    ASSERT_EQ(server.requests.size(), 3);
    EXPECT_TRUE(server.requests[2].contains("\r\nRange: bytes=6-9\r\n"));
    EXPECT_TRUE(outcome.steps.contains("Conexão encerrada antes do fim; nova tentativa em 1 s"));
}

TEST_F(CompletionJobTest, RetriesEndAndWhatArrivedStays)
{
    tuning_.retryWaitsMs = {10};
    // The stall below is the only silence meant; a second of it leaves room
    // for a busy machine to deliver every other reply late without that
    // passing for silence too.
    tuning_.silenceMs = 1000;
    // The range reply stalls after two bytes; the one retry finds the server
    // closing without a word.
    ScriptedServer server({
        {{kJobHead}},
        {{"HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\nContent-Length: 6\r\n\r\n45"}, false},
    });
    write("file.bin", "01234");
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin", "part.bin"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.steps.contains("Sem resposta do servidor; nova tentativa em 1 s"));
    ASSERT_EQ(server.requests.size(), 3);
    EXPECT_TRUE(server.requests[2].contains("\r\nRange: bytes=5-9\r\n"))
        << "resumed from the new end";
    EXPECT_EQ(outcome.status, "Conexão encerrada antes do fim");
    EXPECT_TRUE(outcome.message.contains("mantidos")) << outcome.message.toStdString();
    // The part starts with the source's last byte, ready for the join.
    EXPECT_EQ(read("part.bin"), "45");
    EXPECT_EQ(files(), (QStringList{"file.bin", "part.bin"}));
}

TEST_F(CompletionJobTest, AfterTheLastRetryTheMessageCountsWhatArrived)
{
    const ScriptedServer::Reply empty{
        {"HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\nContent-Length: 6\r\n\r\n"}};
    ScriptedServer server({{{kJobHead}}, empty, empty, empty, empty});
    write("file.bin", "01234");
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
    EXPECT_EQ(outcome.status, "Conexão encerrada antes do fim");
    EXPECT_TRUE(outcome.message.startsWith("A conexão terminou com 0 de 6 bytes recebidos."))
        << outcome.message.toStdString();
    EXPECT_EQ(server.requests.size(), 5);
    EXPECT_EQ(read("file.bin"), "01234");
}

TEST_F(CompletionJobTest, LoginsAndAddressesAreSentAsBrowsersSendThem)
{
    ScriptedServer server({{{"HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n"}}});
    write("file.bin", "01234");
    JobRequest request = fromFile(
        QStringLiteral("  http://user:p%40ss@127.0.0.1:%1/a b/ação.bin?q=é  ").arg(server.port()),
        "file.bin");
    EXPECT_TRUE(run(request).refusal.contains("https"))
        << "a login over plain http needs the user's word";
    EXPECT_TRUE(server.requests.isEmpty());

    request.plainLoginAllowed = true;
    const Outcome outcome = run(request);
    EXPECT_EQ(outcome.status, "O servidor pede login");
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(
        server.requests[0].startsWith("HEAD /a%20b/a%C3%A7%C3%A3o.bin?q=%C3%A9 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.requests[0].contains("\r\nAuthorization: Basic dXNlcjpwQHNz\r\n"));
}

TEST_F(CompletionJobTest, PlainHttpGoesThroughTheProxyOfTheEnvironment)
{
    ScriptedServer proxy(
        {{{kJobHead}}, {{"HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\n\r\n456789"}}});
    const ScopedEnvironment exceptions("no_proxy", "");
    const ScopedEnvironment plain("http_proxy",
                                  "http://127.0.0.1:" + QByteArray::number(proxy.port()));
    write("file.bin", "01234");
    // The name is never looked up: only the proxy is reached.
    const Outcome outcome =
        run(fromFile(QStringLiteral("http://files.tailfetch.invalid/f.bin"), "file.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    ASSERT_EQ(proxy.requests.size(), 2);
    EXPECT_TRUE(
        proxy.requests[0].startsWith("HEAD http://files.tailfetch.invalid/f.bin HTTP/1.1\r\n"
                                     "Host: files.tailfetch.invalid\r\n"));
    EXPECT_EQ(read("file.bin"), "0123456789");
}

TEST_F(CompletionJobTest, AProxyRefusingTheTunnelStopsTheJobWithNothingSentInClear)
{
    ScriptedServer proxy({{{"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n"}}});
    const ScopedEnvironment exceptions("no_proxy", "");
    const ScopedEnvironment secure("https_proxy",
                                   "http://127.0.0.1:" + QByteArray::number(proxy.port()));
    write("file.bin", "01234");
    const Outcome outcome =
        run(fromFile(QStringLiteral("https://files.tailfetch.invalid/f.bin"), "file.bin"));
    EXPECT_EQ(outcome.status, "Erro no proxy");
    ASSERT_EQ(proxy.requests.size(), 1);
    EXPECT_TRUE(proxy.requests[0].startsWith("CONNECT files.tailfetch.invalid:443 HTTP/1.1\r\n"))
        << proxy.requests[0].toStdString();
    EXPECT_EQ(read("file.bin"), "01234");
}

TEST_F(CompletionJobTest, AProxyWrittenWithoutAPortIsReachedOnThePortOfItsScheme)
{
    const ScopedEnvironment exceptions("no_proxy", "");
    const ScopedEnvironment plain("http_proxy", "http://127.0.0.1");
    const QNetworkProxy proxy =
        systemProxyFor(QUrl(QStringLiteral("http://files.tailfetch.invalid/f.bin")));
    EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy.hostName(), "127.0.0.1");
    EXPECT_EQ(proxy.port(), 80);
}

TEST_F(CompletionJobTest, LeftoversOfAKilledRunGoAndTheDiskIsCheckedFirst)
{
    write("file.bin", "01234");
    write("file.bin.tailfetch-482913", "old spool");
    write("part.bin.tailfetch-part", "old part");
    write("file.bin.tailfetch-notes", "not ours");
    ScriptedServer server({{{"HTTP/1.1 200 OK\r\nContent-Length: 4000000000000000000\r\n\r\n"}}});
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin", "part.bin"));
    EXPECT_EQ(outcome.status, "Espaço insuficiente");
    EXPECT_EQ(files(), (QStringList{"file.bin", "file.bin.tailfetch-notes"}));
    EXPECT_EQ(server.requests.size(), 1) << "nothing asked beyond the length";
}

TEST_F(CompletionJobTest, AnEmptyFileIsCompletedFromItsFirstByte)
{
    ScriptedServer server(
        {{{kJobHead}}, {{"HTTP/1.1 206 P\r\nContent-Range: bytes 0-9/10\r\n\r\n0123456789"}}});
    write("file.bin", "");
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(read("file.bin"), "0123456789");
    EXPECT_TRUE(server.requests[1].contains("\r\nRange: bytes=0-9\r\n"));
}

// ---------------------------------------------------------------- real servers

class RealServerTest : public CompletionJobTest {
protected:
    const QByteArray original_ = testing::noise(3 << 20, 0x2545F491u);

    void SetUp() override
    {
        CompletionJobTest::SetUp();
        tuning_.checkWindow = kCheckWindow;
        ASSERT_TRUE(certificates_.isValid());
        const QString why = testing::makeTestAuthority(certificates_.path(), &authority_);
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        nginx_.enableTls(authority_.certificate, authority_.key);
        const QString started = nginx_.start();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        nginx_.addFile(QStringLiteral("movie.bin"), original_);
        tuning_.extraAuthorities = QSslCertificate::fromPath(authority_.authority);
        ASSERT_EQ(tuning_.extraAuthorities.size(), 1);
    }

    QTemporaryDir certificates_;
    testing::TestAuthority authority_;
    Nginx nginx_;
};

TEST_F(RealServerTest, CompletesOverTlsWithTheTestAuthorityAndOnlyWithIt)
{
    write("movie.bin", original_.left(1'000'000));
    const Outcome outcome = run(fromFile(nginx_.tlsUrl("movie.bin"), "movie.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_TRUE(read("movie.bin") == original_);

    write("movie.bin", original_.left(1'000'000));
    tuning_.extraAuthorities.clear();
    const Outcome refused = run(fromFile(nginx_.tlsUrl("movie.bin"), "movie.bin"));
    EXPECT_EQ(refused.status, "Certificado não aceito");
    EXPECT_TRUE(read("movie.bin") == original_.left(1'000'000));
}

TEST_F(RealServerTest, FollowsRedirectsButNeverDownToPlainHttp)
{
    write("movie.bin", original_.left(2'000'000));
    EXPECT_TRUE(run(fromFile(nginx_.url("moved/movie.bin"), "movie.bin")).ok);
    EXPECT_TRUE(read("movie.bin") == original_);

    write("movie.bin", original_.left(2'000'000));
    const Outcome upgraded = run(fromFile(nginx_.url("tohttps/movie.bin"), "movie.bin"));
    EXPECT_TRUE(upgraded.ok) << upgraded.message.toStdString();
    EXPECT_TRUE(read("movie.bin") == original_);

    write("movie.bin", original_.left(2'000'000));
    EXPECT_EQ(run(fromFile(nginx_.tlsUrl("tohttp/movie.bin"), "movie.bin")).status,
              "Redirecionamento para http recusado");
    EXPECT_EQ(run(fromFile(nginx_.url("loop"), "movie.bin")).status, "Redirecionamentos demais");
    EXPECT_TRUE(read("movie.bin") == original_.left(2'000'000));
}

TEST_F(RealServerTest, ACutConnectionResumesToAByteIdenticalFile)
{
    CuttingProxy proxy(nginx_.port(), 400'000, 2);
    write("movie.bin", original_.left(1'000'000));
    const Outcome outcome = run(fromFile(proxy.url("movie.bin"), "movie.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(proxy.cutsDone, 2);
    EXPECT_TRUE(read("movie.bin") == original_);

    // The same into a new file.
    write("movie.bin", original_.left(1'000'000));
    CuttingProxy again(nginx_.port(), 300'000, 1);
    const Outcome part = run(fromFile(again.url("movie.bin"), "movie.bin", "rest.bin"));
    EXPECT_TRUE(part.ok) << part.message.toStdString();
    EXPECT_EQ(again.cutsDone, 1);
    EXPECT_TRUE(read("rest.bin") == original_.mid(999'999));
}

TEST_F(RealServerTest, AFileReplacedBetweenRunsIsRefused)
{
    write("movie.bin", testing::noise(1'000'000, 77));
    const Outcome outcome = run(fromFile(nginx_.url("movie.bin"), "movie.bin"));
    EXPECT_EQ(outcome.status, "O arquivo no servidor mudou");
    EXPECT_TRUE(read("movie.bin") == testing::noise(1'000'000, 77));
}

TEST_F(RealServerTest, HttpsGoesThroughATunnelOfTheHttpsProxy)
{
    TunnelProxy tunnel(nginx_.tlsPort());
    const ScopedEnvironment exceptions("no_proxy", "");
    // Nothing listens at plain http's proxy: it is not the one for https.
    const ScopedEnvironment plain("http_proxy",
                                  "http://127.0.0.1:" + QByteArray::number(testing::freePort()));
    const ScopedEnvironment secure("https_proxy",
                                   "http://127.0.0.1:" + QByteArray::number(tunnel.port()));
    write("movie.bin", original_.left(1'000'000));
    // The name resolves nowhere, so only the tunnel can have reached the
    // server; the certificate is still checked against that name.
    const QString url =
        QStringLiteral("https://files.tailfetch.invalid:%1/movie.bin").arg(nginx_.tlsPort());
    const Outcome outcome = run(fromFile(url, "movie.bin"));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_TRUE(read("movie.bin") == original_);
    ASSERT_EQ(tunnel.requests.size(), 2) << "one tunnel for the length, one for the range";
    const QByteArray line =
        "CONNECT files.tailfetch.invalid:" + QByteArray::number(nginx_.tlsPort()) + " HTTP/1.1\r\n";
    for (const QByteArray& request : tunnel.requests)
        EXPECT_TRUE(request.startsWith(line)) << request.toStdString();
}

TEST_F(RealServerTest, HostsListedInNoProxyAreReachedDirectly)
{
    // A proxy that closes every connection unanswered: a job sent through it fails.
    ScriptedServer proxy({});
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(proxy.port());
    const ScopedEnvironment plain("http_proxy", address);
    const ScopedEnvironment secure("https_proxy", address);
    const ScopedEnvironment exceptions("no_proxy", "files.tailfetch.invalid, 127.0.0.1");

    write("movie.bin", original_.left(1'000'000));
    const Outcome direct = run(fromFile(nginx_.url("movie.bin"), "movie.bin"));
    EXPECT_TRUE(direct.ok) << direct.message.toStdString();
    write("movie.bin", original_.left(2'000'000));
    const Outcome secured = run(fromFile(nginx_.tlsUrl("movie.bin"), "movie.bin"));
    EXPECT_TRUE(secured.ok) << secured.message.toStdString();
    EXPECT_TRUE(read("movie.bin") == original_);
    EXPECT_TRUE(proxy.requests.isEmpty());
}

TEST(OtherServersTest, LighttpdCompletesInPlace)
{
    const QString lighttpd =
        QStandardPaths::findExecutable(QStringLiteral("lighttpd"), {"/usr/sbin"});
    if (lighttpd.isEmpty())
        GTEST_SKIP() << "lighttpd is not installed";
    QTemporaryDir dir;
    const QByteArray original = testing::noise(500'000, 5);
    QDir(dir.path()).mkpath(QStringLiteral("www"));
    QFile served(dir.filePath(QStringLiteral("www/f.bin")));
    ASSERT_TRUE(served.open(QIODevice::WriteOnly));
    served.write(original);
    served.close();
    const quint16 port = testing::freePort();
    QFile config(dir.filePath(QStringLiteral("lighttpd.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("server.document-root = \"%1/www\"\nserver.bind = \"127.0.0.1\"\n"
                                "server.port = %2\nserver.errorlog = \"%1/error.log\"\n")
                     .arg(dir.path())
                     .arg(port)
                     .toUtf8());
    config.close();
    testing::ServerProcess server;
    const QString why = server.start(lighttpd, {"-D", "-f", config.fileName()}, port);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();

    QFile local(dir.filePath(QStringLiteral("f.bin")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(original.left(1234));
    local.close();
    JobRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/f.bin").arg(port);
    request.source = local.fileName();
    request.startByte = 1234;
    request.inPlace = true;
    CompletionJob job(request);
    bool ended = false;
    bool ok = false;
    QObject::connect(&job, &CompletionJob::finished,
                     [&](bool done, const QString&, const QString&) {
                         ended = true;
                         ok = done;
                     });
    ASSERT_TRUE(job.start().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    EXPECT_TRUE(local.readAll() == original);
}

TEST_F(CompletionJobTest, PythonsServerGivesWholeFilesAndRefusesRanges)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QDir(dir_.path()).mkpath(QStringLiteral("www"));
    write(QStringLiteral("www/f.bin"), testing::noise(100'000, 9));
    const quint16 port = testing::freePort();
    testing::ServerProcess server;
    const QString why = server.start(QStringLiteral("python3"),
                                     {"-m", "http.server", "--bind", "127.0.0.1", "--directory",
                                      path("www"), QString::number(port)},
                                     port);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    const QString url = QStringLiteral("http://127.0.0.1:%1/f.bin").arg(port);

    JobRequest whole;
    whole.url = url;
    whole.destination = path("whole.bin");
    const Outcome fetched = run(whole);
    EXPECT_TRUE(fetched.ok) << fetched.message.toStdString();
    EXPECT_TRUE(read("whole.bin") == testing::noise(100'000, 9));

    // Ranges are ignored: the present half is compared on the way, then the
    // rest appended; one changed byte in it stops the job with nothing written.
    write("half.bin", testing::noise(100'000, 9).left(50'000));
    const Outcome completed = run(fromFile(url, "half.bin"));
    EXPECT_TRUE(completed.ok) << completed.message.toStdString();
    EXPECT_TRUE(read("half.bin") == testing::noise(100'000, 9));

    QByteArray changed = testing::noise(100'000, 9).left(50'000);
    changed[10] = 'x';
    write("half.bin", changed);
    const Outcome refused = run(fromFile(url, "half.bin", "rest.bin"));
    EXPECT_EQ(refused.status, "O arquivo no servidor mudou");
    EXPECT_TRUE(refused.message.contains("deslocamento 10")) << refused.message.toStdString();
    EXPECT_TRUE(read("half.bin") == changed);
    EXPECT_FALSE(QFileInfo::exists(path("rest.bin")));
}

// ---------------------------------------------------------------- never replaces, never mixes

TEST_F(CompletionJobTest, AnExistingDestinationIsNeverReplacedWithoutConsent)
{
    write("file.bin", "01234");
    const QByteArray range = "HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\n\r\n";
    struct Case {
        const char* name;
        QList<ScriptedServer::Reply> script;
        bool stopMidway;
        QByteArray kept;
    };
    for (const Case& c : {
             Case{"success", {{{kJobHead}}, {{range + "456789"}}}, false, "456789"},
             Case{"failure", {{{kJobHead}}, {{range + "45"}}}, false, "45"},
             Case{"stop", {{{kJobHead}}, {{range + "45"}, false}}, true, "45"},
         }) {
        SCOPED_TRACE(c.name);
        for (const QString& name : files())
            if (name != "file.bin")
                QFile::remove(path(name));
        write("part.bin", "the user's own file");
        tuning_.retryWaitsMs = {};
        ScriptedServer server(c.script);
        JobRequest request = fromFile(server.url("f"), "file.bin", "part.bin");
        if (c.stopMidway) {
            CompletionJob job(request, tuning_);
            ASSERT_TRUE(job.start().isEmpty());
            ASSERT_TRUE(waitUntil([&] { return job.received() == 2; }));
            job.stop();
            EXPECT_EQ(job.finalName(), path("part (1).bin"));
        } else {
            run(request);
        }
        EXPECT_EQ(read("part.bin"), "the user's own file");
        EXPECT_EQ(read("part (1).bin"), c.kept);
        EXPECT_EQ(files(), (QStringList{"file.bin", "part (1).bin", "part.bin"}));
    }

    // With the user's word the finished file takes the name.
    QFile::remove(path("part (1).bin"));
    ScriptedServer server({{{kJobHead}}, {{range + "456789"}}});
    JobRequest request = fromFile(server.url("f"), "file.bin", "part.bin");
    request.replaceAllowed = true;
    EXPECT_TRUE(run(request).ok);
    EXPECT_EQ(read("part.bin"), "456789");
}

TEST_F(CompletionJobTest, TheValidatorsOfTheBytesHeldGoInIfRangeNextTime)
{
    if (!OriginAttributesSupported())
        GTEST_SKIP() << "no extended attributes here";
    write("file.bin", "01234");
    tuning_.retryWaitsMs = {};
    // The first run is cut after two bytes; they stay, with where they came from.
    {
        ScriptedServer server(
            {{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nETag: \"v1\"\r\nLast-Modified: "
               "Sun, 06 Dec 2026 10:00:00 GMT\r\n\r\n"}},
             {{"HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\nETag: \"v1\"\r\n\r\n456"}}});
        const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
        EXPECT_EQ(outcome.status, "Conexão encerrada antes do fim");
        EXPECT_EQ(read("file.bin"), "0123456");
        const FileOrigin origin = ReadOrigin(suite::toPath(path("file.bin")));
        if (origin.empty())
            GTEST_SKIP() << "this file system keeps no extended attributes";
        EXPECT_EQ(origin.url, server.url("f").toStdString());
        EXPECT_EQ(origin.etag, "\"v1\"");
        EXPECT_EQ(origin.lastModified, "Sun, 06 Dec 2026 10:00:00 GMT");
    }
    // The server has another version now: If-Range names the one held, so
    // the server sends the new one whole, which is refused. (Each scripted
    // server has a port of its own; the file is told it came from this one.)
    const QByteArray v2 = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nETag: \"v2\"\r\n\r\n";
    ScriptedServer server({{{v2}}, {{v2 + "0123456789"}}});
    FileOrigin origin = ReadOrigin(suite::toPath(path("file.bin")));
    origin.url = server.url("f").toStdString();
    ASSERT_TRUE(WriteOrigin(suite::toPath(path("file.bin")), origin));
    const Outcome outcome = run(fromFile(server.url("f"), "file.bin"));
    EXPECT_EQ(outcome.status, "O arquivo no servidor mudou");
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[1].contains("\r\nIf-Range: \"v1\"\r\n"))
        << server.requests[1].toStdString();
    EXPECT_EQ(read("file.bin"), "0123456");

    // A file that remembers another address was written over since: its
    // validators are not this file's.
    ScriptedServer other({{{v2}}, {{"HTTP/1.1 206 P\r\nContent-Range: bytes 6-9/10\r\n\r\n6789"}}});
    EXPECT_TRUE(run(fromFile(other.url("f"), "file.bin")).ok);
    ASSERT_EQ(other.requests.size(), 2);
    EXPECT_TRUE(other.requests[1].contains("\r\nIf-Range: \"v2\"\r\n"))
        << other.requests[1].toStdString();
    EXPECT_EQ(read("file.bin"), "0123456789");
}

TEST_F(CompletionJobTest, SumsInTheServersFieldsAreChecked)
{
    // SHA-256 of "0123456789", and one that is not.
    const QByteArray right = "hNiYd/DUBB77a/kaFvAkjy/Vc+avBcGflr7bn4gveII=";
    const QByteArray wrong = "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=";
    const QByteArray range = "HTTP/1.1 206 P\r\nContent-Range: bytes 4-9/10\r\n\r\n456789";
    struct Case {
        QByteArray field;
        bool matches;
        const char* status;
    };
    for (const Case& c : {
             Case{"Repr-Digest: sha-256=:" + right + ":", true,
                  "Download terminado e unido - verificado (SHA-256 do cabeçalho do servidor)"},
             Case{"Repr-Digest: sha-256=:" + wrong + ":", false,
                  "O arquivo não confere com o SHA-256 do cabeçalho do servidor"},
             Case{"Digest: SHA-256=" + right, true,
                  "Download terminado e unido - verificado (SHA-256 do cabeçalho do servidor)"},
             Case{"Digest: MD5=AAAAAAAAAAAAAAAAAAAAAA==", false,
                  "O arquivo não confere com o MD5 do cabeçalho do servidor"},
         }) {
        SCOPED_TRACE(c.field.toStdString());
        write("file.bin", "01234");
        ScriptedServer server(
            {{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + c.field + "\r\n\r\n"}}, {{range}}});
        CompletionJob job(fromFile(server.url("f"), "file.bin"), tuning_);
        Outcome outcome;
        QObject::connect(&job, &CompletionJob::finished,
                         [&](bool ok, const QString& status, const QString&) {
                             outcome.ended = true;
                             outcome.ok = ok;
                             outcome.status = status;
                         });
        ASSERT_TRUE(job.start().isEmpty());
        ASSERT_TRUE(waitUntil([&] { return outcome.ended; }));
        EXPECT_EQ(outcome.ok, c.matches);
        EXPECT_EQ(outcome.status, QString::fromUtf8(c.status));
        EXPECT_EQ(job.outcome(), c.matches ? JobOutcome::Done : JobOutcome::Mismatch);
        EXPECT_EQ(read("file.bin"), "0123456789");
    }
}

TEST_F(RealServerTest, AChangeInsideTheLastBytesHeldIsFoundThoughTheLastByteMatches)
{
    QByteArray changed = original_.left(1'000'000);
    changed[999'000] = static_cast<char>(~changed[999'000]);
    write("movie.bin", changed);
    const Outcome outcome = run(fromFile(nginx_.url("movie.bin"), "movie.bin"));
    EXPECT_EQ(outcome.status, "O arquivo no servidor mudou");
    EXPECT_TRUE(outcome.message.contains("deslocamento 999000")) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains("Nenhum arquivo foi alterado"));
    EXPECT_TRUE(read("movie.bin") == changed);
    EXPECT_EQ(files(), QStringList{"movie.bin"});
}

TEST_F(RealServerTest, SumFilesBesideTheUrlAreFoundAndChecked)
{
    tuning_.lookForSumFiles = true;
    const QByteArray sum = QCryptographicHash::hash(original_, QCryptographicHash::Sha256).toHex();
    // FILE.sha256 beside the file.
    QDir(nginx_.root()).mkpath(QStringLiteral("a"));
    nginx_.addFile(QStringLiteral("a/movie.bin"), original_);
    nginx_.addFile(QStringLiteral("a/movie.bin.sha256"), sum + "  movie.bin\n");
    write("movie.bin", original_.left(1'000'000));
    Outcome outcome = run(fromFile(nginx_.url("a/movie.bin"), "movie.bin"));
    EXPECT_EQ(outcome.status,
              "Download terminado e unido - verificado (SHA-256 de movie.bin.sha256)");

    // SHA256SUMS in the folder, into a new file: the whole file is the
    // incomplete one's start and the new part.
    QDir(nginx_.root()).mkpath(QStringLiteral("b"));
    nginx_.addFile(QStringLiteral("b/movie.bin"), original_);
    nginx_.addFile(QStringLiteral("b/SHA256SUMS"),
                   QByteArray(64, 'f') + "  other.bin\n" + sum + " *movie.bin\n");
    write("movie.bin", original_.left(1'000'000));
    outcome = run(fromFile(nginx_.tlsUrl("b/movie.bin"), "movie.bin", "rest.bin"));
    EXPECT_EQ(outcome.status, "Download terminado - verificado (SHA-256 de SHA256SUMS)");
    EXPECT_TRUE(read("rest.bin") == original_.mid(999'999));

    // A list that gives another sum: never shown as success.
    QDir(nginx_.root()).mkpath(QStringLiteral("c"));
    nginx_.addFile(QStringLiteral("c/movie.bin"), original_);
    nginx_.addFile(QStringLiteral("c/SHA256SUMS"), QByteArray(64, 'e') + "  movie.bin\n");
    write("movie.bin", original_.left(1'000'000));
    outcome = run(fromFile(nginx_.url("c/movie.bin"), "movie.bin"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.status, "O arquivo não confere com o SHA-256 de SHA256SUMS");
    EXPECT_TRUE(outcome.message.contains(QString::fromLatin1(sum)))
        << outcome.message.toStdString();

    QDir(nginx_.root()).mkpath(QStringLiteral("d"));
    nginx_.addFile(QStringLiteral("d/movie.bin"), original_);
    nginx_.addFile(QStringLiteral("d/movie.bin.sha256"), QByteArray(64, 'd') + "\n");
    write("movie.bin", original_.left(1'000'000));
    outcome = run(fromFile(nginx_.url("d/movie.bin"), "movie.bin"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.status, "O arquivo não confere com o SHA-256 de movie.bin.sha256");

    // No list at all: complete, nothing claimed.
    write("movie.bin", original_.left(1'000'000));
    outcome = run(fromFile(nginx_.url("movie.bin"), "movie.bin"));
    EXPECT_EQ(outcome.status, "Download terminado e unido");

    // A typed sum wins over the server's.
    write("movie.bin", original_.left(1'000'000));
    JobRequest typed = fromFile(nginx_.url("c/movie.bin"), "movie.bin");
    typed.checksum = QString::fromLatin1(sum);
    EXPECT_EQ(run(typed).status, "Download terminado e unido - verificado (SHA-256 digitado)");
    typed.checksum = QStringLiteral("12345");
    EXPECT_TRUE(run(typed).refusal.contains("hexadecimal"));
}

} // namespace
} // namespace tailfetch
