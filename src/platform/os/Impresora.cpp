#include "platform/os/Impresora.h"

#include "platform/os/Error.h"

#include <cups/cups.h>

#include <memory>

namespace ostrane {
namespace {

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

} // namespace

void ImprimirPdf(const QString& titulo, const QByteArray& pdf, int copias) {
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destino(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!destino)
        throw Error(Error::Documento, "No hay ninguna impresora predeterminada");
    const char* impresora = destino->name;

    cups_option_t* opciones = nullptr;
    int numero = 0;
    if (copias > 1) {
        numero = cupsAddOption("copies", QByteArray::number(copias), numero, &opciones);
        numero = cupsAddOption("multiple-document-handling", "separate-documents-uncollated-copies", numero,
                               &opciones);
    }
    const QByteArray nombre = titulo.toUtf8();
    const int trabajo = cupsCreateJob(CUPS_HTTP_DEFAULT, impresora, nombre, numero, opciones);
    cupsFreeOptions(numero, opciones);
    if (trabajo == 0)
        throw Rechazo(impresora, "no ha aceptado el trabajo");

    const bool enviado =
        cupsStartDocument(CUPS_HTTP_DEFAULT, impresora, trabajo, nombre, CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), pdf.size()) == HTTP_STATUS_CONTINUE;
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, impresora) != IPP_STATUS_OK || !enviado) {
        const Error rechazo = Rechazo(impresora, "no ha recibido el documento");
        cupsCancelJob2(CUPS_HTTP_DEFAULT, impresora, trabajo, 0);
        throw rechazo;
    }
    if (EstadoDe(impresora, trabajo) >= IPP_JSTATE_CANCELED)
        throw Rechazo(impresora, "ha anulado el trabajo", false);
}

} // namespace ostrane
