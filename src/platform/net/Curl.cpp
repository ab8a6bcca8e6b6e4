/*
 * Drives a libcurl transfer in a loop of its own instead of one blocking call. The constructor
 * sets the options that outlast a request; Pedir then works round by round, with Acumular filling
 * recibido_ and the loop handing it on. The callbacks run between rounds, outside libcurl, so they
 * may throw straight through Pedir.
 */
#include "platform/net/Curl.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

namespace ostrane {
namespace {

constexpr int MilisegundosPorVuelta = 50;

// libcurl passes 1 as the second argument, so the third is the byte count. Returning any other
// count would abort the transfer.
size_t Acumular(char* datos, size_t, size_t tamano, void* destino) {
    static_cast<QByteArray*>(destino)->append(datos, static_cast<qsizetype>(tamano));
    return tamano;
}

} // namespace

Curl::Curl(const char* protocolo, std::chrono::milliseconds paciencia)
    : Biblioteca("curl", 4), paciencia_(paciencia) {
    if (!conexiones_ || !peticion_)
        Comprobar(CURLE_FAILED_INIT);
    Poner(CURLOPT_PROTOCOLS_STR, protocolo);
    Poner(CURLOPT_NOSIGNAL, 1L);
    Poner(CURLOPT_WRITEFUNCTION, &Acumular);
    Poner(CURLOPT_WRITEDATA, &recibido_);
    // The two places where the library would wait on its own: for the last answer of a server, and for a
    // name server.
    Poner(CURLOPT_SERVER_RESPONSE_TIMEOUT,
          static_cast<long>(std::chrono::ceil<std::chrono::seconds>(paciencia).count()));
    Poner(CURLOPT_QUICK_EXIT, 1L);
}

void Curl::Pedir(const QUrl& url, const std::function<void(QByteArrayView)>& receptor) {
    // Through the system's proxy, if it has one, except to this very machine.
    const bool local = url.host() == "localhost" || url.host().startsWith("127.");
    // The handle keeps this option, so it is set for each request; otherwise a local address would
    // decide the route of the next one.
    Poner(CURLOPT_PROXY, local ? "" : nullptr);
    Poner(CURLOPT_URL, url.toEncoded().constData());

    CURLM* const conexiones = conexiones_.get();
    curl_multi_add_handle(conexiones, peticion_.get());
    // Runs on a throw too, because a handle still attached cannot be added again. The connection
    // stays cached in `conexiones`.
    const QScopeGuard retirar([&] { curl_multi_remove_handle(conexiones, peticion_.get()); });
    for (QDeadlineTimer limite(paciencia_);;) {
        recibido_.clear();
        int pendientes = 0;
        if (curl_multi_perform(conexiones, &pendientes) != CURLM_OK)
            Comprobar(CURLE_FAILED_INIT);
        // Comes before the result is looked at, so that bytes from the final round are delivered
        // too.
        if (receptor)
            receptor(recibido_);
        if (esperando_)
            esperando_();
        if (const CURLMsg* final = curl_multi_info_read(conexiones, &pendientes))
            return Comprobar(final->data.result);

        // Silence is measured, not total time: with 10 s of patience, a piece every 9 s keeps a
        // long transfer going.
        if (!recibido_.isEmpty())
            limite.setRemainingTime(paciencia_);
        else if (limite.hasExpired())
            Comprobar(CURLE_OPERATION_TIMEDOUT);
        curl_multi_poll(conexiones, nullptr, 0, MilisegundosPorVuelta, nullptr);
    }
}

qint64 Curl::TamanoAnunciado() {
    curl_off_t tamano = -1;
    (curl_easy_getinfo)(peticion_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamano);
    return tamano;
}

void Curl::Comprobar(CURLcode codigo) {
    if (codigo != CURLE_OK)
        throw Error(NumeroDeError(codigo), curl_easy_strerror(codigo));
}

} // namespace ostrane
