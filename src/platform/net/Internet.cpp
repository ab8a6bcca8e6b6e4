/*
 * Tells whether a web host can be reached by having Curl connect to it and stop there.
 */
#include "platform/net/Internet.h"

#include "platform/net/Curl.h"

namespace ostrane {

bool HayConexion(const QString& direccion, std::chrono::milliseconds espera,
                 const std::function<void()>& esperando) {
    const QString esquema = "http://";
    // Without a scheme QUrl would read "example.org" as a path and leave the host empty.
    const QUrl url(direccion.startsWith(esquema, Qt::CaseInsensitive) ? direccion : esquema + direccion);
    return !url.host().isEmpty() && Intentar([&] {
        Curl curl("http", espera);
        curl.Poner(CURLOPT_CONNECT_ONLY, 1L);
        curl.AlEsperar(esperando);
        curl.Pedir(url);
    });
}

} // namespace ostrane
