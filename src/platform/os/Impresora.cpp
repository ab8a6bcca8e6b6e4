#include "platform/os/Impresora.h"

#include "platform/os/Biblioteca.h"

#include <cups/cups.h>

#include <QDeadlineTimer>
#include <QThread>

#include <ranges>

namespace ostrane {
namespace {

using namespace std::chrono_literals;

/// How long a document is followed while the printer works on it. Past that it is in the printer's hands:
/// a long document is still printing, and the next ones queue behind it.
constexpr auto Seguimiento = 20s;

/// What the printing system's status means, in the installer's words.
QString Causa(ipp_status_t estado, const char* clave) {
    switch (estado) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return "no admite documentos nuevos";
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return "está desactivada";
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
        return "el servicio de impresión ya no la tiene";
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return "no deja imprimir a este usuario";
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR:
    case IPP_STATUS_ERROR_DOCUMENT_UNPRINTABLE:
        return "no sabe imprimir documentos PDF";
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
        return "el documento es demasiado grande para ella";
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        return "está ocupada; pruebe más tarde";
    case IPP_STATUS_ERROR_DEVICE:
        return "tiene una avería";
    case IPP_STATUS_ERROR_JOB_CANCELED:
        return "ha anulado el documento";
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return "el servicio de impresión no responde";
    case IPP_STATUS_ERROR_TIMEOUT:
        return "el servicio de impresión ha tardado demasiado en responder";
    case IPP_STATUS_ERROR_CUPS_PKI:
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
        return "no se ha podido hablar con el servicio de impresión por una conexión segura";
    default:
        return QString("el servicio de impresión ha respondido con el código IPP 0x%1 (%2)")
            .arg(static_cast<int>(estado), 4, 16, QChar('0'))
            .arg(clave);
    }
}

} // namespace

/// The printing system's client. It brings a dozen libraries of its own (encryption, Kerberos, service
/// discovery), so it is loaded only when a document is printed, not at every start.
struct Impresora::Cups : Biblioteca {
    Cups() : Biblioteca("cups", 2) {}

    OSTRANE_FUNCION(cupsSetServer);
    OSTRANE_FUNCION(cupsSetPasswordCB2);
    OSTRANE_FUNCION(cupsLastError);
    OSTRANE_FUNCION(ippErrorString);
    OSTRANE_FUNCION(ippNewRequest);
    OSTRANE_FUNCION(ippDelete);
    OSTRANE_FUNCION(cupsDoRequest);
    OSTRANE_FUNCION(cupsGetNamedDest);
    OSTRANE_FUNCION(cupsGetOption);
    OSTRANE_FUNCION(cupsFreeDests);
    OSTRANE_FUNCION(cupsAddOption);
    OSTRANE_FUNCION(cupsFreeOptions);
    OSTRANE_FUNCION(cupsCreateJob);
    OSTRANE_FUNCION(cupsStartDocument);
    OSTRANE_FUNCION(cupsWriteRequestData);
    OSTRANE_FUNCION(cupsFinishDocument);
    OSTRANE_FUNCION(cupsCancelJob2);
    OSTRANE_FUNCION(cupsGetJobs2);
    OSTRANE_FUNCION(cupsFreeJobs);

    /// Why the last request to the printer failed. The server answers one for a printer deleted meanwhile
    /// with an internal error, which whether the printer is still there tells apart.
    QString Causa(const QByteArray& destino, const QByteArray& instancia) {
        const ipp_status_t estado = cupsLastError();
        const QString causa = ostrane::Causa(estado, ippErrorString(estado));
        if (estado != IPP_STATUS_ERROR_INTERNAL)
            return causa;
        if (cups_dest_t* sigue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destino.constData(),
                                                  instancia.isEmpty() ? nullptr : instancia.constData())) {
            cupsFreeDests(1, sigue);
            return causa;
        }
        return HayServicio() ? ostrane::Causa(IPP_STATUS_ERROR_NOT_FOUND, "") : causa;
    }

    /// Whether a printing service answers at all: with none, asking for the default printer fails as it
    /// does when there is no default.
    bool HayServicio() {
        ipp_t* respuesta = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        ippDelete(respuesta);
        return respuesta || cupsLastError() < IPP_STATUS_ERROR_INTERNAL;
    }

    /// The state of every job of the printer that the server still knows; none when it could not be asked.
    std::optional<QHash<int, int>> Estados(const char* destino) {
        cups_job_t* trabajos = nullptr;
        const int cuantos = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, destino, 0, CUPS_WHICHJOBS_ALL);
        if (cuantos < 0)
            return std::nullopt;
        QHash<int, int> estados;
        for (int i = 0; i < cuantos; ++i)
            estados[trabajos[i].id] = trabajos[i].state;
        cupsFreeJobs(cuantos, trabajos);
        return estados;
    }
};

Impresora::Impresora() : cups_(std::make_unique<Cups>()) {
    cups_->cupsSetServer(nullptr); // the service as it is set up now, not as it was at an earlier run
    // No window of the program asks for the printing service's password, and the library would ask on the
    // terminal that the program was started from, where nobody answers: a request that wants one is refused.
    cups_->cupsSetPasswordCB2(
        [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
        nullptr);
    cups_dest_t* destino = cups_->cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!destino) {
        if (!cups_->HayServicio())
            throw Error(Error::Documento, "No hay ningún servicio de impresión en marcha");
        throw Error(Error::Documento, "No hay ninguna impresora predeterminada");
    }
    destino_ = destino->name;
    instancia_ = destino->instance ? QByteArray(destino->instance) : QByteArray();
    nombre_ = QString::fromUtf8(destino_) + (instancia_.isEmpty() ? "" : "/" + QString::fromUtf8(instancia_));
    cups_->cupsFreeDests(1, destino);
}

Impresora::~Impresora() = default;

void Impresora::Imprimir(const QString& titulo, const QByteArray& pdf, int copias) {
    const auto fallo = [&](const QString& que) {
        return QString("La impresora %1 %2 el documento %3: ").arg(nombre_, que, titulo);
    };
    cups_option_t* opciones = nullptr;
    int numero = 0;
    if (copias > 1) {
        numero = cups_->cupsAddOption("copies", QByteArray::number(copias), numero, &opciones);
        numero = cups_->cupsAddOption("multiple-document-handling", "separate-documents-uncollated-copies",
                                      numero, &opciones);
    }
    const QByteArray nombre = titulo.toUtf8();
    const int trabajo = cups_->cupsCreateJob(CUPS_HTTP_DEFAULT, destino_, nombre, numero, opciones);
    cups_->cupsFreeOptions(numero, opciones);
    if (trabajo == 0)
        throw Error(Error::Documento, fallo("no ha aceptado") + cups_->Causa(destino_, instancia_));

    const bool enviado =
        cups_->cupsStartDocument(CUPS_HTTP_DEFAULT, destino_, trabajo, nombre, CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cups_->cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), pdf.size()) == HTTP_STATUS_CONTINUE;
    if (cups_->cupsFinishDocument(CUPS_HTTP_DEFAULT, destino_) != IPP_STATUS_OK || !enviado) {
        const QString causa = cups_->Causa(destino_, instancia_);
        cups_->cupsCancelJob2(CUPS_HTTP_DEFAULT, destino_, trabajo, 0);
        throw Error(Error::Documento, fallo("no ha recibido") + causa);
    }
    trabajos_.push_back({trabajo, titulo});

    // Until the server has done with it, holds it, or has it wait behind another job or a stopped printer.
    // A server that cannot be asked leaves it as it was sent.
    const QDeadlineTimer plazo(Seguimiento);
    for (;;) {
        const std::optional<QHash<int, int>> estados = Revisar();
        if (!estados)
            return;
        const int estado = trabajos_.back().Estado;
        if (estado != IPP_JSTATE_PENDING && estado != IPP_JSTATE_PROCESSING)
            return;
        const bool detras = std::ranges::any_of(estados->asKeyValueRange(), [&](const auto& otro) {
            return otro.first < trabajo &&
                   (otro.second == IPP_JSTATE_PENDING || otro.second == IPP_JSTATE_PROCESSING);
        });
        const std::optional<int> impresora = Estado();
        if (!impresora || detras || *impresora == IPP_PSTATE_STOPPED || plazo.hasExpired())
            return;
        QThread::msleep(50);
    }
}

std::optional<QHash<int, int>> Impresora::Revisar() {
    const std::optional<QHash<int, int>> estados = cups_->Estados(destino_);
    if (!estados) {
        sinRespuesta_ = true;
        return std::nullopt;
    }
    for (Trabajo& trabajo : trabajos_) {
        // One that the server no longer knows was done and forgotten.
        const int estado = trabajo.Estado = estados->value(trabajo.Id, IPP_JSTATE_COMPLETED);
        if (trabajo.Fallido || (estado != IPP_JSTATE_CANCELED && estado != IPP_JSTATE_ABORTED))
            continue;
        trabajo.Fallido = true;
        throw Error(Error::Documento, QString(estado == IPP_JSTATE_CANCELED
                                                  ? "La impresora %1 ha anulado el documento %2"
                                                  : "La impresora %1 no ha podido imprimir el documento "
                                                    "%2 y lo ha anulado")
                                          .arg(nombre_, trabajo.Titulo));
    }
    return estados;
}

std::optional<int> Impresora::Estado() {
    cups_dest_t* destino = cups_->cupsGetNamedDest(CUPS_HTTP_DEFAULT, destino_,
                                                   instancia_.isEmpty() ? nullptr : instancia_.constData());
    if (!destino) {
        sinRespuesta_ = true;
        return std::nullopt;
    }
    bool leido = false;
    const int estado =
        QByteArray(cups_->cupsGetOption("printer-state", destino->num_options, destino->options))
            .toInt(&leido);
    cups_->cupsFreeDests(1, destino);
    if (!leido)
        sinRespuesta_ = true;
    return leido ? std::optional(estado) : std::nullopt;
}

QStringList Impresora::Enviados(qsizetype desde) const {
    QStringList enviados;
    for (const Trabajo& trabajo : trabajos_ | std::views::drop(desde))
        if (!trabajo.Fallido)
            enviados << trabajo.Titulo;
    return enviados;
}

QString Impresora::Espera() {
    if (const std::optional<QHash<int, int>> estados = cups_->Estados(destino_))
        for (Trabajo& trabajo : trabajos_)
            trabajo.Estado = estados->value(trabajo.Id, IPP_JSTATE_COMPLETED);
    else
        sinRespuesta_ = true;
    const std::optional<int> impresora = Estado();
    const auto hay = [&](auto&& espera) {
        return std::ranges::any_of(trabajos_, [&](const Trabajo& trabajo) { return espera(trabajo.Estado); });
    };
    const QString de = "la impresora " + nombre_;
    // Since it was left behind others, or in the printer's hands.
    QStringList anulados;
    for (const Trabajo& trabajo : trabajos_)
        if (!trabajo.Fallido && trabajo.Estado >= IPP_JSTATE_CANCELED && trabajo.Estado <= IPP_JSTATE_ABORTED)
            anulados << trabajo.Titulo;
    if (anulados.size() == 1)
        return de + " ha anulado sin imprimirlo el documento " + anulados.front();
    if (!anulados.isEmpty())
        return de + " ha anulado sin imprimirlos los documentos " + anulados.join(", ");
    if (impresora == IPP_PSTATE_STOPPED && hay([](int estado) { return estado < IPP_JSTATE_CANCELED; }))
        return de + " está detenida: los documentos esperan en su cola";
    if (hay([](int estado) { return estado == IPP_JSTATE_HELD; }))
        return de + " retiene documentos sin imprimirlos: esperan en su cola";
    if (sinRespuesta_)
        return "no se ha podido preguntar a " + de + " si ha impreso los documentos";
    if (hay([](int estado) { return estado == IPP_JSTATE_PENDING; }))
        return "los documentos esperan en la cola de " + de + ", detrás de otros";
    return {};
}

} // namespace ostrane
