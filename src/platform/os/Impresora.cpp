#include "platform/os/Impresora.h"

#include "platform/os/Biblioteca.h"

#include <cups/cups.h>

#include <memory>

namespace ostrane {
namespace {

/// The printing system's client. It brings a dozen libraries of its own (encryption, Kerberos, service
/// discovery), so it is loaded only when a document is printed, not at every start.
struct Cups : Biblioteca {
    Cups() : Biblioteca("cups", 2) {}

    OSTRANE_FUNCION(cupsLastErrorString);
    OSTRANE_FUNCION(cupsGetNamedDest);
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

    Error Rechazo(const char* impresora, const QString& que, bool porque = true) {
        const QString causa = porque ? QString(": ") + QString::fromUtf8(cupsLastErrorString()) : QString();
        return Error(Error::Documento,
                     QString("La impresora %1 %2").arg(QString::fromUtf8(impresora), que) + causa);
    }

    /// The state of a job that the server still knows, or 0.
    ipp_jstate_t EstadoDe(const char* impresora, int trabajo) {
        cups_job_t* trabajos = nullptr;
        const int cuantos = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, impresora, 0, CUPS_WHICHJOBS_ALL);
        ipp_jstate_t estado{};
        for (int i = 0; i < cuantos; ++i)
            if (trabajos[i].id == trabajo)
                estado = trabajos[i].state;
        cupsFreeJobs(cuantos, trabajos);
        return estado;
    }
};

} // namespace

void ImprimirPdf(const QString& titulo, const QByteArray& pdf, int copias) {
    Cups cups;
    const auto liberar = [&cups](cups_dest_t* d) { cups.cupsFreeDests(1, d); };
    const std::unique_ptr<cups_dest_t, decltype(liberar)> destino(
        cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), liberar);
    if (!destino)
        throw Error(Error::Documento, "No hay ninguna impresora predeterminada");
    const char* impresora = destino->name;

    cups_option_t* opciones = nullptr;
    int numero = 0;
    if (copias > 1) {
        numero = cups.cupsAddOption("copies", QByteArray::number(copias), numero, &opciones);
        numero = cups.cupsAddOption("multiple-document-handling", "separate-documents-uncollated-copies",
                                    numero, &opciones);
    }
    const QByteArray nombre = titulo.toUtf8();
    const int trabajo = cups.cupsCreateJob(CUPS_HTTP_DEFAULT, impresora, nombre, numero, opciones);
    cups.cupsFreeOptions(numero, opciones);
    if (trabajo == 0)
        throw cups.Rechazo(impresora, "no ha aceptado el trabajo");

    const bool enviado =
        cups.cupsStartDocument(CUPS_HTTP_DEFAULT, impresora, trabajo, nombre, CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cups.cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), pdf.size()) == HTTP_STATUS_CONTINUE;
    if (cups.cupsFinishDocument(CUPS_HTTP_DEFAULT, impresora) != IPP_STATUS_OK || !enviado) {
        const Error rechazo = cups.Rechazo(impresora, "no ha recibido el documento");
        cups.cupsCancelJob2(CUPS_HTTP_DEFAULT, impresora, trabajo, 0);
        throw rechazo;
    }
    if (cups.EstadoDe(impresora, trabajo) >= IPP_JSTATE_CANCELED)
        throw cups.Rechazo(impresora, "ha anulado el trabajo", false);
}

} // namespace ostrane
