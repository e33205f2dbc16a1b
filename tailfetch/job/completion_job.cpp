#include "job/completion_job.h"

#include "common/core/file_io.h"
#include "common/ui/text.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStorageInfo>
#include <QTimer>

#include <filesystem>
#include <system_error>

namespace tailfetch {
namespace {

constexpr qint64 kReadChunk = 256 * 1024;
const QString kNothingChanged = QStringLiteral("Nenhum arquivo foi alterado.");

QString quoted(const QString& text)
{
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// Counts in messages: zero is written as a digit, not as the empty text of
// the grouped format.
QString count(qint64 value)
{
    return value == 0 ? QStringLiteral("0") : suite::groupedNumber(value);
}

QString latin(std::string_view text)
{
    return suite::fromCp1252(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<char> byteAt(QFile& file, qint64 offset)
{
    char byte = 0;
    if (!file.seek(offset) || file.read(&byte, 1) != 1)
        return std::nullopt;
    return byte;
}

const QString kChanged = QStringLiteral("O arquivo no servidor mudou");
const QString kChangedMessage = QStringLiteral(
    "O arquivo no servidor não é o mesmo de onde veio este download: os bytes não seriam a "
    "continuação do arquivo.");

} // namespace

CompletionJob::CompletionJob(JobRequest request, JobTuning tuning, QObject* parent)
    : QObject(parent), request_(std::move(request)), tuning_(std::move(tuning)),
      silence_(new QTimer(this)), retryTimer_(new QTimer(this))
{
    silence_->setSingleShot(true);
    silence_->setInterval(tuning_.silenceMs);
    connect(silence_, &QTimer::timeout, this, &CompletionJob::onSilence);
    retryTimer_->setSingleShot(true);
    connect(retryTimer_, &QTimer::timeout, this, [this] {
        if (step_ == Step::Range && !planRange())
            return;
        connectNow();
    });
}

CompletionJob::~CompletionJob()
{
    if (running_)
        stop();
}

QString CompletionJob::partialName(const QString& destination)
{
    return destination + QStringLiteral(".tailfetch-part");
}

QNetworkProxy CompletionJob::proxyFor(const QUrl& url)
{
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    if (proxies.isEmpty() || proxies.first().type() == QNetworkProxy::DefaultProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy = proxies.first();
    // A proxy written without a port ("http://proxy.example") comes back with
    // port 0, where nothing answers; it means the port of its scheme.
    if (proxy.port() == 0 && proxy.type() == QNetworkProxy::HttpProxy)
        proxy.setPort(80);
    else if (proxy.port() == 0 && proxy.type() == QNetworkProxy::Socks5Proxy)
        proxy.setPort(1080);
    return proxy;
}

QString CompletionJob::start()
{
    address_ = WebAddress::fromText(request_.url);
    if (!address_)
        return QStringLiteral("O endereço %1 não é um endereço http:// ou https:// válido.")
            .arg(quoted(request_.url));
    if (!address_->login.isEmpty() && !address_->secure && !request_.plainLoginAllowed)
        return QStringLiteral("O endereço traz um login, que só é enviado por https://.");
    removeLeftovers();
    QString why;
    if (!openOutput(&why))
        return why;
    running_ = true;
    step_ = Step::Length;
    connectNow();
    return {};
}

void CompletionJob::stop()
{
    running_ = false;
    retryTimer_->stop();
    silence_->stop();
    dropConnection();
    closeOutput(true);
}

// A run that was killed leaves its collecting file behind; it is recognised by
// its name beside the same file and goes before this run makes its own.
void CompletionJob::removeLeftovers()
{
    for (const QString& file : {request_.source, request_.destination}) {
        if (file.isEmpty())
            continue;
        const QFileInfo target(file);
        const QString prefix = target.fileName() + QStringLiteral(".tailfetch-");
        const QDir folder = target.absoluteDir();
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            if (!name.startsWith(prefix))
                continue;
            const QString tail = name.mid(prefix.size());
            bool digits = !tail.isEmpty();
            for (const QChar c : tail)
                digits = digits && c.isDigit();
            if (digits || tail == QStringLiteral("part"))
                QFile::remove(folder.filePath(name));
        }
    }
}

bool CompletionJob::openOutput(QString* why)
{
    if (request_.inPlace) {
        outputName_ = request_.source;
        base_ = 0;
        output_.setFileName(outputName_);
        if (!QFileInfo(outputName_).isFile() ||
            !output_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            *why = QStringLiteral("Não é possível gravar em %1 (%2).")
                       .arg(quoted(outputName_), output_.errorString());
            return false;
        }
        return true;
    }
    if (QFileInfo(request_.destination).isDir()) {
        *why = QStringLiteral("Não é possível gravar em %1 (é uma pasta).")
                   .arg(quoted(request_.destination));
        return false;
    }
    // The finished part is renamed over the destination, which would get past
    // a write protection that a plain write would meet.
    if (const auto refusal = fileio::writeRefusal(suite::toPath(request_.destination))) {
        *why = QStringLiteral("Não é possível gravar em %1 (%2).")
                   .arg(quoted(request_.destination), QString::fromStdString(*refusal));
        return false;
    }
    outputName_ = partialName(request_.destination);
    base_ = std::max<qint64>(0, request_.startByte - 1);
    output_.setFileName(outputName_);
    if (!output_.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *why = QStringLiteral("Não é possível gravar em %1 (%2).")
                   .arg(quoted(request_.destination), output_.errorString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the connection

void CompletionJob::connectNow()
{
    dropConnection();
    parser_.reset();
    replyChecked_ = false;
    pendingFailure_.reset();
    pendingRedirect_ = false;
    firstByteSeen_ = false;
    sslProblem_.clear();
    emit statusChanged(retries_ == 0 ? QStringLiteral("Conectando...")
                                     : QStringLiteral("Conectando... (tentativa %1 de %2)")
                                           .arg(retries_ + 1)
                                           .arg(tuning_.retryWaitsMs.size() + 1));

    socket_ = new QSslSocket(this);
    socket_->setObjectName(QStringLiteral("WS"));
    // A disk slower than the network makes the server wait rather than
    // piling the body up in memory.
    socket_->setReadBufferSize(1 << 20);
    connect(socket_, &QSslSocket::readyRead, this, &CompletionJob::onReadyRead);
    connect(socket_, &QSslSocket::errorOccurred, this, &CompletionJob::onSocketError);
    connect(socket_, &QSslSocket::disconnected, this, &CompletionJob::onDisconnected);
    connect(socket_, &QSslSocket::bytesWritten, silence_, qOverload<>(&QTimer::start));
    connect(socket_, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts << error.errorString();
        sslProblem_ = texts.join(QStringLiteral("; "));
    });

    const QNetworkProxy proxy = proxyFor(address_->url);
    viaHttpProxy_ = proxy.type() == QNetworkProxy::HttpProxy && !address_->secure;
    proxyLogin_.clear();
    proxyHost_ = proxy.hostName();
    if (viaHttpProxy_) {
        // Plain http goes to the proxy as a request for the absolute URL;
        // only https needs a tunnel through it.
        if (!proxy.user().isEmpty())
            proxyLogin_ = proxy.user().toUtf8() + ':' + proxy.password().toUtf8();
        socket_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        connect(socket_, &QSslSocket::connected, this, &CompletionJob::sendRequest);
        socket_->connectToHost(proxy.hostName(), proxy.port());
    } else {
        socket_->setProxy(proxy);
        if (address_->secure) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            if (!tuning_.extraAuthorities.isEmpty())
                tls.addCaCertificates(tuning_.extraAuthorities);
            socket_->setSslConfiguration(tls);
            connect(socket_, &QSslSocket::encrypted, this, &CompletionJob::sendRequest);
            socket_->connectToHostEncrypted(address_->host, address_->port);
        } else {
            connect(socket_, &QSslSocket::connected, this, &CompletionJob::sendRequest);
            socket_->connectToHost(address_->host, address_->port);
        }
    }
    silence_->start();
}

void CompletionJob::sendRequest()
{
    std::vector<std::pair<std::string, std::string>> fields;
    fields.emplace_back("User-Agent", "Tailfetch/2.0");
    // A compressed body would not be the bytes of the file.
    fields.emplace_back("Accept-Encoding", "identity");
    if (!address_->login.isEmpty())
        fields.emplace_back("Authorization", "Basic " + address_->login.toBase64().toStdString());
    if (!proxyLogin_.isEmpty())
        fields.emplace_back("Proxy-Authorization", "Basic " + proxyLogin_.toBase64().toStdString());
    const bool ranged = step_ == Step::Range;
    if (ranged) {
        fields.emplace_back("Range", "bytes=" + std::to_string(from_) + "-" +
                                         std::to_string(remoteLength_ - 1));
        if (!validator_.isEmpty())
            fields.emplace_back("If-Range", validator_.toStdString());
    } else if (headRefused_) {
        fields.emplace_back("Range", "bytes=0-0");
    }
    fields.emplace_back("Connection", "close");
    const bool head = !ranged && !headRefused_;
    parser_.emplace(head);
    const QByteArray target = viaHttpProxy_ ? address_->absoluteTarget() : address_->target;
    const std::string text = BuildRequest(head ? "HEAD" : "GET", target.toStdString(),
                                          address_->hostField.toStdString(), fields);
    socket_->write(text.data(), static_cast<qint64>(text.size()));
    silence_->start();
}

// A dropped connection reports nothing more; the next one gets a new socket.
void CompletionJob::dropConnection()
{
    silence_->stop();
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->disconnect(silence_);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void CompletionJob::onReadyRead()
{
    if (!running_ || !socket_ || !parser_)
        return;
    silence_->start();
    QSslSocket* reading = socket_;
    while (running_ && socket_ == reading && parser_ && socket_->bytesAvailable() > 0) {
        buffer_.resize(kReadChunk);
        const qint64 n = socket_->read(buffer_.data(), kReadChunk);
        if (n <= 0)
            break;
        buffer_.resize(n);
        consume(buffer_);
    }
}

void CompletionJob::consume(const QByteArray& bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (step_ == Step::Length)
        parser_->feed(view,
                      [](std::string_view) { return false; }); // the header is all this step needs
    else
        parser_->feed(view, [this](std::string_view run) { return takeBody(run); });
    settle();
}

// Acts on what the parser saw, once it has returned.
void CompletionJob::settle()
{
    if (!running_ || !parser_)
        return;
    if (pendingFailure_) {
        const auto [status, message] = *pendingFailure_;
        return fail(status, message);
    }
    if (pendingRedirect_) {
        followRedirect();
        return;
    }
    if (step_ == Step::Length) {
        if (parser_->headerComplete())
            return lengthReplyArrived();
    } else if (parser_->headerComplete() && !replyChecked_) {
        if (!acceptRangeHeader())
            return settle();
        replyChecked_ = true;
    }
    switch (parser_->state()) {
    case ReplyParser::State::Header:
    case ReplyParser::State::Body: return;
    case ReplyParser::State::Complete: return bodyComplete();
    case ReplyParser::State::Failed: break;
    }
    switch (parser_->failure()) {
    case ReplyParser::Failure::ClosedEarly:
        return transportFailed(
            QStringLiteral("Conexão encerrada antes do fim"),
            step_ == Step::Range && replyChecked_
                ? QStringLiteral("A conexão terminou com %1 de %2 bytes recebidos.")
                      .arg(count(received_), count(asked_))
                : QStringLiteral("O servidor encerrou a conexão antes de responder."));
    case ReplyParser::Failure::UnknownCoding:
        return fail(
            QStringLiteral("Resposta em codificação desconhecida"),
            QStringLiteral(
                "O servidor enviou a resposta com Transfer-Encoding %1, que não é entendida.")
                .arg(quoted(latin(parser_->header().field("Transfer-Encoding").value_or("")))));
    case ReplyParser::Failure::BadLength:
    case ReplyParser::Failure::BadChunk:
    case ReplyParser::Failure::BadHeader:
    case ReplyParser::Failure::None: break;
    }
    fail(QStringLiteral("Resposta inválida do servidor"),
         QStringLiteral("A resposta do servidor não segue o protocolo HTTP."));
}

void CompletionJob::onSocketError()
{
    if (!running_ || !socket_)
        return;
    // Through a proxy for plain http, the host reached is the proxy.
    const QString host = viaHttpProxy_ ? QStringLiteral("%1 (proxy)").arg(quoted(proxyHost_))
                                       : quoted(address_->host);
    switch (socket_->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        return; // the disconnected event tells whether the reply was whole
    case QAbstractSocket::HostNotFoundError:
        return fail(QStringLiteral("Host não encontrado"),
                    QStringLiteral("O host %1 não foi encontrado.").arg(host));
    case QAbstractSocket::ConnectionRefusedError:
        return fail(QStringLiteral("Conexão recusada"),
                    QStringLiteral("O host %1 recusou a conexão.").arg(host));
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInvalidUserDataError:
    case QAbstractSocket::SslInternalError:
        return fail(QStringLiteral("Certificado não aceito"),
                    QStringLiteral("A conexão segura com %1 foi recusada: %2. Nada foi enviado.")
                        .arg(host, sslProblem_.isEmpty() ? socket_->errorString() : sslProblem_));
    case QAbstractSocket::SocketAccessError:
        // A proxy that forbids the tunnel answers the same to every retry.
        if (proxyHost_.isEmpty())
            return fail(
                QStringLiteral("Erro de conexão"),
                QStringLiteral("A conexão com %1 falhou: %2.").arg(host, socket_->errorString()));
        [[fallthrough]];
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
        return fail(
            QStringLiteral("Erro no proxy"),
            QStringLiteral("O proxy não deu acesso a %1: %2.").arg(host, socket_->errorString()));
    default:
        return transportFailed(
            QStringLiteral("Erro de conexão"),
            QStringLiteral("A conexão com %1 falhou: %2.").arg(host, socket_->errorString()));
    }
}

void CompletionJob::onDisconnected()
{
    if (!running_ || !socket_)
        return;
    QSslSocket* closing = socket_;
    if (socket_->bytesAvailable() > 0)
        onReadyRead();
    if (!running_ || socket_ != closing || !parser_)
        return;
    // Nothing was asked yet (a proxy or TLS step failed quietly).
    if (parser_->state() == ReplyParser::State::Header && !parser_->headerComplete())
        parser_->closed();
    else if (parser_->state() == ReplyParser::State::Body)
        parser_->closed();
    settle();
}

void CompletionJob::onSilence()
{
    if (!running_)
        return;
    const int seconds = tuning_.silenceMs / 1000;
    transportFailed(
        QStringLiteral("Sem resposta do servidor"),
        QStringLiteral("O servidor ficou %1 segundos sem responder.").arg(std::max(seconds, 1)));
}

// ---------------------------------------------------------------- the replies

void CompletionJob::lengthReplyArrived()
{
    const ReplyHeader& header = parser_->header();
    const int status = header.status;
    dropConnection();
    emit statusChanged(QStringLiteral("Cabeçalho..."));
    if (isRedirect(status)) {
        followRedirect();
        return;
    }
    if ((status == 405 || status == 501) && !headRefused_) {
        // Some servers take no HEAD; the first byte alone tells the length too.
        headRefused_ = true;
        return connectNow();
    }
    if (status == 401)
        return fail(
            QStringLiteral("O servidor pede login"),
            QStringLiteral(
                "O servidor pede um login (usuário e senha) para este arquivo; escreva-o no "
                "endereço como https://usuário:senha@host/..."));
    std::optional<qint64> length;
    if (status == 200) {
        if (const auto text = header.field("Content-Length"))
            length = ParseCount(*text);
    } else if (status == 206 && headRefused_) {
        if (const auto text = header.field("Content-Range"))
            if (const auto range = ParseContentRange(*text); range && range->total >= 0)
                length = range->total;
    } else if (status == 416 && headRefused_) {
        length = 0; // not even byte 0: the file is empty
    } else {
        return fail(QStringLiteral("Erro do servidor: ") + statusWithoutVersion(),
                    QStringLiteral("O servidor respondeu %1 ao pedido do tamanho do arquivo.")
                        .arg(quoted(latin(parser_->firstLine()))));
    }
    if (!length)
        return fail(
            QStringLiteral("Tamanho do arquivo desconhecido"),
            QStringLiteral(
                "O servidor não informou um tamanho válido para o arquivo (Content-Length)."));
    remoteLength_ = *length;
    validator_.clear();
    // A weak ETag may name another version with the same meaning; If-Range
    // takes only a strong one or the date.
    if (const auto tag = header.field("ETag"); tag && !tag->empty() && tag->substr(0, 2) != "W/")
        validator_ = QByteArray(tag->data(), static_cast<qsizetype>(tag->size()));
    else if (const auto date = header.field("Last-Modified"))
        validator_ = QByteArray(date->data(), static_cast<qsizetype>(date->size()));
    step_ = Step::Range;
    if (!planRange())
        return;
    asked_ = remoteLength_ - from_;
    connectNow();
}

// Where the next range starts: one byte before the first missing one, so that
// the server's copy of a byte already held is compared before anything is
// written. Fails the job when nothing is missing or the disk cannot take it.
bool CompletionJob::planRange()
{
    const qint64 have = output_.size();
    overlap_.reset();
    overlapWritten_ = false;
    if (have > 0) {
        from_ = base_ + have - 1;
        overlap_ = byteAt(output_, have - 1);
        overlapWritten_ = true;
    } else {
        from_ = base_;
        if (!request_.inPlace && !request_.source.isEmpty()) {
            QFile source(request_.source);
            if (source.open(QIODevice::ReadOnly) && source.size() > base_)
                overlap_ = byteAt(source, base_);
        }
    }
    if (from_ >= remoteLength_) {
        fail(QStringLiteral("Nada a baixar"),
             QStringLiteral("O arquivo no servidor tem %1 bytes; não há nada a partir do byte %2.")
                 .arg(count(remoteLength_), count(from_ + 1)));
        return false;
    }
    const qint64 missing = remoteLength_ - (base_ + have);
    const QStorageInfo disk(QFileInfo(outputName_).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < missing) {
        fail(QStringLiteral("Espaço insuficiente"),
             QStringLiteral("Faltam %1 bytes, mas só há %2 bytes livres no disco de %3.")
                 .arg(count(missing), count(disk.bytesAvailable()), quoted(outputName_)));
        return false;
    }
    if (!output_.seek(have)) {
        fail(QStringLiteral("Falha ao gravar"),
             QStringLiteral("Não é possível gravar em %1 (%2).")
                 .arg(quoted(outputName_), output_.errorString()));
        return false;
    }
    return true;
}

bool CompletionJob::acceptRangeHeader()
{
    const ReplyHeader& header = parser_->header();
    const int status = header.status;
    auto refuse = [this](const QString& shown, const QString& message) {
        pendingFailure_.emplace(shown, message);
        return false;
    };
    if (isRedirect(status)) {
        pendingRedirect_ = true;
        return false;
    }
    if (status == 401)
        return refuse(QStringLiteral("O servidor pede login"),
                      QStringLiteral(
                          "O servidor pede um login (usuário e senha) para este arquivo."));
    if (status == 200) {
        const auto length = header.field("Content-Length");
        if (from_ == 0 && (!length || ParseCount(*length) == remoteLength_))
            return true; // the whole file was asked for
        // The whole file instead of the range: a server that takes no ranges
        // sends the same version again, one whose file changed a new one.
        const auto tag = header.field("ETag");
        const auto date = header.field("Last-Modified");
        const std::string_view now =
            tag && validator_.startsWith('"') ? *tag : date.value_or(std::string_view());
        if (!validator_.isEmpty() &&
            now != std::string_view(validator_.constData(), validator_.size()))
            return refuse(kChanged, kChangedMessage);
        return refuse(
            QStringLiteral("O servidor não aceita intervalos"),
            QStringLiteral(
                "O servidor ignorou o pedido de intervalo (Range) e enviaria o arquivo inteiro."));
    }
    if (status != 206)
        return refuse(QStringLiteral("Erro do servidor: ") + statusWithoutVersion(),
                      QStringLiteral("O servidor respondeu %1 ao pedido dos bytes que faltam.")
                          .arg(quoted(latin(parser_->firstLine()))));
    const auto text = header.field("Content-Range");
    const auto range = text ? ParseContentRange(*text) : std::nullopt;
    if (range && range->total >= 0 && range->total != remoteLength_)
        return refuse(kChanged, kChangedMessage);
    if (!range || range->first != from_ || range->last != remoteLength_ - 1)
        return refuse(QStringLiteral("Intervalo diferente do pedido"),
                      QStringLiteral("O servidor enviou outro trecho do arquivo que o pedido."));
    // After a redirect to another host the status names where the bytes come from.
    emit statusChanged(QStringLiteral("Baixando arquivo - ") +
                       suite::groupedNumber(remoteLength_ - from_) + QStringLiteral(" bytes") +
                       (movedHost_ ? QStringLiteral(" de ") + address_->host : QString()));
    return true;
}

bool CompletionJob::takeBody(std::string_view run)
{
    if (!replyChecked_) {
        if (!acceptRangeHeader())
            return false;
        replyChecked_ = true;
    }
    const auto arrived = static_cast<qint64>(run.size());
    if (!firstByteSeen_) {
        firstByteSeen_ = true;
        if (overlap_ && run.front() != *overlap_) {
            pendingFailure_.emplace(kChanged, kChangedMessage);
            return false;
        }
        if (overlapWritten_)
            run.remove_prefix(1);
    }
    received_ += arrived;
    if (base_ + output_.pos() + static_cast<qint64>(run.size()) > remoteLength_) {
        pendingFailure_.emplace(QStringLiteral("O servidor enviou bytes a mais"),
                                QStringLiteral("O servidor enviou mais que os %1 bytes do arquivo.")
                                    .arg(count(remoteLength_)));
        return false;
    }
    if (!run.empty()) {
        const auto size = static_cast<qint64>(run.size());
        if (output_.write(run.data(), size) != size) {
            pendingFailure_.emplace(QStringLiteral("Falha ao gravar"),
                                    QStringLiteral("Não foi possível gravar em %1 (%2).")
                                        .arg(quoted(outputName_), output_.errorString()));
            return false;
        }
        written_ += size;
    }
    emit progress(received_);
    return true;
}

void CompletionJob::bodyComplete()
{
    if (step_ != Step::Range)
        return;
    if (base_ + output_.size() != remoteLength_)
        return transportFailed(QStringLiteral("Conexão encerrada antes do fim"),
                               QStringLiteral("O servidor terminou a resposta com %1 de %2 bytes.")
                                   .arg(count(base_ + output_.size()), count(remoteLength_)));
    succeed();
}

bool CompletionJob::followRedirect()
{
    const auto location = parser_->header().field("Location");
    const QUrl next =
        location ? address_->url.resolved(QUrl(latin(*location), QUrl::TolerantMode)) : QUrl();
    auto nextAddress = WebAddress::fromUrl(next);
    if (!nextAddress) {
        fail(QStringLiteral("Redirecionamento inválido"),
             QStringLiteral(
                 "O servidor redirecionou para %1, que não é um endereço http:// ou https://.")
                 .arg(quoted(location ? latin(*location) : QString())));
        return false;
    }
    if (address_->secure && !nextAddress->secure) {
        fail(QStringLiteral("Redirecionamento para http recusado"),
             QStringLiteral(
                 "O servidor redirecionou de https:// para %1, sem criptografia; o download parou.")
                 .arg(quoted(next.toDisplayString())));
        return false;
    }
    if (++redirects_ > tuning_.maxRedirects) {
        fail(QStringLiteral("Redirecionamentos demais"),
             QStringLiteral("O servidor redirecionou mais de %1 vezes.").arg(tuning_.maxRedirects));
        return false;
    }
    // The login goes to the host it was written for, and nowhere else.
    if (nextAddress->login.isEmpty() && nextAddress->host == address_->host &&
        nextAddress->port == address_->port)
        nextAddress->login = address_->login;
    if (!nextAddress->login.isEmpty() && !nextAddress->secure && !request_.plainLoginAllowed)
        nextAddress->login.clear();
    const bool newHost = nextAddress->host != address_->host;
    address_ = std::move(nextAddress);
    if (newHost) {
        movedHost_ = true;
        emit hostChanged(address_->host);
    }
    connectNow();
    return true;
}

void CompletionJob::transportFailed(const QString& status, const QString& message)
{
    dropConnection();
    if (retries_ < tuning_.retryWaitsMs.size()) {
        const int wait = tuning_.retryWaitsMs.at(retries_++);
        emit statusChanged(
            QStringLiteral("%1; nova tentativa em %2 s").arg(status).arg((wait + 999) / 1000));
        retryTimer_->start(wait);
        return;
    }
    fail(status, message);
}

void CompletionJob::fail(const QString& status, const QString& message)
{
    running_ = false;
    retryTimer_->stop();
    dropConnection();
    closeOutput(true);
    emit finished(false, status, message + QLatin1Char('\n') + keptNote());
}

void CompletionJob::succeed()
{
    running_ = false;
    retryTimer_->stop();
    dropConnection();
    if (request_.inPlace) {
        output_.close();
        return emit finished(true, QStringLiteral("Download terminado e unido"), {});
    }
    output_.close();
    std::error_code ec;
    moveOutputToDestination(ec);
    if (ec)
        return emit finished(
            false, QStringLiteral("Falha ao gravar"),
            QStringLiteral("Não foi possível dar o nome %1 ao arquivo baixado (%2); ele ficou "
                           "em %3.")
                .arg(quoted(request_.destination), QString::fromStdString(ec.message()),
                     quoted(outputName_)));
    emit finished(true, QStringLiteral("Download terminado"), {});
}

// A write protection put on the destination while the job ran still holds.
void CompletionJob::moveOutputToDestination(std::error_code& ec)
{
    if (fileio::writeRefusal(suite::toPath(request_.destination)))
        ec = std::make_error_code(std::errc::permission_denied);
    else
        std::filesystem::rename(suite::toPath(outputName_), suite::toPath(request_.destination),
                                ec);
}

// Bytes that arrived are kept: in place they already are where they belong;
// a part collected for a new file takes its name, to be joined or resumed.
void CompletionJob::closeOutput(bool keepPartial)
{
    if (!output_.isOpen())
        return;
    const qint64 size = output_.size();
    output_.close();
    if (request_.inPlace)
        return;
    std::error_code ec;
    if (keepPartial && size > 0)
        moveOutputToDestination(ec);
    else
        std::filesystem::remove(suite::toPath(outputName_), ec);
}

QString CompletionJob::keptNote() const
{
    if (written_ == 0)
        return kNothingChanged;
    return QStringLiteral("Os %1 bytes recebidos foram mantidos em %2.")
        .arg(count(written_), quoted(request_.inPlace ? request_.source : request_.destination));
}

// "HTTP/1.1 404 Not Found" -> "404 Not Found"; a reply without a status line
// is shown as it came.
QString CompletionJob::statusWithoutVersion() const
{
    const QString text = latin(parser_->firstLine());
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    return space < 0 ? text : text.mid(space + 1);
}

} // namespace tailfetch
