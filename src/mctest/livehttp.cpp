/*
 * Turns Qt HTTP Server into one callback. No routes are registered, so each parsed request reaches
 * the missing-route handler. That handler copies the method, encoded path, headers, body, peer
 * address and socket into a LiveHttpRequest, and the callback writes its reply straight to that
 * socket.
 */
#include "mctest/livehttp.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>

namespace {

// Any method but GET, POST or HEAD reaches the handler as OTHER.
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}

} // namespace

QByteArray LiveHttpRequest::header(const QByteArray &name) const
{
    // Names match case-insensitively, the first matching header wins, and an absent one gives an
    // empty array.
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

LiveHttp::LiveHttp(Handler handler) : m_server(new QHttpServer)
{
    m_server->setMissingHandler(
        [handler = std::move(handler)](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            LiveHttpRequest r;
            r.method = methodName(request.method());
            r.path = request.url().path(QUrl::FullyEncoded).toUtf8();
            for (const auto &h : request.headers())
                r.headers << qMakePair(h.first, h.second);
            r.body = request.body();
            r.remote = request.remoteAddress();
            // Only the responder's socket is kept, and the handler writes its reply there.
            r.socket = responder.socket();
            handler(r);
        });
}

LiveHttp::~LiveHttp()
{
    // The server may be inside one of its own handlers: it goes once that is
    // over, and answers nothing more meanwhile.
    m_server->setMissingHandler([](const QHttpServerRequest &, QHttpServerResponder &&) {});
    m_server->deleteLater();
}

void LiveHttp::bind(QTcpServer *server)
{
    m_server->bind(server);
}

QObject *LiveHttp::owner() const
{
    return m_server;
}
