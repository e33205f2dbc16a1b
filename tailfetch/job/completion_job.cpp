#include "tailfetch/job/completion_job.h"

#include "tailfetch/core/connection_route.h"
#include "tailfetch/core/output_file.h"
#include "tailfetch/core/reply_policy.h"
#include "tailfetch/job/file_digest.h"
#include "tailfetch/job/request_route.h"
#include "tailfetch/job/small_fetch.h"

#include "common/core/file_io.h"
#include "common/ui/language_switch.h"
#include "common/ui/text.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QStorageInfo>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace tailfetch {
namespace {

// What one read takes from the socket, and the most the socket itself holds
// unread: the body passes through memory in pieces of this size, never more.
// Smaller than this costs system calls; larger only costs memory.
constexpr qint64 kReadChunk = 128 * 1024;
QString nothingChanged()
{
    return CompletionJob::tr("Nenhum arquivo foi alterado.");
}

QString quoted(const QString& text)
{
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// Counts in messages, grouped the way the language writes them.
QString count(qint64 value)
{
    return suite::formatNumber(value);
}

// The "#,###" figures of the status line: grouped the language's way, zero
// as an empty text.
QString grouped(qint64 value)
{
    return value == 0 ? QString() : suite::formatNumber(value);
}

QString latin(std::string_view text)
{
    return suite::fromCp1252(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString changedStatus()
{
    return CompletionJob::tr("O arquivo no servidor mudou");
}
QString changedMessage()
{
    return CompletionJob::tr(
        "O arquivo no servidor não é o mesmo de onde veio este download: os bytes não seriam a "
        "continuação do arquivo.");
}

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
    if (hashThread_) {
        hashCancel_->store(true);
        hashThread_->wait();
    }
}

QString CompletionJob::partialName(const QString& destination)
{
    // As CollectingName has it.
    return destination + QStringLiteral(".tailfetch-part");
}

qint64 CompletionJob::fileHave() const
{
    if (remoteLength_ < 0)
        return -1;
    const qint64 collected = output_.isOpen() ? base_ + output_.size() : 0;
    return std::min(std::max(collected, sourceLength_), remoteLength_);
}

QString CompletionJob::start()
{
    address_ = WebAddress::fromText(request_.url);
    if (!address_)
        return CompletionJob::tr("O endereço %1 não é um endereço http:// ou https:// válido.")
            .arg(quoted(request_.url));
    if (!address_->login.isEmpty() && !address_->secure && !request_.plainLoginAllowed)
        return CompletionJob::tr("O endereço traz um login, que só é enviado por https://.");
    if (!request_.checksum.trimmed().isEmpty()) {
        expected_ = ParseTypedDigest(request_.checksum.toStdString());
        if (!expected_)
            return CompletionJob::tr(
                       "A soma %1 não é um MD5, SHA-1 ou SHA-256 em hexadecimal (32, 40 ou 64 "
                       "dígitos).")
                .arg(quoted(request_.checksum.trimmed()));
        expectedFrom_ = CompletionJob::tr(" digitado");
    }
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
    if (hashCancel_)
        hashCancel_->store(true);
    if (sums_) {
        sums_->disconnect(this);
        sums_->deleteLater();
        sums_ = nullptr;
    }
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
    if (!request_.source.isEmpty()) {
        source_.setFileName(request_.source);
        if (source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            sourceLength_ = source_.size();
        stored_ = ReadOrigin(suite::toPath(request_.source));
    }
    if (request_.inPlace) {
        outputName_ = request_.source;
        base_ = 0;
        output_.setFileName(outputName_);
        if (!QFileInfo(outputName_).isFile() ||
            !output_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            *why = CompletionJob::tr("Não é possível gravar em %1 (%2).")
                       .arg(quoted(outputName_), output_.errorString());
            return false;
        }
        return true;
    }
    if (QFileInfo(request_.destination).isDir()) {
        *why = CompletionJob::tr("Não é possível gravar em %1 (é uma pasta).")
                   .arg(quoted(request_.destination));
        return false;
    }
    // The finished part is renamed over the destination, which would get past
    // a write protection that a plain write would meet.
    if (const auto refusal = fileio::writeRefusal(suite::toPath(request_.destination));
        refusal && request_.replaceAllowed) {
        *why = CompletionJob::tr("Não é possível gravar em %1 (%2).")
                   .arg(quoted(request_.destination), QString::fromStdString(*refusal));
        return false;
    }
    outputName_ = partialName(request_.destination);
    base_ = std::max<qint64>(0, request_.startByte - 1);
    output_.setFileName(outputName_);
    if (!output_.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *why = CompletionJob::tr("Não é possível gravar em %1 (%2).")
                   .arg(quoted(request_.destination), output_.errorString());
        return false;
    }
    outputReader_.setFileName(outputName_);
    outputReader_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return true;
}

// ---------------------------------------------------------------- the connection

void CompletionJob::connectNow()
{
    dropConnection();
    parser_.reset();
    replyChecked_ = false;
    pendingFailure_.reset();
    pendingOutcome_ = JobOutcome::Failed;
    pendingRedirect_ = false;
    sslProblem_.clear();
    emit statusChanged(retries_ == 0 ? CompletionJob::tr("Conectando...")
                                     : CompletionJob::tr("Conectando... (tentativa %1 de %2)")
                                           .arg(retries_ + 1)
                                           .arg(tuning_.retryWaitsMs.size() + 1));

    route_ = requestRouteFor(*address_);
    socket_ = makeSocket(route_, this);
    socket_->setObjectName(QStringLiteral("WS"));
    // A disk slower than the network makes the server wait rather than
    // piling the body up in memory.
    socket_->setReadBufferSize(kReadChunk);
    connect(socket_, &QTcpSocket::readyRead, this, &CompletionJob::onReadyRead);
    connect(socket_, &QTcpSocket::errorOccurred, this, &CompletionJob::onSocketError);
    connect(socket_, &QTcpSocket::disconnected, this, &CompletionJob::onDisconnected);
    connect(socket_, &QTcpSocket::bytesWritten, silence_, qOverload<>(&QTimer::start));
    if (auto* tlsSocket = qobject_cast<QSslSocket*>(socket_)) {
        connect(tlsSocket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
            QStringList texts;
            for (const QSslError& error : errors)
                texts << error.errorString();
            sslProblem_ = texts.join(QStringLiteral("; "));
        });
    }
    connectAlong(socket_, route_, *address_, tuning_.extraAuthorities, this,
                 [this] { sendRequest(); });
    silence_->start();
}

void CompletionJob::sendRequest()
{
    std::vector<std::pair<std::string, std::string>> fields = commonFields(*address_, route_);
    const bool ranged = step_ == Step::Range;
    if (ranged) {
        fields.emplace_back("Range", "bytes=" + std::to_string(plan_.from) + "-" +
                                         std::to_string(remoteLength_ - 1));
        if (!validator_.isEmpty())
            fields.emplace_back("If-Range", validator_.toStdString());
    } else if (headRefused_) {
        fields.emplace_back("Range", "bytes=0-0");
    }
    fields.emplace_back("Connection", "close");
    const bool head = !ranged && !headRefused_;
    parser_.emplace(head);
    const QByteArray target = requestTarget(*address_, route_);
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
    QTcpSocket* reading = socket_;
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
    if (step_ != Step::Range)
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
        return fail(status, message, pendingOutcome_);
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
            CompletionJob::tr("Conexão encerrada antes do fim"),
            step_ == Step::Range && replyChecked_
                ? CompletionJob::tr("A conexão terminou com %1 de %2 bytes recebidos.")
                      .arg(count(received_), count(asked_))
                : CompletionJob::tr("O servidor encerrou a conexão antes de responder."));
    case ReplyParser::Failure::UnknownCoding:
        return fail(
            CompletionJob::tr("Resposta em codificação desconhecida"),
            CompletionJob::tr(
                "O servidor enviou a resposta com Transfer-Encoding %1, que não é entendida.")
                .arg(quoted(latin(parser_->header().field("Transfer-Encoding").value_or("")))));
    case ReplyParser::Failure::BadLength:
    case ReplyParser::Failure::BadChunk:
    case ReplyParser::Failure::BadHeader:
    case ReplyParser::Failure::None: break;
    }
    fail(CompletionJob::tr("Resposta inválida do servidor"),
         CompletionJob::tr("A resposta do servidor não segue o protocolo HTTP."));
}

void CompletionJob::onSocketError()
{
    if (!running_ || !socket_)
        return;
    // Through a proxy for plain http, the host reached is the proxy.
    const QString host = route_.viaHttpProxy()
                             ? CompletionJob::tr("%1 (proxy)").arg(quoted(route_.proxy.hostName()))
                             : quoted(address_->host);
    switch (socket_->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        return; // the disconnected event tells whether the reply was whole
    case QAbstractSocket::HostNotFoundError:
        return fail(CompletionJob::tr("Host não encontrado"),
                    CompletionJob::tr("O host %1 não foi encontrado.").arg(host));
    case QAbstractSocket::ConnectionRefusedError:
        return fail(CompletionJob::tr("Conexão recusada"),
                    CompletionJob::tr("O host %1 recusou a conexão.").arg(host));
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInvalidUserDataError:
    case QAbstractSocket::SslInternalError:
        return fail(CompletionJob::tr("Certificado não aceito"),
                    CompletionJob::tr("A conexão segura com %1 foi recusada: %2. Nada foi enviado.")
                        .arg(host, sslProblem_.isEmpty() ? socket_->errorString() : sslProblem_));
    case QAbstractSocket::SocketAccessError:
        // A proxy that forbids the tunnel answers the same to every retry.
        if (route_.proxy.hostName().isEmpty())
            return fail(CompletionJob::tr("Erro de conexão"),
                        CompletionJob::tr("A conexão com %1 falhou: %2.")
                            .arg(host, socket_->errorString()));
        [[fallthrough]];
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
        return fail(CompletionJob::tr("Erro no proxy"),
                    CompletionJob::tr("O proxy não deu acesso a %1: %2.")
                        .arg(host, socket_->errorString()));
    default:
        return transportFailed(
            CompletionJob::tr("Erro de conexão"),
            CompletionJob::tr("A conexão com %1 falhou: %2.").arg(host, socket_->errorString()));
    }
}

void CompletionJob::onDisconnected()
{
    if (!running_ || !socket_)
        return;
    QTcpSocket* closing = socket_;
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
        CompletionJob::tr("Sem resposta do servidor"),
        CompletionJob::tr("O servidor ficou %1 segundos sem responder.").arg(std::max(seconds, 1)));
}

// ---------------------------------------------------------------- the replies

void CompletionJob::lengthReplyArrived()
{
    const ReplyHeader& header = parser_->header();
    dropConnection();
    emit statusChanged(CompletionJob::tr("Cabeçalho..."));
    const LengthVerdict verdict = JudgeLengthReply(header, headRefused_);
    switch (verdict.kind) {
    case LengthVerdict::Redirect: followRedirect(); return;
    case LengthVerdict::AskFirstByte:
        // Some servers take no HEAD; the first byte alone tells the length too.
        headRefused_ = true;
        return connectNow();
    case LengthVerdict::Login:
        return fail(
            CompletionJob::tr("O servidor pede login"),
            CompletionJob::tr(
                "O servidor pede um login (usuário e senha) para este arquivo; escreva-o no "
                "endereço como https://usuário:senha@host/..."));
    case LengthVerdict::ServerError:
        return fail(CompletionJob::tr("Erro do servidor: ") + statusWithoutVersion(),
                    CompletionJob::tr("O servidor respondeu %1 ao pedido do tamanho do arquivo.")
                        .arg(quoted(latin(parser_->firstLine()))));
    case LengthVerdict::NoLength:
        return fail(
            CompletionJob::tr("Tamanho do arquivo desconhecido"),
            CompletionJob::tr(
                "O servidor não informou um tamanho válido para o arquivo (Content-Length)."));
    case LengthVerdict::Length: break;
    }
    remoteLength_ = verdict.length;
    served_.etag = std::string(header.field("ETag").value_or(""));
    served_.lastModified = std::string(header.field("Last-Modified").value_or(""));
    if (!serverDigest_)
        serverDigest_ = DigestFromHeader(header);
    // The bytes held are of the version the file remembers, when it does;
    // If-Range then names that version, not the one the server has now. A
    // file that remembers another address was written over since: what it
    // remembers says nothing of these bytes.
    const std::string remembered = stored_.url == originUrl()
                                       ? ValidatorOf(stored_.etag, stored_.lastModified)
                                       : std::string();
    validator_ = bytes(remembered.empty() ? ValidatorOf(header) : remembered);
    step_ = Step::Range;
    if (!planRange())
        return;
    asked_ = remoteLength_ - plan_.from;
    connectNow();
}

// What the next range asks for: up to the check window of the bytes already
// held again, so that the server's copy of them is compared before anything
// is written. Fails the job when nothing is missing or the disk cannot take it.
bool CompletionJob::planRange()
{
    const qint64 have = output_.size();
    HeldBytes held;
    held.sourceLength = request_.inPlace ? have : sourceLength_;
    held.base = base_;
    held.outputSize = have;
    const auto plan = PlanRange(held, remoteLength_, tuning_.checkWindow);
    if (!plan) {
        fail(CompletionJob::tr("Nada a baixar"),
             CompletionJob::tr(
                 "O arquivo no servidor tem %1 bytes; não há nada a partir do byte %2.")
                 .arg(count(remoteLength_), count(base_ + have + 1)));
        return false;
    }
    plan_ = *plan;
    const qint64 missing = remoteLength_ - plan_.writeFrom;
    const QStorageInfo disk(QFileInfo(outputName_).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < missing) {
        fail(CompletionJob::tr("Espaço insuficiente"),
             CompletionJob::tr("Faltam %1 bytes, mas só há %2 bytes livres no disco de %3.")
                 .arg(count(missing), count(disk.bytesAvailable()), quoted(outputName_)));
        return false;
    }
    if (!output_.seek(have)) {
        fail(CompletionJob::tr("Falha ao gravar"),
             CompletionJob::tr("Não é possível gravar em %1 (%2).")
                 .arg(quoted(outputName_), output_.errorString()));
        return false;
    }
    return true;
}

bool CompletionJob::acceptRangeHeader()
{
    const ReplyHeader& header = parser_->header();
    auto refuse = [this](const QString& shown, const QString& message,
                         JobOutcome outcome = JobOutcome::Failed) {
        pendingFailure_.emplace(shown, message);
        pendingOutcome_ = outcome;
        return false;
    };
    const RangeVerdict verdict =
        JudgeRangeReply(header, plan_, remoteLength_,
                        std::string_view(validator_.constData(), validator_.size()));
    switch (verdict.kind) {
    case RangeVerdict::Redirect: pendingRedirect_ = true; return false;
    case RangeVerdict::Login:
        return refuse(CompletionJob::tr("O servidor pede login"),
                      CompletionJob::tr(
                          "O servidor pede um login (usuário e senha) para este arquivo."));
    case RangeVerdict::Changed:
        return refuse(changedStatus(), changedMessage(), JobOutcome::Mismatch);
    case RangeVerdict::OtherRange:
        return refuse(CompletionJob::tr("Intervalo diferente do pedido"),
                      CompletionJob::tr("O servidor enviou outro trecho do arquivo que o pedido."));
    case RangeVerdict::ServerError:
        return refuse(CompletionJob::tr("Erro do servidor: ") + statusWithoutVersion(),
                      CompletionJob::tr("O servidor respondeu %1 ao pedido dos bytes que faltam.")
                          .arg(quoted(latin(parser_->firstLine()))));
    case RangeVerdict::Partial:
    case RangeVerdict::Whole: break;
    }
    bodyAt_ = verdict.bodyStart;
    if (const auto tag = header.field("ETag"))
        served_.etag = std::string(*tag);
    if (const auto date = header.field("Last-Modified"))
        served_.lastModified = std::string(*date);
    if (!serverDigest_)
        serverDigest_ = DigestFromHeader(header);
    // After a redirect to another host the status names where the bytes come from.
    const QString from = movedHost_ ? CompletionJob::tr(" de ") + address_->host : QString();
    if (verdict.kind == RangeVerdict::Whole && plan_.compareUntil > 0)
        emit statusChanged(CompletionJob::tr("Conferindo %1 bytes - o servidor envia o arquivo "
                                             "inteiro")
                               .arg(grouped(plan_.compareUntil)) +
                           from);
    else
        emit statusChanged(CompletionJob::tr("Baixando arquivo - ") +
                           grouped(remoteLength_ - plan_.from) + CompletionJob::tr(" bytes") +
                           from);
    return true;
}

// Compares the run, which starts at whole-file offset `at`, with the bytes
// already held there; a difference fails the job and names where it is.
bool CompletionJob::compareHeld(std::string_view run, qint64 at)
{
    while (!run.empty()) {
        // Bytes the incomplete file holds are read there; those of a part
        // collected in this run from the part.
        const bool inSource = at < sourceLength_ && source_.isOpen();
        QFile& file = inSource ? source_ : (request_.inPlace ? source_ : outputReader_);
        const qint64 offset = inSource || request_.inPlace ? at : at - base_;
        const qint64 limit = inSource ? sourceLength_ - at : static_cast<qint64>(run.size());
        const qint64 n = std::min<qint64>(static_cast<qint64>(run.size()), limit);
        heldBuffer_.resize(n);
        if (!file.seek(offset) || file.read(heldBuffer_.data(), n) != n) {
            pendingFailure_.emplace(CompletionJob::tr("Falha ao ler"),
                                    CompletionJob::tr("Não foi possível ler %1 (%2).")
                                        .arg(quoted(file.fileName()), file.errorString()));
            return false;
        }
        if (std::memcmp(heldBuffer_.constData(), run.data(), static_cast<std::size_t>(n)) != 0) {
            qint64 first = 0;
            while (heldBuffer_[first] == run[static_cast<std::size_t>(first)])
                ++first;
            pendingFailure_.emplace(changedStatus(),
                                    changedMessage() +
                                        CompletionJob::tr(
                                            " O primeiro byte diferente está no deslocamento "
                                            "%1 (byte %2).")
                                            .arg(at + first)
                                            .arg(grouped(at + first + 1)));
            pendingOutcome_ = JobOutcome::Mismatch;
            return false;
        }
        run.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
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
    if (bodyAt_ + arrived > remoteLength_) {
        pendingFailure_.emplace(CompletionJob::tr("O servidor enviou bytes a mais"),
                                CompletionJob::tr(
                                    "O servidor enviou mais que os %1 bytes do arquivo.")
                                    .arg(count(remoteLength_)));
        return false;
    }
    // Bytes before what is held (a whole file sent to a part that starts
    // later) can be neither compared nor used.
    if (bodyAt_ < plan_.heldStart) {
        const qint64 skip = std::min(arrived, plan_.heldStart - bodyAt_);
        run.remove_prefix(static_cast<std::size_t>(skip));
        bodyAt_ += skip;
    }
    if (bodyAt_ < plan_.compareUntil && !run.empty()) {
        const qint64 n =
            std::min<qint64>(static_cast<qint64>(run.size()), plan_.compareUntil - bodyAt_);
        if (!compareHeld(run.substr(0, static_cast<std::size_t>(n)), bodyAt_))
            return false;
    }
    if (bodyAt_ < plan_.writeFrom) {
        const qint64 skip =
            std::min<qint64>(static_cast<qint64>(run.size()), plan_.writeFrom - bodyAt_);
        run.remove_prefix(static_cast<std::size_t>(skip));
        bodyAt_ += skip;
    }
    received_ += arrived;
    if (!run.empty()) {
        const auto size = static_cast<qint64>(run.size());
        if (output_.write(run.data(), size) != size) {
            pendingFailure_.emplace(CompletionJob::tr("Falha ao gravar"),
                                    CompletionJob::tr("Não foi possível gravar em %1 (%2).")
                                        .arg(quoted(outputName_), output_.errorString()));
            return false;
        }
        written_ += size;
        bodyAt_ += size;
    }
    emit progress(received_);
    return true;
}

void CompletionJob::bodyComplete()
{
    if (step_ != Step::Range)
        return;
    if (base_ + output_.size() != remoteLength_)
        return transportFailed(CompletionJob::tr("Conexão encerrada antes do fim"),
                               CompletionJob::tr(
                                   "O servidor terminou a resposta com %1 de %2 bytes.")
                                   .arg(count(base_ + output_.size()), count(remoteLength_)));
    transferDone();
}

bool CompletionJob::followRedirect()
{
    RedirectTarget next = redirectTarget(*address_, parser_->header());
    RedirectFacts facts = redirectFacts(*address_, next.address);
    facts.plainLoginAllowed = request_.plainLoginAllowed;
    facts.redirectsSoFar = redirects_;
    facts.maxRedirects = tuning_.maxRedirects;
    const RedirectVerdict verdict = JudgeRedirect(facts);
    switch (verdict.kind) {
    case RedirectVerdict::Unusable:
        fail(CompletionJob::tr("Redirecionamento inválido"),
             CompletionJob::tr(
                 "O servidor redirecionou para %1, que não é um endereço http:// ou https://.")
                 .arg(quoted(next.location)));
        return false;
    case RedirectVerdict::DownToPlain:
        fail(CompletionJob::tr("Redirecionamento para http recusado"),
             CompletionJob::tr(
                 "O servidor redirecionou de https:// para %1, sem criptografia; o download parou.")
                 .arg(quoted(next.url.toDisplayString())));
        return false;
    case RedirectVerdict::TooMany:
        fail(CompletionJob::tr("Redirecionamentos demais"),
             CompletionJob::tr("O servidor redirecionou mais de %1 vezes.")
                 .arg(tuning_.maxRedirects));
        return false;
    case RedirectVerdict::Follow: break;
    }
    ++redirects_;
    if (verdict.carryLogin)
        next.address->login = address_->login;
    if (verdict.dropLogin)
        next.address->login.clear();
    const bool newHost = next.address->host != address_->host;
    address_ = std::move(next.address);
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
            CompletionJob::tr("%1; nova tentativa em %2 s").arg(status).arg((wait + 999) / 1000));
        retryTimer_->start(wait);
        return;
    }
    fail(status, message);
}

void CompletionJob::fail(const QString& status, const QString& message, JobOutcome outcome)
{
    running_ = false;
    outcome_ = outcome;
    retryTimer_->stop();
    dropConnection();
    closeOutput(true);
    emit finished(false, status, message + QLatin1Char('\n') + keptNote());
}

// ---------------------------------------------------------------- the end

// The file is whole on disk: it remembers where it came from, the new file
// takes its name, and then the sum is checked.
void CompletionJob::transferDone()
{
    dropConnection();
    output_.close();
    outputReader_.close();
    if (request_.inPlace) {
        rememberOrigin(request_.source);
        finalName_ = request_.source;
    } else {
        rememberOrigin(outputName_);
        std::error_code ec;
        const auto placed =
            PlaceCollected(suite::toPath(outputName_), suite::toPath(request_.destination),
                           request_.replaceAllowed, ec);
        if (ec) {
            running_ = false;
            outcome_ = JobOutcome::Failed;
            return emit finished(
                false, CompletionJob::tr("Falha ao gravar"),
                CompletionJob::tr(
                    "Não foi possível dar o nome %1 ao arquivo baixado (%2); ele ficou "
                    "em %3.")
                    .arg(quoted(request_.destination), QString::fromStdString(ec.message()),
                         quoted(outputName_)));
        }
        finalName_ = QString::fromStdU16String(placed.u16string());
    }
    if (!expected_ && serverDigest_) {
        expected_ = serverDigest_;
        expectedFrom_ = CompletionJob::tr(" do cabeçalho do servidor");
    }
    if (!expected_ && tuning_.lookForSumFiles)
        return lookForSums();
    verify();
}

// FILE.sha256 beside the file, then SHA256SUMS in its folder; the first one
// that names the file gives the sum.
void CompletionJob::lookForSums()
{
    const QUrl url = QUrl(request_.url.trimmed(), QUrl::TolerantMode)
                         .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QString name = url.fileName();
    if (name.isEmpty())
        return verify();
    sumsCandidates_ = {url.toString() + QStringLiteral(".sha256"),
                       url.resolved(QUrl(QStringLiteral("SHA256SUMS"))).toString()};
    step_ = Step::Sums;
    emit statusChanged(CompletionJob::tr("Procurando a soma do arquivo..."));
    askNextSums();
}

void CompletionJob::askNextSums()
{
    const QUrl url(sumsCandidates_.takeFirst());
    SmallFetch::Options options;
    options.extraAuthorities = tuning_.extraAuthorities;
    options.silenceMs = tuning_.silenceMs;
    options.maxRedirects = tuning_.maxRedirects;
    options.plainLoginAllowed = request_.plainLoginAllowed;
    // A list of sums is small; anything larger is not one.
    options.limit = 1 << 20;
    if (sums_)
        sums_->deleteLater();
    sums_ = new SmallFetch(options, this);
    connect(sums_, &SmallFetch::finished, this,
            [this, from = url.fileName()](bool ok, const QByteArray& body) {
                sumsArrived(ok, body, from);
            });
    sums_->get(url);
}

void CompletionJob::sumsArrived(bool ok, const QByteArray& body, const QString& from)
{
    if (!running_)
        return;
    if (ok) {
        const QString name = QUrl(request_.url.trimmed(), QUrl::TolerantMode).fileName();
        if (auto digest = DigestFromSumsFile(std::string_view(body.constData(), body.size()),
                                             name.toStdString())) {
            expected_ = std::move(digest);
            expectedFrom_ = CompletionJob::tr(" de ") + from;
        }
    }
    if (expected_ || sumsCandidates_.isEmpty())
        return verify();
    askNextSums();
}

// Hashes the whole file beside the event loop.
void CompletionJob::verify()
{
    if (!expected_)
        return succeed();
    std::vector<DigestSegment> segments;
    if (request_.inPlace) {
        segments.push_back({request_.source, 0, -1});
    } else if (base_ == 0) {
        segments.push_back({finalName_, 0, -1});
    } else if (!request_.source.isEmpty() && sourceLength_ >= base_) {
        // The file as the join will make it: the start from the incomplete file.
        segments.push_back({request_.source, 0, base_});
        segments.push_back({finalName_, 0, -1});
    } else {
        // Only the end of the file is here; there is nothing whole to hash.
        expected_.reset();
        return succeed();
    }
    step_ = Step::Hash;
    const QString name = QString::fromLatin1(DigestName(expected_->kind));
    emit statusChanged(CompletionJob::tr("Verificando %1...").arg(name));
    hashCancel_ = std::make_shared<std::atomic_bool>(false);
    auto result = std::make_shared<DigestResult>();
    const DigestKind kind = expected_->kind;
    auto cancel = hashCancel_;
    QPointer<CompletionJob> self(this);
    hashThread_ = QThread::create([=] {
        *result = HashSegments(
            kind, segments,
            [self](qint64 done, qint64 total) {
                // Reported through the event loop, about every 64 MiB.
                if (done % (64 << 20) < (1 << 20) || done == total)
                    QMetaObject::invokeMethod(
                        self, [self, done, total] { emit self->verifying(done, total); },
                        Qt::QueuedConnection);
            },
            cancel.get());
    });
    connect(hashThread_, &QThread::finished, this, [this, result] {
        hashThread_->wait();
        hashThread_->deleteLater();
        hashThread_ = nullptr;
        if (!running_)
            return;
        hashDone(result->hex ? QString::fromStdString(*result->hex) : QString(), result->error);
    });
    hashThread_->start();
}

void CompletionJob::hashDone(const QString& hex, const QString& error)
{
    const QString name = QString::fromLatin1(DigestName(expected_->kind));
    checkedAgainst_ = name + expectedFrom_;
    if (hex.isEmpty())
        return fail(CompletionJob::tr("Falha ao verificar"),
                    CompletionJob::tr("Não foi possível ler %1 para verificá-lo (%2).")
                        .arg(quoted(finalName_), error));
    if (hex.toStdString() != expected_->hex) {
        running_ = false;
        outcome_ = JobOutcome::Mismatch;
        return emit finished(
            false, CompletionJob::tr("O arquivo não confere com o %1").arg(checkedAgainst_),
            CompletionJob::tr("O %1 do arquivo é %2, mas o %3 é %4: o arquivo não é o do servidor. "
                              "Ele foi mantido em %5.")
                .arg(name, hex, checkedAgainst_, QString::fromStdString(expected_->hex),
                     quoted(finalName_)));
    }
    succeed();
}

void CompletionJob::succeed()
{
    running_ = false;
    outcome_ = JobOutcome::Done;
    QString status = request_.inPlace ? CompletionJob::tr("Download terminado e unido")
                                      : CompletionJob::tr("Download terminado");
    if (expected_)
        status += CompletionJob::tr(" - verificado (%1)").arg(checkedAgainst_);
    QString note;
    if (!request_.inPlace && finalName_ != request_.destination)
        note = CompletionJob::tr("%1 já existia; o arquivo novo foi gravado como %2.")
                   .arg(quoted(request_.destination), quoted(finalName_));
    emit finished(true, status, note);
}

// Where the bytes came from and which version they are, for the next
// completion of this file. A file system without extended attributes only
// means the next run cannot tell.
void CompletionJob::rememberOrigin(const QString& file)
{
    FileOrigin origin = served_;
    origin.url = originUrl();
    WriteOrigin(suite::toPath(file), origin);
}

// The address as the file remembers it: without the login.
std::string CompletionJob::originUrl() const
{
    return QUrl(request_.url.trimmed(), QUrl::TolerantMode)
        .adjusted(QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

// Bytes that arrived are kept: in place they already are where they belong;
// a part collected for a new file takes the name "Destino:" when that is free,
// else a new name beside it; never another file's.
void CompletionJob::closeOutput(bool keepPartial)
{
    if (!output_.isOpen())
        return;
    const qint64 size = output_.size();
    output_.close();
    outputReader_.close();
    if (written_ > 0)
        rememberOrigin(outputName_);
    if (request_.inPlace)
        return;
    std::error_code ec;
    if (keepPartial && size > 0) {
        const auto placed = PlaceCollected(suite::toPath(outputName_),
                                           suite::toPath(request_.destination), false, ec);
        finalName_ = ec ? outputName_ : QString::fromStdU16String(placed.u16string());
    } else {
        std::filesystem::remove(suite::toPath(outputName_), ec);
    }
}

QString CompletionJob::keptNote() const
{
    if (written_ == 0)
        return nothingChanged();
    return CompletionJob::tr("Os %1 bytes recebidos foram mantidos em %2.")
        .arg(count(written_), quoted(request_.inPlace ? request_.source : finalName_));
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
