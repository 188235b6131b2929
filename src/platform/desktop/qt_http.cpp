/*
 * Runs GET requests on the network thread and hands each response to a callback on the main
 * thread. A `QtHttpRequest` posts `Start`, which sends the request and runs again for each
 * redirect until `Transfer::Finish` posts the outcome. The request object owns the callback and
 * the network side holds it weakly, so destroying the object silences the callback and posts an
 * abort of the download.
 */
#include "platform/desktop/qt_http.h"

#include <chrono>

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "engine/runtime/frame.h"
#include "platform/desktop/network_thread.h"

namespace pipfort::platform {
namespace {

constexpr std::chrono::seconds kTimeLimit{30};
// 32 shifted left by 20 bits is 33,554,432 bytes.
constexpr qint64 kMaxBodyBytes = qint64{32} << 20;
constexpr int kMaxRedirects = 8;

// What the network thread knows of one request.
struct Transfer {
    std::weak_ptr<Http::Callback> done;
    // Null before `Start` has sent anything and again once Qt has deleted the reply, so a late
    // abort finds nothing to touch.
    QPointer<QNetworkReply> reply;
    // Runs from the creation of the transfer, so the wait in the queue and all redirects share one
    // limit.
    QDeadlineTimer deadline{kTimeLimit};
    int redirects = 0;
    std::unique_ptr<OperationInFlight> operation = std::make_unique<OperationInFlight>();

    void Finish(HttpResponse response) {
        PostToMainThread([done = done, response = std::move(response)]() mutable {
            // Locked only when the task runs, so a request destroyed in the meantime gets no call.
            // The lock also keeps the callback alive if it destroys its own request.
            if (const auto wanted = done.lock()) (*wanted)(std::move(response));
        });
        // Comes after the post, so the response is already queued when the operation stops
        // counting as in flight.
        operation.reset();
    }
};

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// The manager is made on first use as a child of the owner and found there again, so it lives and
// ends on the network thread.
QNetworkAccessManager& AccessManager(QObject& owner) {
    auto* manager = owner.findChild<QNetworkAccessManager*>({}, Qt::FindDirectChildrenOnly);
    return manager ? *manager : *new QNetworkAccessManager(&owner);
}

QNetworkRequest MakeRequest(const QUrl& url) {
    QNetworkRequest request(url);
    // Naming an encoding ourselves also keeps Qt from inflating the body.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A connection that is kept may die unnoticed, and would hold up the very downloads that follow a lost
    // network.
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    return request;
}

HttpResponse ReadResponse(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports an error status as an error too, but then the response is whole.
    const bool complete = reply.error() == QNetworkReply::NoError || (status >= 400 && reply.isOpen());
    if (!complete) return {.error = reply.errorString().toStdString()};
    const QByteArray body = reply.readAll();
    return {.status = status, .body = {body.begin(), body.end()}};
}

// Redirects come back through here, so that every address on the way is checked.
void Start(QObject& owner, const QUrl& url, const std::shared_ptr<Transfer>& transfer) {
    if (!IsWebAddress(url)) return transfer->Finish({.error = "Not an http or https address"});

    QNetworkReply* reply = AccessManager(owner).get(MakeRequest(url));
    transfer->reply = reply;
    // Gives each hop what is left: after 12 seconds of redirects the next reply gets 18. The timer
    // is tied to the reply and lapses with it.
    QTimer::singleShot(static_cast<int>(transfer->deadline.remainingTime()), reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // `total` is -1 while the length is unknown, and then the bytes received decide. An
        // announced length of 40 MiB stops the download at the first progress report.
        if (std::max(received, total) > kMaxBodyBytes) reply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [&owner, reply, transfer] {
            reply->deleteLater();
            const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (target.isEmpty() || reply->error() != QNetworkReply::NoError)
                return transfer->Finish(ReadResponse(*reply));
            // Counted before the comparison, so eight redirects are followed and the ninth fails.
            if (++transfer->redirects > kMaxRedirects)
                return transfer->Finish({.error = "Too many redirects"});
            Start(owner, reply->url().resolved(target), transfer);
        },
        Qt::SingleShotConnection);
}

class QtHttpRequest : public HttpRequest {
public:
    QtHttpRequest(const std::shared_ptr<NetworkThread>& thread, const QUrl& url, Http::Callback done)
        : _thread(thread), _done(std::make_shared<Http::Callback>(std::move(done))) {
        auto transfer = std::make_shared<Transfer>();
        transfer->done = _done;
        _transfer = transfer;
        thread->Post([url, transfer = std::move(transfer)](QObject& owner) { Start(owner, url, transfer); });
    }

    ~QtHttpRequest() override {
        const auto thread = _thread.lock();
        if (!thread) return;
        // Queued behind the `Start` of the same request, so the abort cannot overtake it.
        thread->Post([transfer = _transfer](QObject&) {
            const auto running = transfer.lock();
            if (running && running->reply) running->reply->abort();
        });
    }

private:
    std::weak_ptr<NetworkThread> _thread;
    std::shared_ptr<Http::Callback> _done;
    std::weak_ptr<Transfer> _transfer;
};

}  // namespace

std::unique_ptr<HttpRequest> QtHttp::Get(const std::string& url, Callback done) {
    return std::make_unique<QtHttpRequest>(_thread, QUrl(QString::fromStdString(url)), std::move(done));
}

}  // namespace pipfort::platform
