#pragma once

#include "platform/os/Biblioteca.h"

#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>

// Private to this folder.
namespace ostrane {

/// A client of libcurl that keeps its connection open from one request to the next. Every failure throws.
class Curl : Biblioteca {
public:
    /// Speaks only `protocolo`, and gives up on a server that is silent for `paciencia`.
    Curl(const char* protocolo, std::chrono::milliseconds paciencia);

    template <typename Tipo>
    void Poner(CURLoption opcion, Tipo valor) {
        (curl_easy_setopt)(peticion_.get(), opcion, valor);
    }

    /// `receptor` gets what has arrived, which may be nothing, several times a second, and may throw.
    void Pedir(const QUrl& url, const std::function<void(QByteArrayView)>& receptor = {});

    /// Called several times a second while a request waits for the server, and may throw.
    void AlEsperar(std::function<void()> esperando) { esperando_ = std::move(esperando); }

    /// The size that the server gave for the last request, or -1.
    qint64 TamanoAnunciado();

    static int NumeroDeError(CURLcode codigo) { return Error::Red + static_cast<int>(codigo); }

private:
    void Comprobar(CURLcode codigo);

    OSTRANE_FUNCION(curl_easy_init);
    OSTRANE_FUNCION(curl_easy_setopt);
    OSTRANE_FUNCION(curl_easy_getinfo);
    OSTRANE_FUNCION(curl_easy_strerror);
    OSTRANE_FUNCION(curl_easy_cleanup);
    OSTRANE_FUNCION(curl_multi_init);
    OSTRANE_FUNCION(curl_multi_add_handle);
    OSTRANE_FUNCION(curl_multi_perform);
    OSTRANE_FUNCION(curl_multi_poll);
    OSTRANE_FUNCION(curl_multi_info_read);
    OSTRANE_FUNCION(curl_multi_remove_handle);
    OSTRANE_FUNCION(curl_multi_cleanup);

    std::chrono::milliseconds paciencia_;
    std::function<void()> esperando_;
    QByteArray recibido_;
    const std::shared_ptr<CURLM> conexiones_{curl_multi_init(), curl_multi_cleanup};
    const std::shared_ptr<CURL> peticion_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace ostrane
