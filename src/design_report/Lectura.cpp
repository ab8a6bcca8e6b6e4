#include "design_report/Lectura.h"

#include "model/Calculos.h"

#include <cmath>

namespace ostrane {

double DosDecimales(double valor) {
    // By way of its 15 significant digits, so that 1,005 is a half although its binary form falls short.
    return std::round(QString::number(valor * 100, 'g', 15).toDouble()) / 100;
}

namespace {

/// The boxes in which the installer enters what the documents need, by the stored column. The columns of a
/// consumer end in the suffix of its table, and those of the general supply line in "Total".
const std::pair<const char*, const char*> Rotulos[] = {
    {"Watts", "Potencia"},
    {"Kw", "Potencia"},
    {"Seccio", "Sección"},
    {"MAdmissible", "Caída de tensión admisible"},
    {"MaxAdmissible", "Caída de tensión admisible"},
    {"CParcial", "Caída de tensión"},
    {"CaigudaParcial", "Caída de tensión"},
    {"Iga", "IGA"},
    {"Ampers", "Intensidad"},
    {"Intensitat", "Intensidad"},
    {"Potencia", "Potencia"},
    {"Longitud", "Longitud"},
    {"Longitut", "Longitud"},
    {"MomentKw", "Momento eléctrico"},
    {"Moment", "Momento eléctrico"},
    {"TensioNominal", "Tensión nominal de aislamiento"},
    {"TensioNominalAillament", "Tensión nominal de aislamiento"},
    {"Aillament", "Aislamiento"},
    {"AillamentInstalacio", "Aislamiento"},
    {"ConNeutre", "Conductor neutro"},
    {"ConducteNeutre", "Conductor neutro"},
    {"ConProtec", "Conductor de protección"},
    {"ConducteProtec", "Conductor de protección"},
    {"Metros", "Superficie"},
    {"Caixa", "Caja"},
    {"PrevAsc", "Previsión de ascensores"},
    {"Encastat", "Empotrado"},
    {"SenseEncastat", "Sin empotrar"},
    {"ConducteEnterrat", "Conducto enterrado"},
    {"SeccionPia", "Sección"},
    {"LongitudPia", "Longitud"},
    {"CparcialPia", "Caída de tensión"},
    {"TensionDif", "Tensión"},
};

const char* RotuloExacto(const QString& columna) {
    for (const auto& [raiz, rotulo] : Rotulos)
        if (columna.compare(raiz, Qt::CaseInsensitive) == 0)
            return rotulo;
    return nullptr;
}

/// "«Potencia»", "«Sección de la línea general de alimentación»"; the column itself only when no box has it.
QString Rotulo(const QString& columna) {
    if (const char* rotulo = RotuloExacto(columna))
        return QString("«%1»").arg(rotulo);
    if (columna.endsWith("Total"))
        if (const char* rotulo = RotuloExacto(columna.chopped(5)))
            return QString("«%1 de la línea general de alimentación»").arg(rotulo);
    for (const char* sufijo : {"SC", "LC", "LI", "P", "V"})
        if (columna.endsWith(sufijo))
            if (const char* rotulo = RotuloExacto(columna.chopped(qstrlen(sufijo))))
                return QString("«%1»").arg(rotulo);
    return columna;
}

double Numero(const Fila& fila, const QString& columna) {
    try {
        return ComoNumero(fila[columna]);
    } catch (const Error& error) {
        throw Error(error.Numero(), Rotulo(columna) + ": " + error.Descripcion());
    }
}

} // namespace

const Valor& Exigido(const Fila& fila, const QString& columna) {
    if (fila.EsNulo(columna))
        throw Error(Error::DatoNoValido, "Falta el dato " + Rotulo(columna));
    return fila[columna];
}

double NumeroExigido(const Fila& fila, const QString& columna) {
    Exigido(fila, columna);
    return Numero(fila, columna);
}

double NumeroOCero(const Fila& fila, const QString& columna) {
    return Recortado(fila[columna]).isEmpty() ? 0 : Numero(fila, columna);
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
