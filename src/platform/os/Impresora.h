#pragma once

#include <QByteArray>
#include <QString>

namespace ostrane {

/// Sends a PDF to the default printer as one job named `titulo`, in `copias` copies that are not collated.
/// Throws, naming the printer, when there is none, or when it refuses or aborts the job.
void ImprimirPdf(const QString& titulo, const QByteArray& pdf, int copias);

} // namespace ostrane
