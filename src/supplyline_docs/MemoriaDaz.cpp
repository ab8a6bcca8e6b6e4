#include "supplyline_docs/MemoriaDaz.h"

#include "design_report/Hoja.h"
#include "model/Calculos.h"
#include "platform/os/Error.h"
#include "supplyline_docs/Contadores.h"
#include "supplyline_reports/FormulariosDaz.h"

#include <algorithm>
#include <cmath>

namespace ostrane {
namespace {

/// How the template names the line's own row.
const QString LineaGeneral = "Línea general de alimentación";
constexpr int TipoLinea = 0;
constexpr int SimultaneidadTotal = 100; // %

double FactorSegunTension(const Valor& tension) {
    return ComoTexto(tension) == "400" ? FactorPotenciaTrifasico : 1;
}

double FactorDeLinea(BaseDatos& daz, int idDaz, const Fila& linea) {
    const Filas ampliacion = daz.Consultar("SELECT * FROM DadesDAZ2 WHERE IdDaz = ?", {idDaz});
    const double propio = ampliacion.size() == 1 ? ampliacion[0].Numero("CosinusFiLga") : 0;
    return propio != 0 ? DosDecimales(propio) : FactorSegunTension(linea["TensioDAZ"]);
}

/**
 * The current of a row: the stored one, unless the row's own power, voltage and power factor give another, as
 * I = P / (√3 · U · cos φ) on three phases and P / (U · cos φ) on one. The page prints them side by side, so
 * it takes the one that they give rather than a figure that they contradict. A voltage of neither kind does
 * not tell how many phases the line has: the stored current stands when either count gives it, and the row
 * is left blank when neither does. Without a voltage or a power factor nothing contradicts it.
 */
Valor Corriente(double guardada, double kw, const Valor& tension, double factorDePotencia) {
    const QString voltios = ComoTexto(tension);
    const auto segun = [&](double divisor) { return 1000 * kw / (divisor * factorDePotencia); };
    const auto concuerda = [&](double calculada) {
        return std::abs(guardada - calculada) <= 0.01 * calculada + 0.01;
    };
    if (voltios == "400" || voltios == "230") {
        const double calculada = segun(voltios == "400" ? std::sqrt(3.0) * 400 : 230);
        return DosDecimales(concuerda(calculada) ? guardada : calculada);
    }
    bool numero = false;
    const double u = voltios.toDouble(&numero);
    if (!numero || u <= 0 || factorDePotencia <= 0)
        return DosDecimales(guardada);
    if (concuerda(segun(std::sqrt(3.0) * u)) || concuerda(segun(u)))
        return DosDecimales(guardada);
    return {};
}

/// A cable is laid in one way, so the measures of the other ways may be blank, here and for a consumer.
Valores DatosDeLinea(const Fila& linea, double factorDePotencia) {
    const auto numero = [&](const char* columna) { return NumeroExigido(linea, columna); };
    const double caida = DosDecimales(numero("CaigudaParcialTotal"));
    return {
        "DEZ",
        SimultaneidadTotal,
        DosDecimales(numero("PotenciaTotal")),
        factorDePotencia,
        Corriente(numero("IntensitatTotal"), numero("PotenciaTotal"), linea["TensioDAZ"], factorDePotencia),
        linea["SeccioTotal"],
        numero("LongitutTotal"),
        numero("MomentTotal"),
        caida,
        caida,
        linea["TipusCableTotal"],
        numero("TensioNominalAillamentTotal"),
        linea.Texto("SenseTubProtectorTotal") == "1" ? "SI" : "NO",
        NumeroOCero(linea, "EncastatTotal"),
        NumeroOCero(linea, "SenseEncastatTotal"),
        NumeroOCero(linea, "ConducteEnterratTotal"),
        numero("AillamentInstalacioTotal"),
        numero("ConducteNeutreTotal"),
        numero("ConducteProtecTotal"),
        "",
        "",
        0};
}

Valores DatosDeConsumidor(const Consumidor& consumidor) {
    const double caida = DosDecimales(consumidor.Numero("CParcial"));
    const double factor = FactorSegunTension(consumidor["TensioLinia"]);
    return {consumidor["Descripcio"],
            SimultaneidadTotal,
            DosDecimales(consumidor.Kw()),
            factor,
            Corriente(consumidor.Numero(consumidor.Tabla().RaizCorriente), consumidor.Kw(),
                      consumidor["TensioLinia"], factor),
            consumidor["Seccio"],
            consumidor.Numero("Longitud"),
            consumidor.Numero("MomentKw"),
            caida,
            caida,
            consumidor["TipusCable"],
            consumidor.Numero("TensioNominal"),
            consumidor["SenseTub"],
            consumidor.NumeroOCero("Encastat"),
            consumidor.NumeroOCero("SenseEncastat"),
            consumidor.NumeroOCero("ConEnterrat"),
            consumidor.Numero("Aillament"),
            consumidor.Numero("ConNeutre"),
            consumidor.Numero("ConProtec"),
            consumidor["Iga"],
            consumidor["Disjuntor"],
            consumidor.Tabla().ConSuperficie ? consumidor.Numero("Metros") : 0};
}

/// `datos` go into Dato1 and onwards.
void AnadirFila(BaseDatos& daz, int idDaz, int orden, int tipo, const Valores& datos) {
    Registro fila{{"IdDaz", idDaz}, {"orden", orden}, {"Tipo", tipo}};
    for (qsizetype i = 0; i < datos.size(); ++i)
        fila.emplace_back("Dato" + QString::number(i + 1), datos[i]);
    daz.Insertar("TempMemoria", fila);
}

} // namespace

int CalculoPaginasMemoriaDAZ(BaseDatos& daz, int idDaz) {
    QStringList nombres{LineaGeneral};
    for (const Contador& contador : LeerContadores(daz, idDaz))
        if (contador.Suministrado)
            nombres << ComoTexto((*contador.Suministrado)["Descripcio"]);
    return NombresDeMemoriaDaz.Paginas(nombres);
}

void PrepararMemoriaDAZ(BaseDatos& daz, int idDaz) {
    const auto linea = daz.Primera("SELECT * FROM DadesDAZ WHERE IdDaz = ?", {idDaz});
    if (!linea)
        throw Error(Error::DatoNoValido, QString("No existe la línea de enlace %1").arg(idDaz));
    const Valores datos =
        LeerDe(NombreDeLinea(idDaz), [&] { return DatosDeLinea(*linea, FactorDeLinea(daz, idDaz, *linea)); });

    Transaccion transaccion(daz);
    daz.Ejecutar("DELETE FROM TempMemoria");
    int orden = 1;
    AnadirFila(daz, idDaz, orden, TipoLinea, datos);
    for (const Contador& contador : LeerContadores(daz, idDaz)) {
        ++orden;
        if (contador.Suministrado)
            AnadirFila(daz, idDaz, orden, contador.Tabla->TipoContador,
                       DatosDeConsumidor(*contador.Suministrado));
    }
    transaccion.Confirmar();
}

} // namespace ostrane
