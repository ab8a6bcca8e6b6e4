#include "design_report/Lectura.h"

#include "model/Calculos.h"

#include <cmath>

namespace ostrane {

double DosDecimales(double valor) {
    // By way of its 15 significant digits, so that 1,005 is a half although its binary form falls short.
    return std::round(QString::number(valor * 100, 'g', 15).toDouble()) / 100;
}

const Valor& Exigido(const Fila& fila, const QString& columna) {
    if (fila.EsNulo(columna))
        throw Error(Error::DatoNoValido, "Falta el dato " + columna);
    return fila[columna];
}

double NumeroExigido(const Fila& fila, const QString& columna) {
    Exigido(fila, columna);
    return fila.Numero(columna);
}

double NumeroOCero(const Fila& fila, const QString& columna) {
    return Recortado(fila[columna]).isEmpty() ? 0 : fila.Numero(columna);
}

Valor CeroSiFalta(const Valor& valor) {
    return valor.isValid() ? valor : 0;
}

QString Recortado(const Valor& valor) {
    return ComoTexto(valor).trimmed();
}

QString SeccionDeFases(const Valor& designacion) {
    return Recortado(designacion).section('+', 0, 0);
}

QString MetalConductor(const Valor& tipoCable) {
    return EsDeAluminio(ComoTexto(tipoCable)) ? "Al" : "Cu";
}

} // namespace ostrane
